/*
 * Lays a stack of picture labels over a placeholder widget and keeps it there. The stack is a
 * sibling of that place, not its child, so an event filter on the place calls Folge after each
 * move, resize, show or hide. Layers have to be added with NeueEbene before LadeBilder runs, since
 * it fills only the labels already known.
 */
#include "editor/rooms/TPlanBild.h"

#include "editor/frame/Bilder.h"

#include <QEvent>

TPlanBild::TPlanBild(QWidget* pPlatz, const QSize& groesse)
    : QWidget(pPlatz->parentWidget()), m_platz(pPlatz), m_groesse(groesse) {
    setObjectName(QStringLiteral("Ebenen") + pPlatz->objectName());
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(groesse);
    pPlatz->installEventFilter(this);
    Folge();
}

void TPlanBild::NeueEbene(const char* sName, const QString& sBild) {
    auto* l = new QLabel(this);
    l->setObjectName(QLatin1String(sName));
    l->setGeometry(0, 0, m_groesse.width(), m_groesse.height());
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    l->hide();
    m_ebenen.append(l);
    m_bilder.insert(l, sBild);
}

void TPlanBild::ZeigeEbene(const QString& sName, bool bSichtbar) {
    if (QLabel* l = Ebene(sName))
        l->setVisible(bSichtbar);
}

QLabel* TPlanBild::Ebene(const QString& sName) const {
    for (QLabel* l : m_ebenen)
        if (l->objectName() == sName)
            return l;
    return nullptr;
}

void TPlanBild::LadeBilder(const QString& sAlias) {
    for (auto it = m_bilder.cbegin(); it != m_bilder.cend(); ++it) {
        const QPixmap p = LadeBildNachName(sAlias, it.value());
        // A picture that cannot be loaded leaves the label with the pixmap it had.
        if (!p.isNull())
            it.key()->setPixmap(p);
    }
}

void TPlanBild::Unter(QWidget* pDeckel) {
    m_deckel = pDeckel;
    Folge();
}

bool TPlanBild::eventFilter(QObject* watched, QEvent* e) {
    if (watched == m_platz && (e->type() == QEvent::Move || e->type() == QEvent::Resize ||
                               e->type() == QEvent::Show || e->type() == QEvent::Hide))
        Folge();
    return QWidget::eventFilter(watched, e);
}

// Over the place and the window's pictures laid on it, under the covering panel.
void TPlanBild::Folge() {
    if (!m_platz)
        return;
    move(m_platz->pos());
    // isVisibleTo ignores whether the parent itself is shown, so the state is right even while the
    // page is hidden.
    setVisible(m_platz->isVisibleTo(parentWidget()));
    raise();
    // stackUnder works only between siblings. It has to follow raise, which would otherwise lift
    // the layers above the cover again.
    if (m_deckel && m_deckel->parentWidget() == parentWidget())
        stackUnder(m_deckel);
}
