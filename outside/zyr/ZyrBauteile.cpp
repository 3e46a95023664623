/*
 * Reads and changes the rows of own components and counts where they are used. The database folder
 * is looked up anew for each operation, so no state is kept between calls. Writes go through one
 * helper that finds the folder, runs the work in a transaction and reports errors; the work leaves
 * its result in a captured local variable, which counts only if the helper returned true. The
 * single-row reads turn a database error into an empty result without a box, while the count shows
 * it and returns -1.
 */
#include "outside/zyr/ZyrBauteile.h"

#include "common/owncomponents/EigeneBauteilcodes.h"
#include "common/owncomponents/ZyrIstbSaetze.h"

#include "platform/db/Database.h"
#include "platform/db/SqlText.h"
#include "platform/db/Statement.h"
#include "platform/sys/FileLookup.h"
#include "platform/sys/Messages.h"
#include "platform/sys/ProgramFolder.h"
#include "schema/Spalten.h"

#include <QFileInfo>

#include <algorithm>
#include <functional>
#include <limits>

using platform::db::DbError;
using platform::db::sqlText;
using platform::db::Statement;
namespace Z = Spalten::ZYR_Istb;
namespace K = Spalten::QOR_Kor_Mastdat;

namespace zyr {

namespace {

// A database folder of the program folder, found without regard to case; empty when it holds no
// database (nothing is ever created here).
QString Datenbankordner(const QString& sRelativ) {
    const QString sOrdner = platform::findPathCaseInsensitive(platform::programFolder(), sRelativ);
    if (sOrdner.isEmpty() || !QFileInfo(platform::db::databaseFile(sOrdner)).isFile())
        return {};
    return sOrdner;
}

// Turns a missing database into the same exception type as a failed query, so callers handle both
// in one catch block.
QString Ordner() {
    const QString s = Bauteilordner();
    if (s.isEmpty())
        throw DbError(QStringLiteral("Die Datenbank der eigenen Bauteile (database_qor/main) fehlt."));
    return s;
}

// Lets a DbError pass, so that a failed read inside a transaction is not mistaken for a missing
// row; LiesBauteil catches it for its own callers.
std::optional<TZYR_IstbZeile> LiesZeile(const QString& sOrdner, const QString& sCode) {
    Statement st(sOrdner, sqlText("SELECT", TZYR_IstbZeile::Spalten(), "FROM", Z::Tabelle, "WHERE", Z::Code,
                                  "= :Code"));
    st.bind(QStringLiteral(":Code"), sCode);
    st.exec();
    if (!st.next())
        return std::nullopt;
    return TZYR_IstbZeile::Lies(st);
}

// One write in one transaction; false after the error boxes.
bool Schreibe(const QString& sFehlertext, const std::function<void(const QString&)>& arbeit) {
    QString sOrdner;
    try {
        // The folder must be known before a transaction can start on it, so this error is caught
        // and shown here, outside runInTransaction.
        sOrdner = Ordner();
    } catch (const DbError& e) {
        platform::showDbError(sFehlertext, e.message());
        return false;
    }
    return platform::db::runInTransaction(sOrdner, {sFehlertext}, [&] { arbeit(sOrdner); });
}

} // namespace

QString Bauteilordner() {
    return Datenbankordner(QStringLiteral("database_qor/main"));
}

QStringList Projektordner() {
    QStringList l;
    // Folders without a database are left out, so the list holds between none and three entries,
    // in this order.
    for (const char* p : {"database_qor/temp", "database_qor/temp1", "database_qor/temp2"})
        if (const QString s = Datenbankordner(QString::fromLatin1(p)); !s.isEmpty())
            l << s;
    return l;
}

QString AusblendText() {
    return QStringLiteral("ausgeblendet");
}

QString Bauteilbezeichnung(const QString& sCode) {
    // ZaehleVerwendungen compares this text for equality, so it must match what the envelope rows
    // hold exactly.
    return MitZyrPraefix(sCode);
}

std::optional<TZYR_IstbZeile> LiesBauteil(const QString& sCode) {
    try {
        // Ordner() is called inside the try block because it throws when the database is missing.
        // That case, a failed query and an unknown code all give the same empty result.
        return LiesZeile(Ordner(), sCode);
    } catch (const DbError&) {
        return std::nullopt;
    }
}

std::optional<TZYR_SollbZeile> LiesSanierung(const QString& sCode) {
    try {
        // The variants lie in the same database as the components, in a table of their own.
        Statement st(Ordner(), sqlText("SELECT", TZYR_SollbZeile::Spalten(), "FROM", Spalten::ZYR_Sollb::Tabelle,
                                       "WHERE", Spalten::ZYR_Sollb::Code, "= :Code"));
        st.bind(QStringLiteral(":Code"), sCode);
        st.exec();
        if (!st.next())
            return std::nullopt;
        return TZYR_SollbZeile::Lies(st);
    } catch (const DbError&) {
        return std::nullopt;
    }
}

QString Anlegen(const QString& sBauteil, const QString& sTypologie) {
    TZYR_IstbZeile z;
    z.sCode = NeuerBauteilCode();
    z.sBauteil = sBauteil;
    // For the type "Fenster" this gives "Neues Bauteil (Fenster)", so a new component already
    // passes the editor's check for a description.
    z.sBeschreibung = QStringLiteral("Neues Bauteil (%1)").arg(sBauteil);
    z.sKennung = sTypologie.left(20);
    z.iRefCount = 0;
    // The code is handed out only if the write succeeded; a failed insert gives the empty text.
    return Schreibe(QStringLiteral("Das Bauteil konnte nicht angelegt werden."),
                    [&](const QString& sOrdner) { FuegeEigenesBauteilEin(sOrdner, z); })
               ? z.sCode
               : QString();
}

QString Kopieren(const QString& sCode) {
    QString sNeu;
    const bool bOk = Schreibe(QStringLiteral("Das Bauteil konnte nicht kopiert werden."),
                              [&](const QString& sOrdner) {
                                  std::optional<TZYR_IstbZeile> z = LiesZeile(sOrdner, sCode);
                                  // Leaving early is no error for the transaction, but sNeu stays
                                  // empty, and so an unknown code gives the empty result.
                                  if (!z)
                                      return;
                                  z->sCode = NeuerBauteilCode();
                                  // Text1 holds the mark that Ausblenden sets, so the copy of a
                                  // hidden component must not take it over. The use count starts
                                  // at 0 because envelope rows refer to a component by its code,
                                  // and the copy gets a new one.
                                  z->sText1.clear();
                                  z->sHistKz.clear();
                                  z->iRefCount = 0;
                                  FuegeEigenesBauteilEin(sOrdner, *z);
                                  sNeu = z->sCode;
                              });
    // sNeu may already be set when the transaction fails at its end, so bOk decides.
    return bOk ? sNeu : QString();
}

bool Ausblenden(const QString& sCode) {
    int n = 0;
    // Schreibe stands left of the && and so runs before n is read. A transaction that went through
    // but changed no row, as for an unknown code, still gives false.
    return Schreibe(QStringLiteral("Das Bauteil konnte nicht ausgeblendet werden."),
                    [&](const QString& sOrdner) {
                        n = AendereEigenesBauteil(sOrdner, sCode, {{Z::Text1, AusblendText()}});
                    }) &&
           n > 0;
}

bool Loeschen(const QString& sCode) {
    int n = 0;
    // As in Ausblenden, at least one row must be affected. Uses are not counted here;
    // ZaehleVerwendungen is a separate call.
    return Schreibe(QStringLiteral("Das Bauteil konnte nicht gelöscht werden."),
                    [&](const QString& sOrdner) {
                        n = LoescheEigenesBauteil(sOrdner, sCode);
                    }) &&
           n > 0;
}

int ZaehleVerwendungen(const QString& sCode) {
    qint64 n = 0;
    try {
        // Sums the matches over the project databases found: 3 rows in temp and 2 in temp1 give 5
        // when temp2 is absent. A database error ends the whole count before RefCount is touched,
        // so a partial sum is not stored.
        for (const QString& sProjekt : Projektordner()) {
            // A project without the envelope table adds nothing; querying it would raise an error
            // and end the count.
            if (!platform::db::tableExists(sProjekt, K::Tabelle))
                continue;
            Statement st(sProjekt,
                         sqlText("SELECT COUNT(*) FROM", K::Tabelle, "WHERE", K::Bauteilbezeichnung, "= :Bez"));
            st.bind(QStringLiteral(":Bez"), Bauteilbezeichnung(sCode));
            st.exec();
            if (st.next())
                n += qint64(st.number(0));
        }
    } catch (const DbError& e) {
        platform::showDbError(QStringLiteral("Die Verwendungen des Bauteils konnten nicht gezählt werden."),
                              e.message());
        return -1;
    }
    // The sum is kept in 64 bits and capped before the cast, which could not hold a larger value.
    const int iAnzahl = int(std::min<qint64>(n, std::numeric_limits<int>::max()));
    // A code without a row has no count to keep.
    const bool bOk = Schreibe(QStringLiteral("Die Verwendungen des Bauteils konnten nicht gespeichert werden."),
                              [&](const QString& sOrdner) {
                                  AendereEigenesBauteil(sOrdner, sCode, {{Z::RefCount, iAnzahl}});
                              });
    // A count that could not be stored is answered with -1 too.
    return bOk ? iAnzahl : -1;
}

bool Speichere(const TZYR_IstbZeile& z) {
    int n = 0;
    // No value becomes an invalid QVariant, which keeps a value not given apart from 0.
    const auto zahl = [](const std::optional<double>& w) { return w ? QVariant(*w) : QVariant(); };
    return Schreibe(QStringLiteral("Das Bauteil konnte nicht gespeichert werden."),
                    [&](const QString& sOrdner) {
                        // The code picks the row, and just the columns listed here are handed
                        // over; the type, the hidden mark and the use count in z are not among
                        // them.
                        n = AendereEigenesBauteil(sOrdner, z.sCode,
                                                  {{Z::Beschreibung, z.sBeschreibung},
                                                   {Z::Erstellungszeitraum, z.sErstellungszeitraum},
                                                   {Z::KWert, zahl(z.dKWert)},
                                                   {Z::GWert, zahl(z.dGWert)},
                                                   {Z::Quelle, z.sQuelle}});
                    }) &&
           n > 0;
}

} // namespace zyr
