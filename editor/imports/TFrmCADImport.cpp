// The CAD import dialog: the rooms and surfaces of the exchange files, marking rooms and assigning
// a heating circuit to them.

#include "editor/imports/TFrmCADImport.h"

#include "common/TBib.h"
#include "editor/frame/Steuerelemente.h"

#include "platform/sys/Formats.h"
#include "platform/sys/Messages.h"
#include "platform/ui/Grid.h"

#include <QCheckBox>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Room grid columns.
constexpr int iSpalteName = 6;
// Columns 0 to 8 are copied in order through arrays in Raeume and ZeigeRaeume; from here on the
// columns are addressed by position. Column 12 has no caption and is neither read nor written
// there.
constexpr int iSpalteAuswahl = 9;
constexpr int iSpalteHeizkreis = 10;
constexpr int iSpalteHKID = 11;
constexpr int iSpalteVerknuepf = 13;

} // namespace

// Builds both pages on the frame of the base class. Zuordnungsgruppen creates the marking and
// assigning controls, and SetzeRaumGrid tells their handlers which grid and columns to work on.
TFrmCADImport::TFrmCADImport(QWidget* pOwner) : TFrmRaumImport(pOwner, "FrmCADImport", QStringLiteral("CAD-Import")) {
    QWidget* TabRaeume = NeueSeite(PG1, "TabRaeume", QStringLiteral("Räume"));
    auto* seite = SeitenLayout(TabRaeume);
    Grd = Element<platform::Grid>(TabRaeume, "Grd");
    seite->addWidget(Grd, 1);
    seite->addLayout(Zuordnungsgruppen(TabRaeume));
    // No row test is passed, so marking all rooms ticks each data row of this grid, unlike the
    // dialog for heat loads, which asks for a room name.
    SetzeRaumGrid(Grd, {iSpalteAuswahl, iSpalteHeizkreis, iSpalteHKID});
    CBAbzugFA = Element<QCheckBox>(TabRaeume, "CBAbzugFA", QStringLiteral("Fensterflächen von der Wand abziehen"));
    CBAbzugFA->setChecked(false);
    CBAbzugFA->hide();

    QWidget* TabFlaechen = NeueSeite(PG1, "TabFlaechen", QStringLiteral("Flächen"));
    GrdBt = Element<platform::Grid>(TabFlaechen, "GrdBt");
    SeitenLayout(TabFlaechen)->addWidget(GrdBt, 1);

    // GrdKeyPress: a typed "." becomes the decimal comma, except in the room name.
    Grd->setKeyPressHandler([](int iCol, int, QChar& c) {
        if (iCol != iSpalteName)
            c = platform::decimalCommaKey(c);
    });
    GrdBt->setKeyPressHandler([](int, int, QChar& c) { c = platform::decimalCommaKey(c); });
    // Has to come last: it adds the buttons and the status label below the pages, and hooks the
    // key filter into the widgets that exist by then.
    Abschliessen(879, 645);
}

TFrmCADImport::~TFrmCADImport() = default;

// Keeps the pointers without copying the lists, so they must stay alive as long as GridsFuellen
// may be called. The columns are set up before the rows are filled.
void TFrmCADImport::DialogVorbelegen(TBib* pBib_, const QStringList* slRaeume_, const QStringList* slFlaechen_,
                                     const QStringList* slGlobal_) {
    pBib = pBib_;
    slRaeume = slRaeume_;
    slFlaechen = slFlaechen_;
    slGlobal = slGlobal_;
    using platform::ColumnKind;
    const Qt::Alignment mitte = Qt::AlignCenter;
    // The position in this list is the column index that the constants and field arrays rely on: "
    // Raum" is the seventh entry, hence iSpalteName 6, and " Auswahl" the tenth, hence 9.
    // Inserting a column means moving both. The circuit identifier has width 0 but is still read
    // back by Raeume.
    Grd->setColumns({
        {QStringLiteral(" Nr."), 40, ColumnKind::Text, false, false, mitte},
        // Wider than 60/40 pixels so that codes like EG_01.03 and the captions stay readable.
        {QStringLiteral(" Code"), 80, ColumnKind::Text, false, false, mitte},
        {QStringLiteral(" Geschoss"), 0, ColumnKind::Text, false, false, mitte},
        {QStringLiteral(" WoNR"), 50, ColumnKind::Text, false, false, mitte},
        {QStringLiteral(" RaNR"), 50, ColumnKind::Text, false, false, mitte},
        {QStringLiteral(" GNR"), 0, ColumnKind::Text, false, false, mitte},
        {QStringLiteral(" Raum"), 100},
        {QStringLiteral(" V"), 40, ColumnKind::Text, false, false, mitte},
        {QStringLiteral(" Fläche"), 50, ColumnKind::Text, false, false, mitte},
        {QStringLiteral(" Auswahl"), 70, ColumnKind::CheckBox, false, false, mitte},
        {QStringLiteral(" Heizkreis"), 140},
        {QStringLiteral(" Heizkreis-ID"), 0, ColumnKind::Text, true},
        {QString(), 40},
        {QStringLiteral(" Verknüpf."), 240},
    });
    // The first ten entries stand in the order of the field arrays in Flaechen and ZeigeFlaechen.
    // The last one has no caption and takes no part in the copying.
    GrdBt->setColumns({
        {QStringLiteral(" KZ"), 70},
        {QStringLiteral(" HR"), 70},
        {QStringLiteral(" Fläche"), 50, ColumnKind::Text, false, false, mitte},
        {QStringLiteral(" U-Wert"), 50, ColumnKind::Text, false, false, mitte},
        {QStringLiteral(" Neig."), 50, ColumnKind::Text, false, false, mitte},
        {QStringLiteral(" innen"), 50},
        {QStringLiteral(" Temp."), 50},
        {QStringLiteral(" Ref."), 50, ColumnKind::Text, false, false, mitte},
        {QStringLiteral(" Pos."), 50, ColumnKind::Text, false, false, mitte},
        {QStringLiteral(" Verknüpf."), 240},
        {QString(), 64},
    });
    GridsFuellen();
    PG1->setCurrentIndex(0);
}

void TFrmCADImport::GridsFuellen() {
    // A list that was not handed over counts as empty. Calling this again builds the rows anew
    // from the kept lists, so edits, marks and circuits of listed rooms are overwritten.
    ZeigeRaeume(CADRaumZeilen(slRaeume ? *slRaeume : QStringList()));
    ZeigeFlaechen(CADFlaechenZeilen(slFlaechen ? *slFlaechen : QStringList()));
    PnlStatus->setText(QStringLiteral(" %1 Räume, %2 Flächen").arg(Grd->rows() - 1).arg(GrdBt->rows() - 1));
}

// Reads the grid rather than slRaeume, so what the planner typed, ticked and assigned is included.
// Record i comes from row i + 1, because row 0 is the header.
QList<TCADRaumZeile> TFrmCADImport::Raeume() const {
    QList<TCADRaumZeile> l;
    for (int r = 1; r < Grd->rows(); ++r) {
        TCADRaumZeile z;
        // Pointers to the fields in column order, so that one loop can fill them. The array in
        // ZeigeRaeume must keep the same order, or a round trip would swap values.
        QString* felder[] = {&z.sNr, &z.sCode, &z.sGeschoss, &z.sWoNr, &z.sRaNr, &z.sGNR, &z.sRaum, &z.sV, &z.sFlaeche};
        for (int c = 0; c < 9; ++c)
            *felder[c] = Grd->cell(c, r);
        z.bAuswahl = Grd->checked(iSpalteAuswahl, r);
        z.sHeizkreis = Grd->cell(iSpalteHeizkreis, r);
        z.sHKID = Grd->cell(iSpalteHKID, r);
        z.sVerknuepf = Grd->cell(iSpalteVerknuepf, r);
        l.append(z);
    }
    return l;
}

// The counterpart of Raeume for the second page: ten text columns, without marks or circuits.
// PruefeUebernahme hands both results to the planning together.
QList<TCADFlaechenZeile> TFrmCADImport::Flaechen() const {
    QList<TCADFlaechenZeile> l;
    for (int r = 1; r < GrdBt->rows(); ++r) {
        TCADFlaechenZeile f;
        QString* felder[] = {&f.sKZ,   &f.sHR,   &f.sFlaeche, &f.sUWert, &f.sNeigung,
                             &f.sInnen, &f.sTemp, &f.sRef,     &f.sPos,   &f.sVerknuepf};
        for (int c = 0; c < 10; ++c)
            *felder[c] = GrdBt->cell(c, r);
        l.append(f);
    }
    return l;
}

void TFrmCADImport::ZeigeRaeume(const QList<TCADRaumZeile>& raeume) {
    // One fixed header row and one row per room (an empty data row when there is none).
    Grd->setRows(std::max<int>(int(raeume.size()) + 1, 2));
    for (int i = 0; i < raeume.size(); ++i) {
        const TCADRaumZeile& z = raeume.at(i);
        const int r = i + 1;
        const QString felder[] = {z.sNr, z.sCode, z.sGeschoss, z.sWoNr, z.sRaNr, z.sGNR, z.sRaum, z.sV, z.sFlaeche};
        for (int c = 0; c < 9; ++c)
            Grd->setCell(c, r, felder[c]);
        Grd->setChecked(iSpalteAuswahl, r, z.bAuswahl);
        Grd->setCell(iSpalteHeizkreis, r, z.sHeizkreis);
        Grd->setCell(iSpalteHKID, r, z.sHKID);
        Grd->setCell(iSpalteVerknuepf, r, z.sVerknuepf);
    }
}

// Shows record i in row i + 1. As with the rooms, at least two rows are kept: three surfaces give
// four rows, none gives the header and one data row.
void TFrmCADImport::ZeigeFlaechen(const QList<TCADFlaechenZeile>& flaechen) {
    GrdBt->setRows(std::max<int>(int(flaechen.size()) + 1, 2));
    for (int i = 0; i < flaechen.size(); ++i) {
        const TCADFlaechenZeile& f = flaechen.at(i);
        const QString felder[] = {f.sKZ, f.sHR, f.sFlaeche, f.sUWert, f.sNeigung,
                                  f.sInnen, f.sTemp, f.sRef, f.sPos, f.sVerknuepf};
        for (int c = 0; c < 10; ++c)
            GrdBt->setCell(c, i + 1, felder[c]);
    }
}

bool TFrmCADImport::AbzugFA() const {
    return CBAbzugFA->isChecked();
}

// Called by BtnOkClick once a room has a circuit; the return value decides whether the dialog
// closes.
bool TFrmCADImport::PruefeUebernahme() {
    // The rooms as they would be stored: identifiers of the right size stand in for new ones.
    const QString sID(14, QLatin1Char('0'));
    // A trial run of the import with the present grid contents. The plan serves just as input for
    // the length check and is dropped afterwards; the callback returns the same identifier each
    // time it is asked.
    const QStringList sl =
        CADUnpassendeTexte(PlaneCADImport(Raeume(), Flaechen(), sID, 0, AbzugFA(), [&] { return sID; }));
    if (sl.isEmpty())
        return true;
    // Keeps the box at a readable height: 23 texts give 20 lines and "… und 3 weitere.", while
    // exactly 20 are listed without the extra line.
    constexpr qsizetype iHoechstens = 20;
    QStringList zeilen = sl.mid(0, iHoechstens);
    if (sl.size() > iHoechstens)
        zeilen << QStringLiteral("… und %1 weitere.").arg(sl.size() - iHoechstens);
    platform::showMessage(QStringLiteral("Diese Texte passen nicht in ihr Feld:\n\n") + zeilen.join(QLatin1Char('\n')) +
                              QStringLiteral("\n\nBitte kürzen Sie die Texte in der CAD-Zeichnung oder heben Sie für "
                                             "diese Räume die Zuordnung des Heizkreises auf. Es wurde nichts "
                                             "importiert."),
                          QStringLiteral("Wertebereichsprüfung"), platform::Buttons::Ok, platform::Icon::Warning);
    // BtnOkClick then sets iErgebnis to 0 and leaves the dialog open, so the planner can take back
    // an assignment and try again.
    return false;
}
