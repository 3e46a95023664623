// The schema upgrade at every start: columns and indexes that databases of older releases lack
// are added.

#include "app/TMainForm1.h"

#include "platform/db/Database.h"
#include "schema/Spalten.h"
#include "platform/db/Schema.h"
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

// The indexes of the catalogue compiled into the program, for every table of the group that the
// database holds.
void ErgaenzeIndizes(const QString& sAlias, const QString& sGruppe) {
    platform::db::runShowingErrors({QStringLiteral("Fehler beim Datenbank-Zugriff !"),
                                    QStringLiteral("DB-Fehler"), QStringLiteral("DB-Error")},
                                   [&] {
                                       for (const platform::db::TableDef& t :
                                            Schemakatalog().tablesOf(sGruppe))
                                           platform::db::ensureIndexes(sAlias, t);
                                   });
}

} // namespace

void TMainForm1::AktualisiereDatenbankSchema() {
    const QList<TSpaltenErweiterung>& liste = SchemaErweiterungen();

    // A database that cannot be reached was reported table by table by the installation check;
    // its upgrade would only repeat that for every entry.
    const auto DatenbankErreichbar = [this](const QString& sAlias) {
        return ::DatenbankErreichbar(sAlias) &&
               !slDefekteDatenbanken.contains(platform::db::aliasFolder(sAlias));
    };
    const bool bAktivDa = DatenbankErreichbar(sAliasTemp);
    if (bAktivDa)
        for (const TSpaltenErweiterung& e : liste)
            TBib::SpalteHinzufuegen(sAliasTemp, e.sTabelle, e.sSpalte, e.sTyp, e.sGroesse);
    if (bAktivDa)
        ErgaenzeIndizes(sAliasTemp, QStringLiteral("projekt"));
    if (DatenbankErreichbar(sAliasMain))
        ErgaenzeIndizes(sAliasMain, QStringLiteral("main"));

    if (platform::findPathCaseInsensitive(platform::programFolder(), QStringLiteral("database_qor/DBLEER"))
            .isEmpty())
        return;
    // No template alias in the sibling layout or without a template database.
    if (!DatenbankErreichbar(sAliasLeer))
        return;
    for (const TSpaltenErweiterung& e : liste)
        if (e.bVorlage)
            TBib::SpalteHinzufuegen(sAliasLeer, e.sTabelle, e.sSpalte, e.sTyp, e.sGroesse);
    ErgaenzeIndizes(sAliasLeer, QStringLiteral("projekt"));

    if (!bAktivDa)
        return;
    const int iDelta = TBib::PruefeTabelle(Spalten::QOR_Daten::Datei, sAliasLeer, sAliasTemp) +
                       TBib::PruefeTabelle(Spalten::QOR_Volumen::Datei, sAliasLeer, sAliasTemp);
    if (iDelta > 0)
        platform::showMessage(QStringLiteral("Die Datenbank DBLEER für Exporte ist nicht aktuell."),
                              QStringLiteral("Hinweis"));
}
