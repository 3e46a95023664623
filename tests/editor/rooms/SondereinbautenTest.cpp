// The special fittings of a circuit in the real editor window: the grid read and saved by mark
// and sweep, the catalogue's kvs values, the key filter and the lists before and after the
// regulator.

#include "tests/editor/frame/FrmVolFixture.h"

#include "editor/rooms/THeizkreisSeite.h"
#include "editor/rooms/THeizkreiseRaeume.h"
#include "editor/rooms/TSonderEinbauten.h"
#include "common/Tabellenzeilen.h"

#include "platform/db/Statement.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Widgets.h"
#include "tests/support/Kind.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

namespace S = Spalten::QOR_SonderEB;

class SonderEinbautenTest : public FrmVolTest {
protected:
    // Writes one stored fitting straight into the working tables, before the window reads them.
    // Share and position stay empty unless given, which is how the tests reach the defaults the
    // grid fills in.
    void Einbau(const QString& sHKID, const QString& sID, const QString& sGeraet, const QString& sKv,
                const QString& sAnteil = QString(), const QString& sPosition = QString()) {
        platform::db::insertRow(QStringLiteral("qor_temp"), S::Tabelle,
                                {{S::ID, sID},
                                 {S::PjId, rec.sProjektID},
                                 {S::HKID, sHKID},
                                 {S::Geraet, sGeraet},
                                 {S::Kv, sKv},
                                 {S::VolStrAnteil, sAnteil},
                                 {S::Position, sPosition},
                                 {S::Geloescht, QString()}});
    }
    // Adds a catalogue entry in qor_main, apart from the project's fittings in qor_temp. The same
    // device may be entered twice, which the catalogue test needs.
    void Katalog(const QString& sGeraet, double dKv) {
        platform::db::insertRow(QStringLiteral("qor_main"), QStringLiteral("QOR_KV_SonderEB"),
                                {{QStringLiteral("Geraet"), sGeraet}, {QStringLiteral("Kv"), dKv}});
    }
    // Reads back what a save left for one circuit. Geloescht is not part of the condition, so a
    // row that was only marked as deleted would still appear in the result.
    QList<TQOR_SonderEBZeile> Gespeichert(const QString& sHKID) const {
        return LeseZeilen<TQOR_SonderEBZeile>(QStringLiteral("qor_temp"),
                                              {{S::PjId, rec.sProjektID}, {S::HKID, sHKID}});
    }
    // The window on a circuit of the project (its record written first: fittings are stored only
    // for a circuit the project holds).
    TSonderEinbauten& Oeffne(const QString& sHKID) {
        namespace V = Spalten::QOR_Volumen;
        platform::db::insertRow(QStringLiteral("qor_temp"), V::Tabelle,
                                {{V::PjID, rec.sProjektID},
                                 {V::HKID, sHKID},
                                 {V::HKName, QStringLiteral("Heizkreis 1")},
                                 {V::RaumID, QString()},
                                 {V::ID, QString()}});
        // The qualified name is needed: Oeffne(sHKID) hides the base method of the same name. This
        // call also has to come before the lines that use frm.
        TFrmVol& f = FrmVolTest::Oeffne();
        // The circuit is selected in the model first, then its data is loaded, and only then is
        // the selection announced, so the fittings part is returned with its circuit already
        // chosen.
        frm->Modell().SetzeHeizkreisAuswahl(sHKID, QString());
        f.Teil<THeizkreiseRaeume>()->HKDatenLaden();
        f.MeldeAuswahl(TAuswahl::Heizkreis);
        return *f.Teil<TSonderEinbauten>();
    }
};

TEST_F(SonderEinbautenTest, StoredFittingsShowDefaultsAndTheSaveKeepsNonReturnDevicesBefore) {
    Einbau(QStringLiteral("HK1"), QStringLiteral("A"), QStringLiteral("Wärmezähler WMZ"),
           QStringLiteral("2,5"));
    Einbau(QStringLiteral("HK1"), QStringLiteral("B"), QStringLiteral("Ventil mit Rückflussverhinderer"),
           QStringLiteral("3,6"), QStringLiteral("50"), QStringLiteral("nach"));
    Einbau(QStringLiteral("HK1"), QStringLiteral("C"), QStringLiteral("Schmutzfänger"), QStringLiteral("4"));
    Einbau(QStringLiteral("HK2"), QStringLiteral("D"), QStringLiteral("Schmutzfänger"), QStringLiteral("4"));
    TSonderEinbauten& t = Oeffne(QStringLiteral("HK1"));
    platform::Grid& g = *Kind<platform::Grid>(t, "GrdSonder");
    // Three fittings of HK1 and the heading row; the fitting of HK2 is not shown. The columns are
    // device, kvs value, share, position and identifier, counted from 0, and cell takes the column
    // before the row.
    ASSERT_EQ(g.rows(), 4);
    EXPECT_EQ(g.cell(2, 1), QStringLiteral("100")) << "an empty share reads 100";
    EXPECT_EQ(g.cell(3, 1), QStringLiteral("nach")) << "an empty position reads nach";
    EXPECT_EQ(g.cell(4, 2), QStringLiteral("B"));

    // A new row after the first starts with 100 and no position; the third row is deleted.
    g.selectCell(0, 1);
    // The new row goes below the selected row 1, so B moves to row 3 and C to row 4. The row
    // numbers further down depend on this shift.
    t.BitBtn10Click();
    ASSERT_EQ(g.rows(), 5);
    EXPECT_EQ(g.currentGridRow(), 2);
    EXPECT_EQ(g.cell(2, 2), QStringLiteral("100"));
    EXPECT_EQ(g.cell(4, 2).size(), 14) << "a new identifier";
    g.setCell(0, 2, QStringLiteral("3-Wege-Mischer"));
    g.setCell(1, 2, QStringLiteral("6,3"));
    // The position is left empty on purpose: the save has to store it as "nach", as the expected
    // list shows.
    g.setCell(3, 2, QString());
    // Row 4 now holds C, the "Schmutzfänger", which is the third of the stored fittings.
    g.selectCell(0, 4);
    // The answer has to be set before the click, because the question is asked inside
    // BitBtn12Click.
    hook.answer(platform::Answer::No);
    t.BitBtn12Click();
    EXPECT_EQ(g.rows(), 5) << "No keeps the row";
    hook.answer(platform::Answer::Yes);
    t.BitBtn12Click();
    ASSERT_EQ(g.rows(), 4);
    EXPECT_EQ(hook.shown().back().caption, QStringLiteral("Sicherheitsabfrage"));
    EXPECT_EQ(hook.shown().back().text, QStringLiteral("Wollen Sie diesen Eintrag löschen ?"));

    // Saves the grid. B was stored as "nach", but its device name contains "Rückflussverhinderer",
    // so the save changes the position to "vor" both in the grid and in the table.
    t.BitBtn15Click();
    EXPECT_EQ(g.cell(3, 3), QStringLiteral("vor")) << "the grid shows the non-return device before";
    QStringList gespeichert;
    for (const TQOR_SonderEBZeile& z : Gespeichert(QStringLiteral("HK1")))
        gespeichert << z.sGeraet + QLatin1Char('|') + z.sKv + QLatin1Char('|') + z.sVolStrAnteil +
                           QLatin1Char('|') + z.sPosition + QLatin1Char('|') + z.sGeloescht;
    // Sorted so that the comparison does not depend on the order in which the table returns its
    // rows.
    gespeichert.sort();
    // C is gone from the table, not just marked. The defaults are written out: "Wärmezähler WMZ"
    // was stored without share and position and now has 100 and "nach", while B keeps its own
    // share of 50.
    EXPECT_EQ(gespeichert, (QStringList{QStringLiteral("3-Wege-Mischer|6,3|100|nach|"),
                                        QStringLiteral("Ventil mit Rückflussverhinderer|3,6|50|vor|"),
                                        QStringLiteral("Wärmezähler WMZ|2,5|100|nach|")}));
    EXPECT_EQ(Gespeichert(QStringLiteral("HK2")).size(), 1) << "another circuit's fittings stay";
    EXPECT_EQ(frm->PageControl4->currentWidget(), frm->TabInfo);
}

TEST_F(SonderEinbautenTest, ListsBeforeAndAfterFollowTheRegulatorBoxes) {
    // One fitting on each side of the regulator, so a wrong assignment shows up in either list.
    Einbau(QStringLiteral("HK1"), QStringLiteral("A"), QStringLiteral("WMZ"), QStringLiteral("2,5"),
           QString(), QStringLiteral("vor"));
    Einbau(QStringLiteral("HK1"), QStringLiteral("B"), QStringLiteral("Schmutzfänger"), QStringLiteral("4"),
           QString(), QStringLiteral("nach"));
    TSonderEinbauten& t = Oeffne(QStringLiteral("HK1"));
    THeizkreisSeite& s = *frm->Teil<THeizkreisSeite>();
    TTimerTick tick;
    // The lists and the position column are brought up to date by this timer step, so it has to
    // run before each group of checks.
    t.TimerSchritt(4, tick);
    EXPECT_EQ(Kind<QPlainTextEdit>(s, "MemoSonderEBVor")->toPlainText(), QString());
    // With the box unchecked there is no "before": WMZ is listed after the regulator although it
    // is stored as "vor". The position column is hidden as well, and the grid is 110 narrower (428
    // instead of 538).
    EXPECT_EQ(Kind<QPlainTextEdit>(s, "MemoSonderEBNach")->toPlainText(), QStringLiteral("WMZ;  Schmutzfänger;  "));
    EXPECT_TRUE(Kind<platform::Grid>(t, "GrdSonder")->colHidden(3));
    EXPECT_EQ(Kind<platform::Grid>(t, "GrdSonder")->width(), 428);

    // click() also emits clicked, as a user's click does; setChecked() would only emit the change
    // of state.
    Kind<QCheckBox>(s, "CBUebStr")->click();
    t.TimerSchritt(4, tick);
    EXPECT_EQ(Kind<QPlainTextEdit>(s, "MemoSonderEBVor")->toPlainText(), QStringLiteral("WMZ;  "));
    EXPECT_EQ(Kind<QPlainTextEdit>(s, "MemoSonderEBNach")->toPlainText(), QStringLiteral("Schmutzfänger;  "));
    EXPECT_FALSE(Kind<platform::Grid>(t, "GrdSonder")->colHidden(3));
    EXPECT_EQ(Kind<platform::Grid>(t, "GrdSonder")->width(), 538);
}

TEST_F(SonderEinbautenTest, BothEditButtonsOfThePlantPageOpenTheFittingsPage) {
    Oeffne(QStringLiteral("HK1"));
    THeizkreisSeite& s = *frm->Teil<THeizkreisSeite>();
    for (QPushButton* b : {Kind<QPushButton>(s, "BitBtn3"), Kind<QPushButton>(s, "BitBtn4")}) {
        // Hides the fittings page and goes back to the plant page in each pass; otherwise the
        // second button would pass on what the first one had opened.
        platform::setTabVisible(frm->TabSonder, false);
        platform::activatePage(frm->TabAnlKomp);
        b->click();
        EXPECT_TRUE(platform::isTabVisible(frm->TabSonder)) << qPrintable(b->objectName());
        EXPECT_TRUE(platform::isActivePage(frm->TabSonder)) << qPrintable(b->objectName());
    }
}

TEST_F(SonderEinbautenTest, CatalogueGivesTheKvsOfADeviceListedOnceAndBindsTheName) {
    // The catalogue is filled before the window opens, and the first check expects the device in
    // the combo box without any further loading.
    Katalog(QStringLiteral("Schmutzfänger DN 20 (Test)"), 4.5);
    Katalog(QStringLiteral("Doppelt (Test)"), 1.0);
    Katalog(QStringLiteral("Doppelt (Test)"), 2.0);
    TSonderEinbauten& t = Oeffne(QStringLiteral("HK1"));
    EXPECT_NE(Kind<QComboBox>(t, "CBSonder")->findText(QStringLiteral("Schmutzfänger DN 20 (Test)")), -1);
    // The number 4.5 comes back as text with a decimal comma, the form the grid cells use.
    EXPECT_EQ(t.SetzeSonderKV(QStringLiteral("Schmutzfänger DN 20 (Test)")), QStringLiteral("4,5"));
    // Two entries with 1.0 and 2.0 leave no single kvs value, so the result is empty rather than
    // one of the two.
    EXPECT_EQ(t.SetzeSonderKV(QStringLiteral("Doppelt (Test)")), QString());
    // Quotes in a name are part of the name.
    EXPECT_EQ(t.SetzeSonderKV(QStringLiteral("x\" OR \"1\" = \"1")), QString());
    EXPECT_EQ(t.SetzeSonderKV(QStringLiteral("x' OR '1' = '1")), QString());
    // Unknown and doubled devices give an empty text without any message to the user.
    EXPECT_TRUE(hook.shown().isEmpty());

    // HK1 has no fittings here, so the new row is row 1, the one checked below.
    t.BitBtn10Click();
    Kind<QComboBox>(t, "CBSonder")->setCurrentIndex(Kind<QComboBox>(t, "CBSonder")->findText(QStringLiteral("Schmutzfänger DN 20 (Test)")));
    // Choosing a device fills in its kvs value: the change handler writes the catalogue's 4,5 into
    // column 1 of the current row.
    t.CBSonderChange();
    EXPECT_EQ(Kind<platform::Grid>(t, "GrdSonder")->cell(1, 1), QStringLiteral("4,5"));
}

TEST_F(SonderEinbautenTest, KeyFilterAndEditors) {
    TSonderEinbauten& t = Oeffne(QStringLiteral("HK1"));
    struct Fall {
        int iSpalte;
        char16_t eingabe;
        char16_t erwartet;
    };
    // In the kvs column letters and even the backspace become a carriage return, digits pass, and
    // a point becomes a comma. The share column turns the point into a comma too. The device
    // column changes nothing, since names may contain any of these characters.
    for (const Fall& f :
         {Fall{1, u'a', u'\r'}, Fall{1, u'\b', u'\r'}, Fall{1, u'.', u','}, Fall{1, u'7', u'7'},
          Fall{1, u'ä', u'\r'}, Fall{2, u'.', u','}, Fall{0, u'.', u'.'}, Fall{0, u'a', u'a'}}) {
        // The handler changes the key through its reference parameter, so it gets a variable of
        // its own to compare afterwards.
        QChar c(f.eingabe);
        t.GrdSonderKeyPress(f.iSpalte, c);
        // The key is printed as a number because the backspace has no visible form.
        EXPECT_EQ(c, QChar(f.erwartet)) << f.iSpalte << " " << int(f.eingabe);
    }
    EXPECT_EQ(t.GrdSonderGetEditControl(0), Kind<QComboBox>(t, "CBSonder"));
    Kind<QCheckBox>(t, "CBFrei")->setChecked(true);
    // A null editor means that the cell is typed into directly; the kvs column below has no combo
    // box at all.
    EXPECT_EQ(t.GrdSonderGetEditControl(0), nullptr) << "free text";
    EXPECT_EQ(t.GrdSonderGetEditControl(2), Kind<QComboBox>(t, "CBProz"));
    EXPECT_EQ(t.GrdSonderGetEditControl(3), Kind<QComboBox>(t, "CBVorNach"));
    EXPECT_EQ(t.GrdSonderGetEditControl(1), nullptr);
}

} // namespace
