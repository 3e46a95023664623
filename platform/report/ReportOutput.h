#pragma once

#include "platform/PlatformExport.h"

#include <QList>
#include <QString>

class QIODevice;
class QPagedPaintDevice;

// Where a prepared report goes: a PDF file, or paper through the one printer sink.
namespace platform::report {

class PreparedReport;

// Paints every page onto a paged device (PDF writer, printer), each on its own paper (A4,
// orientation of its page), from the paper's top left. False when the device refused.
PLATFORM_EXPORT bool paintReport(const PreparedReport& report, QPagedPaintDevice& device);

// The report as PDF into a device: DejaVu Sans embedded, text searchable.
PLATFORM_EXPORT bool writePdf(const PreparedReport& report, QIODevice& out);

// Exports the report as a PDF file. The file is written beside the target under a temporary name
// and takes its place only when it is complete, so an earlier file of that name stays whole when
// the export fails. False, with the cause in German, when the folder is missing or not writable,
// the target is write-protected, the disk is full or the rename failed.
PLATFORM_EXPORT bool exportPdf(const PreparedReport& report, const QString& path, QString* cause = nullptr);

// What printing goes through. The program prints on the system's default printer, without a
// dialog; tests and CI put a PDF-writing sink in its place (PrinterHook, or the environment
// variable VELQOR_PRINT_FOLDER naming a folder for the program as a whole).
class PLATFORM_EXPORT PrinterSink {
public:
    virtual ~PrinterSink();
    virtual bool print(const PreparedReport& report, QString* cause) = 0;
};

// Prints the report through the current sink. False, with the cause in German, when it could not
// be printed (no default printer, the printer refused); nothing is shown to the user here.
PLATFORM_EXPORT bool printReport(const PreparedReport& report, QString* cause = nullptr);

// A printer that writes every report it gets as a PDF file into a folder: "Druck-001.pdf",
// "Druck-002.pdf", ... in the order printed.
class PLATFORM_EXPORT PdfPrinterSink : public PrinterSink {
public:
    struct Job {
        QString title;
        QString file;
        int pages = 0;
    };

    explicit PdfPrinterSink(const QString& folder);
    bool print(const PreparedReport& report, QString* cause) override;
    const QList<Job>& jobs() const { return m_jobs; }

private:
    QString m_folder;
    QList<Job> m_jobs;
};

// Test hook: while it lives every print goes into its folder as a PDF file and is recorded in
// jobs(); the sink before it comes back afterwards.
class PLATFORM_EXPORT PrinterHook : public PdfPrinterSink {
public:
    explicit PrinterHook(const QString& folder);
    ~PrinterHook() override;
    PrinterHook(const PrinterHook&) = delete;
    PrinterHook& operator=(const PrinterHook&) = delete;

private:
    PrinterSink* m_previous = nullptr;
};

} // namespace platform::report
