// The results page after a circuit calculation: the grid GrdErg with its colours, the four lights
// of PnlUrteil, the hints with the circuit's return temperature and summary rows, the chart of
// radiators to replace and the spreadsheet export. The rules are the pure ones of ErgebnisGrid,
// Ergebnisbewertung and Ergebnishinweise; this file reads the rows, hands them the window's
// values and shows what they answer.

#include "editor/hydraulics/THydraulik.h"

#include "common/HKVentileSaetze.h"
#include "common/TBib.h"
#include "common/Tabellenzeilen.h"
#include "common/VolumenSaetze.h"
#include "editor/frame/Steuerelemente.h"
#include "editor/frame/TEditorKontext.h"
#include "editor/hydraulics/DiagrammeDienst.h"
#include "editor/hydraulics/Kreishinweise.h"
#include "editor/hydraulics/VentilKatalog.h"
#include "editor/rooms/HeizkreisAnzeige.h"
#include "editor/rooms/HeizkreisDienst.h"
#include "editor/rooms/RaeumeDienst.h"
#include "editor/surfaces/HeizflaechenDienst.h"
#include "editor/surfaces/Heizflaechenzeilen.h"

#include "platform/db/Database.h"
#include "platform/db/SqlText.h"
#include "platform/db/Statement.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Widgets.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QGraphicsLayout>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHorizontalBarSeries>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QValueAxis>

#include <algorithm>

namespace HV = Spalten::QOR_HK_Ventile;
namespace V = Spalten::QOR_Volumen;

namespace {

constexpr int iAmpelGroesse = 16;

QColor Farbe(TErgFarbe f) {
    return QColor::fromRgb(ErgFarbeRgb(f));
}

// A light: a filled circle in its colour.
void MaleAmpel(QLabel* l, TAmpelFarbe f) {
    QPixmap p(iAmpelGroesse, iAmpelGroesse);
    p.fill(Qt::transparent);
    QPainter m(&p);
    m.setRenderHint(QPainter::Antialiasing);
    m.setPen(QPen(Qt::black, 1));
    m.setBrush(QColor::fromRgb(AmpelFarbeRgb(f)));
    m.drawEllipse(QRectF(0.5, 0.5, iAmpelGroesse - 1, iAmpelGroesse - 1));
    m.end();
    l->setPixmap(p);
}

// The rows of one circuit kind in the page's order: highest storey ordinal first (an empty ordinal
// last), then flat number, room number and room name.
QList<TQOR_HK_VentileZeile> ErgebnisReihenfolge(QList<TQOR_HK_VentileZeile> alle, bool bFBH) {
    QList<TQOR_HK_VentileZeile> z;
    z.reserve(alle.size());
    for (TQOR_HK_VentileZeile& r : alle)
        if ((r.sBauart == sBauartFBH) == bFBH)
            z << std::move(r);
    std::stable_sort(z.begin(), z.end(), [](const TQOR_HK_VentileZeile& a, const TQOR_HK_VentileZeile& b) {
        if (a.iGeschoss4P != b.iGeschoss4P)
            return a.iGeschoss4P > b.iGeschoss4P; // an empty ordinal compares below every number
        if (const int c = a.sWNr.compare(b.sWNr))
            return c < 0;
        if (const int c = a.sRNr.compare(b.sRNr))
            return c < 0;
        return a.sRaumName.compare(b.sRaumName) < 0;
    });
    return z;
}

void SchreibeZeile(platform::Grid& g, int r, const TErgebnisZeile& texte, const TErgZeilenFormat& f) {
    for (int c = 0; c < iErgSpalten; ++c) {
        const auto i = std::size_t(c);
        if (!texte[i].isEmpty())
            g.setCell(c, r, texte[i]);
        if (f[i].farbe != TErgFarbe::Standard)
            g.setCellColor(c, r, Farbe(f[i].farbe));
        if (f[i].schrift != TErgFarbe::Standard)
            g.setCellFontColor(c, r, Farbe(f[i].schrift));
        if (f[i].iSchriftgroesse > 0)
            g.setCellFontSize(c, r, f[i].iSchriftgroesse);
    }
}

} // namespace

void THydraulik::AufbauErgebnisgrid() {
    // ---- The grid and its export on "Ergebnisse des Heizkreises" ----
    QVBoxLayout* erg = SeitenLayout(TabErgebnisse);
    GrdErg = Element<platform::Grid>(TabErgebnisse, "GrdErg");
    GrdErg->hide();
    // Room for the header and about ten rows, however crowded the page gets.
    GrdErg->setMinimumHeight(200);
    // The export button sits in the corner of the page control, so that the grid keeps the height.
    BtnErg2Excel = Element<QPushButton>(frm.PCErg, "BtnErg2Excel", QStringLiteral("Tab.-Export"));
    BtnErg2Excel->setToolTip(QStringLiteral("Nach Excel exportieren."));
    BtnErg2Excel->setAutoDefault(false);
    BtnErg2Excel->hide();
    LabMStr15 = Element<QLabel>(TabErgebnisse, "LabMStr15");
    LabMStr15->hide();
    frm.PCErg->setCornerWidget(BtnErg2Excel, Qt::TopRightCorner);
    erg->insertWidget(0, GrdErg, 100);
    // A hint is longer than its column: over its cell it shows whole as the tooltip, and the hint
    // of the selected row stands whole under the grid (also for the keyboard).
    GrdErg->setCutCellTips(true);
    LabZeilenHinweis = Element<QLabel>(TabErgebnisse, "LabZeilenHinweis");
    LabZeilenHinweis->setWordWrap(true);
    LabZeilenHinweis->setTextInteractionFlags(Qt::TextSelectableByMouse);
    LabZeilenHinweis->hide();
    erg->insertWidget(1, LabZeilenHinweis);
    QObject::connect(GrdErg, &platform::Grid::cellClicked, LabZeilenHinweis, [this] { ZeigeZeilenHinweis(); });

    // ---- The lights beside the circuit parameters ----
    PnlUrteil = Element<QWidget>(GBHKParameter, "PnlUrteil");
    auto* u = new QGridLayout(PnlUrteil);
    u->setContentsMargins(0, 0, 0, 0);
    AmpelA = Element<QLabel>(PnlUrteil, "AmpelA");
    AmpelM = Element<QLabel>(PnlUrteil, "AmpelM");
    AmpelR = Element<QLabel>(PnlUrteil, "AmpelR");
    AmpelVL = Element<QLabel>(PnlUrteil, "AmpelVL");
    LabAmpelVL = Element<QLabel>(PnlUrteil, "LabAmpelVL", QStringLiteral("VL-Temp. >= VL am HK?"));
    const std::array<std::pair<QLabel*, QLabel*>, 4> zeilen{
        {{AmpelA, LabAWertErf}, {AmpelM, LabMStrVErfuellt}, {AmpelR, LabRErf}, {AmpelVL, LabAmpelVL}}};
    for (int i = 0; i < int(zeilen.size()); ++i) {
        u->addWidget(zeilen[std::size_t(i)].first, i, 0);
        u->addWidget(zeilen[std::size_t(i)].second, i, 1);
    }
    AmpelVL->hide();
    LabAmpelVL->hide();
    PnlUrteil->hide();
    if (auto* g = qobject_cast<QGridLayout*>(GBHKParameter->layout()))
        g->addWidget(PnlUrteil, 0, 4, 5, 1, Qt::AlignTop);
    SetzeAmpeln({});

    // ---- "Anzahl zu tauschender Heizkörper" ----
    auto* chart = new QChart;
    chart->setTitle(QStringLiteral("Anzahl zu tauschender Heizkörper "));
    chart->legend()->hide();
    // Seven bars with their captions in the little height the page leaves.
    chart->setMargins(QMargins(2, 2, 2, 2));
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    chart->setBackgroundRoundness(0);
    DBChart6 = Element<QChartView>(TabAnzHK, "DBChart6");
    DBChart6->setChart(chart);
    SeitenLayout(TabAnzHK)->addWidget(DBChart6, 1);
    BitBtn27 = Element<QPushButton>(TabAnzHK, "BitBtn27", QStringLiteral("Bitmap"));
    BitBtn27->setToolTip(QStringLiteral("Übersicht als Bitmap speichern"));
    BitBtn28 = Element<QPushButton>(TabAnzHK, "BitBtn28", QStringLiteral("Zwischenablage"));
    BitBtn28->setToolTip(QStringLiteral("Übersicht in die Zwischenablage kopieren"));
    BitBtn29 = Element<QPushButton>(TabAnzHK, "BitBtn29", QStringLiteral("Report anzeigen"));
    auto* knoepfe = new QHBoxLayout;
    for (QPushButton* b : {BitBtn27, BitBtn28, BitBtn29}) {
        b->setAutoDefault(false);
        knoepfe->addWidget(b);
    }
    knoepfe->addStretch(1);
    SeitenLayout(TabAnzHK)->addLayout(knoepfe);
    SeitenLayout(TabAnzHK)->addWidget(new QLabel(QStringLiteral("Die betreffenden Räume werden im Register "
                                                                "\"Überdimensionierung\" \nangezeigt.  \n"
                                                                "Zählen von oben nach unten."),
                                                 TabAnzHK));
    // The chart's pictures are saved, copied and printed by the result diagrams.
    QObject::connect(BitBtn27, &QPushButton::clicked, BitBtn27, [this] {
        if (auto* d = frm.FindeDienst<TDiagrammeDienst>())
            d->SpeichereBild(DBChart6->grab().toImage(), QStringLiteral("AnzHKTausch.bmp"));
    });
    QObject::connect(BitBtn28, &QPushButton::clicked, BitBtn28, [this] {
        if (auto* d = frm.FindeDienst<TDiagrammeDienst>())
            d->KopiereBild(DBChart6->grab().toImage());
    });
    QObject::connect(BitBtn29, &QPushButton::clicked, BitBtn29, [this] { BitBtn29Click(); });

    QObject::connect(BtnErg2Excel, &QPushButton::clicked, BtnErg2Excel, [this] { BtnErg2ExcelClick(); });
}

// The circuit's picture stands beside the hints (the window places it): the chart of radiators to
// exchange keeps a height of its own.
void THydraulik::OrdneErgebnisseiteAn() {
    DBChart6->setMinimumHeight(200);
}

void THydraulik::SetzeAmpeln(const TAmpeln& a) {
    Ampeln = a;
    MaleAmpel(AmpelA, a.AmpelA);
    MaleAmpel(AmpelM, a.AmpelM);
    MaleAmpel(AmpelR, a.AmpelR);
    MaleAmpel(AmpelVL, a.AmpelVL);
}

void THydraulik::ZeigeZeilenHinweis() {
    const int r = GrdErg->currentGridRow();
    const QString sHinweis = r >= 1 && r <= m_iErgZeilen ? GrdErg->cell(ErgSp::Hinweis, r).trimmed() : QString();
    LabZeilenHinweis->setText(sHinweis.isEmpty() ? QString() : QStringLiteral("Hinweis: ") + sHinweis);
    LabZeilenHinweis->setVisible(!sHinweis.isEmpty());
}

void THydraulik::InitGrdErg() {
    platform::Grid& g = *GrdErg;
    m_bErgKopfFBH.reset();
    g.setCols(iErgSpalten);
    g.setDefaultRowHeight(15);
    QFont f = g.font();
    f.setPointSize(8);
    g.setFont(f);
    for (int c = 0; c < iErgSpalten; ++c) {
        if (c < 48)
            g.setCell(c, 0, ErgKopfText(c, false));
        g.setColWidth(c, ErgSpaltenBreite(c, false));
        g.setColReadOnly(c, true); // a view of the stored results
        // Figures go out as numbers; on the page they keep the grid's left alignment.
        g.setColKind(c, ErgZahlenSpalte(c) ? platform::ColumnKind::Number : platform::ColumnKind::Text);
        g.setColAlignment(c, Qt::AlignLeft);
    }
}

namespace {

// A shown column is widened until its caption lines and its results fit: our font is wider than
// the widths were made for, and a cut return temperature or presetting reads as "7…". The hint
// texts keep their column, the light columns hide their values behind their colour, and the
// summary rows below the results are left to run over.
void PasseSpaltenAn(platform::Grid& g, int iZeilen) {
    for (int c = 0; c < g.cols(); ++c) {
        const int iBreite = g.colWidth(c);
        if (iBreite <= 2 || c == ErgSp::Hinweis || c == ErgSp::TV || c == ErgSp::M)
            continue;
        if (const int iNoetig = g.contentWidth(c, 0, iZeilen); iNoetig > iBreite)
            g.setColWidth(c, iNoetig);
    }
}

} // namespace

void THydraulik::ErgKopfVariante(bool bFBH) {
    // The refresh applies it every second: the kind applied already stands, its widths fitted.
    if (m_bErgKopfFBH == bFBH)
        return;
    m_bErgKopfFBH = bFBH;
    platform::Grid& g = *GrdErg;
    for (int c : {9, 10, 14, 15, 16, 19, 26, 27})
        g.setCell(c, 0, ErgKopfText(c, bFBH));
    if (!bFBH)
        g.setCell(48, 0, ErgKopfText(48, false));
    for (int c : {8, 14, 15, 22, 26, 27})
        g.setColWidth(c, ErgSpaltenBreite(c, bFBH));
    // The refresh applies the kind's widths again: the shown results keep their room.
    PasseSpaltenAn(g, std::min(m_iErgZeilen, g.rows() - 1));
}

bool THydraulik::SchreibeErg2Grid(double x) {
    return BewerteDruck(x, false);
}

bool THydraulik::SchreibeErg2GridFBH(double x) {
    return BewerteDruck(x, true);
}

bool THydraulik::BewerteDruck(double x, bool bFBH) {
    m_bBewertungOffen = false; // the press evaluates its own rows
    THinweisListen hinweise{slHinweiseRaum, slHinweiseWarnung, slHinweiseAnlage};
    const std::optional<TKreisBewertung> b = SchreibeErgebnisGrid(x, bFBH, hinweise);
    if (!b)
        return false;
    slHinweiseRaum = hinweise.slHinweiseRaum;
    slHinweiseWarnung = hinweise.slHinweiseWarnung;
    slHinweiseAnlage = hinweise.slHinweiseAnlage;
    if (b->bAnzHKTausch)
        GrafikAnzHKTausch();
    // Written with the memo, so that Hinweise tells whether the run had hints.
    m_step3 = b->h.step3;
    return true;
}

namespace {

// The air-network line of each room of the circuit, as the run makes it (Raumdaten).
QStringList LuftverbundZeilen(const QList<TQOR_VolumenZeile>& raeume) {
    QStringList sl;
    THinweisListen verworfen;
    for (const TQOR_VolumenZeile& r : raeume) {
        if (r.sRaumID.isEmpty())
            continue; // the circuit's own record
        QString sZeile;
        Raumdaten(r, QString(), true, verworfen, sZeile);
        sl << sZeile;
    }
    return sl;
}

} // namespace

std::optional<THydraulik::TKreisBewertung> THydraulik::SchreibeErgebnisGrid(double x, bool bFBH,
                                                                           THinweisListen& hinweise) {
    THeizkreisDienst& hk = frm.Dienst<THeizkreisDienst>();
    platform::Grid& g = *GrdErg;
    g.setRows(1); // the rows of the previous calculation go, and the hint of their current row
    m_iErgZeilen = 0;
    m_bErgVollstaendig = false;
    LabZeilenHinweis->clear();
    LabZeilenHinweis->hide();
    InitGrdErg();
    ErgKopfVariante(bFBH);

    QList<TQOR_HK_VentileZeile> zeilen;
    QList<TQOR_VolumenZeile> raeume;
    QSet<QString> dvTypen;
    const QString sAbfrage =
        QStringLiteral("select * from QOR_HK_Ventile where PjId = \"") + frm.Modell().ProjektID() +
        QStringLiteral("\" AND HKID = \"") + frm.Modell().HKID() + QStringLiteral("\" AND Bauart ") +
        (bFBH ? QStringLiteral("= ") : QStringLiteral("<> ")) +
        QStringLiteral("\"Fußbodenheizung\" order by Geschoss4P desc, WNr, RNr, RaumName");
    if (!platform::db::runShowingErrors(
            {QStringLiteral("Fehler beim Datenbank-Zugriff! \nSchreibeErg2Grid\n") + sAbfrage}, [&] {
                zeilen = ErgebnisReihenfolge(
                    LeseVentilZeilen(frm.sAliasTemp,
                                     {{HV::PjId, frm.Modell().ProjektID()}, {HV::HKID, frm.Modell().HKID()}},
                                     {HV::RaumID}),
                    bFBH);
                // The rooms as stored: which of them have no heating surface.
                raeume = LeseZeilen<TQOR_VolumenZeile>(
                    frm.sAliasTemp,
                    {{V::PjID, frm.Modell().ProjektID()}, {V::HKID, frm.Modell().HKID()}, {V::ID, QString()}});
                if (!bFBH)
                    dvTypen = LeseDvVentiltypen(frm.sAliasMain);
            }))
        return std::nullopt;

    std::vector<TErgebnisZeile> erg = ErgebnisZeilen(zeilen, bFBH, dvTypen);

    // ---- Lights and colours ----
    TBewertungEingabe b;
    b.bFBH = bFBH;
    b.dVorlaufC = frm.Modell().Vorlauf();
    b.sWunschVL = sWunschVL;
    b.dRWertMbarM = TBib::Text2Zahl(frm.Modell().Heizkreis().sRWert);
    b.dAWert = frm.dAWert;
    b.dVorgabeMassenStromV = frm.dVorgabeMassenStromV;
    b.dRMax = frm.dRMax;
    b.bWaermepumpe = hk.IstWaermepumpe();
    b.dvTypen = dvTypen;
    const TBewertungErgebnis bew = ::BewerteErgebnisse(erg, b, hinweise);
    // A flow temperature that serves no design lights no light green.
    const TQOR_VolumenZeile& kreis = frm.Modell().Heizkreis();
    const bool bUngueltig = VorlaufUngueltig(kreis);
    const bool bOhneDurchfluss = OhneDurchfluss(kreis);
    SetzeAmpeln(bUngueltig ? AmpelnRot() : bew.ampeln);
    // A radiator circuit's run that is no result shows them red, also one without any row to
    // evaluate (no flow).
    if (bew.bPnlUrteilSichtbar || (bUngueltig && !bFBH))
        PnlUrteil->show();
    slAnzHKTausch = bew.slAnzHKTausch;

    // ---- Hints, return temperature, summary ----
    THinweisEingabe e;
    e.bFBH = bFBH;
    e.sVorlauf = kreis.sGewVorlaufTemp;
    // A run without flow determines no flow temperature, by hand or searched: no warning names one.
    e.dMaxVorlaufC = bOhneDurchfluss ? 0 : hk.MaxVorlauf();
    e.slLuftverbund = LuftverbundZeilen(raeume);
    e.sWaermeerz = hk.Waermeerzeuger();
    e.bWaermepumpe = b.bWaermepumpe;
    e.sDpPumpeGew = kreis.sFoerderhPumpeGew;
    e.sDpSonderVor = kreis.sSonderEBDruckVor;
    e.sDpSonderNach = kreis.sSonderEBDruckNach;
    e.dFVerhaeltnis = x;
    if (!kreis.sRuecklaufTemp.trimmed().isEmpty())
        e.dRuecklaufKreisC = TBib::Text2Zahl(kreis.sRuecklaufTemp);
    e.bVorlaufUngueltig = bUngueltig && !bOhneDurchfluss;
    e.bOhneDurchfluss = bOhneDurchfluss;
    TKreisBewertung r;
    r.h = ErstelleHinweise(erg, e, hinweise);
    r.bAnzHKTausch = bew.bGrafikAnzHKTausch;
    const THinweisErgebnis& h = r.h;
    LabMStr15->setText(h.sLabMStr15);

    // ---- Into the grid ----
    {
        const platform::GridModel::Batch batch(g.cells());
        g.setRows(int(erg.size() + h.summenZeilen.size()) + 1);
        for (std::size_t i = 0; i < erg.size(); ++i)
            SchreibeZeile(g, int(i) + 1, erg[i], bew.formate[i]);
        int z = int(erg.size()) + 1;
        for (const TSummenZeile& s : h.summenZeilen)
            SchreibeZeile(g, z++, s.texte, s.formate);
        for (int i : h.aiUnguenstigeZeilen)
            for (int c : {ErgSp::RaumName, ErgSp::Verhaeltnis})
                g.setCellColor(c, i + 1, Farbe(TErgFarbe::Orange));
        // The values row holds two lines.
        g.setGridRowHeight(g.rows() - 1, 30);
    }
    m_iErgZeilen = int(erg.size());
    m_bErgVollstaendig = h.bVollstaendig;
    PasseSpaltenAn(g, m_iErgZeilen);
    return r;
}

QString THydraulik::KreisSchluessel() const {
    return frm.Modell().ProjektID() + QLatin1Char('#') + frm.Modell().HKID();
}

void THydraulik::SpeichereHinweise() {
    if (!m_step3)
        return;
    // Of a run whose flow temperature is no result only what holds regardless of its values; one
    // without flow keeps its hints, which say why it is none.
    const TQOR_VolumenZeile& k = frm.Modell().Heizkreis();
    const QString sText =
        HinweisText(VorlaufUngueltig(k) && !OhneDurchfluss(k)
                        ? HinweiseUngueltigerLauf(slHinweiseUnterversorgt, {})
                        : THinweisListen{slHinweiseRaum, slHinweiseWarnung, slHinweiseAnlage});
    TErgebnisseStep3 s = *std::exchange(m_step3, std::nullopt);
    s.sHinweise = sText.isEmpty() ? QStringLiteral("nein") : QStringLiteral("ja");
    SchreibeErgebnisseAmHeizkreisStep3(frm.Modell().HKID(), s, sText);
}

void THydraulik::ZeigeHinweise() {
    // Only what is stored: the press stored it (SpeichereHinweise) in its own transaction.
    ZeigeBewertung();
}

void THydraulik::ZeigeKreisHinweise() {
    const TQOR_VolumenZeile& k = frm.Modell().Heizkreis();
    const bool bKreis = !frm.Modell().HKID().isEmpty() && k.sHKID == frm.Modell().HKID() &&
                        k.sPjID == frm.Modell().ProjektID();
    MemoHinweis->setPlainText(bKreis ? HinweiseFuerMemo(GespeicherteHinweise(k)) : QString());
}

// The area the stored run was calculated for; none before a run stored its results.
void THydraulik::ZeigeFlaeche() {
    const TQOR_VolumenZeile& k = frm.Modell().Heizkreis();
    const bool bErgebnis = k.sHKID == frm.Modell().HKID() && !k.sHKID.isEmpty() && LaufGespeichert(k);
    dFlaecheGesM2 = bErgebnis ? TBib::Text2Zahl(k.sFlaeche) : 0;
    m_sFlaecheGes = bErgebnis ? TBib::FloatToStr(dFlaecheGesM2) : QString();
    LabFlaecheGes->setText(m_sFlaecheGes);
}

void THydraulik::ZeigeBewertung() {
    ZeigeFlaeche();
    ZeigeKreisHinweise();
    // The circuit page's sizing and condensing operation as stored with the evaluation; flow and
    // return temperature it shows from the record itself.
    const TQOR_VolumenZeile& k = frm.Modell().Heizkreis();
    if (k.sHKDimText.isEmpty())
        return;
    TKreisErgebnis e;
    e.sDimText = k.sHKDimText;
    e.dDimFaktor = TBib::Text2Zahl(k.sHKDimFaktor);
    e.brennwert = {FlagGesetzt(k.sBWOel), FlagGesetzt(k.sBWGas), FlagGesetzt(k.sBWPel)};
    e.dPumpeGewMbar = TBib::Text2Zahl(k.sFoerderhPumpeGew);
    frm.Dienst<THeizkreisDienst>().ZeigeBerechnet(e);
}

void THydraulik::ZeigeHakenUndGrid() {
    ZeigeHaken();
    const bool bUngueltig = VorlaufUngueltig(frm.Modell().Heizkreis());
    // A run at a flow temperature that is no result shows no values as results; a grid of
    // incomplete rows stays behind the hints.
    const bool bGanz = m_bErgVollstaendig && !bUngueltig;
    GrdErg->setVisible(!bUngueltig);
    BtnErg2Excel->setVisible(bGanz);
    frm.PCErg->setVisible(bGanz);
    if (bGanz)
        platform::activatePage(TabErgebnisse);
}

void THydraulik::ZeigeGespeicherteErgebnisse(bool bBeimZeigen) {
    VerbergeLaufergebnisse();
    frm.PCErg->hide();
    ZeigeKreisWerte(); // its invalid mark
    ZeigeBewertung();
    m_bBewertungOffen = true;
    if (!bBeimZeigen || platform::isActivePage(frm.TabHKErg))
        BewerteGespeichert();
}

void THydraulik::BewerteGespeichert() {
    if (!std::exchange(m_bBewertungOffen, false))
        return;
    const TQOR_VolumenZeile& k = frm.Modell().Heizkreis();
    const bool bErgebnis = !frm.Modell().HKID().isEmpty() && k.sHKID == frm.Modell().HKID() &&
                           k.sPjID == frm.Modell().ProjektID() && LaufGespeichert(k);
    if (!bErgebnis)
        return;
    // The stored rows evaluated as the press evaluated them; the hints shown are the stored ones.
    THinweisListen verworfen;
    const bool bFBH = frm.Dienst<THeizkreisDienst>().IstFBH();
    const std::optional<TKreisBewertung> b = SchreibeErgebnisGrid(TBib::Text2Zahl(k.sHKDimFaktor), bFBH, verworfen);
    if (!b)
        return;
    if (b->bAnzHKTausch)
        ZeichneAnzHKTausch(DiagrammWerteAnzHK(slAnzHKTausch));
    ZeigeHakenUndGrid();
}

bool THydraulik::SchreibeKreisSpalten(const QString& sHKID, const QString& sRoutine,
                                      const std::function<void(TQOR_VolumenZeile&)>& setze,
                                      const QStringList& spalten) {
    const QString sPjID = frm.Modell().ProjektID();
    bool bGeschrieben = false;
    platform::db::runInTransaction(frm.sAliasTemp, {QStringLiteral("Fehler beim DB-Zugriff! \n") + sRoutine}, [&] {
        const platform::db::ColumnValues wo{
            {V::PjID, sPjID}, {V::ID, QString()}, {V::RaumID, QString()}, {V::HKID, sHKID}};
        // Only the one record of the circuit; none or several: nothing is written.
        if (LeseZeilen<TQOR_VolumenZeile>(frm.sAliasTemp, wo).size() != 1)
            return;
        TQOR_VolumenZeile k;
        k.sPjID = sPjID;
        k.sHKID = sHKID;
        setze(k);
        SchreibeVolumenSatz(frm.sAliasTemp, k, spalten);
        bGeschrieben = true;
    });
    return bGeschrieben;
}

void THydraulik::SchreibeErgebnisseAmHeizkreisStep3(const QString& sHKID, const TErgebnisseStep3& s,
                                                    const QString& sHinweisText) {
    const auto setze = [&](TQOR_VolumenZeile& k) {
        k.sHKDimFaktor = TBib::FloatToStr(s.dHKDimFaktor);
        k.sHKDimText = s.sHKDimText;
        k.sBWOel = FlagText(s.bBWOel);
        k.sBWGas = FlagText(s.bBWGas);
        k.sBWPel = FlagText(s.bBWPel);
        k.sHinweise = s.sHinweise;
        k.sHinweisText = sHinweisText;
    };
    // The model's record of the circuit holds what is stored: the page shows it from there.
    if (SchreibeKreisSpalten(sHKID, QStringLiteral("SchreibeErgebnisseAmHeizkreisStep3"), setze,
                             {V::HKDimFaktor, V::HKDimText, V::BWOel, V::BWGas, V::BWPel, V::Hinweise,
                              V::HinweisText}) &&
        sHKID == frm.Modell().HKID())
        AendereKreis(setze);
}

void THydraulik::BtnErg2ExcelClick() {
    // The dialog opens in the user's documents, never in the program's working folder.
    QString sOrdner = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QDir(sOrdner).exists())
        sOrdner = QDir::homePath();
    GrdErg->exportToSpreadsheet(false, QDir(sOrdner).filePath(QStringLiteral("Ergebnisse.xlsx")));
}

void THydraulik::BitBtn29Click() {
    if (auto* d = frm.FindeDienst<TDiagrammeDienst>())
        d->ZeigeBericht(TDiagrammBericht::AnzHK, DBChart6->grab().toImage());
}

// The counts of slAnzHKTausch into the chart (its rows stay with the chart, as the other result
// charts' do).
void THydraulik::GrafikAnzHKTausch() {
    ZeichneAnzHKTausch(DiagrammWerteAnzHK(slAnzHKTausch));
}

void THydraulik::ZeichneAnzHKTausch(const std::vector<TDiagrammWert>& werte) {
    QChart* chart = DBChart6->chart();
    chart->removeAllSeries();
    for (QAbstractAxis* a : chart->axes())
        chart->removeAxis(a);
    auto* set = new QBarSet(QString());
    set->setColor(Qt::gray);
    QStringList namen;
    double dMax = 1;
    for (const TDiagrammWert& w : werte) {
        namen << w.sBeschreibung;
        *set << TBib::Text2Zahl(w.sWert);
        dMax = std::max(dMax, TBib::Text2Zahl(w.sWert));
    }
    auto* serie = new QHorizontalBarSeries;
    serie->setBarWidth(0.4);
    serie->append(set);
    chart->addSeries(serie);
    auto* y = new QBarCategoryAxis;
    y->append(namen);
    QFont f = y->labelsFont();
    f.setPointSize(7);
    y->setLabelsFont(f);
    chart->addAxis(y, Qt::AlignLeft);
    serie->attachAxis(y);
    auto* xAchse = new QValueAxis;
    xAchse->setRange(0, dMax);
    xAchse->setLabelFormat(QStringLiteral("%.0f"));
    xAchse->setTickType(QValueAxis::TicksDynamic);
    xAchse->setTickInterval(std::max(1.0, std::ceil(dMax / 10)));
    chart->addAxis(xAchse, Qt::AlignBottom);
    serie->attachAxis(xAchse);
}

void THydraulik::VerbergeErgebnisgrid() {
    for (QWidget* w : std::initializer_list<QWidget*>{GrdErg, BtnErg2Excel, PnlUrteil})
        w->hide();
}

// Refresh steps 4 (the flow-temperature light of heat-pump radiator circuits) and 6 (the layout
// by circuit kind).
void THydraulik::TimerErgebnisgrid(int iSchritt) {
    const THeizkreisDienst& hk = frm.Dienst<THeizkreisDienst>();
    const bool bFBH = hk.IstFBH();
    if (iSchritt == 4) {
        const bool bVL = hk.IstWaermepumpe() && !bFBH;
        AmpelVL->setVisible(bVL);
        LabAmpelVL->setVisible(bVL);
    } else if (iSchritt == 6) {
        ErgKopfVariante(bFBH);
        if (bFBH)
            PnlUrteil->hide();
        platform::setTabVisible(TabAnzHK, !bFBH);
        PanelFBH1->setVisible(bFBH);
    }
}
