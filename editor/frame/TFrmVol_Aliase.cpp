// Database aliases of the editor: the working copy, the catalogue and the component catalogue.
#include "editor/frame/TFrmVol.h"

#include "common/TBib.h"
#include "common/TQorEinstellungen.h"

#include "platform/db/Database.h"
#include "platform/sys/FileLookup.h"
#include "platform/sys/Messages.h"
#include "platform/sys/ProgramFolder.h"

#include <QFileInfo>

// Picks the aliases through which the editor reaches its databases and checks that the component
// tables are there. When the folder database_qor/main exists, the pair qor_main and qor_temp is
// declared afresh; otherwise the nuvtal pair is used without declaring it. The component alias is
// chosen separately, by probing for tables, and is kept in sAliasBauteile. A missing table is
// reported but raises nothing.
void TFrmVol::AliaseEinrichten() {
    const QString sMain = platform::programPath(QStringLiteral("database_qor/main"));
    const QString sTemp = platform::programPath(QStringLiteral("database_qor/temp"));
    if (QFileInfo(sMain).isDir()) {
        sAliasMain = QStringLiteral("qor_main");
        sAliasTemp = QStringLiteral("qor_temp");
        platform::db::removeAlias(sAliasMain);
        platform::db::declareAlias(sAliasMain, sMain);
        platform::db::removeAlias(sAliasTemp);
        platform::db::declareAlias(sAliasTemp, sTemp);
    } else {
        // The sibling installation's aliases are used as they are.
        sAliasMain = QStringLiteral("nuvtal_main");
        sAliasTemp = QStringLiteral("nuvtal_temp");
    }
    // Saved on the first call only: on a repeat the session already carries the editor's password,
    // and saving again would lose the earlier one.
    if (!bPasswortGesetzt) {
        sPasswortVorher = platform::db::sessionPassword();
        bPasswortGesetzt = true;
    }
    platform::db::setSessionPassword(TQorEinstellungen::TabellenPasswort());
}

// A table exists when the alias's folder holds its database and the database the table.
// An unknown alias raises DbError.
bool TFrmVol::TabelleVorhanden(const QString& sAlias, const QString& sTabelle) const {
    const QString sOrdner = TBib::AliasPfad(sAlias);
    if (!QFileInfo::exists(platform::db::databaseFile(sOrdner)))
        return false;
    return platform::db::tableExists(sAlias, sTabelle);
}

QString TFrmVol::ErmittleAliasBauteile() {
    const QString sQorMain = QStringLiteral("qor_main");
    QString sErgebnis = sQorMain;
    // The previous choice steers this one: once sAliasBauteile is qor_main, later calls no longer
    // probe nuvtal_main.
    if (sAliasBauteile != sQorMain) {
        try {
            if (TabelleVorhanden(QStringLiteral("nuvtal_main"), QStringLiteral("ist_baut.db")))
                sErgebnis = QStringLiteral("nuvtal_main");
        } catch (const platform::db::DbError&) {
            // An unknown nuvtal_main counts like a missing table, not as an error.
            sErgebnis = sQorMain;
        }
    }
    if (sErgebnis == sQorMain) {
        // Only a DbError, such as an unknown alias, leads to the box below; PruefeTabelleVorhanden
        // reports a missing table itself and returns.
        try {
            TBib::AliasPfad(sQorMain);
            PruefeTabelleVorhanden(sQorMain, QStringLiteral("ist_baut.db"));
            PruefeTabelleVorhanden(sQorMain, QStringLiteral("zyr_istb.db"));
        } catch (const platform::db::DbError&) {
            platform::showMessage(QStringLiteral("Alias qor_main nicht vorhanden."),
                                  QStringLiteral("Fehler in der Installation"));
        }
    }
    sAliasBauteile = sErgebnis;
    return sErgebnis;
}

void TFrmVol::PruefeTabelleVorhanden(const QString& sAlias, const QString& sTabelle) {
    if (TabelleVorhanden(sAlias, sTabelle))
        return;
    const QString sText = QStringLiteral("Installation unvollständig ! Fehlende Tabelle: ") + sTabelle;
    platform::showMessage(sText, QStringLiteral("Fehler"));
    StartLogSchreiben(sText);
}
