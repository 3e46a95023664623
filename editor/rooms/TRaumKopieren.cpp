/*
 * Copies or moves rooms between the heating circuits of the tree, singly or many in one run. The
 * duplicate command and the transfer panel both end in KopiereOderVerschiebeRaum, which works on
 * the room selected in the tree; the dialog for many rooms fills a list that RaeumeKopieren works
 * through. Both ways write the database rows first and touch the tree only after that, so a room
 * that fails keeps its node. Vorbereiten has to run before the panel is used, because it creates
 * the widgets that the other methods fill and read.
 */
#include "editor/rooms/TRaumKopieren.h"

#include "editor/frame/Steuerelemente.h"
#include "editor/rooms/HeizkreisAnzeige.h"
#include "editor/rooms/Raumtexte.h"
#include "editor/rooms/TFrmKopiereRaeume.h"
#include "editor/rooms/THeizkreiseRaeume.h"
#include "common/Logdatei.h"
#include "common/TBib.h"

#include "platform/db/Database.h"
#include "platform/sys/Messages.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/sys/TextCodec.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Tree.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFrame>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QTreeWidgetItem>

#include <optional>

namespace {

const QString sHinweis = QStringLiteral("Hinweis");

// The tool buttons' pictures: a room, a second room behind it, an arrow into another circuit.
QIcon WerkzeugBild(bool bZweiRaeume, bool bPfeil, bool bVerschieben, bool bViele) {
    // The squares are painted from back to front, each covering part of the one before. With
    // bViele they start at 0, 3 and 6; otherwise the rear one starts at 1 and the front one at 5,
    // so that its lower edge at 13.5 stays above the arrow's shaft at 15.5.
    QPixmap p(18, 18);
    p.fill(Qt::transparent);
    QPainter m(&p);
    m.setRenderHint(QPainter::Antialiasing);
    auto raum = [&](qreal x, qreal y, const QColor& c) {
        m.setPen(QColor(70, 70, 70));
        m.setBrush(c);
        // The half pixel puts the thin outline on pixel centres, which keeps it sharp under
        // antialiasing.
        m.drawRect(QRectF(x + 0.5, y + 0.5, 8, 8));
    };
    if (bViele)
        raum(0, 0, QColor(230, 230, 230));
    if (bZweiRaeume || bViele)
        raum(bViele ? 3 : 1, bViele ? 3 : 1, QColor(245, 245, 245));
    // For a move the front square is nearly transparent (alpha 90 of 255), as the room leaves its
    // place; otherwise it is solid blue.
    raum(bViele ? 6 : 5, bViele ? 6 : 5, bVerschieben ? QColor(250, 250, 250, 90) : QColor(120, 170, 230));
    if (bPfeil) {
        m.setPen(QPen(bVerschieben ? QColor(200, 60, 30) : QColor(40, 120, 40), 1.6));
        m.drawLine(QPointF(8, 15.5), QPointF(16.5, 15.5));
        m.drawLine(QPointF(16.5, 15.5), QPointF(13.5, 12.5));
        m.drawLine(QPointF(16.5, 15.5), QPointF(13.5, 18));
    }
    return QIcon(p);
}

} // namespace

TRaumKopieren::TRaumKopieren(TEditorKontext& k) : TTeilsystem(k) {}

TRaumKopieren::~TRaumKopieren() = default;

THeizkreiseRaeume& TRaumKopieren::R() const {
    // The result is dereferenced at once, so THeizkreiseRaeume has to exist before any method here
    // is called.
    return *frm.Teil<THeizkreiseRaeume>();
}

// The tree and its pop-up menu belong to the rooms, which were built before.
void TRaumKopieren::Vorbereiten() {
    THeizkreiseRaeume& r = R();
    platform::Tree* baum = &r.Baum();

    // The cast gives null when the row has another kind of layout; the buttons are then created
    // but not inserted anywhere.
    auto* knoepfe = qobject_cast<QHBoxLayout*>(r.BaumKnoepfe().layout());
    auto knopf = [&](const char* sName, const QIcon& bild, const QString& sHinweis) {
        auto* b = Element<QToolButton>(&r.BaumKnoepfe(), sName);
        b->setIcon(bild);
        b->setToolTip(sHinweis);
        b->setMinimumWidth(b->sizeHint().width());
        // Before the stretch that closes the row.
        if (knoepfe)
            knoepfe->insertWidget(knoepfe->count() - 1, b);
        return b;
    };
    BitBtnRaumKopieren = knopf("BitBtnRaumKopieren", WerkzeugBild(true, false, false, false),
                               QStringLiteral("Raum kopieren (duplizieren)..."));
    BtnKopierenInHK = knopf("BtnKopierenInHK", WerkzeugBild(true, true, false, false),
                            QStringLiteral("Raum in anderen Heizkreis kopieren..."));
    BtnVerschiebenInHK = knopf("BtnVerschiebenInHK", WerkzeugBild(false, true, true, false),
                               QStringLiteral("Raum in anderen Heizkreis verschieben..."));
    BtnKopiereViele = knopf("BtnKopiereViele", WerkzeugBild(false, false, false, true),
                            QStringLiteral("Mehrere Räume kopieren..."));

    // The menu's order: new circuit, new room, delete, these four, cancel.
    auto eintrag = [&](const char* sName, const QString& sText) { return r.NeuerMenueEintrag(sName, sText); };
    Raumkopierenduplizieren1 =
        eintrag("Raumkopierenduplizieren1", QStringLiteral("Raum kopieren (&duplizieren)"));
    RauminanderenHeizkreis1 =
        eintrag("RauminanderenHeizkreis1", QStringLiteral("Raum in anderen Heizkreis &kopieren"));
    RauminanderenHeizkreisverschieben1 = eintrag("RauminanderenHeizkreisverschieben1",
                                                 QStringLiteral("Raum in anderen Heizkreis &verschieben"));
    MehrereRumekopieren1 = eintrag("MehrereRumekopieren1", QStringLiteral("&Mehrere Räume kopieren"));
    r.MenueTrennerVorAbbrechen();

    // The transfer panel floats over the window, hidden until a room is to be copied or moved.
    PnlMove = Element<QFrame>(&frm.Fenster(), "PnlMove");
    PnlMove->setFrameShape(QFrame::Panel);
    PnlMove->setFrameShadow(QFrame::Raised);
    PnlMove->setAutoFillBackground(true);
    PnlMove->hide();
    Grd4HK = Element<platform::Grid>(PnlMove, "Grd4HK");
    Grd4HK->setCols(2);
    // Column 1 carries the circuit's ID out of sight. Grd4HKClick reads it from there, so circuits
    // of the same name stay distinct.
    Grd4HK->setColHidden(1, true);
    Grd4HK->setColReadOnly(0, true);
    // Row 0 is the heading; circuits start at row 1.
    Grd4HK->setRows(2);
    Grd4HK->setCell(0, 0, QStringLiteral("Heizkreis auswählen..."));
    // 21 pixels a row, as the panel's height counts them.
    Grd4HK->setDefaultRowHeight(20);
    Grd4HK->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    CBKopie = Element<QRadioButton>(PnlMove, "CBKopie", QStringLiteral("Kopieren"));
    CBMove = Element<QRadioButton>(PnlMove, "CBMove", QStringLiteral("Verschieben"));
    platform::setRadioChecked(CBKopie, true);
    BitBtnExit = Element<QPushButton>(PnlMove, "BitBtnExit", QStringLiteral("Abbrechen "));

    auto* w = baum; // connections live as long as the tree
    // Empty IDs mean the room's own circuit, so this duplicates the room in place with its heating
    // surfaces.
    QObject::connect(BitBtnRaumKopieren, &QToolButton::clicked, w, [this] { KopiereRaum({}, {}, true); });
    QObject::connect(Raumkopierenduplizieren1, &QAction::triggered, w, [this] { KopiereRaum({}, {}, true); });
    // The first word tells ZeigeHKAuswahl where to put the panel, the second which radio button to
    // preset. Both are compared as text there, so the spelling has to match.
    QObject::connect(RauminanderenHeizkreis1, &QAction::triggered, w,
                     [this] { ZeigeHKAuswahl(QStringLiteral("PopUp"), QStringLiteral("Kopieren")); });
    QObject::connect(RauminanderenHeizkreisverschieben1, &QAction::triggered, w,
                     [this] { ZeigeHKAuswahl(QStringLiteral("PopUp"), QStringLiteral("Verschieben")); });
    QObject::connect(BtnKopierenInHK, &QToolButton::clicked, w,
                     [this] { ZeigeHKAuswahl(QStringLiteral("Button"), QStringLiteral("Kopieren")); });
    QObject::connect(BtnVerschiebenInHK, &QToolButton::clicked, w,
                     [this] { ZeigeHKAuswahl(QStringLiteral("Button"), QStringLiteral("Verschieben")); });
    QObject::connect(MehrereRumekopieren1, &QAction::triggered, w, [this] { BtnKopiereVieleClick(); });
    QObject::connect(BtnKopiereViele, &QToolButton::clicked, w, [this] { BtnKopiereVieleClick(); });
    QObject::connect(Grd4HK, &platform::Grid::cellClicked, w, [this] { Grd4HKClick(); });
    QObject::connect(BitBtnExit, &QPushButton::clicked, w, [this] { BitBtnExitClick(); });
    // A right click on the tree places the panel beside the mouse for the menu's entries.
    QObject::connect(baum, &QWidget::customContextMenuRequested, w, [this, baum](const QPoint& p) {
        // The tree reports the point in viewport coordinates, while the panel is a child of the
        // window, hence the mapping. A click at (100, 200) of the window gives a panel at (150,
        // 180). The point is only stored here; ZeigeHKAuswahl uses it once a menu entry is chosen.
        const QPoint f = baum->viewport()->mapTo(&frm.Fenster(), p);
        m_panelOrt = QPoint(f.x() + 50, f.y() - 20);
    });
}

// ---- Circuits of the tree ------------------------------------------------------------------------

QTreeWidgetItem* TRaumKopieren::KreisKnoten(const QString& sHKID) const {
    // Only direct children of the project node are searched. An empty ID or a missing project node
    // ends the loop before its first step, and the result is null.
    QTreeWidgetItem* projekt = R().ProjektKnoten();
    for (int i = 0; projekt && !sHKID.isEmpty() && i < projekt->childCount(); ++i)
        if (platform::Tree::nodeId(projekt->child(i)) == sHKID)
            return projekt->child(i);
    return nullptr;
}

bool TRaumKopieren::IstFBHKreis(const QString& sHKID) const {
    const QTreeWidgetItem* k = KreisKnoten(sHKID);
    if (!k)
        return false;
    // The kind is read from the node's icon, not from the tables, so the icons have to be up to
    // date before this is asked. An unknown circuit answers false, just like one without
    // underfloor heating.
    const int b = platform::Tree::nodeImage(k);
    return b == THeizkreiseRaeume::iBildFBHOffen || b == THeizkreiseRaeume::iBildFBH;
}

// ---- One room -----------------------------------------------------------------------------------

bool TRaumKopieren::KopiereRaum(const QString&, const QString& sZielID, bool bHeizflaechen) {
    // The name is ignored; the target is found by its ID alone.
    return KopiereOderVerschiebeRaum(sZielID, bHeizflaechen, false);
}

bool TRaumKopieren::KopiereOderVerschiebeRaum(const QString& sZielID, bool bHeizflaechen, bool bVerschieben) {
    // A read-only database is said once in each click, also when the run has said so before.
    const platform::ReadOnlySaidPerAction einmal;
    THeizkreiseRaeume& r = R();
    platform::Tree* baum = &R().Baum();
    QTreeWidgetItem* raum = baum->selectedNode();
    // Rooms sit on level 2, below project and circuit, so the parent taken next is the room's
    // circuit.
    if (!raum || platform::Tree::level(raum) != 2) {
        platform::showMessage(QStringLiteral("Bitte einen Raum wählen!"), sHinweis);
        return false;
    }
    QTreeWidgetItem* quelle = raum->parent();
    // An ID that matches no circuit ends the call without a message and before anything is saved
    // or written.
    QTreeWidgetItem* ziel = sZielID.isEmpty() ? quelle : KreisKnoten(sZielID);
    if (!ziel)
        return false;
    // What the room page shows goes with the copy.
    r.RaumdatenSpeichern();
    TRaumTransfer t;
    t.sHKID = platform::Tree::nodeId(quelle);
    t.sRaumID = platform::Tree::nodeId(raum);
    t.sHKIDNeu = platform::Tree::nodeId(ziel);
    // Here a moved room gets a new ID as well, because the move is a copy that deletes its source.
    // RaeumeKopieren differs: rooms moved there keep their ID.
    t.sRaumIDNeu = TBib::NeueID();
    TKopierArt art;
    art.bHeizflaechen = bHeizflaechen;
    // Copy and deletion go into the same call, so the tree is changed only once both have
    // succeeded.
    art.bQuelleLoeschen = bVerschieben;
    QStringList slOhneVerteiler;
    if (!KopiereRaumZeilen(frm.sAliasTemp, frm.Modell().ProjektID(), t, art, &slOhneVerteiler))
        return false;

    const QString sZielName = ziel->text(0);
    // The new node takes its text from the old one, so it has to be inserted before the old node
    // is deleted.
    r.FuegeBaumKnotenEin(ziel, t.sRaumIDNeu, QString(), raum->text(0));
    if (bVerschieben)
        baum->deleteNode(raum);
    baum->expandAll();
    baum->sortAll();
    r.SetzeKnotenBilder();
    if (bVerschieben) {
        // The selected node has just been deleted. Selecting the source circuit and running the
        // click handler makes the pages show something that still exists.
        baum->selectNode(quelle);
        r.Tree1Click(nullptr);
    }
    // One room has no log: the planner learns at once which zones need a manifold of the target.
    if (!slOhneVerteiler.isEmpty())
        platform::showMessage(
            QStringLiteral("Im Heizkreis '") + sZielName +
                QStringLiteral("' gibt es keinen Verteiler gleichen Namens für:\n\n") +
                slOhneVerteiler.join(QLatin1Char('\n')) +
                QStringLiteral("\n\nBitte wählen Sie für diese Zonen einen Verteiler dieses Heizkreises."),
            sHinweis);
    return true;
}

void TRaumKopieren::ZeigeHKAuswahl(const QString& sQuelle, const QString& sModus) {
    // Cutting the grid back to heading and one row drops the longer list of an earlier call before
    // the new one is filled in.
    Grd4HK->setRows(2);
    Grd4HK->setCell(0, 0, QStringLiteral("Heizkreis auswählen..."));
    QTreeWidgetItem* k = R().Baum().selectedNode();
    if (!k || platform::Tree::level(k) != 2) {
        platform::showMessage(QStringLiteral("Bitte einen Raum auswählen!"), sHinweis);
        return;
    }
    // Circuits without a name are left out, as an empty row could not be told apart by the user
    // and Grd4HKClick ignores it. The room's own circuit stays in the list.
    QList<QTreeWidgetItem*> kreise;
    QTreeWidgetItem* projekt = R().ProjektKnoten();
    for (int i = 0; projekt && i < projekt->childCount(); ++i)
        if (!projekt->child(i)->text(0).isEmpty())
            kreise << projekt->child(i);
    // At least one row remains below the heading, even when no circuit was found, because cell (0,
    // 1) is selected below.
    Grd4HK->setRows(std::max<int>(2, int(kreise.size()) + 1));
    for (int i = 0; i < kreise.size(); ++i) {
        Grd4HK->setCell(0, i + 1, kreise.at(i)->text(0));
        Grd4HK->setCell(1, i + 1, platform::Tree::nodeId(kreise.at(i)));
    }
    Grd4HK->selectCell(0, 1);

    const int iBreite = 230;
    // The grid grows with its rows up to 200 pixels. Three circuits make 4 rows, so 84 for the
    // grid and 129 for the panel; ten rows would need 210 and are held at 200, with a panel of
    // 245. The 45 extra pixels hold the radio buttons and the cancel button.
    const int iGrid = std::min(21 * Grd4HK->rows(), 200);
    const int iPanel = iGrid + 45;
    PnlMove->resize(iBreite, iPanel);
    Grd4HK->setGeometry(2, 2, iBreite - 4, iGrid + 2);
    Grd4HK->setColWidth(0, iBreite - 8);
    CBKopie->move(6, iGrid + 2);
    CBMove->move(6 + CBKopie->sizeHint().width() + 8, iGrid + 2);
    BitBtnExit->adjustSize();
    BitBtnExit->move(iBreite - BitBtnExit->width() - 4, iPanel - BitBtnExit->height() - 2);
    // This is only a preset: the user can still switch the mode, and Grd4HKClick reads the button
    // at the moment of the click. Any word other than "Kopieren" presets the move.
    platform::setRadioChecked(sModus == QLatin1String("Kopieren") ? CBKopie : CBMove, true);

    QWidget& fenster = frm.Fenster();
    if (sQuelle == QLatin1String("Button")) {
        // The panel's lower edge meets the top of the button row: with the row at 600 and a panel
        // of 129 it starts at 471. Both buttons align it with the left edge of BtnVerschiebenInHK.
        const QPoint links = BtnVerschiebenInHK->mapTo(&fenster, QPoint(0, 0));
        const QPoint leiste = R().BaumKnoepfe().mapTo(&fenster, QPoint(0, 0));
        PnlMove->move(links.x(), leiste.y() - iPanel);
    } else {
        // Without an earlier right click this is still the starting point (20, 20).
        PnlMove->move(m_panelOrt);
    }
    PnlMove->raise();
    PnlMove->show();
}

void TRaumKopieren::BitBtnExitClick() {
    PnlMove->hide();
}

void TRaumKopieren::Grd4HKClick() {
    const int iZeile = Grd4HK->currentGridRow();
    // Row 0 is the heading, and a negative row would mean no current cell; neither names a
    // circuit.
    if (iZeile < 1)
        return;
    const QString sName = Grd4HK->cell(0, iZeile);
    const QString sID = Grd4HK->cell(1, iZeile);
    // A circuit deleted while the panel was open: nothing happens.
    if (sName.isEmpty() || sID.isEmpty() || !KreisKnoten(sID))
        return;
    PnlMove->hide();
    const bool bVerschieben = CBMove->isChecked();
    // The room is read again here, since the selection may have changed while the panel was open.
    // Without a room the source stays empty, and KopiereOderVerschiebeRaum gives the message.
    QTreeWidgetItem* raum = R().Baum().selectedNode();
    const QString sQuelle = raum && raum->parent() ? platform::Tree::nodeId(raum->parent()) : QString();
    // The icon is the first answer; the record below overrides it when it belongs to the source
    // circuit.
    bool bQuelleFBH = !sQuelle.isEmpty() && IstFBHKreis(sQuelle);
    // The model's record of the current circuit holds its kind as stored, when it is the room's.
    if (const TQOR_VolumenZeile& k = frm.Modell().Heizkreis(); !sQuelle.isEmpty() && k.sHKID == sQuelle)
        bQuelleFBH = FlagGesetzt(k.sFBH);
    // Heating surfaces go along only between circuits of the same kind. Otherwise the user is told
    // that they stay behind, and for a move that they are deleted, and only OK goes on.
    if (bQuelleFBH == IstFBHKreis(sID)) {
        KopiereOderVerschiebeRaum(sID, true, bVerschieben);
        return;
    }
    QString sText =
        QStringLiteral("Die Übertragung erfolgt ohne Heizflächen, da die Heizkreise unterschiedlich "
                       "sind! (Heizkörper/Fußbodenheizung)");
    if (bVerschieben)
        sText += QStringLiteral("\n\nACHTUNG:\nBeim Verschieben werden bereits erfasste Heizflächen dieses "
                                "Raumes gelöscht!");
    if (platform::showMessage(sText, sHinweis, platform::Buttons::OkCancel) == platform::Answer::Ok)
        KopiereOderVerschiebeRaum(sID, false, bVerschieben);
}

// ---- Many rooms ---------------------------------------------------------------------------------

QString TRaumKopieren::LogDatei() const {
    return QDir(platform::programFolder()).filePath(QStringLiteral("Qor_RaeumeKopieren.log"));
}

void TRaumKopieren::BtnKopiereVieleClick() {
    // A reference, not a copy: the dialog and RaeumeKopieren append to the same list, so their
    // lines fall between the start and end lines written here.
    QStringList& log = slLogRaeumeKopieren;
    const QString sDatei = LogDatei();
    // A small log is continued; from 50 KB on the file starts afresh with this run.
    log = LogFortsetzen(sDatei, 50, log);
    log << LogStartzeile() << LogZeitzeile(QStringLiteral("Qor_RaeumeKopieren.log"))
        << LogZeitzeile(QStringLiteral("Projekt: ") + frm.Modell().ProjektName())
        << LogZeitzeile(QStringLiteral("Projekt-ID: ") + frm.Modell().ProjektID());

    // Declared outside the block because the dialog fills it through a pointer and has to be gone
    // before the list is.
    QList<TRaumTransfer> auswahl;
    {
        TFrmKopiereRaeume dlg(&frm.Fenster(), frm.sAliasMain, frm.sAliasTemp);
        dlg.InitKopiereRaeumeDialog(frm.pBib.get(), frm.Modell().ProjektID(), frm.bShowPanelMode, &log,
                                    &auswahl);
        const auto [slNamen, slIDs] = R().Heizkreise();
        dlg.LadeAuswahllisten(slNamen, slIDs, Geschosse());
        platform::execModal(dlg);
        // Any other result leaves the rooms alone; the log then holds just the heading, what the
        // dialog added and the end line.
        if (dlg.iErgebnis == 1) {
            log << LogZeitzeile(QStringLiteral("Gewählt: ") + QString::number(auswahl.size()));
            RaeumeKopieren(auswahl, !dlg.Verschieben());
        }
    }
    log << LogEndzeile();
    // The file is written once, at the end. RaeumeKopieren returns here after a failed run too, so
    // its error lines reach the file.
    platform::writeTextLines(sDatei, log);
}

void TRaumKopieren::RaeumeKopieren(const QList<TRaumTransfer>& liste, bool bKopie) {
    // A read-only database is said once for all the rooms, also when the run has said so before.
    const platform::ReadOnlySaidPerAction einmal;
    THeizkreiseRaeume& r = R();
    platform::Tree* baum = &R().Baum();
    QStringList& log = slLogRaeumeKopieren;
    const QString sPj = frm.Modell().ProjektID();
    // The selection is remembered by ID, because its node may be deleted during the run or
    // replaced when the tree is loaded again; a pointer would then dangle.
    const QString sGewaehlt = baum->selectedNode() ? platform::Tree::nodeId(baum->selectedNode()) : QString();
    const platform::db::DbErrorText fehler{bKopie ? QStringLiteral("Fehler beim Kopieren !")
                                                  : QStringLiteral("Fehler beim Verschieben !")};
    bool bVerschoben = false;
    bool bGespeichert = true;
    // The engine's message is carried out of the block, so that the hourglass and the transaction
    // object are gone before the error is shown and the tree is read again.
    QString sEngine;
    {
        const platform::HourglassCursor sanduhr;
        // The run is one transaction, each room one savepoint in it: a room that fails is rolled
        // back whole while the others stay, and the run is written to disk once.
        std::optional<platform::db::Transaction> lauf;
        // The optional lets a failed start be caught here while the transaction lives on past this
        // try. If it cannot start, no room is touched.
        try {
            lauf.emplace(frm.sAliasTemp);
        } catch (const platform::db::DbError& e) {
            log << LogZeitzeile(QStringLiteral("Fehler beim Kopieren/Verschieben."));
            platform::showDbError(fehler.routine, e.message());
            return;
        }
        for (const TRaumTransfer& t : liste) {
            log << LogZeitzeile(TransferKopfzeile()) << LogZeitzeile(TransferZeile(t));
            // The kinds are compared for each room, so one list may mix both cases: a room going
            // to a circuit of the other kind travels without its heating surfaces, and this method
            // does not ask.
            const bool bGleicheArt = IstFBHKreis(t.sHKID) == IstFBHKreis(t.sHKIDNeu);
            TKopierArt art;
            art.bHeizflaechen = bGleicheArt;
            art.bLageSetzen = true;
            QStringList slOhneVerteiler;
            // A copy is stored under sRaumIDNeu, a move keeps sRaumID; the node inserted below has
            // to use the same choice. The settings in art apply to copies only, the move takes
            // bGleicheArt directly.
            const bool ok = bKopie
                                ? KopiereRaumZeilen(frm.sAliasTemp, sPj, t, art, &slOhneVerteiler)
                                : VerschiebeRaumZeilen(frm.sAliasTemp, sPj, t, bGleicheArt, &slOhneVerteiler);
            // Nothing of a failed room was written: the tree keeps it as it was.
            if (!ok) {
                log << LogZeitzeile(QStringLiteral("Fehler beim Kopieren/Verschieben."));
                // The run's transaction stays open and the next room is tried.
                continue;
            }
            // Zones whose manifold the target circuit does not have: the planner must choose one.
            for (const QString& sZone : std::as_const(slOhneVerteiler))
                log << LogZeitzeile(QStringLiteral("Verteiler fehlt: Raum ") + t.sRName +
                                    QStringLiteral(", ") + sZone + QStringLiteral(" ist im Heizkreis '") +
                                    t.sHKNameNeu +
                                    QStringLiteral("' nicht vorhanden. Bitte einen Verteiler wählen."));
            // The text is built from the transfer's own fields, while the single copy takes over
            // the text of the old node.
            const QString sText = RaumKnotenText(t.sGeschoss, t.sWNr, t.sRNr, t.sRName);
            QTreeWidgetItem* ziel = KreisKnoten(t.sHKIDNeu);
            if (!bKopie) {
                bVerschoben = true;
                // The old node has to go before the new one is inserted: a moved room keeps its
                // ID, and a search by ID would otherwise meet two nodes. The level check makes
                // sure that only a room node is deleted.
                QTreeWidgetItem* alt = r.FindeBaumKnoten(t.sRaumID);
                if (alt && platform::Tree::level(alt) == 2) {
                    baum->deleteNode(alt);
                    log << LogZeitzeile(QStringLiteral("Im Baum löschen: ") + sText);
                }
            }
            if (ziel) {
                r.FuegeBaumKnotenEin(ziel, bKopie ? t.sRaumIDNeu : t.sRaumID, QString(), sText);
                log << LogZeitzeile(QStringLiteral("Im Baum hinzufügen: ") + sText);
                // Only the target's rooms changed their order.
                baum->sortChildren(ziel);
                ziel->setExpanded(true);
            }
            // The icons are refreshed after every room, as IstFBHKreis reads them again for the
            // next one.
            r.SetzeKnotenBilder();
            // The tree is seen growing; the user's input waits until the run is written.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
        try {
            // Until this succeeds nothing of the run is final, although the tree already shows the
            // rooms in their new places. That is why a failure has to be answered with a full
            // reload.
            lauf->commit();
        } catch (const platform::db::DbError& e) {
            bGespeichert = false;
            sEngine = e.message();
        }
    }
    if (!bGespeichert) {
        // Rolled back whole: the tree shows again what the tables hold.
        log << LogZeitzeile(QStringLiteral("Fehler beim Kopieren/Verschieben."));
        platform::showDbError(fehler.routine, sEngine);
        r.TreeLaden();
        // The ID may no longer be found after the reload; the click handler runs either way, so
        // the pages follow whatever is selected now.
        if (QTreeWidgetItem* k = baum->findNode(sGewaehlt))
            baum->selectNode(k);
        r.Tree1Click(nullptr);
        return;
    }
    // A moved room that was selected lies under another node now: select it there and load it,
    // so that the record and the pages name its new circuit.
    if (bVerschoben && !sGewaehlt.isEmpty()) {
        if (QTreeWidgetItem* k = baum->findNode(sGewaehlt)) {
            baum->selectNode(k);
            r.Tree1Click(nullptr);
        }
    }
}
