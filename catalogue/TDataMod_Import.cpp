// The one import of historical own components from the Paradox table of an older installation.
#include "catalogue/TDataMod.h"

#include "catalogue/Bauteilcodes.h"
#include "catalogue/ParadoxZeilen.h"
#include "common/owncomponents/ZyrIstbSaetze.h"

#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "platform/sys/FileLookup.h"
#include "platform/sys/Formats.h"
#include "platform/sys/Messages.h"
#include "platform/sys/ProgramFolder.h"
#include "schema/Spalten.h"
#include "schema/Zeilen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>

namespace Z = Spalten::ZYR_Istb;

namespace {

// Both names are looked up without regard to case, so the spelling on disk may differ.
const QString sImportOrdner = QStringLiteral("HistBt");
const QString sImportTabelle = QStringLiteral("ZYR_ISTB.DB");

// A value of the older table as a number: numbers stay, texts are read with comma or point.
bool AlsZahl(const QVariant& v, std::optional<double>& wert) {
    // Cleared first, so that NULL leaves an empty optional. NULL is accepted as "no number" and is
    // not an error.
    wert.reset();
    if (!v.isValid() || v.isNull())
        return true;
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::LongLong) {
        wert = v.toDouble();
        return true;
    }
    return ZahlAusText(v.toString(), wert);
}

// Sets a field of the record from a value of the older table; false with the reason when the
// record has no such field or the value does not fit it.
using Setzer = std::function<bool(TZYR_IstbZeile&, const QVariant&, QString&)>;

// Builds a setter bound to one text member, so the list below can pair column names with members.
// It accepts every value; NULL becomes an empty text.
Setzer Text(QString TZYR_IstbZeile::*feld) {
    return [feld](TZYR_IstbZeile& z, const QVariant& v, QString&) {
        z.*feld = v.isValid() && !v.isNull() ? v.toString() : QString();
        return true;
    };
}

// The numeric counterpart of Text: it can refuse a value and then fills sGrund, which the import
// writes to the log.
Setzer Zahl(std::optional<double> TZYR_IstbZeile::*feld) {
    return [feld](TZYR_IstbZeile& z, const QVariant& v, QString& sGrund) {
        if (AlsZahl(v, z.*feld))
            return true;
        sGrund = QStringLiteral("\"%1\" ist keine Zahl").arg(v.toString());
        return false;
    };
}

// Built once and kept for the life of the program, which lets SetzerFuer hand out pointers into
// it. PDF has no entry because CopyHistBauteile handles that field itself.
const QList<QPair<QLatin1String, Setzer>>& Setzerliste() {
    static const QList<QPair<QLatin1String, Setzer>> l{
        {Z::Code, Text(&TZYR_IstbZeile::sCode)},
        {Z::Bauteil, Text(&TZYR_IstbZeile::sBauteil)},
        {Z::Beschreibung, Text(&TZYR_IstbZeile::sBeschreibung)},
        {Z::Erstellungszeitraum, Text(&TZYR_IstbZeile::sErstellungszeitraum)},
        {Z::KWert, Zahl(&TZYR_IstbZeile::dKWert)},
        {Z::GWert, Zahl(&TZYR_IstbZeile::dGWert)},
        {Z::Bauteilskizze,
         [](TZYR_IstbZeile& z, const QVariant& v, QString&) {
             // An invalid value converts to an empty array, meaning no sketch.
             z.bBauteilskizze = v.toByteArray();
             return true;
         }},
        {Z::Kennung, Text(&TZYR_IstbZeile::sKennung)},
        {Z::Sanierung1, Text(&TZYR_IstbZeile::sSanierung1)},
        {Z::Sanierung2, Text(&TZYR_IstbZeile::sSanierung2)},
        {Z::Sanierung3, Text(&TZYR_IstbZeile::sSanierung3)},
        {Z::Sanierung4, Text(&TZYR_IstbZeile::sSanierung4)},
        {Z::Text1, Text(&TZYR_IstbZeile::sText1)},
        {Z::RefCount,
         [](TZYR_IstbZeile& z, const QVariant& v, QString& sGrund) {
             std::optional<double> d;
             if (!AlsZahl(v, d)) {
                 sGrund = QStringLiteral("\"%1\" ist keine Zahl").arg(v.toString());
                 return false;
             }
             // The conversion cuts off decimals, so 2.9 is stored as 2; a NULL count stays NULL
             // and does not become 0.
             z.iRefCount = d ? std::optional<qint64>(qint64(*d)) : std::nullopt;
             return true;
         }},
        {Z::Quelle, Text(&TZYR_IstbZeile::sQuelle)},
        {Z::Link, Text(&TZYR_IstbZeile::sLink)},
        {Z::Herkunft, Text(&TZYR_IstbZeile::sHerkunft)},
        {Z::HistKz, Text(&TZYR_IstbZeile::sHistKz)},
    };
    return l;
}

// The result points into the static list and is not owned by the caller; nullptr means that the
// record has no such field.
const Setzer* SetzerFuer(const QString& sFeld) {
    for (const auto& [sName, setzer] : Setzerliste())
        if (sFeld.compare(sName, Qt::CaseInsensitive) == 0)
            return &setzer;
    return nullptr;
}

// A document is named by its file name alone: a value with a folder or ".." would reach files
// outside the import folder.
bool IstReinerDateiname(const QString& sName) {
    // The colon is refused as well because of drive prefixes: "Plan.pdf" passes, "C:Plan.pdf" and
    // "alt/Plan.pdf" do not.
    return !sName.contains(QLatin1Char('/')) && !sName.contains(QLatin1Char('\\')) &&
           !sName.contains(QLatin1Char(':')) && sName != QLatin1String(".") && sName != QLatin1String("..");
}

} // namespace

QString TDataMod::CheckImportOrdner() {
    Log(QStringLiteral("CheckImportOrdner"));
    QString sKatalog;
    try {
        PruefeVerbunden();
        sKatalog = platform::db::aliasFolder(sAlias);
    } catch (const std::exception&) {
        return {}; // no catalogue folder, no import folder
    }
    const QString sOrdner = platform::findPathCaseInsensitive(sKatalog, sImportOrdner);
    // A plain file of the same name does not count as the import folder.
    if (sOrdner.isEmpty() || !QFileInfo(sOrdner).isDir())
        return {};
    Log(QStringLiteral("Verzeichnis existiert: ") + sOrdner);
    const QString sTabelle = platform::findPathCaseInsensitive(sOrdner, sImportTabelle);
    if (sTabelle.isEmpty() || !QFileInfo(sTabelle).isFile())
        return {};
    Log(QStringLiteral("Tabelle existiert: ") + sTabelle);
    // Returned as found on disk; a non-empty result means that both the folder and its table were
    // there.
    return sOrdner;
}

int TDataMod::HandleHistBauteile(const QString& sHistKz) {
    Log(QStringLiteral("HandleHistBauteile"));
    const QString sOrdner = CheckImportOrdner();
    if (sOrdner.isEmpty())
        return -1;
    // This count makes the import run once per mark: as soon as one row carries sHistKz, later
    // calls skip it. If nothing was imported, the next call tries again.
    if (CheckZYR_Istb4HistKz(sHistKz) == 0)
        CopyHistBauteile(sHistKz, sOrdner);
    // 0 says only that an import folder exists; it is returned whether the rows were copied,
    // skipped or unreadable.
    return 0;
}

int TDataMod::CopyHistBauteile(const QString& sHistKz, const QString& sOrdner) {
    Log(QStringLiteral("CopyHistBauteile"));
    platform::showMessage(
        QStringLiteral(
            "Es werden nun die historischen Bauteile reorganisiert.\n\nBitte haben Sie einen Moment Geduld."),
        QStringLiteral("Historische Bauteile"), platform::Buttons::Ok, platform::Icon::Information);

    const QString sQuelle = platform::findPathCaseInsensitive(sOrdner, sImportTabelle);
    TParadoxTabelle tabelle;
    QString sFehler;
    if (!LiesParadoxTabelle(sQuelle, tabelle, sFehler)) {
        Log(QStringLiteral("Fehler: ") + sFehler);
        platform::showMessage(
            QStringLiteral("Die historischen Bauteile können nicht übernommen werden: Die Tabelle\n") +
                sQuelle + QStringLiteral("\nist nicht lesbar.\n\n") + sFehler,
            QStringLiteral("Fehler"), platform::Buttons::Ok, platform::Icon::Error);
        return 0;
    }
    // Looked up before any row is read, because -1 would be an invalid position for the at() calls
    // below.
    const int iHistKz = tabelle.FeldIndex(Z::HistKz);
    if (iHistKz < 0) {
        Log(QStringLiteral("Fehler: Die Tabelle ") + sQuelle + QStringLiteral(" hat kein Feld HistKz."));
        return 0;
    }
    // Holds pointers into tabelle.zeilen to avoid copying rows with pictures, so tabelle must stay
    // unchanged until the transaction ends.
    QList<const QList<QVariant>*> zeilen;
    for (const QList<QVariant>& z : std::as_const(tabelle.zeilen))
        if (z.at(iHistKz).toString() == sHistKz)
            zeilen << &z;
    // Leaves before the target folder is created, so a table without matching rows has no effect
    // on the disk.
    if (zeilen.isEmpty())
        return 0;

    // Empty when there is no such folder; MoveHistPdf then logs each document it cannot find, and
    // the rows are imported all the same.
    const QString sPdfQuelle = platform::findPathCaseInsensitive(sOrdner, QStringLiteral("PDFs"));
    const QString sPdfZiel = platform::programPath(QStringLiteral("HistBauteile"));
    if (!QFileInfo(sPdfZiel).isDir())
        QDir().mkdir(sPdfZiel);

    int iKopiert = 0;
    platform::db::runInTransaction(
        sAlias, {QStringLiteral("Die historischen Bauteile konnten nicht übernommen werden.")}, [&] {
            TEigeneBauteileEinfueger schreiber(sAlias);
            for (const QList<QVariant>* pZeile : std::as_const(zeilen)) {
                TZYR_IstbZeile z;
                QString sPdf;
                // Fields and values are matched by position, so each row needs one value per entry
                // of felder.
                for (int i = 0; i < tabelle.felder.size(); ++i) {
                    const QString& sFeld = tabelle.felder.at(i).sName;
                    const QVariant& v = pZeile->at(i);
                    if (sFeld.compare(Z::PDF, Qt::CaseInsensitive) == 0) {
                        sPdf = v.toString().trimmed();
                        if (!sPdf.isEmpty() && !IstReinerDateiname(sPdf)) {
                            Log(QStringLiteral("Fehler(") + sFeld +
                                QStringLiteral("): PDF-Datei mit Pfad übergangen: ") + sPdf);
                            sPdf.clear();
                        }
                        // The record stores the path in the target folder, not the bare name:
                        // "Plan.pdf" becomes the HistBauteile folder plus "Plan.pdf". It is set
                        // before the file is moved and does not depend on that move.
                        z.sPDF = sPdf.isEmpty() ? QString() : QDir(sPdfZiel).filePath(sPdf);
                        continue;
                    }
                    QString sGrund;
                    const Setzer* pSetzer = SetzerFuer(sFeld);
                    if (!pSetzer)
                        sGrund = QStringLiteral("ZYR_Istb hat kein Feld dieses Namens");
                    // The null test comes first so that a missing setter is not called. Either
                    // failure is only logged, and the row goes in with its remaining fields.
                    if (!pSetzer || !(*pSetzer)(z, v, sGrund))
                        Log(QStringLiteral("Fehler(") + sFeld + QStringLiteral("): ") + sGrund);
                }
                try {
                    // A refused code is turned into a DbError, so duplicates and database errors
                    // share the handler below, which skips this one row and lets the others
                    // continue.
                    if (!schreiber.FuegeEin(z))
                        throw platform::db::DbError(QStringLiteral("Der Code %1 ist in %2 schon vergeben.")
                                                        .arg(z.sCode, TZYR_IstbZeile::Tabelle()));
                } catch (const platform::db::DbError& e) {
                    Log(QStringLiteral("Fehler: ") + e.message());
                    continue;
                }
                // Reached only after a successful insert, so the document of a skipped row stays
                // in the import folder.
                if (!sPdf.isEmpty())
                    MoveHistPdf(sPdfZiel, sPdfQuelle, sPdf);
                ++iKopiert;
            }
            Log(QStringLiteral("Kopierte Datensätze: ") + QString::number(iKopiert));
        });
    return 0;
}

int TDataMod::MoveHistPdf(const QString& sZielOrdner, const QString& sQuellOrdner, const QString& sDatei) {
    const QString sQuelle = QDir(sQuellOrdner).filePath(sDatei);
    const QString sZiel = QDir(sZielOrdner).filePath(sDatei);
    // An existing target counts as done. If two rows name the same document, the first moves it
    // and the second ends here with 0.
    if (platform::fileExistsNoCase(sZiel))
        return 0;
    // Uses the spelling found on disk for the move; sQuelle serves the log message only.
    const QString sGefunden =
        sQuellOrdner.isEmpty() ? QString() : platform::findPathCaseInsensitive(sQuellOrdner, sDatei);
    // The rename takes the file out of the import folder. On failure the caller goes on, and the
    // row keeps its stored path.
    if (sGefunden.isEmpty() || !QFile::rename(sGefunden, sZiel)) {
        Log(QStringLiteral("PDF-Datei ") + sQuelle + QStringLiteral(" konnte nicht kopiert werden."));
        return -1;
    }
    return 0;
}
