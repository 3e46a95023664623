#include "editor/rooms/TPlanBild.h"

#include "editor/frame/Bilder.h"

TPlanBild::TPlanBild(QWidget* parent, const char* sBasis, const QString& sBild, const QSize& groesse)
    : QWidget(parent), m_groesse(groesse) {
    setObjectName(QLatin1String("Plan") + QLatin1String(sBasis));
    setFixedSize(groesse);
    m_basis = new QLabel(this);
    m_basis->setObjectName(QLatin1String(sBasis));
    m_basis->setGeometry(0, 0, groesse.width(), groesse.height());
    m_basis->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_bilder.insert(m_basis, sBild);
}

QLabel* TPlanBild::NeueEbene(const char* sName, const QString& sBild) {
    auto* l = new QLabel(this);
    l->setObjectName(QLatin1String(sName));
    l->setGeometry(0, 0, m_groesse.width(), m_groesse.height());
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    l->hide();
    m_ebenen.append(l);
    m_bilder.insert(l, sBild);
    return l;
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
        if (!p.isNull())
            it.key()->setPixmap(p.scaled(m_groesse, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
}
