/*
 * Writes the cells of a GridModel to an .xlsx workbook or to a CSV file. Both writers pick their
 * columns with one helper and take each cell's text from another, so the two files hold the same
 * cells in the same order, caption row first. The workbook writer also turns number texts into
 * numbers and carries over looks, while the CSV writer puts out text alone. Each builds its output
 * beside the target, moves it into place at the end and then narrows the file permissions.
 */
#include "platform/ui/GridExport.h"

#include "platform/ui/GridModel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSaveFile>

#include <xlsxwriter.h>

#include <cstdio>
#include <vector>

namespace platform {

namespace {

// A column's position in this list is its column in the file, so left-out columns leave no gap:
// grid columns 0, 2 and 5 go out as 0, 1 and 2.
std::vector<int> exportedColumns(const GridModel& grid, const GridExportOptions& options) {
    std::vector<int> cols;
    for (int c = 0; c < grid.cols(); ++c)
        if (options.allColumns ? !grid.colHidden(c) : grid.colVisible(c))
            cols.push_back(c);
    return cols;
}

// Row 0 passes as text even in a check box column, or the column would lose its caption.
QString shownText(const GridModel& grid, int col, int row) {
    if (row > 0 && grid.colKind(col) == ColumnKind::CheckBox)
        return grid.checked(col, row) ? QStringLiteral("x") : QString();
    return grid.cell(col, row);
}

// A number as a grid cell shows it: digits with at most one decimal separator.
bool asNumber(const QString& text, double& value, int& decimals) {
    static const QRegularExpression re(QStringLiteral("^\\s*(-?)(\\d+)(?:[,.](\\d+))?\\s*$"));
    const QRegularExpressionMatch m = re.match(text);
    if (!m.hasMatch())
        return false;
    decimals = int(m.capturedLength(3));
    QString plain = m.captured(1) + m.captured(2);
    if (decimals > 0)
        plain += QLatin1Char('.') + m.captured(3);
    // A digit string too large for a double leaves ok false, and the cell then goes out as text.
    bool ok = false;
    value = plain.toDouble(&ok);
    return ok;
}

// Red 255, green 128, blue 0 gives 0xFF8000.
lxw_color_t rgb(const QColor& c) {
    return lxw_color_t((c.red() << 16) | (c.green() << 8) | c.blue());
}

uint8_t xlsxAlign(Qt::Alignment a) {
    if (a & Qt::AlignRight)
        return LXW_ALIGN_RIGHT;
    if (a & Qt::AlignHCenter)
        return LXW_ALIGN_CENTER;
    return LXW_ALIGN_LEFT;
}

void setError(QString* error, const QString& path) {
    if (error)
        *error =
            QStringLiteral("Die Datei konnte nicht geschrieben werden:\n") + QDir::toNativeSeparators(path);
}

} // namespace

bool exportGridXlsx(const GridModel& grid, const QString& path, const GridExportOptions& options,
                    QString* error) {
    const std::vector<int> cols = exportedColumns(grid, options);
    const QString part = path + QStringLiteral(".part");
    const QByteArray partName = QFile::encodeName(part);
    // The library's temporary files go to the target's folder too. Both names sit in local byte
    // arrays so that the raw pointers stay valid during the call below.
    const QByteArray tmpDir = QFile::encodeName(QFileInfo(part).absolutePath());
    lxw_workbook_options wbOptions{};
    wbOptions.constant_memory = LXW_FALSE;
    wbOptions.tmpdir = const_cast<char*>(tmpDir.constData());
    lxw_workbook* wb = workbook_new_opt(partName.constData(), &wbOptions);
    if (!wb) {
        setError(error, path);
        return false;
    }
    lxw_worksheet* ws = workbook_add_worksheet(wb, "Tabelle1");

    // One format per look: the workbook keeps every format it hands out.
    QHash<QString, lxw_format*> formats;
    // Returns the shared format for a cell's look, created on first use; decimals -1 means no
    // number format. A caption ignores the colours, weight and alignment set on its cell.
    auto format = [&](int col, int row, int decimals) -> lxw_format* {
        const bool caption = row == 0;
        const QColor bg = caption ? QColor() : grid.cellColor(col, row);
        const QColor fg = caption ? QColor() : grid.cellFontColor(col, row);
        const bool bold = caption || grid.cellBold(col, row);
        const uint8_t align = caption ? uint8_t(LXW_ALIGN_LEFT) : xlsxAlign(grid.cellAlignment(col, row));
        const bool withColors = options.colors && !caption;
        // The key must hold every property the code below applies, or cells would share a wrong
        // look. Colours stay out of it when they are not written, so cells differing only in
        // colour then share one format.
        const QString key = QStringLiteral("%1|%2|%3|%4|%5|%6")
                                .arg(withColors ? bg.name() : QString(), withColors ? fg.name() : QString())
                                .arg(bold)
                                .arg(align)
                                .arg(decimals)
                                .arg(caption);
        if (lxw_format* f = formats.value(key))
            return f;
        lxw_format* f = workbook_add_format(wb);
        if (withColors) {
            if (bg != Qt::white) {
                format_set_pattern(f, LXW_PATTERN_SOLID);
                format_set_bg_color(f, rgb(bg));
            }
            if (fg != Qt::black)
                format_set_font_color(f, rgb(fg));
        }
        if (bold && options.colors)
            format_set_bold(f);
        // Horizontal and vertical alignment are kept apart in a format, so the second call for
        // captions adds "top" without undoing this one.
        format_set_align(f, align);
        if (caption) {
            format_set_text_wrap(f);
            format_set_align(f, LXW_ALIGN_VERTICAL_TOP);
        }
        if (decimals >= 0) {
            // Two decimals give "0.00", so 12.5 read from "12,50" still shows both places.
            const QByteArray nf = decimals == 0 ? QByteArray("0") : "0." + QByteArray(decimals, '0');
            format_set_num_format(f, nf.constData());
        }
        formats.insert(key, f);
        return f;
    };

    for (size_t i = 0; i < cols.size(); ++i) {
        const int col = cols[i];
        // Excel measures a column in characters of about 7 pixels.
        const int px = grid.colVisible(col) ? grid.colWidth(col) : grid.column(col).width;
        // 70 pixels become 10 characters; the floor of 2 keeps a column of width 0 from vanishing
        // in the sheet.
        worksheet_set_column(ws, lxw_col_t(i), lxw_col_t(i), std::max(2.0, px / 7.0), nullptr);
    }
    for (int row = 0; row < grid.rows(); ++row) {
        for (size_t i = 0; i < cols.size(); ++i) {
            const int col = cols[i];
            const QString text = shownText(grid, col, row);
            double value = 0;
            int decimals = -1;
            const bool number =
                row > 0 && grid.colKind(col) == ColumnKind::Number && asNumber(text, value, decimals);
            // asNumber may have set decimals before it refused a text, hence the -1 here.
            lxw_format* f = format(col, row, number ? decimals : -1);
            if (number)
                worksheet_write_number(ws, lxw_row_t(row), lxw_col_t(i), value, f);
            else if (!text.isEmpty())
                worksheet_write_string(ws, lxw_row_t(row), lxw_col_t(i), text.toUtf8().constData(), f);
            else if (f && options.colors && row > 0 && grid.cellColor(col, row) != Qt::white)
                worksheet_write_blank(ws, lxw_row_t(row), lxw_col_t(i), f);
        }
    }
    worksheet_freeze_panes(ws, 1, 0);
    // Closing writes the file and frees the workbook, so wb, ws and the formats must not be used
    // after it. The rename is tried only when closing succeeded.
    const lxw_error rc = workbook_close(wb);
    if (rc != LXW_NO_ERROR || std::rename(partName.constData(), QFile::encodeName(path).constData()) != 0) {
        QFile::remove(part);
        setError(error, path);
        return false;
    }
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return true;
}

// Of the options only allColumns matters here; colours have no place in CSV.
bool exportGridCsv(const GridModel& grid, const QString& path, const GridExportOptions& options,
                   QString* error) {
    const std::vector<int> cols = exportedColumns(grid, options);
    QString out;
    out.reserve(grid.rows() * int(cols.size()) * 8);
    for (int row = 0; row < grid.rows(); ++row) {
        for (size_t i = 0; i < cols.size(); ++i) {
            if (i > 0)
                out += QLatin1Char(';');
            QString t = shownText(grid, cols[i], row);
            if (t.contains(QLatin1Char(';')) || t.contains(QLatin1Char('"')) ||
                t.contains(QLatin1Char('\n')) || t.contains(QLatin1Char('\r'))) {
                // Inner quotes are doubled before the outer pair is added, or that pair would be
                // doubled too: a;"b" becomes "a;""b""".
                t.replace(QLatin1String("\""), QLatin1String("\"\""));
                t = QLatin1Char('"') + t + QLatin1Char('"');
            }
            out += t;
        }
        out += QLatin1String("\r\n");
    }
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) {
        setError(error, path);
        return false;
    }
    f.write("\xEF\xBB\xBF");
    f.write(out.toUtf8());
    // The target is replaced only here, and a failed write above makes the commit fail as well.
    if (!f.commit()) {
        setError(error, path);
        return false;
    }
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return true;
}

} // namespace platform
