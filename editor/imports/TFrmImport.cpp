// The import dialog of external room heat loads: its controls, the file pair, the paste, marking
// and assigning circuits.

#include "editor/imports/TFrmImport.h"

#include "common/Logdatei.h"
#include "common/TBib.h"
#include "editor/frame/Steuerelemente.h"

#include "platform/sys/Formats.h"
#include "platform/sys/Messages.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Columns 0 to 9 are text fields copied in order through arrays; these three follow them and are
// addressed by name. They must agree with the column list in DialogVorbelegen.
constexpr int iSpalteAuswahl = 10;
constexpr int iSpalteHeizkreis = 11;
constexpr int iSpalteHKID = 12;
const QString sImport = QStringLiteral("Import");
// A value the room would not take, as the number fields mark a stored one.
const QColor kFarbeUngueltig(0xff, 0xc8, 0xc8);

} // namespace

// Puts the two data sources above the grid and the shared marking and assigning groups below it.
// The handlers of those groups work on the grid and columns given to SetzeRaumGrid.
TFrmImport::TFrmImport(QWidget* pOwner)
    : TFrmRaumImport(pOwner, "FrmImport", QStringLiteral("Import von extern berechneten Raumheizlasten")) {
    QWidget* TabRaeume = NeueSeite(PG1, "TabRaeume", QStringLiteral("Räume"));
    auto* seite = SeitenLayout(TabRaeume);

    auto* quellen = new QGridLayout;
    BitBtn3 = Element<QPushButton>(TabRaeume, "BitBtn3", QStringLiteral("Aus EVEBI-CSV-Datei einfügen"));
    BitBtn2 = Element<QPushButton>(TabRaeume, "BitBtn2", QStringLiteral("Aus der Zwischenablage einfügen"));
    quellen->addWidget(BitBtn3, 0, 0);
    quellen->addWidget(new QLabel(QStringLiteral("--> Import der Raumheizlast aus EVEBI-Heizlast Pro Berechnung"), TabRaeume), 0, 1);
    quellen->addWidget(new QLabel(QStringLiteral("oder"), TabRaeume), 1, 0);
    quellen->addWidget(BitBtn2, 2, 0);
    quellen->addWidget(new QLabel(QStringLiteral("--> Die Daten können je Spalte via Copy -> Paste eingefügt werden"), TabRaeume), 2, 1);
    quellen->setColumnStretch(2, 1);
    seite->addLayout(quellen);

    Grd = Element<platform::Grid>(TabRaeume, "Grd");
    seite->addWidget(Grd, 1);
    seite->addLayout(Zuordnungsgruppen(TabRaeume));
    // Only rows with a room name are marked.
    SetzeRaumGrid(Grd, {iSpalteAuswahl, iSpalteHeizkreis, iSpalteHKID}, [this](int r) { return !Grd->cell(1, r).isEmpty(); });

    connect(BitBtn3, &QPushButton::clicked, this, &TFrmImport::BitBtn3Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TFrmImport::BitBtn2Click);
    // One changed cell rechecks the whole grid, because a row's result hangs on several cells: the
    // room name decides whether it is checked at all.
    connect(Grd, &platform::Grid::cellChanged, this, [this] { MarkiereWerte(); });
    // A typed "." becomes the decimal comma, except in the room name.
    Grd->setKeyPressHandler([](int iCol, int, QChar& c) {
        // Column 1 is the room name, where a full stop is ordinary text.
        if (iCol != 1)
            c = platform::decimalCommaKey(c);
    });
    // Comes after the pages are complete, since the key filter is installed just on the widgets
    // that exist at this moment.
    Abschliessen(1055, 645);
}

TFrmImport::~TFrmImport() = default;

// Needed before the grid is used, as it creates the columns and the first rows. slLog may be null,
// in which case Log drops its lines.
void TFrmImport::DialogVorbelegen(TBib* pBib_, QStringList* slLog_) {
    pBib = pBib_;
    slLog = slLog_;
    using platform::ColumnKind;
    const Qt::Alignment mitte = Qt::AlignCenter;
    // The order fixes the column indexes: " Raum" is 1, " Auswahl" 10, " Heizkreis" 11 and "
    // Heizkreis-ID" 12. The identifier has width 0, yet BitBtn1Click fills it and Zeilen reads it.
    Grd->setColumns({
        {QStringLiteral(" ID"), 40},
        {QStringLiteral(" Raum"), 100},
        {QStringLiteral(" Raum-Nr\n   xx.xx."), 60, ColumnKind::Text, false, false, mitte},
        {QStringLiteral(" Geschoss"), 60, ColumnKind::Text, false, false, mitte},
        {QStringLiteral(" Fläche\n [m²]"), 60, ColumnKind::Text, false, false, mitte},
        {QStringLiteral(" Ti\n [°C]"), 40, ColumnKind::Text, false, false, mitte},
        {QStringLiteral(" n"), 40, ColumnKind::Text, false, false, mitte},
        {QStringLiteral(" LWV\n [W]"), 60, ColumnKind::Text, false, false, mitte},
        {QStringLiteral(" Heizlast\n [W]"), 60, ColumnKind::Text, false, false, mitte},
        {QStringLiteral(" Spez.HL\n [W/m²]"), 60, ColumnKind::Text, false, false, mitte},
        {QStringLiteral(" Auswahl"), 60, ColumnKind::CheckBox},
        {QStringLiteral(" Heizkreis"), 140, ColumnKind::Text, true},
        {QStringLiteral(" Heizkreis-ID"), 0, ColumnKind::Text, true},
        {QString(), 64},
        {QString(), 64},
    });
    // Row 0 is the header, which leaves 19 data rows to type or paste into before a file is read.
    Grd->setRows(20);
}

void TFrmImport::Log(const QString& sText) {
    if (slLog)
        slLog->append(LogZeitzeile(sText));
}

// Blank rows are returned as well, so record i belongs to row i + 1. MarkiereWerte relies on this
// when it colours cells by index.
QList<TImportZeile> TFrmImport::Zeilen() const {
    QList<TImportZeile> l;
    for (int r = 1; r < Grd->rows(); ++r) {
        TImportZeile z;
        // Same order as the columns and as the array in ZeigeZeilen; a change in one place has to
        // be made in the others too.
        QString* felder[] = {&z.sID, &z.sRaum, &z.sRaumNr, &z.sGeschoss, &z.sFlaeche,
                             &z.sTi, &z.sN,    &z.sLWV,    &z.sHeizlast, &z.sSpezHL};
        for (int c = 0; c < 10; ++c)
            *felder[c] = Grd->cell(c, r);
        z.bAuswahl = Grd->checked(iSpalteAuswahl, r);
        z.sHeizkreis = Grd->cell(iSpalteHeizkreis, r);
        z.sHKID = Grd->cell(iSpalteHKID, r);
        l.append(z);
    }
    return l;
}

void TFrmImport::ZeigeZeilen(const QList<TImportZeile>& zeilen) {
    // One row more than the records for the header, and never fewer than two, so that a data row
    // remains even for an empty list.
    Grd->setRows(std::max<int>(int(zeilen.size()) + 1, 2));
    for (int i = 0; i < zeilen.size(); ++i) {
        const TImportZeile& z = zeilen.at(i);
        const int r = i + 1;
        const QString felder[] = {z.sID, z.sRaum, z.sRaumNr, z.sGeschoss, z.sFlaeche,
                                  z.sTi, z.sN,    z.sLWV,    z.sHeizlast, z.sSpezHL};
        for (int c = 0; c < 10; ++c)
            Grd->setCell(c, r, felder[c]);
        Grd->setChecked(iSpalteAuswahl, r, z.bAuswahl);
        Grd->setCell(iSpalteHeizkreis, r, z.sHeizkreis);
        Grd->setCell(iSpalteHKID, r, z.sHKID);
    }
    // The colours belong to the grid and not to the records, so they are worked out again for the
    // new contents.
    MarkiereWerte();
}

// Colours and result differ on purpose of use: a faulty value is coloured in each named row, but
// returned just for rows that WirdImportiert accepts. A bad number in a room that will not be
// taken over is therefore visible without blocking the others.
QList<TImportFehler> TFrmImport::MarkiereWerte() {
    QList<TImportFehler> fehler;
    const QList<TImportZeile> zeilen = Zeilen();
    for (int i = 0; i < zeilen.size(); ++i) {
        const TImportZeile& z = zeilen.at(i);
        // A row without a name becomes no room: the columns may still be filling up.
        const QList<TImportFehler> f =
            z.sRaum.isEmpty() ? QList<TImportFehler>() : PruefeImportZeile(z, i, dMaxLuftwechsel);
        // Goes through the number columns whether or not there are errors, since a cell that has
        // been corrected must lose its colour; the default QColor takes the mark away.
        for (int c = 0; c <= iLetzteZahlenspalte; ++c) {
            const bool bFalsch =
                std::any_of(f.begin(), f.end(), [c](const TImportFehler& e) { return e.iSpalte == c; });
            Grd->setCellColor(c, i + 1, bFalsch ? kFarbeUngueltig : QColor());
        }
        if (WirdImportiert(z))
            fehler << f;
    }
    return fehler;
}

bool TFrmImport::PruefeUebernahme() {
    // A value still being typed is not in its cell yet. Without committing it first, the check and
    // the later import would see the old text.
    if (Grd->isEditing())
        Grd->commitEditor();
    const QList<TImportFehler> fehler = MarkiereWerte();
    if (fehler.isEmpty())
        return true;
    // The complete row list goes along with the errors, because they were produced with the index
    // i of a row in that list.
    const QString sMeldung = ImportFehlerMeldung(fehler, Zeilen());
    Log(QStringLiteral("Übernehmen abgelehnt, ungültige Werte: %1").arg(fehler.size()));
    platform::showMessage(sMeldung, QStringLiteral("Wertebereichsprüfung"), platform::Buttons::Ok,
                          platform::Icon::Warning);
    return false;
}

// Reads the whole file, tells its kind by the first line and shows the result in the grid. The
// returned kind lets BitBtn3Click decide whether to look for the second file; a file that cannot
// be opened returns Unbekannt too.
TImportArt TFrmImport::LeseCSVDatei(const QString& sDatei) {
    QFile f(sDatei);
    if (!f.open(QIODevice::ReadOnly)) {
        // The dialog stays open; nothing of the grid changes.
        platform::showMessage(QStringLiteral("Die Datei ") + sDatei + QStringLiteral(" kann nicht gelesen werden.\n\n") +
                                  f.errorString(),
                              sImport, platform::Buttons::Ok, platform::Icon::Error);
        Log(QStringLiteral("Datei nicht lesbar: ") + sDatei);
        return TImportArt::Unbekannt;
    }
    const QStringList slCSV = DateiZeilen(f.readAll());
    // value(0) yields an empty string for a file without lines, where at(0) would be out of range.
    const TImportArt art = ImportArt(slCSV.value(0));
    Log(QStringLiteral("Importdatei: ") + sDatei);
    Log(QStringLiteral("Typ: ") + QString::number(int(art)));
    // A room file replaces the grid contents, including marks and circuits set before.
    if (art == TImportArt::Raeume) {
        const QList<TImportZeile> neu = RaumZeilen(slCSV);
        for (const TImportZeile& z : neu)
            Log(QStringLiteral("Raum einlesen: ") + z.sRaum);
        ZeigeZeilen(neu);
    } else if (art == TImportArt::Lueftung) {
        QList<TImportZeile> zeilen = Zeilen();
        SetzeLueftung(zeilen, slCSV);
        for (qsizetype i = 1; i < slCSV.size(); ++i)
            Log(QStringLiteral("LWV einlesen: ") + zeilen.at(i - 1).sLWV);
        ZeigeZeilen(zeilen);
    }
    // The grid has not been touched in this case, as neither branch above ran.
    if (art == TImportArt::Unbekannt) {
        platform::showMessage(QStringLiteral("Fehler beim Einlesen der CSV-Datei!\n\n") + QStringLiteral("Importdatei: \n") +
                                  sDatei + QStringLiteral("\n\n") +
                                  QStringLiteral("Weitere Details siehe Datei 'QOR_Import.log'"),
                              sImport);
        Log(QStringLiteral("Fehler beim Einlesen der CSV-Datei ins Grid.\n"));
    } else {
        Log(QStringLiteral("Einlesen der CSV-Datei ins Grid erfolgreich.\n"));
    }
    return art;
}

void TFrmImport::BitBtn3Click() {
    QFileDialog ODialog(this, QString(), QDir::currentPath(), QStringLiteral("Csv-Dateien (*.csv)"));
    ODialog.setObjectName(QStringLiteral("ODialog"));
    ODialog.setAcceptMode(QFileDialog::AcceptOpen);
    ODialog.setFileMode(QFileDialog::ExistingFile);
    // Cancelling leaves both grid and log as they were.
    if (platform::execModal(ODialog) != QDialog::Accepted || ODialog.selectedFiles().isEmpty())
        return;
    const QString sDatei = ODialog.selectedFiles().constFirst();
    Log(QStringLiteral("CSV-Datei wählen."));
    Log(sDatei);
    // The partner is read after the rooms because it fills in their rows. Choosing a ventilation
    // file directly reads that file alone, and a partner that does not exist is passed over
    // without a message.
    if (LeseCSVDatei(sDatei) == TImportArt::Raeume) {
        const QString sPartner = PartnerDatei(sDatei);
        if (QFileInfo::exists(sPartner))
            LeseCSVDatei(sPartner);
    }
}

void TFrmImport::BitBtn2Click() {
    // Starts from the present rows instead of an empty list, so columns pasted one after the other
    // add up in the same rooms. ZeigeZeilen then also checks the pasted values.
    QList<TImportZeile> zeilen = Zeilen();
    FuegeTextEin(zeilen, QApplication::clipboard()->text());
    ZeigeZeilen(zeilen);
    Grd->selectCell(0, 1);
    Log(QStringLiteral("Aus der Zwischenablage einfügen."));
}
