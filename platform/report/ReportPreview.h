#pragma once

#include "platform/PlatformExport.h"
#include "platform/report/PreparedReport.h"

#include <QDialog>
#include <QImage>

class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;

namespace platform::report {

// The preview window of a prepared report: one page at a time with paging and zoom, and the
// buttons "Drucken" (through the printer sink) and "Exportieren" (a PDF file the user chooses).
// Failures are told in a box captioned "Fehler"; the report stays on screen.
class PLATFORM_EXPORT ReportPreview : public QDialog {
public:
    explicit ReportPreview(const PreparedReport& report, QWidget* parent = nullptr);
    ~ReportPreview() override;

    // The file the export offers first (folder and name).
    void setExportPath(const QString& path);
    QString exportPath() const { return m_exportPath; }

    const PreparedReport& report() const { return m_report; }
    int currentPage() const { return m_page; } // 0, 1, ...
    void showPage(int page);
    // Zoom choices in the order of the list: "Seitenbreite", "Ganze Seite", "50 %" ... "200 %".
    void setZoomChoice(int index);

    // What the buttons do; true when the report was printed or written.
    bool printReport();
    bool exportReport();            // asks for the file, then exportTo
    bool exportTo(const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void render();
    qreal zoomDpi() const;

    PreparedReport m_report;
    QString m_exportPath;
    int m_page = 0;
    qreal m_renderedDpi = 0;
    int m_renderedPage = -1;

    QPushButton* m_print = nullptr;
    QPushButton* m_export = nullptr;
    QPushButton* m_first = nullptr;
    QPushButton* m_previous = nullptr;
    QPushButton* m_next = nullptr;
    QPushButton* m_last = nullptr;
    QLabel* m_pageLabel = nullptr;
    QComboBox* m_zoom = nullptr;
    QPushButton* m_close = nullptr;
    QScrollArea* m_scroll = nullptr;
    QLabel* m_view = nullptr;
};

// Shows the report in the preview, modally (through platform::execModal, so tests can close it).
PLATFORM_EXPORT int showPreview(const PreparedReport& report, const QString& exportPath = {},
                                QWidget* parent = nullptr);

} // namespace platform::report
