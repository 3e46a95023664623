// The schema upgrade at every start: columns that databases of older releases lack are added.

#include "app/TMainForm1.h"

#include "platform/db/Database.h"
#include "platform/sys/FileLookup.h"
#include "platform/sys/Messages.h"
#include "platform/sys/ProgramFolder.h"
#include "app/SchemaErweiterungen.h"

#include <QFileInfo>

namespace {

// The database of an alias is there (and is not created by looking at it).
bool DatenbankErreichbar(const QString& sAlias) {
    if (sAlias.isEmpty() || !platform::db::aliasExists(sAlias))
        return false;
    return QFileInfo(platform::db::databaseFile(platform::db::aliasFolder(sAlias))).isFile();
}

} // namespace

void TMainForm1::AktualisiereDatenbankSchema() {
    const QList<TSpaltenErweiterung>& liste = SchemaErweiterungen();

    // A database that cannot be reached was reported table by table by the installation check;
    // its upgrade would only repeat that for every entry.
    const bool bAktivDa = DatenbankErreichbar(sAliasTemp);
    if (bAktivDa)
        for (const TSpaltenErweiterung& e : liste)
            TBib::SpalteHinzufuegen(sAliasTemp, e.sTabelle, e.sSpalte, e.sTyp, e.sGroesse);

    if (platform::findPathCaseInsensitive(platform::programFolder(), QStringLiteral("database_qor/DBLEER"))
            .isEmpty())
        return;
    // No template alias in the sibling layout or without a template database.
    if (!DatenbankErreichbar(sAliasLeer))
        return;
    for (const TSpaltenErweiterung& e : liste)
        if (e.bVorlage)
            TBib::SpalteHinzufuegen(sAliasLeer, e.sTabelle, e.sSpalte, e.sTyp, e.sGroesse);

    if (!bAktivDa)
        return;
    const int iDelta = TBib::PruefeTabelle(QStringLiteral("QOR_Daten.DB"), sAliasLeer, sAliasTemp) +
                       TBib::PruefeTabelle(QStringLiteral("QOR_Volumen.DB"), sAliasLeer, sAliasTemp);
    if (iDelta > 0)
        platform::showMessage(QStringLiteral("Die Datenbank DBLEER für Exporte ist nicht aktuell."),
                              QStringLiteral("Hinweis"));
}
