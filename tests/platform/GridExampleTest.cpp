// A grid page from start to end, the way the editor's grid pages use the layer: the column table as
// a GridTable, an in-place combo, the key filter, a check on leaving a cell, new / delete / move
// rows, and the save by mark and sweep. Read it with platform/ui/Grid.h, GridModel.h, GridTable.h
// and platform/db/MarkSweep.h.

#include "platform/db/Database.h"
#include "platform/db/MarkSweep.h"
#include "platform/db/Query.h"
#include "platform/db/Schema.h"
#include "platform/sys/Messages.h"
#include "platform/ui/Grid.h"
#include "platform/ui/GridTable.h"

#include "tests/support/GridSpalte.h"
#include "tests/support/TempProgramFolder.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QTest>

#include <gtest/gtest.h>

using platform::ColumnKind;

namespace {

// What a form does, reduced to the grid: a fittings page with its own table.
class TFittingsPage : public QWidget {
public:
    explicit TFittingsPage(QString alias) : sAlias(std::move(alias)) {
        for (int p = 10; p <= 100; p += 10)
            CBProz->addItem(QString::number(p));
        CBProz->hide();
        GrdSonder->setGeometry(0, 0, 600, 300);
        spalten.setUp(*GrdSonder); // captions, widths, kinds, the hidden column, the combo of column 2
        GrdSonder->setKeyPressHandler([this](int col, int, QChar& key) { GrdSonderKeyPress(col, key); });
        connect(GrdSonder, &platform::Grid::cellExit, this,
                [this](int col, int row) { GrdSonderCellExit(col, row); });
    }

    void Einlesen(const QString& sHKID) {
        platform::db::Query q(sAlias,
                              QStringLiteral("SELECT * FROM QOR_Bsp WHERE HKID = :hk ORDER BY LfdNr"));
        q.bind(QStringLiteral(":hk"), sHKID);
        q.open();
        spalten.load(GrdSonder->cells(), q);
        this->sHKID = sHKID;
    }

    // New row below the current one (or at the end), numbered, with a fresh identifier.
    void BtnNeuClick() {
        platform::Grid& g = *GrdSonder;
        const int r = g.currentGridRow();
        const int neu = r >= 1 && r < g.rows() - 1 ? g.insertRow(r + 1) : g.appendRow();
        g.setCell(5, neu, QStringLiteral("N%1").arg(++iNeueIDs));
        g.setCell(2, neu, QStringLiteral("100"));
        Nummerieren();
        g.selectCell(1, neu);
    }
    void BtnRunterClick() {
        platform::Grid& g = *GrdSonder;
        const int r = g.currentGridRow();
        if (r < 1 || r >= g.rows() - 1)
            return;
        const QString a = g.cell(0, r);
        g.setCell(0, r, g.cell(0, r + 1));
        g.setCell(0, r + 1, a);
        g.sortRows(0); // the current cell goes along with the moved row
    }
    void Nummerieren() {
        for (int r = 1; r < GrdSonder->rows(); ++r)
            GrdSonder->setCell(0, r, QStringLiteral("%1").arg(r, 3, 10, QLatin1Char('0')));
    }
    bool Speichern() {
        Nummerieren();
        platform::db::GridSave s;
        s.alias = sAlias;
        s.table = QStringLiteral("QOR_Bsp");
        s.scope = {{QStringLiteral("HKID"), sHKID}};
        return spalten.save(GrdSonder->cells(), s, {QStringLiteral("Fehler beim Speichern in DB !")});
    }

    // Key filter of the grid's own editor: numbers only in the kvs column, "." becomes ",".
    void GrdSonderKeyPress(int col, QChar& key) {
        if (col == 3 && (key < QLatin1Char(',') || key > QLatin1Char('9')))
            key = QChar(13);
        if (col != 1 && key == QLatin1Char('.'))
            key = QLatin1Char(',');
    }
    // Leaving a cell: a kvs value of 0 or less is refused.
    void GrdSonderCellExit(int col, int row) {
        if (col == 3 && GrdSonder->cell(3, row).toDouble() < 0) {
            platform::showMessage(QStringLiteral("Bitte einen kvs-Wert eingeben !"),
                                  QStringLiteral("Hinweis"));
            GrdSonder->setCell(3, row, QString());
        }
    }

    QString sAlias, sHKID;
    int iNeueIDs = 0;
    platform::Grid* GrdSonder = new platform::Grid(this);
    QComboBox* CBProz = new QComboBox(this);
    // The page's column table: look (caption, width, kind, read-only, hidden), field, the
    // control that edits the column, the text shown for an empty field.
    const platform::GridTable spalten{{
        GridSpalte({QStringLiteral(" Nr"), 30, ColumnKind::Text, true}, QStringLiteral("LfdNr")),
        GridSpalte({QStringLiteral(" Sondereinbau\n Typ"), 240}, QStringLiteral("Geraet")),
        GridSpalte({QStringLiteral(" Anteil in %"), 82, ColumnKind::Number}, QStringLiteral("VolStrAnteil"),
                   CBProz, QStringLiteral("100")),
        GridSpalte({QStringLiteral(" kvs-Wert"), 61, ColumnKind::Number}, QStringLiteral("Kv")),
        GridSpalte({QStringLiteral(" frei"), 40, ColumnKind::CheckBox}, QStringLiteral("Frei")),
        GridSpalte({QString(), 0, ColumnKind::Text, false, true}, QStringLiteral("ID")),
    }};
};

} // namespace

TEST(GridExample, AFittingsPageLoadsEditsAndSavesItsRows) {
    TempProgramFolder tmp;
    QDir().mkpath(tmp.file(QStringLiteral("db")));
    const QString alias = QStringLiteral("qor_bsp");
    platform::db::declareAlias(alias, tmp.file(QStringLiteral("db")));
    platform::db::TableDef t{QStringLiteral("projekt"), QStringLiteral("QOR_Bsp"), {}, {}};
    for (const char* c : {"ID", "HKID", "LfdNr", "Geraet", "VolStrAnteil", "Frei", "Geloescht"})
        t.columns.push_back({QString::fromLatin1(c), QStringLiteral("CHAR"), QStringLiteral("40"), false});
    t.columns.push_back({QStringLiteral("Kv"), QStringLiteral("FLOAT"), QString(), false});
    platform::db::createTable(alias, t);
    platform::db::insertRow(alias, QStringLiteral("QOR_Bsp"),
                            {{QStringLiteral("ID"), QStringLiteral("A")},
                             {QStringLiteral("HKID"), QStringLiteral("H1")},
                             {QStringLiteral("LfdNr"), QStringLiteral("001")},
                             {QStringLiteral("Geraet"), QStringLiteral("WMZ")},
                             {QStringLiteral("Kv"), QStringLiteral("2,5")},
                             {QStringLiteral("Frei"), QStringLiteral("x")}});

    TFittingsPage page(alias);
    page.Einlesen(QStringLiteral("H1"));
    platform::Grid& g = *page.GrdSonder;
    ASSERT_EQ(g.rows(), 2);
    EXPECT_EQ(g.cell(2, 1), QStringLiteral("100")) << "an empty share shows 100";
    EXPECT_TRUE(g.checked(4, 1));

    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    g.setFocus();
    g.selectCell(1, 1);
    page.BtnNeuClick();
    EXPECT_EQ(g.currentGridRow(), 2);
    // The user types a device name and a kvs value with a point.
    QTest::keyClicks(&g, QStringLiteral("M"));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("ischer"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); // on to column 2, then 3
    QCoreApplication::processEvents();
    g.selectCell(3, 2);
    QTest::keyClicks(&g, QStringLiteral("1"));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral(".6"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(g.cell(1, 2), QStringLiteral("Mischer"));
    EXPECT_EQ(g.cell(3, 2), QStringLiteral("1,6"));
    EXPECT_EQ(g.cell(2, 2), QStringLiteral("100")) << "Tab opened the column's combo, which kept the value";

    // Move the first row down: the selection stays on it.
    g.selectCell(1, 1);
    page.BtnRunterClick();
    EXPECT_EQ(g.cell(1, 2), QStringLiteral("WMZ"));
    EXPECT_EQ(g.currentGridRow(), 2);

    ASSERT_TRUE(page.Speichern());
    page.Einlesen(QStringLiteral("H1"));
    ASSERT_EQ(g.rows(), 3);
    EXPECT_EQ(g.cell(1, 1), QStringLiteral("Mischer"));
    EXPECT_EQ(g.cell(3, 1), QStringLiteral("1,6"));
    EXPECT_EQ(g.cell(5, 1), QStringLiteral("N1"));
    EXPECT_EQ(g.cell(1, 2), QStringLiteral("WMZ"));

    // Deleting a row in the grid removes it from the table with the next save.
    g.deleteRow(1);
    ASSERT_TRUE(page.Speichern());
    page.Einlesen(QStringLiteral("H1"));
    ASSERT_EQ(g.rows(), 2);
    EXPECT_EQ(g.cell(1, 1), QStringLiteral("WMZ"));
    EXPECT_EQ(g.cell(0, 1), QStringLiteral("001"));
}
