// The project tree: building it from the circuit and room records, its nodes, icons and order,
// creating, renaming and deleting circuits and rooms, and the navigation hub Tree1Click.
#include "editor/rooms/THeizkreiseRaeume.h"
#include "editor/rooms/TPlanBild.h"

#include "editor/frame/Steuerelemente.h"
#include "editor/rooms/Raumtexte.h"
#include "common/Projekttext.h"
#include "common/TBib.h"
#include "schema/Feldlaengen.h"

#include "platform/db/Database.h"
#include "platform/sys/Events.h"
#include "platform/sys/Messages.h"
#include "platform/ui/Tree.h"
#include "platform/ui/Widgets.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFrame>
#include <QLineEdit>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QToolButton>

#include <exception>
#include <optional>

namespace {

const QString sFehler = QStringLiteral("Fehler");

// The tree's image list: 0 room selected, 1 room, 2/4 project and radiator circuit open/closed,
// 6/8 underfloor-heating circuit open/closed.
std::vector<QIcon> BaumBilder() {
    auto leer = [] {
        QPixmap p(16, 16);
        p.fill(Qt::transparent);
        return p;
    };
    auto ordner = [&](bool bOffen, bool bFBH) {
        QPixmap p = leer();
        QPainter m(&p);
        m.setRenderHint(QPainter::Antialiasing);
        const QColor rand(150, 110, 20), flaeche(bOffen ? QColor(255, 220, 120) : QColor(240, 196, 80));
        m.setPen(rand);
        m.setBrush(flaeche);
        m.drawRect(QRectF(1.5, 4.5, 13, 10));
        m.drawRect(QRectF(1.5, 2.5, 5, 2));
        if (bOffen) {
            QPainterPath klappe;
            klappe.moveTo(1.5, 14.5);
            klappe.lineTo(4.5, 7.5);
            klappe.lineTo(15, 7.5);
            klappe.lineTo(14.5, 14.5);
            klappe.closeSubpath();
            m.setBrush(QColor(255, 236, 170));
            m.drawPath(klappe);
        }
        // Radiator circuits show a radiator, underfloor heating a heating loop.
        m.setPen(QPen(bFBH ? QColor(200, 40, 40) : QColor(60, 60, 160), 1.2));
        if (bFBH) {
            QPainterPath schlange;
            schlange.moveTo(4, 9);
            schlange.cubicTo(6, 7, 7, 13, 9, 11);
            schlange.cubicTo(11, 9, 12, 13, 13, 11);
            m.setBrush(Qt::NoBrush);
            m.drawPath(schlange);
        } else {
            for (int x = 5; x <= 11; x += 2)
                m.drawLine(QPointF(x, 9), QPointF(x, 13));
        }
        return QIcon(p);
    };
    auto raum = [&](bool bGewaehlt) {
        QPixmap p = leer();
        QPainter m(&p);
        m.setPen(QColor(70, 70, 70));
        m.setBrush(bGewaehlt ? QColor(120, 170, 230) : QColor(245, 245, 245));
        m.drawRect(QRectF(2.5, 2.5, 11, 11));
        m.setBrush(bGewaehlt ? QColor(40, 90, 170) : QColor(190, 190, 190));
        m.drawRect(QRectF(6.5, 7.5, 3, 6)); // the door
        return QIcon(p);
    };
    return {raum(true),         raum(false), ordner(true, false), QIcon(), ordner(false, false), QIcon(),
            ordner(true, true), QIcon(),     ordner(false, true)};
}

bool IstFBHBild(int iBild) {
    return iBild == THeizkreiseRaeume::iBildFBHOffen || iBild == THeizkreiseRaeume::iBildFBH;
}

} // namespace

void THeizkreiseRaeume::AufbauBaum() {
    Tree1 = Element<platform::Tree>(nullptr, "Tree1");
    Tree1->setIndentation(19);
    Tree1->setFocusPolicy(Qt::ClickFocus);
    PanelTreeButtons = Element<QFrame>(nullptr, "PanelTreeButtons");
    PanelTreeButtons->setFrameShape(QFrame::StyledPanel);
    // Placed before anything is put over them or into the row, in the order the window built them.
    frm.PlatziereProjektbaum(*Tree1, *PanelTreeButtons);
    Tree1->setImages(BaumBilder());
    Tree1->setComparator([](const QTreeWidgetItem* a, const QTreeWidgetItem* b) {
        return BaumTextVor(a->text(0), b->text(0));
    });
    // Only circuit names are edited in place.
    Tree1->setEditingHandler([](QTreeWidgetItem* k) { return platform::Tree::level(k) == 1; });
    // A name takes no more than its column holds, as the page's text fields.
    Tree1->setEditorSetup(
        [](QTreeWidgetItem*, QLineEdit* e) { TBib::SetzeLaenge(e, Feldlaengen::QOR_Volumen::HKName); });
    QObject::connect(Tree1, &platform::Tree::nodeClicked, Tree1, [this] { Tree1Click(Tree1); });
    QObject::connect(Tree1, &platform::Tree::nodeEdited, Tree1,
                     [this](QTreeWidgetItem* k, const QString& s) { Tree1Edited(k, s); });
    QObject::connect(Tree1, &QTreeWidget::itemExpanded, Tree1, [this] { SetzeKnotenBilder(); });
    QObject::connect(Tree1, &QTreeWidget::itemCollapsed, Tree1, [this] { SetzeKnotenBilder(); });

    // Seven buttons share the tree's 206 pixels (the copy tools join the row later): the row keeps
    // thin margins, and a button with a caption is never narrower than its text and a small rim.
    constexpr int iKnopfRand = 8;
    auto* knoepfe = new QHBoxLayout(PanelTreeButtons);
    knoepfe->setContentsMargins(1, 1, 1, 1);
    knoepfe->setSpacing(1);
    auto knopf = [&](const char* sName, const QString& sText, const QString& sHinweis) {
        auto* b = Element<QToolButton>(PanelTreeButtons, sName);
        b->setText(sText);
        b->setToolTip(sHinweis);
        b->setMinimumWidth(b->fontMetrics().horizontalAdvance(sText) + iKnopfRand);
        knoepfe->addWidget(b);
        return b;
    };
    BtnPlusHK = knopf("BtnPlusHK", QStringLiteral("+HK"), QStringLiteral("Neuen Heizkreis anlegen..."));
    BtnPlusRaum = knopf("BtnPlusRaum", QStringLiteral("+R"), QStringLiteral("Neuen Raum anlegen..."));
    BtnLoeschen = knopf("BtnLoeschen", QStringLiteral("–"), QStringLiteral("Löschen..."));
    knoepfe->addStretch(1);
    QObject::connect(BtnPlusHK, &QToolButton::clicked, Tree1, [this] { BtnPlusHKClick(); });
    QObject::connect(BtnPlusRaum, &QToolButton::clicked, Tree1, [this] { BtnPlusRaumClick(); });
    QObject::connect(BtnLoeschen, &QToolButton::clicked, Tree1, [this] { BtnLoeschenClick(BtnLoeschen); });

    PopupMenu1 = new QMenu(Tree1);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    NeuerHeizkreis =
        Element<QAction>(PopupMenu1, "NeuerHeizkreis", QStringLiteral("Neuen &Heizkreis anlegen"));
    NeuerRaum = Element<QAction>(PopupMenu1, "NeuerRaum", QStringLiteral("Neuen &Raum anlegen"));
    Lschen1 = Element<QAction>(PopupMenu1, "Lschen1", QStringLiteral("&Löschen"));
    PopupMenu1->addSeparator();
    Abbrechen1 = Element<QAction>(PopupMenu1, "Abbrechen1", QStringLiteral("&Abbrechen"));
    QObject::connect(NeuerHeizkreis, &QAction::triggered, Tree1, [this] { BtnPlusHKClick(); });
    QObject::connect(NeuerRaum, &QAction::triggered, Tree1, [this] { BtnPlusRaumClick(); });
    QObject::connect(Lschen1, &QAction::triggered, Tree1, [this] { BtnLoeschenClick(Lschen1); });
    Tree1->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(Tree1, &QWidget::customContextMenuRequested, Tree1,
                     [this](const QPoint& p) { PopupMenu1->popup(Tree1->viewport()->mapToGlobal(p)); });
}

QTreeWidgetItem* THeizkreiseRaeume::ProjektKnoten() const {
    return Tree1->topLevelItemCount() > 0 ? Tree1->topLevelItem(0) : nullptr;
}

// ---- Building the tree ----------------------------------------------------------------------------

void THeizkreiseRaeume::TreeLaden() {
    Tree1->clear();
    QTreeWidgetItem* projekt = Tree1->addNode(nullptr, frm.Modell().ProjektName(), frm.Modell().ProjektID());
    Tree1->setNodeImages(projekt, iBildHK, iBildHK);
    Tree1->selectNode(projekt);

    QList<TBaumZeile> zeilen;
    const bool ok =
        platform::db::runShowingErrors({QStringLiteral("Fehler beim DB-Zugriff: Tree laden !")}, [&] {
            zeilen = LeseBaumZeilen(frm.sAliasTemp, frm.Modell().ProjektID());
        });
    if (!ok)
        return;
    // A room goes to the first circuit node with its HKID.
    QHash<QString, QTreeWidgetItem*> kreise;
    for (const TBaumZeile& z : std::as_const(zeilen)) {
        if (!z.sRaumID.isEmpty()) {
            if (QTreeWidgetItem* kreis = kreise.value(z.sHKID))
                FuegeBaumKnotenEin(kreis, z.sRaumID, QString(),
                                   RaumKnotenText(z.sGeschoss, z.sWNr, z.sRNr, z.sRaumName));
        } else if (!z.sHKID.isEmpty()) {
            QTreeWidgetItem* kreis = FuegeBaumKnotenEin(projekt, z.sHKID, z.sFBH, z.sHKName);
            if (!kreise.contains(z.sHKID))
                kreise.insert(z.sHKID, kreis);
        }
    }
    Tree1->sortAll();
    // Expanding sets the open icons once for the whole tree.
    {
        const QSignalBlocker sperre(Tree1);
        Tree1->expandAll();
    }
    SetzeKnotenBilder();
}

QTreeWidgetItem* THeizkreiseRaeume::FuegeBaumKnotenEin(QTreeWidgetItem* pEltern, const QString& sID,
                                                       const QString& sFBH, const QString& sText) {
    QTreeWidgetItem* k = Tree1->addNode(pEltern, sText, sID);
    switch (platform::Tree::level(k)) {
    case 1: {
        const int b = sFBH.isEmpty() ? iBildHK : iBildFBH;
        Tree1->setNodeImages(k, b, b);
        break;
    }
    case 2:
        Tree1->setNodeImages(k, iBildRaum, iBildRaumGewaehlt);
        break;
    default:
        break;
    }
    return k;
}

QTreeWidgetItem* THeizkreiseRaeume::FindeBaumKnoten(const QString& sID) const {
    return Tree1->findNode(sID);
}

void THeizkreiseRaeume::SetzeKnotenBilder() {
    for (QTreeWidgetItem* k : Tree1->allNodes()) {
        if (platform::Tree::level(k) > 1)
            continue;
        const bool bFBH = IstFBHBild(platform::Tree::nodeImage(k));
        const bool bOffen = k->childCount() > 0 && k->isExpanded();
        const int b = bOffen ? (bFBH ? iBildFBHOffen : iBildHKOffen) : (bFBH ? iBildFBH : iBildHK);
        if (platform::Tree::nodeImage(k) != b || platform::Tree::nodeSelectedImage(k) != b)
            Tree1->setNodeImages(k, b, b);
    }
}

bool THeizkreiseRaeume::HeizkreisdatenVerdeckt() const {
    return PnlKeineHeizkreisdaten && !PnlKeineHeizkreisdaten->isHidden();
}

bool THeizkreiseRaeume::IstFBHKreis() const {
    QTreeWidgetItem* k = Tree1->findNode(frm.Modell().HKID());
    return k && platform::Tree::level(k) == 1 && IstFBHBild(platform::Tree::nodeImage(k));
}

void THeizkreiseRaeume::ZeigeKreisart(bool bFBH) {
    QTreeWidgetItem* k = Tree1->findNode(frm.Modell().HKID());
    if (!k || platform::Tree::level(k) != 1)
        return;
    const bool bOffen = k->childCount() > 0 && k->isExpanded();
    const int b = bOffen ? (bFBH ? iBildFBHOffen : iBildHKOffen) : (bFBH ? iBildFBH : iBildHK);
    Tree1->setNodeImages(k, b, b);
}

void THeizkreiseRaeume::SetzeRaumKnotenText() {
    QTreeWidgetItem* k = Tree1->selectedNode();
    if (!k || platform::Tree::nodeId(k) != frm.Modell().RaumID())
        return;
    k->setText(0, RaumKnotenTextSeite(Geschoss(), EdWNr->text(), EdRNr->text(), RaumName()));
    Tree1->sortAll();
    // The record and the window's caption (following the selection) name the room as its node
    // does from now on (the envelope editor takes its caption from the record).
    frm.Modell().SetzeRaumAuswahl(frm.Modell().RaumID(), k->text(0));
}

// ---- Creating, renaming and deleting ---------------------------------------------------------------

void THeizkreiseRaeume::BtnPlusHKClick() {
    KnotenAnlegen(QStringLiteral("HK"));
}

void THeizkreiseRaeume::BtnPlusRaumClick() {
    KnotenAnlegen(QStringLiteral("Raum"));
}

QString THeizkreiseRaeume::ErmittleFreieHKNummer() const {
    QTreeWidgetItem* projekt = ProjektKnoten();
    QStringList namen;
    if (projekt)
        for (int i = 0; i < projekt->childCount(); ++i)
            namen << projekt->child(i)->text(0);
    return ::ErmittleFreieHKNummer(namen);
}

bool THeizkreiseRaeume::KnotenSatzSpeichern(const QString& sProjektID, const QString& sHKID,
                                            const QString& sGeschoss, const QString& sRNr,
                                            const QString& sWNr, const QString& sRaumName,
                                            const QString& sHKName, TEbene eEbene, const QString& sRaumID) {
    return platform::db::runInTransaction(
        frm.sAliasTemp, {QStringLiteral("Fehler beim Speichern in DB !")}, [&] {
            ::KnotenSatzSpeichern(frm.sAliasTemp, sProjektID, sHKID, sGeschoss, sRNr, sWNr, sRaumName,
                                  sHKName, eEbene, sRaumID);
        });
}

void THeizkreiseRaeume::KnotenAnlegen(const QString& sArt) {
    QTreeWidgetItem* projekt = ProjektKnoten();
    QTreeWidgetItem* gewaehlt = Tree1->selectedNode();
    if (!projekt || !gewaehlt)
        return;
    const int iEbene = platform::Tree::level(gewaehlt);
    const QString sGeschoss = sLetztesGeschoss;
    const QString sPjID = frm.Modell().ProjektID();
    QTreeWidgetItem* neu = nullptr;
    if (sArt == QLatin1String("HK")) {
        const QString sID = TBib::NeueID();
        const QString sName = QStringLiteral("Heizkreis ") + ErmittleFreieHKNummer();
        // The node only when its record was written.
        if (KnotenSatzSpeichern(sPjID, sID, QString(), QString(), QString(), QString(), sName,
                                TEbene::Heizkreis, QString())) {
            neu = FuegeBaumKnotenEin(projekt, sID, QString(), sName);
            platform::activatePage(frm.TabHK);
        }
    } else if (iEbene == 0) {
        platform::showMessage(QStringLiteral("Bitte zuerst einen Heizkreis auswählen!"),
                              QStringLiteral("Hinweis"));
    } else {
        QTreeWidgetItem* kreis = iEbene == 1 ? gewaehlt : gewaehlt->parent();
        const QString sID = TBib::NeueID();
        const QString sRNr = RaumNummerText(kreis->childCount() + 1);
        const QString sName = QStringLiteral("Neuer Raum");
        if (KnotenSatzSpeichern(sPjID, platform::Tree::nodeId(kreis), sGeschoss, sRNr, QString(), sName,
                                QString(), TEbene::Raum, sID)) {
            neu = FuegeBaumKnotenEin(kreis, sID, QString(), sName);
            platform::activatePage(frm.TabRaumdaten);
            platform::setTabVisible(frm.TabLueftung, true);
        }
    }
    SetzeKnotenBilder();
    if (!neu)
        return;
    if (neu->parent())
        neu->parent()->setExpanded(true);
    Tree1->selectNode(neu);
    Tree1->scrollToItem(neu);
    Tree1Click(Tree1);
    if (platform::Tree::level(neu) == 2)
        platform::activatePage(frm.TabLueftung);
}

void THeizkreiseRaeume::Tree1Edited(QTreeWidgetItem* pKnoten, const QString& sAlterText) {
    if (platform::Tree::level(pKnoten) != 1)
        return;
    // The record takes the name in one line, as the tree's editor took it.
    QString sText = EinzeiligerText(pKnoten->text(0));
    if (sText.isEmpty())
        sText = QStringLiteral("Heizkreis x");
    // An edit that ends as it began stores nothing: a name stored longer than its column or with a
    // line break or a tab (an older version's archive), which the one-line editor shows in one
    // line, stays as stored.
    if (sText == sAlterText || sText == EinzeiligerText(sAlterText)) {
        pKnoten->setText(0, sAlterText);
        return;
    }
    // The editor's rule: no longer than the column, unless a longer stored name was shortened. A
    // name beyond it (none the editor lets through) is refused with the hint, never cut.
    const int iLaenge = Feldlaengen::QOR_Volumen::HKName;
    if (sText.size() > iLaenge && sText.size() > sAlterText.size()) {
        pKnoten->setText(0, sAlterText);
        // The box waits until the tree's editor, which commits inside this handler, has closed.
        platform::HeldMessages halten;
        platform::showMessage(TBib::TextZuLangMeldung(iLaenge, false), QStringLiteral("Hinweis"));
        halten.releaseLater();
        return;
    }
    if (sText != pKnoten->text(0))
        pKnoten->setText(0, sText);
    const QString sID = platform::Tree::nodeId(pKnoten);
    const bool bGespeichert = KnotenSatzSpeichern(frm.Modell().ProjektID(), sID, QString(), QString(), QString(),
                                                  QString(), sText, TEbene::Heizkreis, QString());
    // The current circuit (or the circuit of the current room) is named as its node from now on:
    // the pages' headings and the window's caption follow the model's selection at once.
    if (bGespeichert && sID == frm.Modell().HKID())
        frm.Modell().SetzeHeizkreisAuswahl(sID, sText);
}

void THeizkreiseRaeume::BtnLoeschenClick(QObject* Sender) {
    QTreeWidgetItem* k = Tree1->selectedNode();
    if (!k)
        return;
    const int iEbene = platform::Tree::level(k);
    if (iEbene < 1 || iEbene > 2)
        return;
    const TEbene eEbene = iEbene == 1 ? TEbene::Heizkreis : TEbene::Raum;
    const QString sFrage =
        eEbene == TEbene::Heizkreis
            ? QStringLiteral("Wollen Sie den kompletten Heizkreis mit allen erfassten Räumen löschen?")
            : QStringLiteral("Wollen Sie den Raum mit allen abhängigen Daten löschen?");
    const QString sSicherheit = QStringLiteral("Sicherheitsabfrage");
    bool bJa = eEbene == TEbene::Raum; // without a sender: a room yes, a circuit never
    if (Sender)
        bJa = platform::showMessage(sFrage, sSicherheit, platform::Buttons::YesNo,
                                    platform::Icon::Question) == platform::Answer::Yes;
    if (bJa && eEbene == TEbene::Heizkreis)
        bJa = platform::showMessage(QStringLiteral("Wirklich den kompletten Heizkreis löschen???"),
                                    sSicherheit, platform::Buttons::YesNo,
                                    platform::Icon::Question) == platform::Answer::Yes;
    if (!bJa)
        return;

    // Every dependent row in one transaction; the node goes only when it committed.
    const QString sID = platform::Tree::nodeId(k);
    platform::db::DbErrorText text{QStringLiteral("Fehler beim DB-Zugriff-InDBLoeschen!")};
    const bool ok = platform::db::runInTransaction(frm.sAliasTemp, text, [&] {
        LoescheHeizkreisOderRaum(frm.sAliasTemp, frm.Modell().ProjektID(), eEbene, sID,
                                 [&](const QString& s) { text.routine = s; });
    });
    if (!ok)
        return;
    QTreeWidgetItem* eltern = k->parent();
    // The room shown may be the one deleted: nothing may be saved into its record any more.
    if (eEbene == TEbene::Raum ? m_geladen.sRaumID == sID : m_geladen.sHKID == sID)
        m_geladen = {};
    Tree1->deleteNode(k);
    Tree1->expandAll();
    Tree1->selectNode(eltern);
    Tree1Click(Tree1);
    Tree1->selectNode(eltern);
}

// ---- Navigation -----------------------------------------------------------------------------------

void THeizkreiseRaeume::LegeUnterPumpenAbdeckung(TPlanBild& plan) const {
    plan.Unter(PnlKeinePumpe);
}

QAction* THeizkreiseRaeume::NeuerMenueEintrag(const char* sName, const QString& sText) {
    auto* a = Element<QAction>(PopupMenu1, sName, sText);
    PopupMenu1->removeAction(a);
    PopupMenu1->insertAction(Abbrechen1, a);
    return a;
}

void THeizkreiseRaeume::MenueTrennerVorAbbrechen() {
    PopupMenu1->insertSeparator(Abbrechen1);
}

void THeizkreiseRaeume::ZeigePanels(bool bRaum, bool bHeizkreis) {
    PnlKeineRaumdaten->setVisible(bRaum);
    for (QWidget* w : {PnlKeineHeizkreisdaten, PnlKeineErgebnisse, PnlKeineSonderEB, PnlKeinePumpe})
        w->setVisible(bHeizkreis);
}

void THeizkreiseRaeume::VerbergeErgebnisse() {
    // The results page hides its own controls when the project becomes current (its
    // AuswahlProjekt); the page control is the frame's. A circuit shows its stored results.
    frm.PCErg->hide();
}

void THeizkreiseRaeume::WaehleKnoten(QTreeWidgetItem* pKnoten) {
    Tree1->selectNode(pKnoten);
    Tree1Click(nullptr);
}

void THeizkreiseRaeume::Tree1Click(QObject* Sender) {
    try {
        QTreeWidgetItem* k = Tree1->selectedNode();
        if (!k)
            return;
        TEditorModell& m = frm.Modell();
        const QString sID = platform::Tree::nodeId(k);
        // Leaving the room level: what the pages hold of the room last loaded is stored under
        // its keys while the record still names them (after a rolled-back refresh they hold
        // nothing of the planner's, only what the refresh took over).
        if (platform::Tree::level(k) < 2 && !m_bWieGespeichert)
            frm.MeldeRaumVerlassen();
        switch (platform::Tree::level(k)) {
        case 0: // the project
            platform::activatePage(frm.TabProjekt);
            m.SetzeHeizkreisAuswahl(QString(), QString());
            m.SetzeRaumAuswahl(QString(), QString());
            VerbergeErgebnisse();
            ZeigePanels(true, true);
            frm.MeldeAuswahl(TAuswahl::Projekt);
            break;
        case 1: // a circuit
            m.SetzeRaumAuswahl(m.RaumID(), QString());
            if (platform::isActivePage(frm.TabProjekt) && Sender)
                platform::activatePage(frm.TabHK);
            ZeigePanels(true, false);
            if (platform::isActivePage(frm.TabRaumdaten))
                platform::activatePage(frm.TabHK);
            if (sID != m.HKID()) {
                m.SetzeHeizkreisAuswahl(sID, k->text(0));
                HKDatenLaden();
                // The results page shows the circuit's stored evaluation (its AuswahlHeizkreis).
                frm.MeldeAuswahl(TAuswahl::Heizkreis);
                ZeigeDeltaLVB(ErmittleDeltaAusLVB());
                frm.PageControl6->setCurrentWidget(frm.TabVDZ);
            }
            break;
        default: { // a room: every click reloads it
            ZeigePanels(false, false);
            platform::activatePage(frm.TabRaumdaten);
            m.SetzeRaumAuswahl(sID, k->text(0));
            const QString sVorher = m.HKID();
            m.SetzeHeizkreisAuswahl(platform::Tree::nodeId(k->parent()), k->parent()->text(0));
            frm.MeldeRaumSchritt(TRaumSchritt::Koerper);
            // A room saved under another outside temperature starts the refresh of every room
            // (next tick): its own save belongs to that one transaction, not before it.
            const bool bAussentemperaturNeu = RaumdatenLaden();
            const bool bAuffrischungFolgt = bAussentemperaturNeu && iAktualisiereRaeume < 100;
            if (bAussentemperaturNeu)
                ++iAktualisiereRaeume;
            frm.MeldeRaumSchritt(TRaumSchritt::Volumen);
            // Shown as stored: nothing computed, nothing written. A refused store of the losses
            // ends it (one failure, one pair of boxes).
            const platform::FailureMark berechnet;
            if (!m_bWieGespeichert)
                RaumBerechnen();
            if (!bAuffrischungFolgt && !m_bWieGespeichert && !berechnet.failed())
                RaumdatenSpeichern();
            // The visit stores the room (or could not): leaving a field unchanged tries no more.
            if (bRaumGeladen())
                MerkeRaumGezeigt();
            frm.MeldeRaumSchritt(TRaumSchritt::Heizflaechen);
            if (m.HKID() != sVorher) {
                HKDatenLaden();
                frm.MeldeAuswahl(TAuswahl::Heizkreis);
                ZeigeDeltaLVB(ErmittleDeltaAusLVB());
            }
            frm.MeldeRaumlastGeaendert();
            break;
        }
        }
        frm.SetzeFensterTitel();
    } catch (const std::exception&) {
        // A failure of the action the click belongs to (the refresh of every room).
        platform::noteFailure();
        platform::showMessage(QStringLiteral("Fehler: Tree1Click"), sFehler, platform::Buttons::Ok,
                              platform::Icon::Error);
    }
}

void THeizkreiseRaeume::AktualisiereAlleRaeume() {
    // The boxes of a failure come once the page shows what is stored again.
    const platform::DbErrorsHeld boxen;
    QTreeWidgetItem* gemerkt = Tree1->selectedNode();
    const QString sTemperatur = TBib::FloatToStr(frm.Modell().AussenTempNorm());
    std::vector<QTreeWidgetItem*> raeume;
    for (QTreeWidgetItem* k : Tree1->allNodes())
        if (platform::Tree::level(k) == 2)
            raeume.push_back(k);
    // One action, one transaction: the rooms are written once at the end, and a room that fails
    // (its box shown, by the one rule of innerFailed: a load or a write) leaves every room as it
    // was.
    const platform::db::DbErrorText fehler{QStringLiteral("Fehler beim DB-Zugriff: RaumdatenSpeichern !")};
    bool bGespeichert = false;
    {
        std::optional<platform::db::Transaction> alle;
        if (platform::db::runShowingErrors(fehler, [&] { alle.emplace(frm.sAliasTemp); })) {
            for (QTreeWidgetItem* raum : raeume) {
                PnlAktualisiereRaumdaten->setText(m_sAktualisiereText + QStringLiteral(" von ") + sTemperatur +
                                                  QStringLiteral(" °C aktualisiert... ") + raum->text(0));
                platform::fillParent(PnlAktualisiereRaumdaten);
                PnlAktualisiereRaumdaten->show();
                Tree1->selectNode(raum);
                Tree1Click(nullptr);
                if (alle->innerFailed())
                    break;
                // The planner's input waits until the rooms are written.
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            }
            PnlAktualisiereRaumdaten->hide();
            if (!alle->innerFailed()) {
                Tree1->selectNode(gemerkt);
                Tree1Click(nullptr);
            }
            // The selected circuit takes the project's outside temperature with its rooms.
            if (!alle->innerFailed())
                HKDatenSpeichern();
            if (!alle->innerFailed())
                bGespeichert = platform::db::runShowingErrors(fehler, [&] { alle->commit(); });
        }
        // Leaving the scope uncommitted rolls the refresh back.
    }
    PnlAktualisiereRaumdaten->hide();
    if (!bGespeichert)
        ZeigeWieGespeichert(gemerkt);
}

void THeizkreiseRaeume::ZeigeWieGespeichert(QTreeWidgetItem* gemerkt) {
    // The pages and the model showed the refresh: the remembered node again as the database
    // holds it, the rooms at their stored outside temperature (computed and written nothing).
    {
        const QScopedValueRollback<bool> wie(m_bWieGespeichert, true);
        Tree1->selectNode(gemerkt);
        Tree1Click(nullptr);
        // The circuit's page and record too (the refresh saved it with the project's temperature).
        if (!frm.Modell().HKID().isEmpty())
            HKDatenLaden();
    }
    // Offered again by the next load that meets another outside temperature, not at once: a
    // refresh that fails again (a full disk) does not repeat itself every second.
    iAktualisiereRaeume = 0;
}

void THeizkreiseRaeume::CBGeschossChange() {
    sLetztesGeschoss = Geschoss();
    EdRaumBezExit();
}

void THeizkreiseRaeume::FormResize() {
    // The frame lays out the tree, its buttons and the page control (they follow the window);
    // the results page's controls follow with that page.
}

std::pair<QStringList, QStringList> THeizkreiseRaeume::Heizkreise() const {
    std::pair<QStringList, QStringList> l;
    for (QTreeWidgetItem* k : Tree1->allNodes())
        if (platform::Tree::level(k) == 1) {
            l.first << k->text(0);
            l.second << platform::Tree::nodeId(k);
        }
    return l;
}

bool THeizkreiseRaeume::FuegeRaumKnotenEin(const QString& sHKID, const QString& sRaumID, const QString& sText) {
    QTreeWidgetItem* kreis = FindeBaumKnoten(sHKID);
    if (!kreis || platform::Tree::level(kreis) != 1)
        return false;
    FuegeBaumKnotenEin(kreis, sRaumID, QString(), sText);
    {
        const QSignalBlocker sperre(Tree1);
        Tree1->expandAll();
    }
    SetzeKnotenBilder();
    return true;
}

void THeizkreiseRaeume::SortiereBaum() {
    Tree1->sortAll();
}

bool THeizkreiseRaeume::WaehleHeizkreis(const QString& sHKID) {
    QTreeWidgetItem* k = FindeBaumKnoten(sHKID);
    if (!k || platform::Tree::level(k) != 1)
        return false;
    WaehleKnoten(k);
    return true;
}
