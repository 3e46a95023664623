// Heating circuits and rooms: construction of the room page and the tree's buttons, and the hooks
// the editor window calls.
#include "editor/rooms/THeizkreiseRaeume.h"

#include "editor/frame/Steuerelemente.h"
#include "editor/rooms/Raumtexte.h"
#include "common/TBib.h"

#include "platform/db/Database.h"
#include "platform/ui/Tree.h"
#include "platform/ui/Widgets.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

namespace {

const QColor cHellgelb(255, 255, 206);

QLabel* NeuesAbdeckPanel(QWidget* pSeite, const char* sName, const QString& sText) {
    auto* p = Element<QLabel>(pSeite, sName, sText);
    p->setAlignment(Qt::AlignCenter);
    p->setWordWrap(true);
    p->setFrameShape(QFrame::StyledPanel);
    p->setAutoFillBackground(true);
    p->setMargin(40);
    p->hide();
    return p;
}

// A caption that stands on one line where its column allows and wraps where it does not (a
// wrapping label alone would prefer a quarter of a line's width).
class TZeilenText : public QLabel {
public:
    TZeilenText(const QString& sText, QWidget* pEltern) : QLabel(sText, pEltern) { setWordWrap(true); }
    QSize sizeHint() const override {
        const QMargins m = contentsMargins();
        const int w = fontMetrics().horizontalAdvance(text()) + m.left() + m.right() + 2 * margin() + 1;
        return {w, heightForWidth(w)};
    }
};

QLabel* Ergebnis(QWidget* pEltern, const char* sName) {
    auto* l = Element<QLabel>(pEltern, sName, QStringLiteral("0"));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(70);
    return l;
}

// iLaenge stops typing; a longer stored text is shown whole (number fields take theirs from the
// window's table of number fields).
QLineEdit* Eingabe(QWidget* pEltern, const char* sName, int iLaenge, int iBreite, const QString& sText = {}) {
    auto* e = Element<QLineEdit>(pEltern, sName, sText);
    TBib::SetzeLaenge(e, iLaenge);
    e->setFixedWidth(iBreite);
    return e;
}

// A step button beside a number field: clicked, not tabbed to (Tab goes from field to field, and
// the number is typed).
QToolButton* Pfeil(QWidget* pEltern, const char* sName, Qt::ArrowType eRichtung) {
    auto* b = Element<QToolButton>(pEltern, sName);
    b->setArrowType(eRichtung);
    b->setAutoRaise(true);
    b->setFixedSize(18, 12);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// A widget's events of one type handed to a function (key-press and key-up handlers, clicks on
// labels).
class TTastenFilter : public QObject {
public:
    using Fn = std::function<bool(QEvent*)>; // true: the event is swallowed
    TTastenFilter(QObject* pEltern, QEvent::Type eArt, Fn fn)
        : QObject(pEltern), m_eArt(eArt), m_fn(std::move(fn)) {}
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == m_eArt)
            return m_fn(e);
        return false;
    }

private:
    QEvent::Type m_eArt;
    Fn m_fn;
};

void BeiTaste(QWidget* w, QEvent::Type eArt, TTastenFilter::Fn fn) {
    w->installEventFilter(new TTastenFilter(w, eArt, std::move(fn)));
}

// Holds the room's page control and asks for no more height than its current page needs (a page
// control asks for its highest page, and the page's layout follows that wish): on a low screen
// the body grid keeps its buttons in view instead of making room for the radiator page's hints.
// The current page grows with the room the window gives it.
class TSeitenHalter : public QWidget {
public:
    TSeitenHalter(QTabWidget* pSeiten, QWidget* pEltern) : QWidget(pEltern), m_pSeiten(pSeiten) {
        setObjectName(QStringLiteral("PnlRaumSeiten"));
        auto* l = new QVBoxLayout(this);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(pSeiten);
        const auto anpassen = [this] {
            for (int i = 0; i < m_pSeiten->count(); ++i)
                m_pSeiten->widget(i)->setSizePolicy(QSizePolicy::Preferred, i == m_pSeiten->currentIndex()
                                                                                  ? QSizePolicy::Preferred
                                                                                  : QSizePolicy::Ignored);
            updateGeometry();
        };
        QObject::connect(pSeiten, &QTabWidget::currentChanged, this, anpassen);
        anpassen();
    }
    QSize sizeHint() const override {
        return {m_pSeiten->sizeHint().width(), m_pSeiten->minimumSizeHint().height()};
    }
    bool hasHeightForWidth() const override { return false; }

private:
    QTabWidget* m_pSeiten;
};

} // namespace

THeizkreiseRaeume::THeizkreiseRaeume(TEditorKontext& k) : TTeilsystem(k) {
    AufbauBaum();
    AufbauRaumseite();
    AufbauLuftverbund();
    VerbindeRaumseite();
    // The room page owns the current room's record: it saves it for everyone.
    frm.Modell().SetzeRaumEigner([this] { RaumNeuLaden(); }, [this] { RaumdatenSpeichern(); });
}

THeizkreiseRaeume::~THeizkreiseRaeume() = default;

void THeizkreiseRaeume::AufbauRaumseite() {
    QWidget* seite = frm.TabRaumdaten;
    PnlKeineRaumdaten = NeuesAbdeckPanel(
        seite, "PnlKeineRaumdaten",
        QStringLiteral(
            "Die Raumdaten werden nach Auswahl des entsprechenden Raumes (links in der Übersicht) "
            "angezeigt.\n\nEinen neuen Raum legen Sie mit dem Plus-Schalter \"Neuen Raum anlegen...\" "
            "unter der Übersicht an."));
    PnlKeineHeizkreisdaten = NeuesAbdeckPanel(
        frm.TabHK, "PnlKeineHeizkreisdaten",
        QStringLiteral(
            "Die Heizkreisdaten werden nach Auswahl des entsprechenden Heizkreises (links in der "
            "Übersicht) angezeigt.\n\nEinen neuen Heizkreis legen Sie mit dem Plus-Schalter \"Neuen "
            "Heizkreis anlegen...\" unter der Übersicht an."));
    PnlKeineErgebnisse =
        NeuesAbdeckPanel(frm.TabHKErg, "PnlKeineErgebnisse",
                         QStringLiteral("Die Heizkreisdaten werden nach Auswahl des entsprechenden "
                                        "Heizkreises (links in der Übersicht) angezeigt."));
    PnlKeineSonderEB =
        NeuesAbdeckPanel(frm.TabSonder, "PnlKeineSonderEB",
                         QStringLiteral("Die Sondereinbauten werden nach Auswahl des entsprechenden "
                                        "Heizkreises (links in der Übersicht) angezeigt."));
    PnlKeinePumpe =
        NeuesAbdeckPanel(frm.TabAnlKomp, "PnlKeinePumpe",
                         QStringLiteral("Die Anlagenkomponenten werden erst nach Auswahl des entsprechenden "
                                        "Heizkreises (links in der Übersicht) angezeigt."));
    m_sAktualisiereText = QStringLiteral("Die Raumdaten werden auf die geänderte Außentemperatur ");
    // It covers the tree and the pages, the area the tree shares with them.
    PnlAktualisiereRaumdaten =
        NeuesAbdeckPanel(Tree1->parentWidget(), "PnlAktualisiereRaumdaten", m_sAktualisiereText);

    // ---- "Raumdaten erfassen" ----
    GBRaumdaten = Element<QGroupBox>(seite, "GBRaumdaten", QStringLiteral("Raumdaten erfassen"));
    auto* g = new QGridLayout(GBRaumdaten);
    g->setVerticalSpacing(3);
    auto text = [&](const QString& s) { return new QLabel(s, GBRaumdaten); };

    CBRaumBez = Element<QComboBox>(GBRaumdaten, "CBRaumBez");
    CBRaumBez->setEditable(true);
    CBRaumBez->setInsertPolicy(QComboBox::NoInsert);
    CBRaumBez->setMaxVisibleItems(20);
    TBib::SetzeLaenge(CBRaumBez->lineEdit(), 20);
    // The list is sorted; the items stand in their sorted order already.
    CBRaumBez->addItems(Raumbezeichnungen());
    CBRaumBez->setCurrentIndex(-1);
    CBRaumBez->setMinimumWidth(170);
    CBGeschoss = Element<QComboBox>(GBRaumdaten, "CBGeschoss");
    CBGeschoss->addItems(Geschosse());
    CBGeschoss->setMaxVisibleItems(20);
    g->addWidget(text(QStringLiteral("Raumbezeichnung")), 0, 0);
    g->addWidget(CBRaumBez, 0, 1, 1, 3);
    g->addWidget(text(QStringLiteral("Geschoss")), 0, 4, Qt::AlignRight);
    g->addWidget(CBGeschoss, 0, 5);

    // Room and flat numbers of 100 and more (the step buttons make them) fit, as in their columns.
    EdWNr = Eingabe(GBRaumdaten, "EdWNr", 5, 40);
    EdRNr = Eingabe(GBRaumdaten, "EdRNr", 5, 40);
    BtnWNrH = Pfeil(GBRaumdaten, "BtnWNrH", Qt::UpArrow);
    BtnWNrR = Pfeil(GBRaumdaten, "BtnWNrR", Qt::DownArrow);
    BtnRNrH = Pfeil(GBRaumdaten, "BtnRNrH", Qt::UpArrow);
    BtnRNrR = Pfeil(GBRaumdaten, "BtnRNrR", Qt::DownArrow);
    auto schalter = [&](QToolButton* h, QToolButton* r) {
        auto* v = new QVBoxLayout;
        v->setSpacing(0);
        v->addWidget(h);
        v->addWidget(r);
        return v;
    };
    auto* nummern = new QHBoxLayout;
    nummern->setSpacing(2);
    nummern->addWidget(EdWNr);
    nummern->addLayout(schalter(BtnWNrH, BtnWNrR));
    nummern->addSpacing(6);
    nummern->addWidget(EdRNr);
    nummern->addLayout(schalter(BtnRNrH, BtnRNrR));
    nummern->addStretch(1);
    g->addWidget(text(QStringLiteral("Wohn.-/Raum-Nr.")), 1, 0);
    g->addLayout(nummern, 1, 1, 1, 3);

    auto* manuell = text(QStringLiteral("Manuelle\nEingabe"));
    manuell->setAlignment(Qt::AlignCenter);
    g->addWidget(manuell, 1, 5, Qt::AlignCenter);

    EdRaumTemp = Eingabe(GBRaumdaten, "EdRaumTemp", 5, 60, QStringLiteral("20"));
    g->addWidget(text(QStringLiteral("Raumtemperatur")), 2, 0);
    g->addWidget(EdRaumTemp, 2, 1);
    g->addWidget(text(QStringLiteral("° C")), 2, 2);

    EdAussenTemp = Eingabe(GBRaumdaten, "EdAussenTemp", 10, 60);
    EdAussenTemp->setReadOnly(true);
    EdAussenTemp->setFocusPolicy(Qt::NoFocus); // not in the tab order
    platform::setColor(EdAussenTemp, cHellgelb);
    g->addWidget(text(QStringLiteral("Außentemperatur")), 3, 0);
    g->addWidget(EdAussenTemp, 3, 1);
    g->addWidget(text(QStringLiteral("° C")), 3, 2);

    EdFlaeche = Eingabe(GBRaumdaten, "EdFlaeche", 5, 60);
    CBGrundFlMan = Element<QCheckBox>(GBRaumdaten, "CBGrundFlMan");
    ZeigeGrundflaecheManuell(); // from the bodies until a room with the tick is loaded
    g->addWidget(text(QStringLiteral("Grundfläche")), 4, 0);
    g->addWidget(EdFlaeche, 4, 1);
    g->addWidget(text(QStringLiteral("m²")), 4, 2);
    g->addWidget(CBGrundFlMan, 4, 5, Qt::AlignCenter);

    EdLuftWR = Eingabe(GBRaumdaten, "EdLuftWR", 5, 60, QStringLiteral("0,5"));
    SpeedButton1 = Element<QToolButton>(GBRaumdaten, "SpeedButton1");
    SpeedButton1->setText(QStringLiteral("?"));
    SpeedButton1->setToolTip(QStringLiteral("Übliche Luftwechselraten"));
    g->addWidget(text(QStringLiteral("Luftwechselrate")), 5, 0);
    g->addWidget(EdLuftWR, 5, 1);
    g->addWidget(text(QStringLiteral("1/h")), 5, 2);
    g->addWidget(SpeedButton1, 5, 3, Qt::AlignLeft);

    // The manual heat load: the panel with its label lies exactly over the edit.
    auto* manLast = new QWidget(GBRaumdaten);
    auto* ml = new QGridLayout(manLast);
    ml->setContentsMargins(0, 0, 0, 0);
    EdHeizLastMan = Element<QLineEdit>(manLast, "EdHeizLastMan");
    EdHeizLastMan->setReadOnly(true);
    Panel11 = Element<QWidget>(manLast, "Panel11");
    Panel11->setAutoFillBackground(true);
    auto* pl = new QHBoxLayout(Panel11);
    pl->setContentsMargins(4, 0, 4, 0);
    LabHeizLastMan = Element<QLabel>(Panel11, "LabHeizLastMan", QStringLiteral("0"));
    LabHeizLastMan->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LabHeizLastMan->setCursor(Qt::PointingHandCursor);
    pl->addWidget(LabHeizLastMan);
    ml->addWidget(EdHeizLastMan, 0, 0);
    ml->addWidget(Panel11, 0, 0);
    // At least the design width; a larger stored load widens it, so the label shows it whole.
    manLast->setMinimumWidth(80);
    manLast->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    CBHeizLastMan = Element<QCheckBox>(GBRaumdaten, "CBHeizLastMan");
    // The longest caption wraps on a small screen, so that the results keep their column.
    g->addWidget(new TZeilenText(QStringLiteral("Extern berechnete Raumheizlast"), GBRaumdaten), 6, 0);
    g->addWidget(manLast, 6, 1);
    g->addWidget(text(QStringLiteral("W")), 6, 2);
    g->addWidget(CBHeizLastMan, 6, 5, Qt::AlignCenter);

    LabHinwRHzL = Element<QLabel>(GBRaumdaten, "LabHinwRHzL",
                                  QStringLiteral("Bei extern berechneter Raumheizlast sind die Reiter "
                                                 "\"Abmessungen\" und \"Hüllflächen\" ausgeblendet."));
    LabHinwRHzL->setWordWrap(true);
    platform::setFontColor(LabHinwRHzL, Qt::blue);
    LabHinwRHzL->hide();
    g->addWidget(LabHinwRHzL, 7, 0, 1, 6);
    g->setColumnStretch(3, 1);

    // ---- "Ergebnisse" ----
    GBErgebnisse = Element<QGroupBox>(seite, "GBErgebnisse", QStringLiteral("Ergebnisse"));
    auto* e = new QGridLayout(GBErgebnisse);
    e->setVerticalSpacing(3);
    // The captions wrap, so that the column fits beside the room data on a small screen.
    auto zeile = [&](QGridLayout* l, QWidget* eltern, int r, const QString& s, QLabel* wert,
                     const QString& einheit) {
        auto* text = new QLabel(s, eltern);
        text->setWordWrap(true);
        l->addWidget(text, r, 0);
        l->addWidget(wert, r, 1);
        l->addWidget(new QLabel(einheit, eltern), r, 2);
    };
    LabTransVerl = Ergebnis(GBErgebnisse, "LabTransVerl");
    zeile(e, GBErgebnisse, 0, QStringLiteral("Heizlast für Transmissionsverluste"), LabTransVerl,
          QStringLiteral("W"));
    PnlWBR = Element<QWidget>(GBErgebnisse, "PnlWBR");
    auto* w = new QGridLayout(PnlWBR);
    w->setContentsMargins(0, 0, 0, 0);
    w->setVerticalSpacing(3);
    LabWBRT = Element<QLabel>(PnlWBR, "LabWBRT", QStringLiteral("Wärmebrückenzuschlag"));
    LabWBRT->setWordWrap(true);
    LabWBRVerl = Ergebnis(PnlWBR, "LabWBRVerl");
    LabWBRE = Element<QLabel>(PnlWBR, "LabWBRE", QStringLiteral("W"));
    LabWBRZu = Element<QLabel>(PnlWBR, "LabWBRZu");
    LabTransVPlusWBR = Ergebnis(PnlWBR, "LabTransVPlusWBR");
    w->addWidget(LabWBRT, 0, 0);
    w->addWidget(LabWBRVerl, 0, 1);
    w->addWidget(LabWBRE, 0, 2);
    // The surcharge under its caption: beside the unit it would widen the results beyond a small
    // screen.
    w->addWidget(LabWBRZu, 1, 0);
    zeile(w, PnlWBR, 2, QStringLiteral("Transmission inkl. Wärmebrücken"), LabTransVPlusWBR,
          QStringLiteral("W"));
    w->setColumnStretch(0, 1);
    e->addWidget(PnlWBR, 1, 0, 1, 4);
    LabLuefVerl = Ergebnis(GBErgebnisse, "LabLuefVerl");
    zeile(e, GBErgebnisse, 2, QStringLiteral("Heizlast für Lüftungswärmeverluste"), LabLuefVerl,
          QStringLiteral("W"));
    LabBerRHL = Ergebnis(GBErgebnisse, "LabBerRHL");
    // The mark stays with its word when the caption wraps (u00A0: a blank that does not break).
    zeile(e, GBErgebnisse, 3, QStringLiteral("Berechnete Raumheizlast\u00A0*"), LabBerRHL, QStringLiteral("W"));
    LabSpezRHL = Ergebnis(GBErgebnisse, "LabSpezRHL");
    LabSpezRHL->setCursor(Qt::PointingHandCursor);
    zeile(e, GBErgebnisse, 4, QStringLiteral("Spezifische  Raumheizlast\u00A0*"), LabSpezRHL,
          QStringLiteral("W/m²"));
    auto* ohne = new QLabel(QStringLiteral("(* ohne Luftverbund/Zuschläge)"), GBErgebnisse);
    ohne->setWordWrap(true);
    e->addWidget(ohne, 5, 0, 1, 3);
    MemoTrans = Element<QLabel>(GBErgebnisse, "MemoTrans",
                                QStringLiteral("Es gibt noch keine Transmissionsverluste in diesem Raum. "
                                               "Bitte Abmessungen und Hüllflächen erfassen."));
    MemoTrans->setWordWrap(true);
    platform::setFontColor(MemoTrans, Qt::red);
    MemoTrans->hide();
    e->addWidget(MemoTrans, 6, 0, 1, 3);
    e->setColumnStretch(0, 1);
    e->setRowStretch(7, 1);
    // The thermal-bridge line is shown only for heat loads after DIN EN/TS 12831.
    for (QWidget* w : std::initializer_list<QWidget*>{PnlWBR, LabWBRT, LabWBRE, LabWBRZu})
        w->hide();

    auto* kopf = new QHBoxLayout;
    kopf->addWidget(GBRaumdaten, 3);
    kopf->addWidget(GBErgebnisse, 2);
    QVBoxLayout* l = SeitenLayout(seite);
    // Thin margins above and below: on a 1024 x 700 screen the page fits without scrolling.
    l->setContentsMargins(6, 2, 6, 2);
    l->setSpacing(4);
    const int iSeiten = l->indexOf(frm.PageControl2);
    if (iSeiten >= 0) {
        l->removeWidget(frm.PageControl2);
        l->insertWidget(iSeiten, new TSeitenHalter(frm.PageControl2, seite), 1);
    }
    l->insertLayout(0, kopf);

    Timer2 = new QTimer(GBRaumdaten);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(1500);
}

void THeizkreiseRaeume::AufbauLuftverbund() {
    QWidget* seite = frm.TabLuftverbund;
    auto* g = new QGridLayout;
    auto ziffern = [&](const char* sName) { return Eingabe(seite, sName, 5, 70); };
    auto erlaeuterung = [&](const char* sName) { return Eingabe(seite, sName, 30, 260); };
    EdZPlus1 = ziffern("EdZPlus1");
    EdZMinus1 = ziffern("EdZMinus1");
    EdZMinus2 = ziffern("EdZMinus2");
    EdZPlus1T = erlaeuterung("EdZPlus1T");
    EdZMinus1T = erlaeuterung("EdZMinus1T");
    EdZMinus2T = erlaeuterung("EdZMinus2T");
    g->addWidget(new QLabel(QStringLiteral("Erläuterung"), seite), 0, 4);
    const struct {
        const char* sText;
        const char* sZeichen;
        QLineEdit* wert;
        QLineEdit* text;
    } zeilen[] = {{"Zuschlag durch Luftverbund", "+", EdZPlus1, EdZPlus1T},
                  {"Reduziert durch Luftverbund", "-", EdZMinus1, EdZMinus1T},
                  {"Reduziert durch elektr. Zusatzheizung", "-", EdZMinus2, EdZMinus2T}};
    int r = 1;
    for (const auto& z : zeilen) {
        g->addWidget(new QLabel(QString::fromUtf8(z.sText), seite), r, 0);
        g->addWidget(new QLabel(QString::fromUtf8(z.sZeichen), seite), r, 1);
        g->addWidget(z.wert, r, 2);
        g->addWidget(new QLabel(QStringLiteral("W"), seite), r, 3);
        g->addWidget(z.text, r, 4);
        ++r;
    }
    LabRHzLMitLVB = Ergebnis(seite, "LabRHzLMitLVB");
    g->addWidget(new QLabel(QStringLiteral("-> Berücksichtigte Raumheizlast"), seite), r, 0);
    g->addWidget(LabRHzLMitLVB, r, 2);
    g->addWidget(new QLabel(QStringLiteral("W"), seite), r, 3);
    ++r;
    LabLVBInfo =
        Element<QLabel>(seite, "LabLVBInfo",
                        QStringLiteral("Summe aller Zuschläge / Reduzierungen im Heizkreis sollte nach "
                                       "Erfassung aller Räume gleich 0 sein."));
    LabLVBInfo->setWordWrap(true);
    LabDeltaLVB = Ergebnis(seite, "LabDeltaLVB");
    LabDeltaLVB->setAutoFillBackground(true);
    g->addWidget(LabLVBInfo, r, 0, 1, 2);
    g->addWidget(LabDeltaLVB, r, 2);
    g->addWidget(new QLabel(QStringLiteral("W"), seite), r, 3);
    ++r;
    BitBtn25 = Element<QPushButton>(seite, "BitBtn25", QStringLiteral("Neu berechnen"));
    BitBtn25->setAutoDefault(false);
    g->addWidget(BitBtn25, r, 2, 1, 2);
    g->setColumnStretch(5, 1);

    MemoLVB = Element<QPlainTextEdit>(seite, "MemoLVB");
    MemoLVB->setReadOnly(true);
    MemoLVB->setPlainText(QStringLiteral(
        "Hinweis: \n\nAnpassung der Heizlast durch Zuschlag oder Reduzierung muss durch den Anwender "
        "manuell in den beteiligten Räumen erfasst werden. \n\nEin Zuschlag in einem Raum bedingt die "
        "Erfassung der Reduzierung in einem anderen Raum oder Räumen, welche im Luftverbund "
        "stehen. \n\nBitte beschreiben Sie den Luftverbund im Feld \"Erläuterung\"."));
    MemoLVB->setMaximumHeight(150);
    auto* l = SeitenLayout(seite);
    l->addLayout(g);
    l->addWidget(MemoLVB);
    l->addStretch(1);
}

void THeizkreiseRaeume::VerbindeRaumseite() {
    // Room name: the rule on every change the user makes and on leaving the field. A change the
    // field refuses (a paste beyond its 20 characters) changes nothing: the rule hears only of
    // what the field took.
    TBib::BeiEingabe(CBRaumBez->lineEdit(), [this] { EdRaumBezExit(); });
    // A name taken from the list or left shows as it is stored, without its trailing blank (not
    // while typing, where a blank comes before the next word).
    const auto ohneRand = [this] {
        if (CBRaumBez->currentText() != RaumName())
            CBRaumBez->setEditText(RaumName());
        EdRaumBezExit();
    };
    QObject::connect(CBRaumBez, &QComboBox::activated, GBRaumdaten, ohneRand);
    platform::onExit(CBRaumBez, ohneRand);
    BeiTaste(CBRaumBez->lineEdit(), QEvent::KeyRelease, [this](QEvent*) {
        CBRaumBezKeyUp();
        return false;
    });
    QObject::connect(Timer2, &QTimer::timeout, GBRaumdaten, [this] { Timer2Timer(); });
    QObject::connect(CBGeschoss, &QComboBox::activated, GBRaumdaten, [this] { CBGeschossChange(); });

    for (QLineEdit* e : {EdWNr, EdRNr}) {
        platform::onExit(e, [this] { EdWNrExit(); });
        BeiTaste(e, QEvent::KeyPress, [](QEvent* ev) {
            const auto* k = static_cast<QKeyEvent*>(ev);
            const QString s = k->text();
            // Keys without a printable character (Tab, Shift+Tab, arrows, Del, Backspace) and
            // shortcuts stay the field's and the window's own: Tab moves on.
            if (s.size() != 1 || !s.at(0).isPrint() || k->key() == Qt::Key_Backspace ||
                (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
                return false;
            return FilterNummernTaste(s.at(0)) == QChar(13);
        });
    }
    QObject::connect(BtnWNrH, &QToolButton::clicked, GBRaumdaten,
                     [this] { SchalteWohnNr(QStringLiteral("hoch")); });
    QObject::connect(BtnWNrR, &QToolButton::clicked, GBRaumdaten,
                     [this] { SchalteWohnNr(QStringLiteral("runter")); });
    QObject::connect(BtnRNrH, &QToolButton::clicked, GBRaumdaten,
                     [this] { SchalteRaumNr(QStringLiteral("hoch")); });
    QObject::connect(BtnRNrR, &QToolButton::clicked, GBRaumdaten,
                     [this] { SchalteRaumNr(QStringLiteral("runter")); });

    platform::onExit(EdFlaeche, [this] { EdFlaecheExit(); });
    // Without the tick the field takes no typing: the first key says why, once each time the
    // planner comes into the field.
    BeiTaste(EdFlaeche, QEvent::KeyPress,
             [this](QEvent* ev) { return EdFlaecheTasteOhneHaken(static_cast<QKeyEvent*>(ev)); });
    BeiTaste(EdFlaeche, QEvent::FocusIn, [this](QEvent* ev) {
        const Qt::FocusReason r = static_cast<QFocusEvent*>(ev)->reason();
        if (r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason)
            m_bFlaecheOhneHakenGesagt = false;
        return false;
    });
    // The floor area is the room's as it is typed (the refresh tick's specific load follows it),
    // and as a refused one is set back.
    QObject::connect(EdFlaeche, &QLineEdit::textChanged, GBRaumdaten, [this] { FelderInsModell({EdFlaeche}); });
    platform::onExit(CBGrundFlMan, [this] { CBHeizLastManExit(); });
    platform::onExit(CBHeizLastMan, [this] { CBHeizLastManExit(); });
    QObject::connect(CBHeizLastMan, &QCheckBox::clicked, GBRaumdaten, [this] { CBHeizLastManClick(); });
    // The field a box frees takes input at once, not only from the next timer tick on; the tick
    // is the room's at once (the body table reads it from the record).
    QObject::connect(CBGrundFlMan, &QCheckBox::clicked, GBRaumdaten, [this] {
        HakenInsModell();
        ZeigeManuelleEingaben();
    });
    QObject::connect(SpeedButton1, &QToolButton::clicked, GBRaumdaten, [this] { SpeedButton1Click(); });

    // Heat-load inputs.
    platform::onExit(EdLuftWR, [this] { EdLuftWRExit(); });
    platform::onExit(EdRaumTemp, [this] { EdRaumTempExit(); });
    auto klickAufLabel = [this](QLabel* l) {
        BeiTaste(l, QEvent::MouseButtonRelease, [this](QEvent*) {
            LabHeizLastManClick();
            return false;
        });
    };
    klickAufLabel(LabHeizLastMan);
    klickAufLabel(LabSpezRHL);
    platform::onExit(EdHeizLastMan, [this] { EdHeizLastManExit(); });
    BeiTaste(EdHeizLastMan, QEvent::KeyPress, [this](QEvent* ev) {
        const auto* k = static_cast<QKeyEvent*>(ev);
        if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter)
            return false;
        EdHeizLastManExit();
        return true;
    });

    for (QLineEdit* e : {EdZPlus1, EdZMinus1, EdZMinus2})
        platform::onExit(e, [this] { EdZPlus1Exit(); });
    QObject::connect(BitBtn25, &QPushButton::clicked, GBRaumdaten, [this] { EdZPlus1Exit(); });
    platform::onExit(EdZPlus1T, [this] { EdZPlus1TExit(); });
    // The project page writes surcharge and tightness into the project record as they change.
    QObject::connect(&frm.Modell(), &TEditorModell::ProjektGeaendert, LabWBRZu,
                     [this](const TQOR_DatenZeile& alt) {
                         const TQOR_DatenZeile& p = frm.Modell().Projekt();
                         if (alt.sWBRZuschlag != p.sWBRZuschlag)
                             CBWBRExit();
                         else if (alt.sDichtheit != p.sDichtheit)
                             CBDichtheitExit();
                     });
}

// ---- The circuit page's seam ---------------------------------------------------------------------

void THeizkreiseRaeume::HKDatenLaden() {
    frm.Modell().HeizkreisLaden();
}

void THeizkreiseRaeume::HKDatenSpeichern() {
    frm.Modell().HeizkreisSpeichern();
}

// ---- Hooks -----------------------------------------------------------------------------------------

void THeizkreiseRaeume::Vorbereiten() {}

// The window's number fields check with their limits by now: the air change's upper limit is
// the expert field's value.
void THeizkreiseRaeume::Erstellen() {
    TBib::SetzeObergrenze(EdLuftWR, [this] { return LuftwechselMax(); });
}

void THeizkreiseRaeume::ProjektGelesen(const TQOR_DatenZeile& projekt) {
    // The row holds the surcharge's first four characters.
    LabWBRZu->setText(QStringLiteral("(") + projekt.sWBRZuschlag.trimmed() + QStringLiteral(" W/m²K)"));
}

void THeizkreiseRaeume::ProjektLaden() {
    TreeLaden();
}

void THeizkreiseRaeume::NachLaden() {
    // The thermal-bridge line of the room results: room-by-room heat loads after DIN EN/TS 12831.
    for (QWidget* w : std::initializer_list<QWidget*>{PnlWBR, LabWBRT, LabWBRE, LabWBRZu})
        w->setVisible(frm.Modell().DIN());
}

void THeizkreiseRaeume::Anzeigen() {
    ZeigePanels(true, true);
    for (QWidget* w :
         {PnlKeineRaumdaten, PnlKeineHeizkreisdaten, PnlKeineErgebnisse, PnlKeineSonderEB, PnlKeinePumpe})
        platform::fillParent(w);
    // The window opens on the project node (the window puts the focus into the tree).
    if (QTreeWidgetItem* projekt = ProjektKnoten())
        Tree1->selectNode(projekt);
}

void THeizkreiseRaeume::ZeigeManuelleEingaben() {
    if (!PnlKeineRaumdaten->isHidden())
        return;
    if (CBHeizLastMan->isChecked()) {
        platform::setColor(EdHeizLastMan, Qt::white);
        EdHeizLastMan->setReadOnly(false);
        platform::setColor(Panel11, Qt::white);
        platform::setTabVisible(frm.TabFlaechen, false);
        if (platform::isActivePage(frm.TabLueftung))
            platform::activatePage(IstFBHKreis() ? frm.TabFBH : frm.TabHKV);
        platform::setTabVisible(frm.TabLueftung, false);
        LabHinwRHzL->setVisible(true);
    } else {
        EdHeizLastMan->setReadOnly(true);
        platform::setParentColor(Panel11);
        platform::setTabVisible(frm.TabFlaechen, true);
        platform::setTabVisible(frm.TabLueftung, true);
        LabHinwRHzL->setVisible(false);
    }
    ZeigeGrundflaecheManuell();
}

void THeizkreiseRaeume::ZeigeGrundflaecheManuell() {
    platform::setColor(EdFlaeche, CBGrundFlMan->isChecked() ? QColor(Qt::white) : cHellgelb);
    EdFlaeche->setReadOnly(!CBGrundFlMan->isChecked());
}

bool THeizkreiseRaeume::EdFlaecheTasteOhneHaken(const QKeyEvent* k) {
    if (!EdFlaeche->isReadOnly())
        return false;
    // Keys that would change the text; moving the cursor, Tab, copying and the window's keys stay.
    const QString s = k->text();
    const bool bAendert =
        k->matches(QKeySequence::Paste) || k->matches(QKeySequence::Cut) || k->key() == Qt::Key_Backspace ||
        k->key() == Qt::Key_Delete ||
        (s.size() == 1 && s.at(0).isPrint() && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)));
    if (!bAendert)
        return false;
    if (!m_bFlaecheOhneHakenGesagt) {
        m_bFlaecheOhneHakenGesagt = true;
        platform::showMessage(
            QStringLiteral("Die Grundfläche wird aus der Tabelle \"Abmessungen\" berechnet.\n\n"
                           "Um sie selbst einzugeben, setzen Sie zuerst das Häkchen \"Manuelle "
                           "Eingabe\" neben dem Feld."),
            QStringLiteral("Hinweis"));
    }
    return true;
}

void THeizkreiseRaeume::TimerSchritt(int iSchritt, TTimerTick& t) {
    switch (iSchritt) {
    case 0:
        // Set before the refresh: a tick arriving while it runs does not start it again. Not while
        // an action holds its transaction (a box of it open): the refresh would be part of it and
        // rolled back with it; it waits for a later tick.
        if (iAktualisiereRaeume > 0 && iAktualisiereRaeume < 100 &&
            !platform::db::transactionOpen(frm.sAliasTemp)) {
            iAktualisiereRaeume = 100;
            AktualisiereAlleRaeume();
        }
        ZeigeManuelleEingaben();
        break;
    case 4:
        // The volume total changed in step 3: the room's ventilation loss and heat load follow.
        if (frm.Modell().RaumVolumen() != t.sVolumenVorher) {
            m_erg.dLuefVW = BerechneLueftungsverlust();
            m_erg.dBerechnRaumHeizLW = BerechneRaumHzLast();
            ZeigeRaumErgebnis();
            frm.MeldeRaumlastGeaendert();
        }
        m_erg.dSpezRaumHeizLWm2 = BerechneSpezRaumHzLast();
        LabSpezRHL->setText(TRaumErgebnis::Text1(m_erg.dSpezRaumHeizLWm2));
        break;
    case 5: {
        // A room whose heating surfaces are entered but whose envelope is not: the hint.
        const TEditorModell& m = frm.Modell();
        const bool bFlaechen = (IstFBHKreis() ? m.RaumFBHZonen() : m.RaumHeizkoerper()) > 0;
        MemoTrans->setVisible(!CBHeizLastMan->isChecked() && m_erg.dTransVW == 0.0 &&
                              platform::isActivePage(frm.TabRaumdaten) && bFlaechen);
        break;
    }
    case 9:
        platform::setColor(LabDeltaLVB, m_dDeltaLVB == 0.0 ? QColor(Qt::green) : QColor(Qt::yellow));
        LabRHzLMitLVB->setText(TBib::FloatToStr(ErmittleZuDeckendeRaumHzLast()));
        break;
    default:
        break;
    }
}

void THeizkreiseRaeume::Taste(int) {}

void THeizkreiseRaeume::Speichern() {
    RaumdatenSpeichern();
}

void THeizkreiseRaeume::GroesseGeaendert() {
    FormResize();
}
