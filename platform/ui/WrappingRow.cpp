/*
 * Lays its parts out in a box layout that it drives itself, switching that layout between a row
 * and a column. One threshold, the width the shown parts need side by side, decides both the
 * height reported to the parent and the direction applied, so the two agree. Resizes, layout
 * requests and parts being shown or hidden all lead to the same rearranging step. Parts hidden on
 * purpose count nowhere.
 */
#include "platform/ui/WrappingRow.h"

#include <QBoxLayout>
#include <QEvent>

#include <algorithm>

namespace platform {

namespace {

// The size hint ignores an explicitly set minimum, so the larger counts: a hint of 40 with a
// minimum of 120 gives 120.
int partWidth(const QWidget* w) {
    return std::max(w->minimumSizeHint().width(), w->minimumWidth());
}

int heightAt(const QWidget* w, int width) {
    const int h = w->hasHeightForWidth() ? w->heightForWidth(width) : w->sizeHint().height();
    return std::max({h, w->minimumSizeHint().height(), w->minimumHeight()});
}

} // namespace

WrappingRow::WrappingRow(QWidget* parent)
    : QWidget(parent), m_layout(std::make_unique<QBoxLayout>(QBoxLayout::LeftToRight)) {
    m_layout->setContentsMargins(0, 0, 0, 0);
    QSizePolicy p(QSizePolicy::Preferred, QSizePolicy::Preferred);
    p.setHeightForWidth(true);
    setSizePolicy(p);
}

WrappingRow::~WrappingRow() = default;

void WrappingRow::addWidget(QWidget* part, int stretch, Qt::Alignment alignment) {
    // Taken as a child it keeps whether it was hidden on purpose.
    const bool hiddenOnPurpose = part->isHidden() && part->testAttribute(Qt::WA_WState_ExplicitShowHide);
    part->setParent(this);
    // Changing the parent hides a widget, so it must be shown again here or it would be left out
    // of the measuring.
    if (!hiddenOnPurpose)
        part->setVisible(true);
    m_layout->addWidget(part, stretch, alignment);
    m_parts << part;
    // A part shown or hidden later changes what fits.
    part->installEventFilter(this);
    updateGeometry();
}

QWidget* WrappingRow::addLayout(QLayout* layout, int stretch) {
    auto* holder = new QWidget(this);
    layout->setContentsMargins(0, 0, 0, 0);
    holder->setLayout(layout);
    addWidget(holder, stretch);
    return holder;
}

bool WrappingRow::isWrapped() const {
    return m_layout->direction() == QBoxLayout::TopToBottom;
}

void WrappingRow::setSpacing(int spacing) {
    m_layout->setSpacing(spacing);
    updateGeometry();
}

QList<QWidget*> WrappingRow::shownParts() const {
    QList<QWidget*> l;
    // Asks isHidden, not isVisible, so that parts count even before the window is shown.
    for (QWidget* w : m_parts)
        if (!w->isHidden())
            l << w;
    return l;
}

int WrappingRow::sideBySideWidth() const {
    const QList<QWidget*> parts = shownParts();
    int w = 0;
    for (const QWidget* p : parts)
        w += partWidth(p);
    // Widths 100, 80 and 60 with a gap of 6 give 240 + 12 = 252; without parts the gap count stays
    // 0 instead of -1.
    return w + std::max<int>(0, int(parts.size()) - 1) * m_layout->spacing();
}

QSize WrappingRow::minimumSizeHint() const {
    int w = 0;
    for (const QWidget* p : shownParts())
        w = std::max(w, partWidth(p));
    return {w, heightForWidth(w)};
}

QSize WrappingRow::sizeHint() const {
    int w = 0;
    int h = 0;
    const QList<QWidget*> parts = shownParts();
    for (const QWidget* p : parts) {
        w += std::max(p->sizeHint().width(), partWidth(p));
        h = std::max(h, p->sizeHint().height());
    }
    w += std::max<int>(0, int(parts.size()) - 1) * m_layout->spacing();
    return {w, h};
}

int WrappingRow::heightForWidth(int width) const {
    const QList<QWidget*> parts = shownParts();
    int h = 0;
    if (width >= sideBySideWidth()) {
        // Each part is measured at its narrowest, whatever extra width the stretch may give it.
        for (const QWidget* p : parts)
            h = std::max(h, heightAt(p, partWidth(p)));
        return h;
    }
    for (const QWidget* p : parts)
        h += heightAt(p, width);
    return h + std::max<int>(0, int(parts.size()) - 1) * m_layout->spacing();
}

void WrappingRow::arrange(int width) {
    const auto direction = width >= sideBySideWidth() ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    if (m_layout->direction() != direction) {
        m_layout->setDirection(direction);
        updateGeometry();
    }
    // No widget owns this layout, so its cached sizes are dropped by hand; otherwise an unchanged
    // rectangle could leave the parts where they were.
    m_layout->invalidate();
    m_layout->setGeometry(rect());
}

void WrappingRow::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    arrange(width());
}

// A part that changed its size or was shown or hidden changes what fits.
bool WrappingRow::event(QEvent* e) {
    // Arrives when a part's size hint changes, as the row has no installed layout to handle it.
    if (e->type() == QEvent::LayoutRequest) {
        updateGeometry();
        arrange(width());
    }
    return QWidget::event(e);
}

bool WrappingRow::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::ShowToParent || e->type() == QEvent::HideToParent) {
        updateGeometry();
        arrange(width());
    }
    return QWidget::eventFilter(watched, e);
}

} // namespace platform
