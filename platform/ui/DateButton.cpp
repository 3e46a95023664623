/*
 * A tool button that drops down a calendar and reports the picked date. A click on the button
 * opens the popup at the stored date; both calendar signals lead to one method that closes it,
 * stores the date and calls the handler. Setting the date from code does not call the handler.
 */
#include "platform/ui/DateButton.h"

#include <QCalendarWidget>
#include <QFrame>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace platform {

DateButton::DateButton(QWidget* parent) : QToolButton(parent) {
    setArrowType(Qt::DownArrow);
    setToolTip(QStringLiteral("Datum wählen"));
    m_popup = new QFrame(this, Qt::Popup);
    m_popup->setFrameShape(QFrame::StyledPanel);
    auto* l = new QVBoxLayout(m_popup);
    l->setContentsMargins(1, 1, 1, 1);
    m_calendar = new QCalendarWidget(m_popup);
    m_calendar->setGridVisible(true);
    l->addWidget(m_calendar);
    connect(m_calendar, &QCalendarWidget::clicked, this, [this](const QDate& d) { choose(d); });
    connect(m_calendar, &QCalendarWidget::activated, this, [this](const QDate& d) { choose(d); });
    connect(this, &QToolButton::clicked, this, [this] { showCalendar(); });
    setDate(QDate::currentDate());
}

DateButton::~DateButton() = default;

void DateButton::setDate(const QDate& date) {
    if (!date.isValid())
        return;
    m_date = date;
    m_calendar->setSelectedDate(date);
}

void DateButton::showCalendar() {
    // Selection and page are set again because the user may have paged or selected elsewhere
    // before closing the popup without a choice.
    m_calendar->setSelectedDate(m_date);
    m_calendar->setCurrentPage(m_date.year(), m_date.month());
    m_popup->adjustSize();
    // Under the button, its right edge at the button's, kept on the screen.
    QPoint p = mapToGlobal(QPoint(width() - m_popup->width(), height()));
    if (const QScreen* s = screen()) {
        const QRect r = s->availableGeometry();
        // The inner max keeps the upper bound from falling below the lower one, which std::clamp
        // requires, when the popup is wider than the screen.
        p.setX(std::clamp(p.x(), r.left(), std::max(r.left(), r.right() - m_popup->width())));
        // No room below: the popup's bottom edge goes to the button's top edge.
        if (p.y() + m_popup->height() > r.bottom())
            p.setY(mapToGlobal(QPoint(0, 0)).y() - m_popup->height());
    }
    m_popup->move(p);
    m_popup->show();
    m_calendar->setFocus(Qt::PopupFocusReason);
}

void DateButton::choose(const QDate& date) {
    // A double click raises both signals of the calendar: one choice.
    if (!m_popup->isVisible())
        return;
    // Hidden before the handler runs, so that a second signal finds the popup closed and returns.
    m_popup->hide();
    if (!date.isValid())
        return;
    m_date = date;
    if (m_onChosen)
        m_onChosen(date);
}

} // namespace platform
