/*
 * Shows a prepared report page by page in a dialog and hands it to the printer or the PDF writer.
 * Buttons, shortcuts and the constructor go through showPage, which fixes the page number and the
 * button states and then calls render; a new zoom choice or a resized view calls render directly.
 * render asks zoomDpi for the resolution and draws only when page or resolution differ from what
 * it drew last. buildControls has to run before all of these, since they use the widgets it
 * creates.
 */
#include "platform/report/ReportPreview.h"

#include "platform/report/ReportOutput.h"
#include "platform/sys/Messages.h"
#include "platform/ui/Dialogs.h"

#include <QComboBox>
#include <QEvent>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>

namespace platform::report {

namespace {

// Positions of the two fitting choices in the zoom box; buildControls has to add their texts first
// and in this order.
enum Zoom { PageWidth, WholePage };
// Percentages listed after the two fitting choices, so entry i sits at box index i + 2. A further
// value also needs the upper bound 4 in zoomDpi raised.
const int kPercent[] = {50, 75, 100, 150, 200};

} // namespace

ReportPreview::ReportPreview(const PreparedReport& report, QWidget* parent) : QDialog(parent), m_report(report) {
    setObjectName(QStringLiteral("ReportPreview"));
    setWindowTitle(report.title.isEmpty() ? QStringLiteral("Vorschau") : QStringLiteral("Vorschau - ") + report.title);
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint);
    buildControls();
    // A good part of the screen, never more than it.
    QSize size(1100, 850);
    // On a screen with 1024 x 768 available the limit is 984 x 708 and the window takes that; with
    // 1920 x 1040 the limit is larger than 1100 x 850, which then stays.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size() - QSize(40, 60));
    resize(size);
    // Comes after resize so that the first picture is fitted to the planned window. When the
    // layout later gives the viewport its real size, eventFilter fits the page again.
    showPage(0);
}

ReportPreview::~ReportPreview() = default;

// Creates the widgets, lays them out and connects them last, so that no signal reaches render or
// showPage while a widget they use is still null.
void ReportPreview::buildControls() {
    const auto button = [this](const QString& name, const QString& caption, const QString& hint) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setToolTip(hint);
        // Push buttons in a QDialog are auto-default otherwise, and Enter would then press one of
        // them.
        b->setAutoDefault(false);
        return b;
    };
    m_print = button(QStringLiteral("BtnDrucken"), QStringLiteral("Drucken"),
                     QStringLiteral("Auf dem Standarddrucker drucken (Strg+P)"));
    m_export = button(QStringLiteral("BtnExport"), QStringLiteral("Exportieren…"),
                      QStringLiteral("Als PDF-Datei speichern"));
    m_first = button(QStringLiteral("BtnErsteSeite"), QStringLiteral("|<"), QStringLiteral("Erste Seite (Pos1)"));
    m_previous = button(QStringLiteral("BtnVorigeSeite"), QStringLiteral("<"), QStringLiteral("Vorige Seite (Bild auf)"));
    m_next = button(QStringLiteral("BtnNaechsteSeite"), QStringLiteral(">"), QStringLiteral("Nächste Seite (Bild ab)"));
    m_last = button(QStringLiteral("BtnLetzteSeite"), QStringLiteral(">|"), QStringLiteral("Letzte Seite (Ende)"));
    // All four paging buttons get the same width, measured from a two-character caption.
    for (QPushButton* b : {m_first, m_previous, m_next, m_last})
        b->setFixedWidth(b->fontMetrics().horizontalAdvance(QStringLiteral(">|")) + 24);
    m_pageLabel = new QLabel(this);
    m_pageLabel->setObjectName(QStringLiteral("LabSeite"));
    // Reserves space for three-digit page numbers, so the paging buttons don't shift while the
    // user turns pages.
    m_pageLabel->setMinimumWidth(m_pageLabel->fontMetrics().horizontalAdvance(QStringLiteral("Seite 888 von 888")) + 8);
    m_pageLabel->setAlignment(Qt::AlignCenter);
    m_zoom = new QComboBox(this);
    m_zoom->setObjectName(QStringLiteral("CBZoom"));
    m_zoom->addItems({QStringLiteral("Seitenbreite"), QStringLiteral("Ganze Seite")});
    for (int p : kPercent)
        m_zoom->addItem(QStringLiteral("%1 %").arg(p));
    m_close = button(QStringLiteral("BtnSchliessen"), QStringLiteral("Schließen"), QStringLiteral("Vorschau schließen"));

    auto* bar = new QHBoxLayout;
    bar->addWidget(m_print);
    bar->addWidget(m_export);
    bar->addSpacing(16);
    bar->addWidget(m_first);
    bar->addWidget(m_previous);
    bar->addWidget(m_pageLabel);
    bar->addWidget(m_next);
    bar->addWidget(m_last);
    bar->addSpacing(16);
    bar->addWidget(new QLabel(QStringLiteral("Zoom:"), this));
    bar->addWidget(m_zoom);
    bar->addStretch(1);
    bar->addWidget(m_close);

    // Created without a parent because setWidget below hands the label over to the scroll area.
    m_view = new QLabel;
    m_view->setObjectName(QStringLiteral("ImSeite"));
    m_view->setAlignment(Qt::AlignCenter);
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("ScrollSeite"));
    m_scroll->setWidget(m_view);
    // The label grows with the viewport, which keeps a small page centred; a page larger than the
    // viewport still gets scroll bars.
    m_scroll->setWidgetResizable(true);
    m_scroll->setAlignment(Qt::AlignCenter);
    m_scroll->setBackgroundRole(QPalette::Dark);
    // The filter sits on the viewport and not on the dialog, because the viewport's size decides
    // the fit and also changes when a scroll bar comes or goes.
    m_scroll->viewport()->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(bar);
    layout->addWidget(m_scroll, 1);

    connect(m_print, &QPushButton::clicked, this, [this] { printReport(); });
    connect(m_export, &QPushButton::clicked, this, [this] { exportReport(); });
    connect(m_first, &QPushButton::clicked, this, [this] { showPage(0); });
    connect(m_previous, &QPushButton::clicked, this, [this] { showPage(m_page - 1); });
    connect(m_next, &QPushButton::clicked, this, [this] { showPage(m_page + 1); });
    connect(m_last, &QPushButton::clicked, this, [this] { showPage(m_report.pageCount() - 1); });
    // Connected after the entries are added: the first entry put into an empty box already changes
    // the current index, at a time when m_scroll doesn't exist yet.
    connect(m_zoom, &QComboBox::currentIndexChanged, this, [this] { render(); });
    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);
    // The shortcuts belong to the dialog and work wherever in its window the focus is. They don't
    // look at the button states; showPage limits the page number itself.
    const auto key = [this](const QKeySequence& k, auto f) {
        connect(new QShortcut(k, this), &QShortcut::activated, this, f);
    };
    key(QKeySequence(Qt::Key_PageDown), [this] { showPage(m_page + 1); });
    key(QKeySequence(Qt::Key_PageUp), [this] { showPage(m_page - 1); });
    key(QKeySequence(Qt::Key_Home), [this] { showPage(0); });
    key(QKeySequence(Qt::Key_End), [this] { showPage(m_report.pageCount() - 1); });
    key(QKeySequence::Print, [this] { printReport(); });
}

void ReportPreview::setExportPath(const QString& path) {
    m_exportPath = path;
}

// Accepts any number and limits it to the existing pages, so callers may pass m_page - 1 or m_page
// + 1 unchecked: with 5 pages, 5 becomes 4 and -1 becomes 0.
void ReportPreview::showPage(int page) {
    const int count = m_report.pageCount();
    // The inner max keeps the upper bound at 0 for a report without pages; std::clamp must not get
    // an upper bound below the lower one.
    m_page = std::clamp(page, 0, std::max(0, count - 1));
    // Pages count from 0 inside and from 1 on screen; an empty report reads "Seite 0 von 0".
    m_pageLabel->setText(QStringLiteral("Seite %1 von %2").arg(count ? m_page + 1 : 0).arg(count));
    m_first->setEnabled(m_page > 0);
    m_previous->setEnabled(m_page > 0);
    m_next->setEnabled(m_page + 1 < count);
    m_last->setEnabled(m_page + 1 < count);
    m_print->setEnabled(count > 0);
    m_export->setEnabled(count > 0);
    render();
    // A new page starts at its top, even if the previous one was scrolled down.
    m_scroll->verticalScrollBar()->setValue(0);
}

void ReportPreview::setZoomChoice(int index) {
    // A changed index emits the signal that buildControls connected to render; setting the current
    // index again draws nothing.
    m_zoom->setCurrentIndex(index);
}

// Resolution in dots per logical inch for the current zoom choice. Viewport pixels divided by
// paper units give pixels per unit, and kUnitsPerInch turns that into pixels per inch.
qreal ReportPreview::zoomDpi() const {
    // Has to come before the access to pages, where m_page is 0 even though no page exists.
    if (m_report.pages.empty())
        return kUnitsPerInch;
    const QSizeF paper = m_report.pages[size_t(m_page)].paper;
    // The margin of 24 pixels keeps a fitted page smaller than the viewport; the max(1, ...) below
    // keeps the scale positive when the viewport is smaller than the margin.
    const QSize room = m_scroll->viewport()->size() - QSize(24, 24);
    const qreal width = std::max(1, room.width()) / paper.width();
    switch (m_zoom->currentIndex()) {
    case PageWidth:
        return kUnitsPerInch * width;
    case WholePage:
        // The smaller of the two scales wins, so that neither side of the page runs out of view.
        return kUnitsPerInch * std::min(width, std::max(1, room.height()) / paper.height());
    default:
        // Index 5 gives kPercent[3] = 150 and so 1.5 times kUnitsPerInch. The clamp keeps the
        // access inside the table for any index.
        return kUnitsPerInch * kPercent[std::clamp(m_zoom->currentIndex() - 2, 0, 4)] / 100.0;
    }
}

void ReportPreview::render() {
    if (m_report.pages.empty()) {
        m_view->setPixmap({});
        return;
    }
    const qreal dpr = devicePixelRatioF();
    const qreal dpi = std::max<qreal>(10, zoomDpi());
    // Resizing sends many events; a change below half a dot per inch keeps the present picture
    // instead of drawing the page again.
    if (m_renderedPage == m_page && qAbs(m_renderedDpi - dpi) < 0.5)
        return;
    m_renderedPage = m_page;
    m_renderedDpi = dpi;
    // Drawn in device pixels and then marked with the ratio, so the page keeps its size but gains
    // detail: 96 dpi at ratio 2 is drawn with 192 dpi and shown as large as with 96.
    QImage image = m_report.pageImage(m_page, dpi * dpr);
    image.setDevicePixelRatio(dpr);
    m_view->setPixmap(QPixmap::fromImage(image));
}

bool ReportPreview::eventFilter(QObject* watched, QEvent* event) {
    // Only the two fitting choices, index 0 and 1, depend on the viewport; a percentage keeps its
    // picture. The event is passed on in either case, so the scroll area still handles it.
    if (watched == m_scroll->viewport() && event->type() == QEvent::Resize && m_zoom->currentIndex() <= WholePage)
        render();
    return QDialog::eventFilter(watched, event);
}

bool ReportPreview::printReport() {
    QString cause;
    // The full qualification is needed: inside the class, plain printReport names this method, not
    // the free function.
    if (platform::report::printReport(m_report, &cause))
        return true;
    showMessage(QStringLiteral("Der Bericht konnte nicht gedruckt werden.\n\n") + cause, QStringLiteral("Fehler"),
                Buttons::Ok, Icon::Error);
    return false;
}

bool ReportPreview::exportReport() {
    QFileDialog dialog(this, QStringLiteral("Bericht als PDF-Datei speichern"), m_exportPath,
                       QStringLiteral("PDF-Dateien (*.pdf)"));
    dialog.setObjectName(QStringLiteral("DlgExport"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    if (!m_exportPath.isEmpty())
        dialog.selectFile(m_exportPath);
    // Cancelling returns false without a message, unlike a failed export, which exportTo reports.
    if (execModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    return exportTo(dialog.selectedFiles().constFirst());
}

bool ReportPreview::exportTo(const QString& path) {
    QString cause;
    if (exportPdf(m_report, path, &cause)) {
        // Remembered only after success, so the next export offers this file; a failed attempt
        // leaves the earlier suggestion.
        m_exportPath = path;
        return true;
    }
    showMessage(QStringLiteral("Die PDF-Datei konnte nicht gespeichert werden:\n") + path + QStringLiteral("\n\n") + cause,
                QStringLiteral("Fehler"), Buttons::Ok, Icon::Error);
    return false;
}

// The dialog lives on the stack, so execModal must not return before it is closed; its result is
// passed on unchanged.
int showPreview(const PreparedReport& report, const QString& exportPath, QWidget* parent) {
    ReportPreview preview(report, parent);
    preview.setExportPath(exportPath);
    return execModal(preview);
}

} // namespace platform::report
