/*
 * Lists the components the project already uses and copies the double-clicked one into the
 * editor's current row. UebergabeSetzen has to come before BauteileLaden, which reads the project
 * with the stored alias, fills m_liste and mirrors it in the grid; GrdBTDblClick then finds its
 * entry in m_liste through the grid row. The event handlers keep the window in the background: it
 * hands an activation caused by showing it back to the editor, remembers its place and is hidden,
 * not closed, by Enter or Esc.
 */
#include "editor/envelope/TFrmBTV.h"

#include "editor/envelope/Huellflaechentabelle.h"
#include "editor/envelope/TFrmMain.h"

#include "platform/db/Database.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Widgets.h"

#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

#include <array>

namespace {

struct TBTVSpalte {
    const char* sTitel;
    int iBreiteIst; // width with the actual state
    int iBreiteSan; // width with the renovation
};

// All columns exist in both states and only their widths differ, so a column index means the same
// in each. The order has to match the texts in BauteileLaden, and index 1 is the check box there.
// The last two columns have no width and just carry the component code and sKWert.
constexpr std::array<TBTVSpalte, 11> kSpalten{{
    {"Bezeichnung", 180, 180},
    {" man.\n U-Wert", 45, 45},
    {"U-Wert", 45, 45},
    {" WD\n Ist\n cm", 30, 0},
    {" WD Ist    WLS      W/(mK)", 45, 0},
    {" % ", 30, 0},
    {" WD\n San\n cm", 0, 30},
    {" WD San    WLS      W/(mK)", 0, 45},
    {"U-Wert\n San", 0, 45},
    {"", 0, 0},
    {"", 0, 0},
}};

// Key_Return is the main key, Key_Enter the one on the number pad.
bool IstEnterOderEsc(const QKeyEvent* e) {
    return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Escape;
}

} // namespace

TFrmBTV::TFrmBTV(TFrmMain* pOwner, bool bIstzustand_)
    : QDialog(pOwner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      pEditor(pOwner), bIstzustand(bIstzustand_) {
    setObjectName(QStringLiteral("FrmBTV"));
    setWindowTitle(QStringLiteral("Bauteile des aktuellen Projekts erneut verwenden..."));
    // The planner goes on typing and pressing F7/F8 in the editor's grid while the list follows.
    setAttribute(Qt::WA_ShowWithoutActivating);
    platform::setColor(this, Qt::white);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(8, 8, 8, 0);
    v->setSpacing(4);
    GrdBT = platform::Element<platform::Grid>(this, "GrdBT");
    GrdBT->setDefaultRowHeight(19);
    // Lower on a small screen, where it stands over the editor's grid (Platzieren).
    GrdBT->setMinimumSize(425, 80);
    v->addWidget(GrdBT, 1);
    PnlStatus = platform::Element<QLabel>(
        this, "PnlStatus", QStringLiteral("-> Zur Auswahl eines Bauteils bitte  <Doppel-Klick> auf die entsprechende Zeile"));
    PnlStatus->setFrameShape(QFrame::StyledPanel);
    v->addWidget(PnlStatus);
    connect(GrdBT, &platform::Grid::cellDoubleClicked, this, &TFrmBTV::GrdBTDblClick);
    // The window sees Enter and Esc before the list does.
    GrdBT->installEventFilter(this);
    // The 16 are the left and right margins of 8 each: a status text 500 wide gives 516 x 301, a
    // short one stays at 441 x 301.
    m_groesse = QSize(441, 301).expandedTo(QSize(PnlStatus->sizeHint().width() + 16, 301));
    resize(m_groesse);
    // sAlias is still empty here, so this sets up the columns and the caption row without reading
    // a database.
    BauteileLaden(QString());
}

// Does not refresh the list; that takes a call of BauteileLaden afterwards.
void TFrmBTV::UebergabeSetzen(const QString& sProjektID_, const QString& sAlias_, TBib* pBib_) {
    ++iAufrufe;
    sProjektID = sProjektID_;
    sAlias = sAlias_;
    pBib = pBib_;
}

// LageDesNachbarn works with the outer rectangle including the frame, and so does move(), while
// resize() wants the inner size; hence the frame is added first and taken off again. m_groesse
// itself stays unchanged, so a window made lower once gets its full height back when there is
// room.
void TFrmBTV::Platzieren(const TNachbarLage& lage) {
    const QMargins rahmen = platform::windowFrameMargins(*this);
    const QRect r = LageDesNachbarn(lage, m_groesse.grownBy(rahmen), platform::rememberedWindowPlace(objectName()));
    const QSize innen = r.size().shrunkBy(rahmen).expandedTo(minimumSizeHint());
    if (innen != size())
        resize(innen);
    if (r.topLeft() != pos())
        move(r.topLeft());
}

void TFrmBTV::BauteileLaden(const QString& sKZ) {
    std::vector<platform::GridColumn> spalten;
    for (size_t c = 0; c < kSpalten.size(); ++c) {
        platform::GridColumn s;
        s.caption = QString::fromUtf8(kSpalten.at(c).sTitel);
        s.width = bIstzustand ? kSpalten.at(c).iBreiteIst : kSpalten.at(c).iBreiteSan;
        s.readOnly = true;
        if (c == 1)
            s.kind = platform::ColumnKind::CheckBox;
        spalten.push_back(s);
    }
    GrdBT->setColumns(spalten);
    // Grid and m_liste are emptied together before the early return, so no row of an earlier
    // project or code stays selectable.
    GrdBT->setRows(1);
    m_liste.clear();
    if (sAlias.isEmpty())
        return;
    QList<TQOR_Kor_MastdatZeile> zeilen;
    // If the read throws, the assignment is not reached and zeilen stays empty.
    platform::db::runShowingErrors({QStringLiteral("Fehler beim Lesen der Bauteile !"), QStringLiteral("DB-Fehler"),
                                    QStringLiteral("SQL Error")},
                                   [&] { zeilen = LeseProjektBauteile(sAlias, sProjektID, sKZ); });
    m_liste = ProjektBauteileListe(zeilen);
    platform::GridModel& g = GrdBT->cells();
    {
        platform::GridModel::Batch batch(g);
        g.setRows(int(m_liste.size()) + 1);
        for (int i = 0; i < m_liste.size(); ++i) {
            const TProjektBauteil& b = m_liste.at(i);
            // Row 0 holds the captions: three entries need four grid rows, and entry 0 stands in
            // row 1.
            const int r = i + 1;
            const std::array<QString, 11> texte{b.sBezeichnung, QString(), b.sUWert,  b.sWDIst, b.sWLSIst, b.sProzent,
                                                b.sWDSan,       b.sWLSSan, b.sUSan,   b.sBauteilcode, b.sKWert};
            for (int c = 0; c < int(texte.size()); ++c)
                g.setCell(c, r, texte.at(size_t(c)));
            g.setChecked(1, r, b.bManUWert);
        }
    }
    // The last row appended is the current one.
    if (!m_liste.isEmpty())
        GrdBT->selectCell(0, int(m_liste.size()));
}

// Valid list rows run from 1 to the size of m_liste, so the caption row and an empty list end
// here. The target row is checked as well, since the editor may have no current row. The window
// stays open for further copies.
void TFrmBTV::GrdBTDblClick() {
    const int r = GrdBT->currentGridRow();
    if (!pEditor || r < 1 || r > m_liste.size())
        return;
    const int iZiel = pEditor->AktuelleZeile();
    if (iZiel < 0 || iZiel >= pEditor->Zeilen().size())
        return;
    TZellAenderungen aend;
    // Changes the editor's rows directly and notes the changed cells in aend, from which the
    // editor then updates its display.
    ProjektBauteilUebernehmen(pEditor->Zeilen(), iZiel, m_liste.at(r - 1), &aend);
    pEditor->ZeigeAenderungen(aend);
}

bool TFrmBTV::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::Enter:
        // The planner's mouse is here, so an activation from now on is intended and must stay.
        m_bNurGezeigt = false;
        break;
    case QEvent::WindowActivate:
        // A window system that activates every window it shows (X11 honours the attribute) hands
        // the keyboard back to the editor, unless the planner came over with the mouse.
        if (m_bNurGezeigt && parentWidget()) {
            // Cleared first, so only one activation per showing is handed back; a later one keeps
            // the keyboard here.
            m_bNurGezeigt = false;
            parentWidget()->activateWindow();
        }
        break;
    default:
        break;
    }
    return QDialog::event(event);
}

void TFrmBTV::showEvent(QShowEvent* event) {
    // Set before the window can be activated, so that event() recognises the activation that
    // follows the showing.
    m_bNurGezeigt = true;
    QDialog::showEvent(event);
}

void TFrmBTV::moveEvent(QMoveEvent* event) {
    QDialog::moveEvent(event);
    // Moves made while the window is still hidden are not the planner's choice of place and are
    // not remembered.
    if (isVisible())
        platform::rememberWindowPlace(objectName(), pos());
}

void TFrmBTV::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    // Also records the place of a window that was shown but not moved while visible.
    platform::rememberWindowPlace(objectName(), pos());
}

void TFrmBTV::keyPressEvent(QKeyEvent* event) {
    // Enter and Esc hide the window when released.
    if (IstEnterOderEsc(event)) {
        // Passed on, Esc would make QDialog close the window on the press already.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TFrmBTV::keyReleaseEvent(QKeyEvent* event) {
    if (IstEnterOderEsc(event)) {
        hide();
        return;
    }
    QDialog::keyReleaseEvent(event);
}

// Handles the same keys while the list has the focus. Press and release are both swallowed, so the
// grid does not act on them; the key handlers above serve the rest of the window.
bool TFrmBTV::eventFilter(QObject* watched, QEvent* event) {
    if (watched == GrdBT && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
        auto* e = static_cast<QKeyEvent*>(event);
        if (IstEnterOderEsc(e)) {
            if (event->type() == QEvent::KeyRelease)
                hide();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
