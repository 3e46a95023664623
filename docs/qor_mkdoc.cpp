// Renders a manual written in Markdown into a PDF (A4, DejaVu Sans), so that the repository holds
// the manuals as text only.
// Usage: qor_mkdoc INPUT.md OUTPUT.pdf

#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>

#include <cstdio>

int main(int argc, char** argv) {
    // Only text is laid out: no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "Aufruf: qor_mkdoc EINGABE.md AUSGABE.pdf\n");
        return 2;
    }
    QFile in(args.at(1));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "Die Datei %s kann nicht gelesen werden.\n", qPrintable(args.at(1)));
        return 1;
    }
    const QString text = QString::fromUtf8(in.readAll());

    QTextDocument doc;
    QFont schrift(QStringLiteral("DejaVu Sans"));
    schrift.setPointSizeF(10);
    doc.setDefaultFont(schrift);
    doc.setDefaultStyleSheet(QStringLiteral("h1 { color: #1f4e79; } h2 { color: #1f4e79; } "
                                            "th { background-color: #dde6ef; } td, th { padding: 3px; }"));
    doc.setMarkdown(text, QTextDocument::MarkdownDialectGitHub);

    // Written beside the target and moved in place, so that a failed build leaves no half file.
    QSaveFile out(args.at(2));
    if (!out.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "Die Datei %s kann nicht geschrieben werden.\n", qPrintable(args.at(2)));
        return 1;
    }
    {
        QPdfWriter pdf(&out);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(20, 18, 20, 18), QPageLayout::Millimeter);
        pdf.setResolution(300);
        pdf.setTitle(QFileInfo(args.at(2)).completeBaseName());
        pdf.setCreator(QStringLiteral("Velqor"));
        doc.print(&pdf);
    }
    if (!out.commit()) {
        std::fprintf(stderr, "Die Datei %s kann nicht geschrieben werden.\n", qPrintable(args.at(2)));
        return 1;
    }
    return 0;
}
