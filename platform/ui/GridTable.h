#pragma once

#include "platform/PlatformExport.h"
#include "platform/db/MarkSweep.h"
#include "platform/ui/GridModel.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <vector>

class QWidget;

namespace platform {

class Grid;
namespace db {
class Query;
}

// One column of a grid bound to a table: how it looks (GridColumn), which field it shows and
// how the field's stored text becomes the cell's text and back.
struct GridTableColumn {
    GridColumn look; // caption, width (0 / hidden), kind, read-only, alignment, edit width
    QString field;   // the table's field; empty: a column without field (picture, mark)
    // The control that edits the column's cells (a combo of the form), or nullptr for the grid's
    // own text editor. setUp installs a handler that hands it out; a form with editors that
    // depend on the row installs its own handler instead (Grid::setEditControlHandler).
    QWidget* editor = nullptr;
    // Check-box columns: the stored text of a tick and of no tick.
    QString checkedText = QStringLiteral("x");
    QString uncheckedText;
    // The text shown for an empty stored text ("100", "nach").
    QString emptyText;
    // Format on load (stored text -> cell text, after emptyText), e.g. whole watts or words for
    // stored marks; and on save (cell text -> stored text). Empty functions keep the text.
    std::function<QString(const QString& stored)> toCell;
    std::function<QString(const QString& cell)> toField;
};

// The column model of one grid: the form's column table as data. A form describes its columns
// once, then loads rows into the grid and gathers them back by field name:
//
//   const platform::GridTable spalten({
//       {{" Sondereinbau\n Typ", 240}, "Geraet", CBSonder},
//       {{" kvs-Wert", 61, ColumnKind::Number}, "Kv"},
//       {{" Volumenstrom \n Anteil in %", 82, ColumnKind::Number}, "VolStrAnteil", CBProz, "x", "", "100"},
//       {{" Position bzgl.\n Differenzdruck-\n regler", 114}, "Position", CBVorNach, "x", "", "nach"},
//       {{"", 0, ColumnKind::Text, false, true}, "ID"},
//   });
//   spalten.setUp(*GrdSonder);                         // once, when the window is built
//   spalten.load(GrdSonder->cells(), query);           // the circuit's rows, in query order
//   ...
//   platform::db::GridSave s{sAliasTemp, "QOR_SonderEB"};
//   s.scope = {{"PjId", sProjektID}, {"HKID", sHKID}};
//   spalten.save(GrdSonder->cells(), s, {"Fehler beim Speichern in DB !"},
//                [&](int r, platform::db::ColumnValues& v) { ...; return true; });
//
// Loading and gathering touch only the cells of the model, so a form's load and save rules are
// tested without a window.
class PLATFORM_EXPORT GridTable {
public:
    explicit GridTable(std::vector<GridTableColumn> columns);

    int cols() const { return int(m_columns.size()); }
    const GridTableColumn& column(int col) const { return m_columns.at(size_t(col)); }
    // The grid column of a field (without regard to case), or -1.
    int colOf(const QString& field) const;

    // Column count and set-up, and on a Grid the editors of the columns.
    void setUp(GridModel& grid) const;
    void setUp(Grid& grid) const;

    // Fills data row `row` from a row whose fields `value` reads by name (a query's current row,
    // a row record): texts, ticks, formats. Columns without field are left alone.
    void setRow(GridModel& grid, int row, const std::function<QString(const QString& field)>& value) const;
    // Replaces the grid's data rows by the rows of an open query, in its order (one batch).
    // Returns the number of rows.
    int load(GridModel& grid, db::Query& query) const;
    // The same from row records (the generated records of schema/Zeilen.h, or any type with a
    // static Spalten() naming the values of its Werte()):
    //   spalten.loadRecords(GrdSonder->cells(), LeseZeilen<TQOR_SonderEBZeile>(sAliasTemp, wo));
    template <class Record> int loadRecords(GridModel& grid, const QList<Record>& records) const {
        const std::vector<int> pos = positionsIn(Record::Spalten());
        GridModel::Batch batch(grid);
        prepareRows(grid, int(records.size()));
        for (qsizetype i = 0; i < records.size(); ++i)
            setRowValues(grid, int(i) + 1, pos, records.at(i).Werte());
        return int(records.size());
    }
    template <class Record> void setRecord(GridModel& grid, int row, const Record& record) const {
        setRowValues(grid, row, positionsIn(Record::Spalten()), record.Werte());
    }
    // The fields of data row `row` as stored texts (columns without field are skipped).
    db::ColumnValues rowValues(const GridModel& grid, int row) const;

    // The grid's rows saved by mark and sweep (platform::db::saveByMarkAndSweep): each data row's
    // fields, completed by `complete` (keys, running number, computed fields; returning false
    // leaves the row out: a stored row of it keeps its values and is not swept, since the grid
    // still shows it). A row whose identifier cell (the field save.idColumn) is empty gets one
    // from newId when given, written into the grid too. One transaction; a database error shows
    // the two boxes (error's text, then the engine's message) and returns false with the table as
    // before.
    using Completer = std::function<bool(int row, db::ColumnValues& values)>;
    bool save(GridModel& grid, const db::GridSave& save, const db::DbErrorText& error,
              const Completer& complete = {}, const std::function<QString()>& newId = {}) const;
    // The rows save() would write, for a routine that runs markAndSweep in its own transaction;
    // the identifiers of the rows `complete` left out go to `leftOut` (GridSave::kept).
    std::vector<db::ColumnValues> gather(GridModel& grid, const QString& idColumn,
                                         const Completer& complete = {},
                                         const std::function<QString()>& newId = {},
                                         QStringList* leftOut = nullptr) const;

private:
    // For each column, the position of its field among `names` (-1: none).
    std::vector<int> positionsIn(const QStringList& names) const;
    void prepareRows(GridModel& grid, int count) const;
    void setRowValues(GridModel& grid, int row, const std::vector<int>& pos,
                      const QList<QVariant>& values) const;
    void setCellFromStored(GridModel& grid, int col, int row, const QString& stored) const;

    std::vector<GridTableColumn> m_columns;
};

} // namespace platform
