/*
 * Draws prepared reports page by page onto a paged device and takes them to a PDF file or a
 * printer. Both ways meet in paintReport: exportPdf gets there through writePdf, printReport
 * through the sink that currentSink picks. One sink pointer, shared by the whole process, can
 * redirect printing; PrinterHook sets it and later restores it. Failures travel back as false,
 * with a German cause if the caller passed a string for it.
 */
#include "platform/report/ReportOutput.h"

#include "platform/report/PreparedReport.h"
#include "platform/sys/Files.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

namespace platform::report {

namespace {

// No margins here: the layout has already put the page's margins into the item positions.
QPageLayout paperOf(const PreparedPage& page) {
    return QPageLayout(QPageSize(QPageSize::A4), page.orientation, QMarginsF(0, 0, 0, 0));
}

bool fail(QString* cause, const QString& text) {
    if (cause)
        *cause = text;
    return false;
}

// The system's default printer, without a dialog.
class DefaultPrinter : public PrinterSink {
public:
    bool print(const PreparedReport& report, QString* cause) override {
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (info.isNull())
            return fail(cause, QStringLiteral("Es ist kein Standarddrucker eingerichtet."));
        QPrinter printer(info, QPrinter::HighResolution);
        // Moves the origin from the printable area to the paper's corner, where the page
        // coordinates start.
        printer.setFullPage(true);
        printer.setDocName(report.title);
        if (!paintReport(report, printer))
            return fail(cause, QStringLiteral("Der Drucker \"%1\" hat den Druckauftrag nicht angenommen.")
                                   .arg(info.printerName()));
        return true;
    }
};

// Returns the pointer by reference so that PrinterHook can assign to it; null means no sink is
// installed.
PrinterSink*& installedSink() {
    static PrinterSink* sink = nullptr;
    return sink;
}

PrinterSink& currentSink() {
    if (installedSink())
        return *installedSink();
    // A whole program (CI, walks under a virtual display) prints into a folder.
    static const QString folder = qEnvironmentVariable("VELQOR_PRINT_FOLDER");
    // An installed sink wins over the folder, the folder over the printer. The variable is read
    // once, so later changes to it have no effect.
    if (!folder.isEmpty()) {
        static PdfPrinterSink toFolder(folder);
        return toFolder;
    }
    static DefaultPrinter printer;
    return printer;
}

} // namespace

bool paintReport(const PreparedReport& report, QPagedPaintDevice& device) {
    if (report.pages.empty())
        return false;
    device.setPageLayout(paperOf(report.pages.front()));
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const qreal dpi = device.logicalDpiX();
    for (int i = 0; i < report.pageCount(); ++i) {
        if (i > 0) {
            // A new layout applies from the next page on, so it must be set before newPage().
            device.setPageLayout(paperOf(report.pages[size_t(i)]));
            if (!device.newPage())
                return false;
        }
        report.paintPage(i, painter, dpi);
    }
    return painter.end();
}

bool writePdf(const PreparedReport& report, QIODevice& out) {
    QPdfWriter writer(&out);
    // Dots per inch, which paintReport reads back as dpi: A4, 210 mm wide, gets about 4960 dots.
    writer.setResolution(600);
    writer.setTitle(report.title);
    writer.setCreator(QStringLiteral("Velqor"));
    return paintReport(report, writer);
}

bool exportPdf(const PreparedReport& report, const QString& path, QString* cause) {
    if (path.isEmpty())
        return fail(cause, QStringLiteral("Es ist kein Dateiname angegeben."));
    const QFileInfo target(path);
    if (!target.absoluteDir().exists())
        return fail(cause, QStringLiteral("Das Verzeichnis existiert nicht."));
    if (target.isDir())
        return fail(cause, QStringLiteral("Am Ziel steht ein Verzeichnis dieses Namens."));
    if (!isWritableFolder(target.absolutePath(), {target.absoluteFilePath()}))
        return fail(cause, QStringLiteral("Keine Schreibberechtigung (Verzeichnis oder Datei schreibgeschützt)."));
    // The PDF writer writes in many small pieces: it goes to memory first and onto the disk in one.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    if (!writePdf(report, pdf))
        return fail(cause, QStringLiteral("Der Bericht konnte nicht als PDF gezeichnet werden."));
    return writeFileReplacing(
        target.absoluteFilePath(),
        [&pdf](QIODevice& out) { return out.write(pdf.data()) == pdf.data().size(); }, cause);
}

PrinterSink::~PrinterSink() = default;

bool printReport(const PreparedReport& report, QString* cause) {
    if (report.pages.empty())
        return fail(cause, QStringLiteral("Der Bericht hat keine Seiten."));
    return currentSink().print(report, cause);
}

PdfPrinterSink::PdfPrinterSink(const QString& folder) : m_folder(folder) {}

bool PdfPrinterSink::print(const PreparedReport& report, QString* cause) {
    // The result can be ignored: exportPdf reports a missing folder.
    QDir().mkpath(m_folder);
    // Numbered by the jobs that succeeded: after none comes 001, after twelve 013. A failed print
    // leaves its number to the next.
    const QString file =
        QDir(m_folder).filePath(QStringLiteral("Druck-%1.pdf").arg(m_jobs.size() + 1, 3, 10, QLatin1Char('0')));
    if (!exportPdf(report, file, cause))
        return false;
    m_jobs.append({report.title, file, report.pageCount()});
    return true;
}

// Remembers the earlier sink before replacing it. Nested hooks must end in reverse order, or a
// destroyed one is installed again.
PrinterHook::PrinterHook(const QString& folder) : PdfPrinterSink(folder), m_previous(installedSink()) {
    installedSink() = this;
}

PrinterHook::~PrinterHook() {
    installedSink() = m_previous;
}

} // namespace platform::report
