#pragma once

#include "platform/PlatformExport.h"

#include <QList>
#include <QWidget>

#include <memory>

class QBoxLayout;
class QLayout;

namespace platform {

// A row of parts that stand side by side where the width allows and one under the other where it
// does not, so that a page on a small screen scrolls down rather than sideways. Its minimum width
// is that of its widest part (a fixed width counts); its height follows its width.
class PLATFORM_EXPORT WrappingRow : public QWidget {
public:
    explicit WrappingRow(QWidget* parent = nullptr);
    ~WrappingRow() override;
    // Adds a part; the stretch shares the width while the parts stand side by side.
    void addWidget(QWidget* part, int stretch = 0, Qt::Alignment alignment = {});
    // Adds a layout as a part (held by a plain widget, which is returned).
    QWidget* addLayout(QLayout* layout, int stretch = 0);
    // The parts stand one under the other.
    bool isWrapped() const;
    // The gap between the parts, across or down.
    void setSpacing(int spacing);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QList<QWidget*> shownParts() const;
    int sideBySideWidth() const;
    void arrange(int width);

    // Not the widget's own layout: a widget with a layout answers heightForWidth from it, and the
    // row answers for itself.
    std::unique_ptr<QBoxLayout> m_layout;
    QList<QWidget*> m_parts;
};

} // namespace platform
