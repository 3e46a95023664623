/*
 * Picks a pump from the catalogue and judges it against a required flow and head, with or without
 * a visible dialog. StartePumpenauswahl stores the requirement, loads the list, selects the
 * circuit's pump or else the first row, and runs GrdPumpenClick; that reads the pump's points, has
 * BewertePumpe judge them and draws the curves. A later click in the list takes the same path. The
 * outcome stays in Bewertung, sHerkunft, bGefunden and iErgebnis, while the labels with the
 * requirement are filled separately by ZeigeAnforderung.
 */
#include "editor/hydraulics/TFrmPumpenDB.h"
#include "schema/Spalten.h"

#include "common/TBib.h"
#include "editor/frame/Steuerelemente.h"
#include "editor/hydraulics/PumpenKatalog.h"

#include "platform/chart/Chart.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/SqlText.h"
#include "platform/sys/Messages.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Widgets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace AP = Spalten::QOR_Arbeitspunkt;

namespace {

const QString sStufen = QStringLiteral("Stufen");
const QString sLesefehlerPumpen = QStringLiteral("Fehler beim Lesen in Tabelle QOR_Pumpen.db!");
const QString sFehlerArbeitspunkt = QStringLiteral("Fehler beim Lesen in Tabelle QOR_Arbeitspunkt.db!");

QLabel* Text(QWidget* pEltern, const QString& s) {
    return new QLabel(s, pEltern);
}

// Field for a computed head: read-only, because its text comes from Bewertung and is not taken
// back from the control.
QLineEdit* Feld(QWidget* pEltern, const char* sName) {
    auto* e = Element<QLineEdit>(pEltern, sName);
    e->setReadOnly(true);
    e->setFixedWidth(56);
    e->setAlignment(Qt::AlignRight);
    return e;
}

QLabel* Zeichen(QWidget* pEltern, const char* sName, const QString& s, const QColor& farbe) {
    auto* l = Element<QLabel>(pEltern, sName, s);
    QFont f = l->font();
    f.setPointSize(28);
    f.setBold(true);
    l->setFont(f);
    platform::setFontColor(l, farbe);
    return l;
}

} // namespace

// Builds the controls but reads no table; that begins with StartePumpenauswahl. Until a pump has
// been judged the dialog stands at "not suitable" (LabOK hidden) and at the panel for stepless
// pumps (PnlA hidden).
TFrmPumpenDB::TFrmPumpenDB(QWidget* owner, const QString& sAliasMain, const QString& sAliasTemp)
    : QDialog(owner), m_sAliasMain(sAliasMain), m_sAliasTemp(sAliasTemp) {
    setObjectName(QStringLiteral("FrmPumpenDB"));
    setWindowTitle(QStringLiteral("Auswahl einer geeigneten Pumpe..."));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* l = new QVBoxLayout(this);

    // The required operating point.
    auto* kopf = new QGridLayout;
    LabFoerderstrom = Element<QLabel>(this, "LabFoerderstrom");
    LabFoerderhoehe = Element<QLabel>(this, "LabFoerderhoehe");
    LabFoerderhoeheMbar = Element<QLabel>(this, "LabFoerderhoeheMbar");
    for (QLabel* w : {LabFoerderstrom, LabFoerderhoehe, LabFoerderhoeheMbar}) {
        QFont f = w->font();
        f.setBold(true);
        w->setFont(f);
        w->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    kopf->addWidget(Text(this, QStringLiteral("Erforderlicher Volumenstrom:")), 0, 0);
    kopf->addWidget(LabFoerderstrom, 0, 1);
    kopf->addWidget(Text(this, QStringLiteral("m³/h")), 0, 2);
    kopf->addWidget(Text(this, QStringLiteral("Erforderliche Förderhöhe:")), 1, 0);
    kopf->addWidget(LabFoerderhoehe, 1, 1);
    kopf->addWidget(Text(this, QStringLiteral("m      entspricht")), 1, 2);
    kopf->addWidget(LabFoerderhoeheMbar, 1, 3);
    kopf->addWidget(Text(this, QStringLiteral("mbar")), 1, 4);
    kopf->setColumnStretch(5, 1);
    l->addLayout(kopf);

    // The list beside the chart.
    auto* mitte = new QHBoxLayout;
    GrdPumpen = Element<platform::Grid>(this, "GrdPumpen");
    // The fourth column carries the origin that GrdPumpenClick copies to sHerkunft.
    // StartePumpenauswahl hides it, so the list's width counts only the three visible columns.
    GrdPumpen->setCols(4);
    GrdPumpen->setRows(1);
    GrdPumpen->setFixedWidth(100 + 120 + 80 + 24);
    mitte->addWidget(GrdPumpen);
    DBChart1 = Element<platform::Chart>(this, "DBChart1");
    DBChart1->setXTitle(QStringLiteral("Volumenstom in m³/h"));
    DBChart1->setYTitle(QStringLiteral("Förderhöhe in m"));
    DBChart1->setLegendVisible(false);
    // The order of the four calls gives the series their numbers: the stages 0, 1 and 2 and the
    // operating point 3, as the iSerie constants of the class expect. A series put in between
    // would shift those behind it.
    DBChart1->addLineSeries(QStringLiteral("Stufe1"), QColor(0x00, 0x80, 0x80));
    DBChart1->addLineSeries(QStringLiteral("Stufe2"), QColor(0x00, 0x00, 0xFF));
    DBChart1->addLineSeries(QStringLiteral("Stufe3"), QColor(0x80, 0x00, 0x00));
    DBChart1->addPointSeries(QStringLiteral("Arbeitspunkt"), QColor(0xFF, 0x00, 0x00), true);
    DBChart1->setMinimumSize(460, 320);
    mitte->addWidget(DBChart1, 1);
    l->addLayout(mitte, 1);

    // Heads at the operating point and the verdict.
    auto* unten = new QHBoxLayout;
    PnlA = Element<QWidget>(this, "PnlA");
    auto* a = new QGridLayout(PnlA);
    a->setContentsMargins(0, 0, 0, 0);
    const std::array<const char*, 5> namen{"EdSt1", "EdSt2", "EdSt3", "EdSt4", "EdSt5"};
    // The fields are built in a loop and then handed to the named members, so that index 0 is
    // "Stufe1" and EdSt1, and index 4 is "Stufe5" and EdSt5. ZeigeBewertung relies on the same
    // order for asStufen.
    std::array<QLineEdit*, 5> stufen{};
    for (int i = 0; i < 5; ++i) {
        a->addWidget(Text(PnlA, QStringLiteral("Stufe%1").arg(i + 1)), 0, i);
        stufen[std::size_t(i)] = Feld(PnlA, namen[std::size_t(i)]);
        a->addWidget(stufen[std::size_t(i)], 1, i);
    }
    a->addWidget(Text(PnlA, QStringLiteral("mbar")), 1, 5);
    EdSt1 = stufen[0];
    EdSt2 = stufen[1];
    EdSt3 = stufen[2];
    EdSt4 = stufen[3];
    EdSt5 = stufen[4];
    PnlB = Element<QWidget>(this, "PnlB");
    auto* b = new QGridLayout(PnlB);
    b->setContentsMargins(0, 0, 0, 0);
    EdPMin = Feld(PnlB, "EdPMin");
    EdPMax = Feld(PnlB, "EdPMax");
    b->addWidget(Text(PnlB, QStringLiteral("Min")), 0, 0);
    b->addWidget(Text(PnlB, QStringLiteral("Max")), 0, 1);
    b->addWidget(EdPMin, 1, 0);
    b->addWidget(EdPMax, 1, 1);
    b->addWidget(Text(PnlB, QStringLiteral("mbar")), 1, 2);
    unten->addWidget(PnlA);
    unten->addWidget(PnlB);
    PnlA->hide();
    LabOK = Zeichen(this, "LabOK", QStringLiteral("✔"), QColor(0x00, 0x80, 0x00));
    LabOK->setToolTip(QStringLiteral("Die Pumpe erreicht den Betriebspunkt."));
    LabNotOK = Zeichen(this, "LabNotOK", QStringLiteral("✘"), QColor(0x80, 0x00, 0x00));
    LabNotOK->setToolTip(QStringLiteral("Die Pumpe erreicht den Betriebspunkt nicht."));
    LabOK->hide();
    unten->addSpacing(24);
    unten->addWidget(LabOK);
    unten->addWidget(LabNotOK);
    unten->addStretch(1);
    BtnOk = Element<QPushButton>(this, "BtnOk", QStringLiteral("Ok"));
    // Enter acts as "Ok" here; BtnOkClick still refuses an unsuitable pump, so a hasty Enter takes
    // nothing over.
    BtnOk->setDefault(true);
    BtnExit = Element<QPushButton>(this, "BtnExit", QStringLiteral("Abbrechen"));
    BtnExit->setAutoDefault(false);
    unten->addWidget(BtnOk, 0, Qt::AlignBottom);
    unten->addWidget(BtnExit, 0, Qt::AlignBottom);
    l->addLayout(unten);

    connect(GrdPumpen, &platform::Grid::cellClicked, this, [this] { GrdPumpenClick(); });
    connect(BtnOk, &QPushButton::clicked, this, [this] { BtnOkClick(); });
    connect(BtnExit, &QPushButton::clicked, this, [this] { BtnExitClick(); });
    resize(900, 520);
    platform::centreOnScreen(*this);
}

// Runs one selection from the start. The order counts: requirement before evaluation, list before
// the column widths and the search, and selection before GrdPumpenClick, which works on the
// current row. In automatic mode the caller reads bGefunden and Bewertung afterwards.
void TFrmPumpenDB::StartePumpenauswahl(TBib* pBib, const QString& sPumpe, bool bAutomatisch, double dQErfM3h,
                                       double dHErfM) {
    platform::Grid& g = *GrdPumpen;
    g.setCell(0, 0, QStringLiteral(" Hersteller"));
    g.setCell(1, 0, QStringLiteral(" Modell"));
    g.setCell(2, 0, QStringLiteral(" Pumpentyp"));
    g.setColWidth(0, 100);
    g.setColWidth(1, 120);
    g.setColWidth(2, 80);
    for (int c = 0; c < 3; ++c)
        g.setColReadOnly(c, true);
    g.setColHidden(3, true);

    m_dQErfM3h = dQErfM3h;
    m_dHErfM = dHErfM;
    m_pBib = pBib;
    m_bAutomatisch = bAutomatisch;
    LadePumpenListe();
    // Model names such as "Pump_DN25_H1_4_V3 (AixLib)" differ only at their end: the columns
    // widen to show them whole, and the list widens with them.
    int iBreite = 0;
    // The heading row is measured too, and a column does not shrink below its present width. With
    // contents 140, 90 and 60 wide the columns become 140, 120 and 80, and the list gets 340 + 24
    // = 364.
    for (int c = 0; c < 3; ++c) {
        g.setColWidth(c, std::max(g.colWidth(c), g.contentWidth(c, 0, g.rows() - 1)));
        iBreite += g.colWidth(c);
    }
    g.setFixedWidth(iBreite + 24);
    // Drops the previous evaluation but keeps the circuit's pump text as the name, which
    // GrdPumpenClick retains when the selected model has no points.
    Bewertung = {};
    Bewertung.sName = sPumpe;

    bGefunden = false;
    // Only the model part is compared, not the maker. An empty model is not searched for, and
    // without a match bGefunden stays false. The loop runs to the end, so among equal models the
    // last row is selected.
    const QString sModell = ModellAusPumpenText(sPumpe);
    if (!sModell.isEmpty())
        for (int r = 1; r < g.rows(); ++r)
            if (g.cell(1, r) == sModell) {
                g.selectCell(1, r);
                bGefunden = true;
            }
    // An unknown pump falls back to the first data row, so that the dialog opens with an
    // evaluation. bGefunden stays false and tells the caller that this is not the circuit's pump.
    if (!bGefunden && g.rows() > 1)
        g.selectCell(1, 1);
    // Evaluates at once in both modes, so that Bewertung is filled without a click by the user.
    GrdPumpenClick();

    // The chart gets its operating point by way of the working table: written first, then read
    // back. Automatic mode shows no chart and leaves the table as it is.
    if (!bAutomatisch) {
        SchreibeArbeitspunkt();
        LeseArbeitspunkt();
        DBChart1->redraw();
    }
}

void TFrmPumpenDB::LadePumpenListe() {
    platform::Grid& g = *GrdPumpen;
    // Back to the heading row first, so that a repeated call does not append the pumps twice.
    // LesePumpenListe must return before the first row is added; if it throws, the list has only
    // its heading.
    g.setRows(1);
    platform::db::runShowingErrors({sLesefehlerPumpen}, [&] {
        for (const TPumpenListenEintrag& e : LesePumpenListe(m_sAliasMain)) {
            const int r = g.appendRow();
            g.setCell(0, r, e.sHersteller);
            g.setCell(1, r, e.sModell);
            g.setCell(2, r, e.sTyp);
            g.setCell(3, r, QStringLiteral("DB"));
        }
    });
}

// Every row of the working table gets the required operating point; an empty table (a new project
// database) gets its one row, so that the chart shows the point.
void TFrmPumpenDB::SchreibeArbeitspunkt() {
    // One transaction spans all rows, so that a failure between two posts does not leave old and
    // new operating points side by side.
    platform::db::runInTransaction(m_sAliasTemp, {sFehlerArbeitspunkt}, [&] {
        platform::db::Query q(m_sAliasTemp, platform::db::sqlText("SELECT * FROM", AP::Tabelle));
        q.open();
        if (q.isEmpty()) {
            q.append();
            q.setField(AP::Volumenstrom, TBib::FloatToStr(m_dQErfM3h));
            q.setField(AP::Foerderhoehe, TBib::FloatToStr(m_dHErfM));
            q.post();
            // Leaves only the lambda; runInTransaction still gets to finish its work.
            return;
        }
        for (q.first(); !q.eof(); q.next()) {
            q.edit();
            q.setField(AP::Volumenstrom, TBib::FloatToStr(m_dQErfM3h));
            q.setField(AP::Foerderhoehe, TBib::FloatToStr(m_dHErfM));
            q.post();
        }
    });
}

// Turns each row of the working table into a chart point, flow on x and head on y. After a
// database error setPoints still runs, with the points read so far, so that no earlier point stays
// in the chart.
void TFrmPumpenDB::LeseArbeitspunkt() {
    QList<QPointF> punkte;
    try {
        platform::db::Query q(m_sAliasTemp, platform::db::sqlText("SELECT * FROM", AP::Tabelle));
        q.open();
        for (q.first(); !q.eof(); q.next())
            punkte << QPointF(q.fieldDouble(AP::Volumenstrom), q.fieldDouble(AP::Foerderhoehe));
    } catch (const platform::db::DbError& e) {
        // The chart's own query: only the engine's message.
        platform::showMessage(e.message(), QStringLiteral("SQL Error"), platform::Buttons::Ok,
                              platform::Icon::Error);
    }
    DBChart1->setPoints(iSerieArbeitspunkt, punkte);
}

void TFrmPumpenDB::GrdPumpenClick() {
    const int r = GrdPumpen->currentGridRow();
    // Row 0 is the heading; below 1 there is no pump, and the last evaluation stays as it was.
    if (r < 1)
        return;
    const QString sModell = GrdPumpen->cell(1, r);
    sHerkunft = GrdPumpen->cell(3, r);
    // Declared outside the lambda: if reading fails and nothing is assigned, it stays empty and
    // the pump is treated like a model without points.
    std::vector<TPumpenPunkt> punkte;
    platform::db::runShowingErrors({sLesefehlerPumpen},
                                   [&] { punkte = LesePumpenPunkte(m_sAliasMain, sModell); });

    // A model without points keeps the name and type evaluated before.
    const QString sNameVorher = Bewertung.sName;
    const QString sTypVorher = Bewertung.sTyp;
    // Replaces the whole record, name and type included, which is why both were copied before.
    Bewertung = BewertePumpe(punkte, m_dQErfM3h, m_dHErfM);
    if (punkte.empty()) {
        Bewertung.sName = sNameVorher;
        Bewertung.sTyp = sTypVorher;
    }

    // The curves; a stage pump's stage without a point at a flow holds 0 there and is left out.
    const bool bStufen = Bewertung.sTyp == sStufen;
    // Index k picks the stage as well as the series. A stage pump with heads 4, 0 and 2 at flow 3
    // adds (3, 4) to the first curve and (3, 2) to the third; for another type the second also
    // gets (3, 0).
    for (int k = 0; k < 3; ++k) {
        QList<QPointF> kurve;
        for (const TPumpenPunkt& p : punkte)
            if (!bStufen || p.adStufeM[std::size_t(k)] != 0)
                kurve << QPointF(p.dVolumenstromM3h, p.adStufeM[std::size_t(k)]);
        DBChart1->setPoints(iSerieStufe1 + k, kurve);
    }
    // Set on every evaluation, so that the third curve comes back when a pump that has one follows
    // a pump without.
    DBChart1->setSeriesVisible(iSerieStufe3, Bewertung.bDritteKurve);
    ZeigeBewertung();
    DBChart1->redraw();
}

void TFrmPumpenDB::ZeigeBewertung() {
    const std::array<QLineEdit*, 5> stufen{EdSt1, EdSt2, EdSt3, EdSt4, EdSt5};
    for (std::size_t i = 0; i < stufen.size(); ++i)
        stufen[i]->setText(Bewertung.asStufen[i]);
    EdPMin->setText(Bewertung.sPMin);
    EdPMax->setText(Bewertung.sPMax);
    // Each pair hangs on one flag and its negation, so one of the two panels and one of the two
    // signs is shown, not both or neither.
    PnlA->setVisible(Bewertung.bStufenPanel);
    PnlB->setVisible(!Bewertung.bStufenPanel);
    LabOK->setVisible(Bewertung.bGeeignet);
    LabNotOK->setVisible(!Bewertung.bGeeignet);
}

// Takes the pump only when it is suitable; otherwise the dialog stays open for another choice. So
// iErgebnis becomes 1 only together with a positive verdict.
void TFrmPumpenDB::BtnOkClick() {
    if (!Bewertung.bGeeignet) {
        platform::showMessage(QStringLiteral("Bitte eine geeignete Pumpe auswählen."),
                              QStringLiteral("Hinweis"), platform::Buttons::Ok, platform::Icon::Information);
        return;
    }
    iErgebnis = 1;
    accept();
}

void TFrmPumpenDB::BtnExitClick() {
    // Set back explicitly, since the same object may hold the 1 of an earlier "Ok".
    iErgebnis = 0;
    reject();
}

// Not called by StartePumpenauswahl: the caller has to pass the requirement here as well. One
// metre of head counts as 100 mbar, so 3 m is shown as 300 mbar.
void TFrmPumpenDB::ZeigeAnforderung(double dFoerderstromM3h, double dFoerderhoeheM) {
    LabFoerderstrom->setText(TBib::FloatToStr(dFoerderstromM3h));
    LabFoerderhoehe->setText(TBib::FloatToStr(dFoerderhoeheM));
    LabFoerderhoeheMbar->setText(TBib::FloatToStr(dFoerderhoeheM * 100));
}
