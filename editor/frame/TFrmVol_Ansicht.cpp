// Window caption and the view of the project tree.
#include "editor/frame/TFrmVol.h"

#include "common/TBib.h"

#include "platform/ui/Screen.h"

#include <QTabWidget>

namespace {
// Builds the window caption from the model and hides, shows or widens the project tree. Both tree
// handlers change the window's width by as much as the tree's, so that the pages need not give up
// room, then let a narrow screen override that width and finish with AnordneFensterteile. Without
// a placed tree they do nothing.
constexpr int iSchmaleBildschirme = 1280; // narrower screens get the window over their whole width
}

void TFrmVol::SetzeFensterTitel() {
    // The editor's own version, built in: the program folder need not hold the library file
    // (VELQOR_HOME apart from the installation).
    sVersion = QStringLiteral(QOR_FILE_VERSION);
    QString s = QStringLiteral("Velqor - Version ") + sVersion + QStringLiteral(" - Projekt: ") +
                Modell().ProjektName();
    if (!Modell().HKName().isEmpty())
        s += QStringLiteral(" - ") + Modell().HKName();
    if (!Modell().RaumName().isEmpty())
        s += QStringLiteral("  ") + Modell().RaumName();
    s += QStringLiteral(" - ");
    s += Modell().Istzustand() ? QStringLiteral("Variante: Ist-Zustand") : QStringLiteral("Variante: Sanierung");
    setWindowTitle(s);
}

void TFrmVol::Projektbaumeinausblenden1Click() {
    if (!m_pBaum)
        return;
    const int iBaum = m_pBaum->width();
    // isHidden asks for the tree's own state, so the toggle does not depend on the window being on
    // screen.
    if (!m_pBaum->isHidden()) {
        PageControl1->move(0, PageControl1->y());
        resize(width() - iBaum, height());
        m_pBaum->hide();
        m_pBaumKnoepfe->hide();
    } else {
        PageControl1->move(iBaum, PageControl1->y());
        resize(width() + iBaum, height());
        m_pBaum->show();
        m_pBaumKnoepfe->show();
    }
    const QSize bildschirm = platform::screenSize(this);
    // Must follow the resize above, whose width it replaces: on a 1024 wide screen the window
    // becomes 1024 wide either way.
    if (bildschirm.width() < iSchmaleBildschirme) {
        move(0, y());
        resize(bildschirm.width(), height());
    }
    AnordneFensterteile();
}

void TFrmVol::Projektbaumbreiterschmaler1Click() {
    if (!m_pBaum || m_pBaum->isHidden())
        return;
    const int iBaum = m_pBaum->width();
    // The widths run 206, 306, 406 and back to 206; the window's +100, +100 and -200 cancel out
    // over a round. With another width iNeu stays equal to iBaum and the tree is not resized here.
    int iNeu = iBaum;
    if (iBaum == 206) {
        iNeu = 306;
        resize(width() + 100, height());
    } else if (iBaum == 306) {
        iNeu = 406;
        resize(width() + 100, height());
    } else if (iBaum == 406) {
        iNeu = 206;
        resize(width() - 200, height());
    }
    if (iNeu != iBaum) {
        m_pBaum->resize(iNeu, m_pBaum->height());
        PageControl1->move(iNeu, PageControl1->y());
    }
    const QSize bildschirm = platform::screenSize(this);
    if (bildschirm.width() < iSchmaleBildschirme) {
        move(0, y());
        resize(bildschirm.width(), height());
    }
    AnordneFensterteile();
}
