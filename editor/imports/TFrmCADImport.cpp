// The CAD import dialog: the rooms and surfaces of the exchange files, marking rooms and assigning
// a heating circuit to them.

#include "editor/imports/TFrmCADImport.h"

#include "common/TBib.h"
#include "editor/frame/Steuerelemente.h"

#include "platform/sys/Messages.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Screen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Room grid columns.
constexpr int iSpalteName = 6;
constexpr int iSpalteAuswahl = 9;
constexpr int iSpalteHeizkreis = 10;
constexpr int iSpalteHKID = 11;
constexpr int iSpalteVerknuepf = 13;

} // namespace

TFrmCADImport::TFrmCADImport(QWidget* pOwner)
    : QDialog(pOwner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("FrmCADImport"));
    setWindowTitle(QStringLiteral("CAD-Import"));
    auto* v = new QVBoxLayout(this);
    PG1 = Element<QTabWidget>(this, "PG1");
    v->addWidget(PG1, 1);

    QWidget* TabRaeume = NeueSeite(PG1, "TabRaeume", QStringLiteral("Räume"));
    auto* seite = SeitenLayout(TabRaeume);
    Grd = Element<platform::Grid>(TabRaeume, "Grd");
    seite->addWidget(Grd, 1);

    auto* unten = new QHBoxLayout;
    GBFilter = Element<QGroupBox>(TabRaeume, "GBFilter", QStringLiteral("Auswählen"));
    auto* f = new QGridLayout(GBFilter);
    BtnMarkieren = Element<QPushButton>(GBFilter, "BtnMarkieren", QStringLiteral("Alle Räume auswählen"));
    BtnAufheben = Element<QPushButton>(GBFilter, "BtnAufheben", QStringLiteral("Alle Räume abwählen"));
    f->addWidget(BtnMarkieren, 0, 0);
    f->addWidget(BtnAufheben, 1, 0);
    unten->addWidget(GBFilter);

    GroupBox1 = Element<QGroupBox>(TabRaeume, "GroupBox1", QStringLiteral("Zuordnen des Heizkreises"));
    auto* g = new QHBoxLayout(GroupBox1);
    CBHeizkreis = Element<QComboBox>(GroupBox1, "CBHeizkreis");
    CBHeizkreis->setMinimumWidth(200);
    CBHeizkreisID = Element<QComboBox>(GroupBox1, "CBHeizkreisID");
    CBHeizkreisID->hide();
    BitBtn1 = Element<QPushButton>(GroupBox1, "BitBtn1", QStringLiteral("Zuordnen"));
    g->addWidget(CBHeizkreis);
    g->addWidget(new QLabel(QStringLiteral("zu den markierten Räumen"), GroupBox1));
    g->addWidget(BitBtn1);
    unten->addWidget(GroupBox1);
    unten->addStretch(1);
    seite->addLayout(unten);
    CBAbzugFA = Element<QCheckBox>(TabRaeume, "CBAbzugFA", QStringLiteral("Fensterflächen von der Wand abziehen"));
    CBAbzugFA->setChecked(false);
    CBAbzugFA->hide();

    QWidget* TabFlaechen = NeueSeite(PG1, "TabFlaechen", QStringLiteral("Flächen"));
    GrdBt = Element<platform::Grid>(TabFlaechen, "GrdBt");
    SeitenLayout(TabFlaechen)->addWidget(GrdBt, 1);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    BtnOk = Element<QPushButton>(this, "BtnOk", QStringLiteral("Übernehmen und zurück"));
    BtnOk->setDefault(true);
    BtnExit = Element<QPushButton>(this, "BtnExit", QStringLiteral("Abbrechen"));
    BtnExit->setAutoDefault(false);
    knoepfe->addWidget(BtnOk);
    knoepfe->addWidget(BtnExit);
    v->addLayout(knoepfe);
    PnlStatus = Element<QLabel>(this, "PnlStatus");
    PnlStatus->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    v->addWidget(PnlStatus);

    connect(BtnMarkieren, &QPushButton::clicked, this, &TFrmCADImport::BtnMarkierenClick);
    connect(BtnAufheben, &QPushButton::clicked, this, &TFrmCADImport::BtnAufhebenClick);
    connect(BitBtn1, &QPushButton::clicked, this, &TFrmCADImport::BitBtn1Click);
    connect(CBHeizkreis, &QComboBox::activated, this, &TFrmCADImport::BitBtn1Click);
    connect(BtnOk, &QPushButton::clicked, this, &TFrmCADImport::BtnOkClick);
    connect(BtnExit, &QPushButton::clicked, this, &TFrmCADImport::BtnExitClick);
    // GrdKeyPress: a typed "." becomes the decimal comma, except in the room name.
    Grd->setKeyPressHandler([](int iCol, int, QChar& c) {
        if (c == QLatin1Char('.') && iCol != iSpalteName)
            c = QLatin1Char(',');
    });
    GrdBt->setKeyPressHandler([](int, int, QChar& c) {
        if (c == QLatin1Char('.'))
            c = QLatin1Char(',');
    });

    // 879 x 645, or what a smaller screen leaves (title bar and frame aside), centred.
    const QRect bereich = platform::availableScreenArea(this);
    resize(std::min(879, bereich.width() - 10), std::min(645, bereich.height() - 40));
    move(platform::centredPosition(platform::screenSize(this), size()));
    // The keys reach the dialog first, whichever control has the focus.
    installEventFilter(this);
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
}

TFrmCADImport::~TFrmCADImport() = default;

bool TFrmCADImport::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyRelease)
        FormKeyUp(static_cast<QKeyEvent*>(event)->key());
    return QDialog::eventFilter(watched, event);
}

void TFrmCADImport::FormKeyUp(int iTaste) {
    // Closes with iErgebnis as it stands.
    if (iTaste == Qt::Key_Escape)
        reject();
}

void TFrmCADImport::DialogVorbelegen(TBib* pBib_, const QStringList* slRaeume_, const QStringList* slFlaechen_,
                                     const QStringList* slGlobal_) {
    pBib = pBib_;
    slRaeume = slRaeume_;
    slFlaechen = slFlaechen_;
    slGlobal = slGlobal_;
    using platform::ColumnKind;
    const Qt::Alignment mitte = Qt::AlignCenter;
    Grd->setColumns({
        {QStringLiteral(" Nr."), 40, ColumnKind::Text, false, false, mitte},
        {QStringLiteral(" Code"), 60, ColumnKind::Text, false, false, mitte},
        {QStringLiteral(" Geschoss"), 0, ColumnKind::Text, false, false, mitte},
        {QStringLiteral(" WoNR"), 40, ColumnKind::Text, false, false, mitte},
        {QStringLiteral(" RaNR"), 40, ColumnKind::Text, false, false, mitte},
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
    ZeigeRaeume(CADRaumZeilen(slRaeume ? *slRaeume : QStringList()));
    ZeigeFlaechen(CADFlaechenZeilen(slFlaechen ? *slFlaechen : QStringList()));
    PnlStatus->setText(QStringLiteral(" %1 Räume, %2 Flächen").arg(Grd->rows() - 1).arg(GrdBt->rows() - 1));
}

void TFrmCADImport::LadeCBHeizkreise(const QStringList& slNamen, const QStringList& slIDs, bool bLeer) {
    CBHeizkreis->clear();
    CBHeizkreisID->clear();
    if (bLeer) {
        CBHeizkreis->addItem(QString());
        CBHeizkreisID->addItem(QString());
    }
    CBHeizkreis->addItems(slNamen);
    CBHeizkreisID->addItems(slIDs);
    CBHeizkreis->setCurrentIndex(CBHeizkreis->count() > 1 ? 1 : -1);
}

QList<TCADRaumZeile> TFrmCADImport::Raeume() const {
    QList<TCADRaumZeile> l;
    for (int r = 1; r < Grd->rows(); ++r) {
        TCADRaumZeile z;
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

void TFrmCADImport::BtnMarkierenClick() {
    for (int r = 1; r < Grd->rows(); ++r)
        Grd->setChecked(iSpalteAuswahl, r, true);
}

void TFrmCADImport::BtnAufhebenClick() {
    for (int r = 1; r < Grd->rows(); ++r)
        Grd->setChecked(iSpalteAuswahl, r, false);
}

void TFrmCADImport::BitBtn1Click() {
    const int i = CBHeizkreis->currentIndex();
    // Without a circuit (the empty item, or a project without circuits) the marked rows are left
    // unassigned: a name without its identifier would pass the check and create nothing.
    const QString sID = i >= 0 ? CBHeizkreisID->itemText(i) : QString();
    const QString sName = sID.isEmpty() ? QString() : CBHeizkreis->currentText();
    for (int r = 1; r < Grd->rows(); ++r)
        if (Grd->checked(iSpalteAuswahl, r)) {
            Grd->setCell(iSpalteHeizkreis, r, sName);
            Grd->setCell(iSpalteHKID, r, sID);
        }
}

void TFrmCADImport::BtnOkClick() {
    for (int r = 1; r < Grd->rows(); ++r)
        if (!Grd->cell(iSpalteHeizkreis, r).isEmpty()) {
            iErgebnis = 1;
            accept();
            return;
        }
    iErgebnis = 0;
    platform::showMessage(QStringLiteral("Bitte zum Übernehmen je Raum einen Heizkreis zuordnen!"),
                          QStringLiteral("Hinweis"));
}

void TFrmCADImport::BtnExitClick() {
    iErgebnis = 0;
    reject();
}
