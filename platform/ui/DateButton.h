#pragma once

#include "platform/PlatformExport.h"

#include <QDate>
#include <QToolButton>

#include <functional>

class QCalendarWidget;
class QFrame;

namespace platform {

// A drop-down calendar button that stands beside a label showing the date: it shows no date
// of its own. A click opens the calendar under the button at date(); choosing a day (click,
// Enter or double click) closes it, sets date() and runs the handler given to onDateChosen. Esc
// or a click outside closes it without a choice. A callback rather than a signal: the class needs
// no meta-object code.
class PLATFORM_EXPORT DateButton : public QToolButton {
public:
    explicit DateButton(QWidget* parent = nullptr);
    ~DateButton() override;

    QDate date() const { return m_date; }
    // Sets the date the calendar opens at; raises nothing.
    void setDate(const QDate& date);
    QCalendarWidget* calendarWidget() const { return m_calendar; }
    void showCalendar();

    void onDateChosen(std::function<void(const QDate&)> handler) { m_onChosen = std::move(handler); }

private:
    void choose(const QDate& date);

    QDate m_date;
    QFrame* m_popup = nullptr;
    QCalendarWidget* m_calendar = nullptr;
    std::function<void(const QDate&)> m_onChosen;
};

} // namespace platform
