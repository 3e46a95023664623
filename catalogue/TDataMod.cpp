/*
 * Runs the queries and updates on the component tables of one alias and hands the rows to a
 * TDaBauteile collection. Connect has to succeed first, since it sets the flag that
 * PruefeVerbunden tests ahead of the queries. The grid loads empty the collection, pick a table
 * and let a query method append one record per kept row, whereas loading a single renovation
 * component fills the field set only. Saving checks the numbers before it opens a transaction,
 * then inserts a row or updates one by its code.
 */
#include "catalogue/TDataMod.h"

#include "catalogue/Bauteilcodes.h"
#include "catalogue/OstrelLog.h"
#include "catalogue/TDaBauteile.h"
#include "common/owncomponents/ZyrIstbSaetze.h"

#include "platform/db/Database.h"
#include "platform/db/SqlText.h"
#include "platform/db/Statement.h"
#include "platform/sys/Formats.h"
#include "platform/sys/Messages.h"
#include "schema/Spalten.h"
#include "schema/Zeilen.h"

#include <QCoreApplication>
#include <QFileInfo>

using platform::db::DbError;
using platform::db::SqlName;
using platform::db::sqlText;
using platform::db::Statement;
namespace I = Spalten::Ist_baut;
namespace S = Spalten::Sol_baut;
namespace Z = Spalten::ZYR_Istb;

namespace {

// The plain message box: the text, an OK button and the application's title.
void Meldung(const QString& sText) {
    platform::showMessage(sText, QCoreApplication::applicationName());
}

bool IstEigeneTabelle(const QString& sTabelle) {
    // Ignores case, so a name written in another case still switches on the extra columns and
    // conditions of the own table.
    return platform::db::plainTableName(sTabelle).compare(Z::Tabelle, Qt::CaseInsensitive) == 0;
}

// The field list of a grid load; own components add their source, link, origin, PDF and mark.
QStringList Bauteilspalten(bool bEigene) {
    QStringList l{I::Code,          I::Beschreibung, I::Erstellungszeitraum, I::KWert, I::GWert,
                  I::Bauteilskizze, I::Kennung};
    // Selected for the own table only; QueryBauteile does not touch the matching members for
    // catalogue rows.
    if (bEigene)
        l << QString(Z::Quelle) << QString(Z::Link) << QString(Z::Herkunft) << QString(Z::PDF)
          << QString(Z::HistKz);
    return l;
}

} // namespace

TDataMod::TDataMod() = default;

TDataMod::~TDataMod() {
    Disconnect();
}

void TDataMod::Log(const QString& sText) const {
    WriteLog(sText, sLogDatei);
}

void TDataMod::PruefeVerbunden() const {
    // A missing connection surfaces as the same exception type as a database error, so callers
    // need one handler for both.
    if (!bVerbunden)
        throw DbError(
            QStringLiteral("Keine Verbindung zur Datenbank des Bauteilkatalogs (Alias: %1).").arg(sAlias));
}

bool TDataMod::CodeVorhanden(const QString& sCode) const {
    return EigenerCodeVorhanden(sAlias, sCode);
}

// ---- Connection -----------------------------------------------------------------------------------

void TDataMod::InitSession() {}

int TDataMod::Connect(const QString& sAliasNeu, const QString& sLogDateiNeu) {
    sLogDatei = sLogDateiNeu;
    bool bSitzungFehler = false;
    try {
        InitSession();
    } catch (const std::exception&) {
        bSitzungFehler = true;
    }
    if (!sAliasNeu.isEmpty())
        sAlias = sAliasNeu;
    // Dropped before the attempt, so that a failed second Connect cannot leave the module marked
    // as connected.
    bVerbunden = false;
    if (!bSitzungFehler) {
        try {
            // Only an existing catalogue database: connecting never creates an empty one.
            const QString sOrdner = platform::db::aliasFolder(sAlias);
            if (!QFileInfo(platform::db::databaseFile(sOrdner)).isFile())
                throw DbError(QStringLiteral("Datenbank fehlt in %1").arg(sOrdner));
            platform::db::tableNames(sAlias); // opens the connection
            bVerbunden = true;
        } catch (const DbError&) {
            bVerbunden = false;
        }
    }
    int iErgebnis = 0;
    if (!bVerbunden) {
        Meldung((bSitzungFehler ? QStringLiteral("Funktion InitSession fehlgeschlagen. Alias: ")
                                : QStringLiteral("Funktion Main-Connect fehlgeschlagen. Alias: ")) +
                sAliasNeu);
        iErgebnis = -1;
    }
    // After a failed connect this changes nothing: PruefeVerbunden throws for each of the five
    // columns and bUpgrade stays false.
    CheckZYR_IstbSpalten();
    return iErgebnis;
}

int TDataMod::Disconnect() {
    // The layer keeps one connection per database for the process; the module only lets go of it.
    bVerbunden = false;
    return 0;
}

// ---- Column upgrade -------------------------------------------------------------------------------

void TDataMod::CheckZYR_IstbSpalten() {
    // One missing column is enough to run all five additions. With Quelle and Link present and
    // Herkunft missing, the loop stops at the third name, and errors from adding the first two
    // again end in AddZYR_IstbSpalte.
    bool bUpgrade = false;
    for (const QLatin1String sSpalte : {Z::Quelle, Z::Link, Z::Herkunft, Z::PDF, Z::HistKz}) {
        try {
            // Inside the try, so a missing connection is treated like an unreadable table and the
            // loop moves on to the next name.
            PruefeVerbunden();
            if (!platform::db::columnExists(sAlias, Z::Tabelle, sSpalte)) {
                bUpgrade = true;
                break;
            }
        } catch (const std::exception&) {
            // A table that cannot be read is not upgraded.
        }
    }
    if (!bUpgrade)
        return;
    try {
        platform::db::Transaction tr(sAlias);
        AddZYR_IstbSpalte(Z::Quelle, QStringLiteral("CHAR(50)"));
        AddZYR_IstbSpalte(Z::Link, QStringLiteral("CHAR(255)"));
        AddZYR_IstbSpalte(Z::Herkunft, QStringLiteral("CHAR(1)"));
        AddZYR_IstbSpalte(Z::PDF, QStringLiteral("CHAR(255)"));
        AddZYR_IstbSpalte(Z::HistKz, QStringLiteral("CHAR(2)"));
        tr.commit();
    } catch (const std::exception&) {
        // The upgrade reports nothing; the table stays as it was.
    }
}

void TDataMod::AddZYR_IstbSpalte(const QString& sSpalte, const QString& sTyp) {
    // Caught per column, so one refused addition does not keep the following ones from being
    // tried.
    try {
        platform::db::addColumn(sAlias, Z::Tabelle, sSpalte, sTyp);
    } catch (const std::exception&) {
        // A column that exists already: nothing to add.
    }
}

// ---- Grid loads -----------------------------------------------------------------------------------

int TDataMod::LoadTypBauteile(int iKatalog, const QString& sBauteil, TDaBauteile& bauteile,
                              const QString& sTypologie) {
    // The query methods only append; without this the new rows would follow those of the previous
    // load.
    bauteile.Reset();
    // Catalogue 0 reads Ist_baut and applies the typology; any other number reads Sol_baut, where
    // sTypologie has no effect. The filter -1 adds no condition on HistKz, which the field list
    // for this table does not contain.
    const int r = iKatalog == 0 ? QueryBauteile(I::Tabelle, sBauteil, bauteile, sTypologie, -1, QString())
                                : QuerySanBauteile(S::Tabelle, sBauteil, bauteile);
    // -1 means that the table has no matching row; when rows exist but ZeileBehalten rejects them
    // all, the result is 0 and no beep sounds.
    if (r == -1)
        platform::beep();
    return r;
}

int TDataMod::LoadEigeneBauteile(int iKatalog, const QString& sBauteil, TDaBauteile& bauteile,
                                 const QString& sTypologie) {
    bauteile.Reset();
    // Filter 0 keeps to rows with an empty or NULL mark; the marked rows of the same table come
    // through LoadHistBauteile.
    const int r = iKatalog == 0 ? QueryBauteile(Z::Tabelle, sBauteil, bauteile, sTypologie, 0, QString())
                                : QuerySanBauteile(Spalten::ZYR_Sollb::Tabelle, sBauteil, bauteile);
    if (r == -1)
        platform::beep();
    return r;
}

int TDataMod::LoadHistBauteile(const QString& sBauteil, TDaBauteile& bauteile, const QString& sTypologie) {
    bauteile.Reset();
    // There is no catalogue number here: historical components are read from ZYR_Istb alone, and
    // filter 1 demands a non-empty mark.
    const int r = QueryBauteile(Z::Tabelle, sBauteil, bauteile, sTypologie, 1, QString());
    if (r == -1)
        platform::beep();
    return r;
}

int TDataMod::QueryBauteile(const QString& sTabelle, const QString& sBauteil, TDaBauteile& bauteile,
                            const QString& sTypologie, int iHistFilter, const QString& sCode) {
    PruefeVerbunden();
    const bool bEigene = IstEigeneTabelle(sTabelle);
    // A NULL mark (rows of an older table) counts as an empty one.
    QString sBedingung;
    // A code takes precedence over the history filter. For the own table with filter 0 and no
    // code, the statement ends up with three conditions: the component, an empty HistKz and an
    // empty Text1.
    if (!sCode.isEmpty())
        sBedingung = sqlText("AND", I::Code, "= :Code");
    else if (iHistFilter == 0)
        sBedingung = sqlText("AND COALESCE(", Z::HistKz, ", '') = ''");
    else if (iHistFilter == 1)
        sBedingung = sqlText("AND COALESCE(", Z::HistKz, ", '') <> ''");
    // Added to whichever condition was chosen above, so a row with something in Text1 is left out
    // even when its code is given.
    if (bEigene)
        sBedingung += QLatin1Char(' ') + sqlText("AND COALESCE(", Z::Text1, ", '') = ''");
    const QString sql =
        sqlText("SELECT", Bauteilspalten(bEigene), "FROM", SqlName{platform::db::plainTableName(sTabelle)},
                "WHERE", I::Bauteil, "= :Bauteil") +
        (sBedingung.isEmpty() ? QString() : QLatin1Char(' ') + sBedingung) + QLatin1Char(' ') +
        sqlText("ORDER BY", I::Beschreibung, ",", I::Erstellungszeitraum);
    Statement st(sAlias, sql);
    st.bind(QStringLiteral(":Bauteil"), sBauteil);
    // Bound under the same test that put :Code into the statement, so placeholders and bindings
    // match.
    if (!sCode.isEmpty())
        st.bind(QStringLiteral(":Code"), sCode);
    st.exec();
    bool bZeilen = false;
    while (st.next()) {
        // Set before the filter: the result tells whether the database delivered a row, not
        // whether one was appended.
        bZeilen = true;
        // Both tables share the columns of a grid load; own components add five.
        const TZYR_IstbZeile z = TZYR_IstbZeile::Lies(st);
        // The filter judges the stored Kennung; the display form is made afterwards, for kept rows
        // only.
        if (!ZeileBehalten(z.sKennung, sBauteil, sTypologie, bEigene, !sCode.isEmpty()))
            continue;
        bauteile.sBeschreibung = z.sBeschreibung;
        bauteile.sCode = z.sCode;
        bauteile.sErstellungszeitraum = z.sErstellungszeitraum;
        // The collection holds plain numbers, so NULL becomes 0 and its readers cannot tell the
        // two apart.
        bauteile.dKWert = z.dKWert.value_or(0);
        bauteile.dGWert = z.dGWert.value_or(0);
        bauteile.sKennung = KennungAnzeige(z.sKennung, bEigene);
        // For catalogue rows these texts keep whatever the collection held, which is empty after
        // Reset; a direct caller has to reset first.
        if (bEigene) {
            bauteile.sQuelle = z.sQuelle;
            bauteile.sLink = z.sLink;
            bauteile.sPDF = z.sPDF;
            bauteile.sHerkunft = z.sHerkunft;
            bauteile.sHistKz = z.sHistKz;
        }
        // The picture goes in before the record, which stores just its number. A row without a
        // picture must set -1, or its record would point to the picture of the row before.
        bauteile.pBauteilskizze = z.bBauteilskizze.isEmpty() ? -1 : bauteile.NeuesBild(z.bBauteilskizze);
        bauteile.AddNextStruct();
    }
    return bZeilen ? 0 : -1;
}

int TDataMod::QuerySanBauteile(const QString& sTabelle, const QString& sBauteil, TDaBauteile& bauteile) {
    PruefeVerbunden();
    Statement st(sAlias,
                 sqlText("SELECT", TSol_bautZeile::Spalten(), "FROM",
                         SqlName{platform::db::plainTableName(sTabelle)}, "WHERE", S::Bauteil, "= :Bauteil"));
    st.bind(QStringLiteral(":Bauteil"), sBauteil);
    st.exec();
    bool bZeilen = false;
    while (st.next()) {
        bZeilen = true;
        const TSol_bautZeile z = TSol_bautZeile::Lies(st);
        bauteile.sBeschreibung = z.sBeschreibung;
        bauteile.sCode = z.sCode;
        bauteile.dKWert = z.dKWert.value_or(0);
        bauteile.dGWert = z.dGWert.value_or(0);
        // Kennung is cleared for each row, while Erstellungszeitraum and the source fields are not
        // set here and rely on the Reset done by the grid loads.
        bauteile.sKennung.clear();
        bauteile.pBauteilskizze =
            z.bDammkonstruktion.isEmpty() ? -1 : bauteile.NeuesBild(z.bDammkonstruktion);
        bauteile.AddNextStruct();
    }
    return bZeilen ? 0 : -1;
}

int TDataMod::LoadSanBauteil(const QString& sCode, TDaBauteile& bauteile, bool bEigene) {
    return QuerySanBauteil(bEigene ? QString(Spalten::ZYR_Sollb::Tabelle) : QString(S::Tabelle), sCode,
                           bauteile);
}

int TDataMod::QuerySanBauteil(const QString& sTabelle, const QString& sCode, TDaBauteile& bauteile) {
    PruefeVerbunden();
    Statement st(sAlias,
                 sqlText("SELECT", TSol_bautZeile::Spalten(), "FROM",
                         SqlName{platform::db::plainTableName(sTabelle)}, "WHERE", S::Code, "= :Code"));
    st.bind(QStringLiteral(":Code"), sCode);
    st.exec();
    // Leaves before touching the field set, so an unknown code keeps the caller's previous values
    // in place.
    if (!st.next())
        return -1;
    const TSol_bautZeile z = TSol_bautZeile::Lies(st);
    // Fills the members directly and appends no record: the caller reads the object itself, not
    // GetNextStruct. Kennung, Erstellungszeitraum and the source fields keep their earlier values.
    bauteile.sBeschreibung = z.sBeschreibung;
    bauteile.sCode = z.sCode;
    bauteile.dKWert = z.dKWert.value_or(0);
    bauteile.dGWert = z.dGWert.value_or(0);
    bauteile.pBauteilskizze = z.bDammkonstruktion.isEmpty() ? -1 : bauteile.NeuesBild(z.bDammkonstruktion);
    return 0;
}

int TDataMod::LoadSanierungen(const QString& sCode, QStringList& slCodes, bool bEigene) {
    return QuerySanierungen(bEigene ? QString(Z::Tabelle) : QString(I::Tabelle), sCode, slCodes);
}

int TDataMod::QuerySanierungen(const QString& sTabelle, const QString& sCode, QStringList& slCodes) {
    // Emptied before the connection test, so that even a thrown error leaves no codes of an
    // earlier call in the list.
    slCodes.clear();
    PruefeVerbunden();
    Statement st(sAlias,
                 sqlText("SELECT", QStringList{I::Sanierung1, I::Sanierung2, I::Sanierung3, I::Sanierung4},
                         "FROM", SqlName{platform::db::plainTableName(sTabelle)}, "WHERE", I::Code,
                         "= :Code"));
    st.bind(QStringLiteral(":Code"), sCode);
    st.exec();
    if (!st.next())
        return -1;
    const TIst_bautZeile z = TIst_bautZeile::Lies(st);
    // Gaps close up: with codes in Sanierung1 and Sanierung3 only, the list has two entries. A row
    // without codes gives 0 and an empty list, a missing row gives -1.
    for (const QString& s : {z.sSanierung1, z.sSanierung2, z.sSanierung3, z.sSanierung4})
        if (!s.isEmpty())
            slCodes << s;
    return 0;
}

// ---- Manual own components --------------------------------------------------------------------------

int TDataMod::SaveManBauteil(bool bNeu, const QString& sCode, const QString& sBauteil,
                             const QString& sBeschreibung, const QString& sUWert, const QString& sGWert,
                             const QString& sErstellungszeitraum, const QString& sQuelle,
                             const QString& sLink, const QByteArray* pBild, const QString& sPdf,
                             const QString& sHerkunft) {
    std::optional<double> uWert;
    std::optional<double> gWert;
    // Each entry ties an input text to the optional it fills and to the name used in the message.
    // Both are parsed before the transaction opens, so a text that is no number ends the call with
    // nothing written.
    for (const auto& [sText, pWert, sName] : {std::tuple{sUWert, &uWert, QStringLiteral("U-Wert")},
                                              std::tuple{sGWert, &gWert, QStringLiteral("g-Wert")}}) {
        if (!ZahlAusText(sText, *pWert)) {
            platform::showMessage(
                QStringLiteral("Der %1 \"%2\" ist keine Zahl. Das Bauteil wurde nicht gespeichert.")
                    .arg(sName, sText),
                QStringLiteral("Fehler"), platform::Buttons::Ok, platform::Icon::Error);
            return -1;
        }
    }
    // Tested directly and not through PruefeVerbunden, because this method tells the user and
    // returns -1 where the look-ups throw.
    if (!bVerbunden) {
        platform::showDbError(
            QStringLiteral("Das Bauteil konnte nicht gespeichert werden."),
            QStringLiteral("Keine Verbindung zur Datenbank des Bauteilkatalogs (Alias: %1).").arg(sAlias));
        return -1;
    }
    // Starts true because an insert does not touch it; the transaction's result alone then
    // decides.
    bool bGefunden = true;
    const bool bOk = platform::db::runInTransaction(
        sAlias, {QStringLiteral("Das Bauteil konnte nicht gespeichert werden.")}, [&] {
            // An empty optional becomes an invalid QVariant, so a missing number is passed on as
            // no value and not as 0.
            const auto zahl = [](const std::optional<double>& w) { return w ? QVariant(*w) : QVariant(); };
            if (bNeu) {
                // Fields not set here, such as Kennung, the renovation codes and HistKz, go in
                // with the defaults of the record type.
                TZYR_IstbZeile z;
                z.sCode = sCode;
                z.sBauteil = sBauteil;
                z.sBeschreibung = sBeschreibung;
                z.dKWert = uWert;
                z.dGWert = gWert;
                z.sErstellungszeitraum = sErstellungszeitraum;
                z.sQuelle = sQuelle;
                z.sLink = sLink;
                z.sPDF = sPdf;
                z.sHerkunft = sHerkunft;
                // Without a picture the new row's sketch stays at its default; in the update below
                // a null pointer skips the sketch statement altogether.
                if (pBild)
                    z.bBauteilskizze = *pBild;
                FuegeEigenesBauteilEin(sAlias, z);
                return;
            }
            // Names only the edited columns, so the mark, the renovation codes and the reference
            // count are not part of the change.
            const int n = AendereEigenesBauteil(sAlias, sCode,
                                                {{Z::Bauteil, sBauteil},
                                                 {Z::Beschreibung, sBeschreibung},
                                                 {Z::KWert, zahl(uWert)},
                                                 {Z::GWert, zahl(gWert)},
                                                 {Z::Erstellungszeitraum, sErstellungszeitraum},
                                                 {Z::Quelle, sQuelle},
                                                 {Z::Link, sLink},
                                                 {Z::PDF, sPdf},
                                                 {Z::Herkunft, sHerkunft}});
            // An update that matches no row raises no exception here; the flag carries that
            // outcome out of the lambda into the return value.
            bGefunden = n > 0;
            // Called within the open transaction, and only once the row is known to exist.
            if (bGefunden && pBild && SaveBauteilskizze(sCode, *pBild) != 0)
                bGefunden = false;
        });
    return bOk && bGefunden ? 0 : -1;
}

int TDataMod::SaveBauteilskizze(const QString& sCode, const QByteArray& bild) {
    PruefeVerbunden();
    // The number of changed rows decides, so a code without a row gives -1.
    return AendereEigenesBauteil(sAlias, sCode, {{Z::Bauteilskizze, bild}}) > 0 ? 0 : -1;
}

QByteArray TDataMod::LiesBauteilskizze(const QString& sCode) {
    PruefeVerbunden();
    Statement st(sAlias, sqlText("SELECT", Z::Bauteilskizze, "FROM", Z::Tabelle, "WHERE", Z::Code, "= :Code"));
    st.bind(QStringLiteral(":Code"), sCode);
    st.exec();
    // An unknown code gives the same empty array as a row without a picture.
    return st.next() ? TZYR_IstbZeile::Lies(st).bBauteilskizze : QByteArray();
}

// ---- Look-ups -----------------------------------------------------------------------------------------

int TDataMod::GetRefCount(const QString& sCode) {
    PruefeVerbunden();
    sSQL = sqlText("SELECT", Z::Code, ",", Z::RefCount, "FROM", Z::Tabelle, "WHERE", Z::Code, "= :Code");
    Statement st(sAlias, sSQL);
    st.bind(QStringLiteral(":Code"), sCode);
    st.exec();
    // An unknown code and a NULL count both read as 0.
    return st.next() ? int(TZYR_IstbZeile::Lies(st).iRefCount.value_or(0)) : 0;
}

bool TDataMod::IsZyrBauteilHistorisch(const QString& sCode) {
    Log(QStringLiteral("IsZyrBauteilHistorisch"));
    PruefeVerbunden();
    sSQL = sqlText("SELECT", Z::HistKz, "FROM", Z::Tabelle, "WHERE", Z::Code, "= :Code");
    Statement st(sAlias, sSQL);
    // The code goes through OhneZyrPraefix here, whereas GetRefCount binds it exactly as passed.
    st.bind(QStringLiteral(":Code"), OhneZyrPraefix(sCode));
    st.exec();
    // An unknown code counts as not historical.
    return st.next() && !TZYR_IstbZeile::Lies(st).sHistKz.isEmpty();
}

int TDataMod::CheckZYR_Istb4HistKz(const QString& sHistKz) {
    Log(QStringLiteral("CheckZYR_Istb4HistKz"));
    PruefeVerbunden();
    // COALESCE makes an empty sHistKz count the rows with a NULL mark as well. HandleHistBauteile
    // takes a count of 0 as its signal to import.
    sSQL = sqlText("SELECT COUNT(*) AS Anzahl FROM", Z::Tabelle, "WHERE COALESCE(", Z::HistKz, ", '') = :Kz");
    Statement st(sAlias, sSQL);
    st.bind(QStringLiteral(":Kz"), sHistKz);
    st.exec();
    if (!st.next())
        return 0;
    const int n = int(st.number(0));
    Log(QStringLiteral("Anzahl ") + sHistKz + QStringLiteral(" = ") + QString::number(n));
    return n;
}

int TDataMod::CheckZYR_Istb4HistBt() {
    Log(QStringLiteral("CheckZYR_Istb4HistBt"));
    PruefeVerbunden();
    // Counts all non-empty marks together: rows marked 01, 02, empty and NULL give 2.
    sSQL = sqlText("SELECT COUNT(*) AS Anzahl FROM", Z::Tabelle, "WHERE COALESCE(", Z::HistKz, ", '') <> ''");
    Statement st(sAlias, sSQL);
    st.exec();
    if (!st.next())
        return 0;
    const int n = int(st.number(0));
    Log(QStringLiteral("Anzahl historische Bauteile gesamt = ") + QString::number(n));
    return n;
}
