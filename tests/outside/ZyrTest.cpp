// The own-component editor zyr.so, loaded by full path as the catalogue loads it, on the own
// components and envelope rows of a temporary program folder; and its hand-over record.
#include "outside/zyr/Zyr.h"
#include "outside/zyr/ZyrUebergabe.h"

#include "tests/support/PdfText.h"
#include "tests/support/TempProgramFolder.h"

#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "platform/report/ReportOutput.h"
#include "platform/sys/Library.h"
#include "platform/sys/Messages.h"
#include "platform/ui/Dialogs.h"
#include "schema/Spalten.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <array>
#include <cstring>

namespace {

namespace Z = Spalten::ZYR_Istb;
namespace K = Spalten::QOR_Kor_Mastdat;

using Uebergabe = std::array<char, zyr::kUebergabeBytes>;

// The buffer starts full of '#', so any byte that still holds '#' after a write was not touched by
// it.
TEST(ZyrUebergabe, TextsStayInsideTheirFieldsAndAreWindows1252) {
    Uebergabe r;
    r.fill('#');
    EXPECT_TRUE(zyr::SchreibeText(r.data(), zyr::kBauteil, QStringLiteral("Außenwand")));
    // The name takes nine bytes in the code page, as ß is the single byte df, and its closing zero
    // makes ten. The literal is split after \xdf because the 'e' that follows would be read as
    // another hex digit.
    EXPECT_EQ(QByteArray(r.data() + 40, 10), QByteArray("Au\xdf" "enwand\0", 10));
    EXPECT_EQ(zyr::LiesText(r.data(), zyr::kBauteil), QStringLiteral("Außenwand"));
    // A text over its field is cut to the field less its zero; the next byte stays untouched.
    EXPECT_FALSE(zyr::SchreibeText(r.data(), zyr::kBauteil, QString(40, QLatin1Char('x'))));
    // The field spans bytes 40 to 69, so 29 characters and the zero fill it and byte 70 is the
    // first one outside.
    EXPECT_EQ(zyr::LiesText(r.data(), zyr::kBauteil), QString(29, QLatin1Char('x')));
    EXPECT_EQ(r[69], '\0');
    EXPECT_EQ(r[70], '#');
    // A field the other side left without its zero ends at the field's end.
    std::memset(r.data(), 'A', 20);
    // Byte 20 still holds '#' from the fill, so reading past the field would show up as a longer
    // text.
    EXPECT_EQ(zyr::LiesText(r.data(), zyr::kCode), QString(20, QLatin1Char('A')));
    // A character the code page lacks makes the text incomplete.
    EXPECT_FALSE(zyr::SchreibeText(r.data(), zyr::kTypologie, QStringLiteral("Ω")));
    // The euro sign exists in Windows-1252 but not in Latin-1, so a plain Latin-1 conversion would
    // fail here.
    EXPECT_TRUE(zyr::SchreibeText(r.data(), zyr::kTypologie, QStringLiteral("€ D")));
    EXPECT_EQ(zyr::LiesText(r.data(), zyr::kTypologie), QStringLiteral("€ D"));
}

// Gives each test its own program folder with one own component, code 100, and a second project
// database next to the first. Records go to the library through its exported functions, and the
// effect is read back from the database with Wert and Zeilen, independently of the library's
// return values.
class ZyrTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here keeps the test body from running, so no test calls into a library
        // that did not load.
        ASSERT_TRUE(lib.load(QStringLiteral(QOR_ZYR)));
        Eigenes(QStringLiteral("100"), QStringLiteral("Außenwand"), QStringLiteral("Wand \"A\" 'alt'"));
        // The parked project database beside the active one.
        QDir().mkpath(ordner.file(QStringLiteral("database_qor/temp1")));
        // Copied before any test adds envelope rows, so both project databases start with the same
        // content.
        QFile::copy(ordner.file(QStringLiteral("database_qor/temp/qor.sqlite")),
                    ordner.file(QStringLiteral("database_qor/temp1/qor.sqlite")));
    }

    QString Main() const { return ordner.file(QStringLiteral("database_qor/main")); }
    // The values fixed here are expected again by the tests: 0.35 comes back as "0,35", and "1958"
    // must appear in the printed page.
    void Eigenes(const QString& sCode, const QString& sBauteil, const QString& sBeschreibung) {
        platform::db::insertRow(Main(), Z::Tabelle,
                                {{Z::Code, sCode},
                                 {Z::Bauteil, sBauteil},
                                 {Z::Beschreibung, sBeschreibung},
                                 {Z::KWert, 0.35},
                                 {Z::Erstellungszeitraum, QStringLiteral("1958")}});
    }
    void Huelle(const char* pOrdner, const QString& sBezeichnung) {
        platform::db::insertRow(ordner.file(QString::fromLatin1(pOrdner)), K::Tabelle,
                                {{K::Nummer, QStringLiteral("P1")}, {K::Bauteilbezeichnung, sBezeichnung}});
    }
    // A value of the row of a code, as text; empty when there is no row.
    QString Wert(const QString& sCode, const QString& sSpalte) const {
        // A column name cannot be bound as a parameter, so it is put into the text; the code is a
        // value and is bound.
        platform::db::Statement st(Main(), QStringLiteral("SELECT %1 FROM ZYR_Istb WHERE Code = :C").arg(sSpalte));
        st.bind(QStringLiteral(":C"), sCode);
        st.exec();
        return st.next() ? st.text(0) : QString();
    }
    // COUNT(*) yields a row even for an empty table, so -1 stands apart from a true count of 0.
    int Zeilen() const {
        platform::db::Statement st(Main(), QStringLiteral("SELECT COUNT(*) FROM ZYR_Istb"));
        st.exec();
        return st.next() ? int(st.number(0)) : -1;
    }
    // The record starts as all zero bytes, so the flags and texts not written here are unset and
    // empty. Tests switch on further fields afterwards.
    Uebergabe Satz(const QString& sCode, const QString& sBauteil = QStringLiteral("Außenwand")) {
        Uebergabe r{};
        zyr::SchreibeText(r.data(), zyr::kCode, sCode);
        zyr::SchreibeText(r.data(), zyr::kBauteil, sBauteil);
        zyr::SchreibeText(r.data(), zyr::kTypologie, QStringLiteral("D"));
        return r;
    }

    // Members are destroyed in reverse order, so the folder still exists while the library and the
    // hook go away.
    TempProgramFolder ordner{TempProgramFolder::Databases::SchemaOnly};
    platform::MessageHook hook;
    platform::Library lib;
};

TEST_F(ZyrTest, CreateCopyHideDelete) {
    Uebergabe r = Satz(QStringLiteral("100"), QStringLiteral("Fenster"));
    const QString sNeu = QString::fromLatin1(lib.function<ZyrCodeFn>("_BtAnlegen")(r.data()));
    ASSERT_FALSE(sNeu.isEmpty());
    EXPECT_EQ(Wert(sNeu, QStringLiteral("Bauteil")), QStringLiteral("Fenster"));

    // The record still names code 100, so that row is copied and not the one just created. Its
    // description holds both kinds of quotes and must arrive unchanged.
    const QString sKopie = QString::fromLatin1(lib.function<ZyrCodeFn>("_BtKopieren")(r.data()));
    ASSERT_FALSE(sKopie.isEmpty());
    EXPECT_NE(sKopie, sNeu);
    EXPECT_EQ(Wert(sKopie, QStringLiteral("Beschreibung")), QStringLiteral("Wand \"A\" 'alt'"));
    EXPECT_EQ(Wert(sKopie, QStringLiteral("KWert")), QStringLiteral("0,35"));

    EXPECT_EQ(lib.function<ZyrFlagFn>("_BtAusblenden")(r.data()), 1);
    // Hiding keeps the row and leaves a mark in Text1, so the row can still be deleted afterwards.
    EXPECT_FALSE(Wert(QStringLiteral("100"), QStringLiteral("Text1")).isEmpty());
    EXPECT_EQ(lib.function<ZyrFlagFn>("_BtLoeschen")(r.data()), 1);
    EXPECT_TRUE(Wert(QStringLiteral("100"), QStringLiteral("Code")).isEmpty());
    // One row from SetUp, one created and one copied, less the deleted one, leaves two.
    EXPECT_EQ(Zeilen(), 2);

    // A code without a row: nothing happens, and the failure is reported as such.
    Uebergabe fehlt = Satz(QStringLiteral("999"));
    EXPECT_STREQ(lib.function<ZyrCodeFn>("_BtKopieren")(fehlt.data()), "");
    EXPECT_EQ(lib.function<ZyrFlagFn>("_BtAusblenden")(fehlt.data()), 0);
    EXPECT_EQ(lib.function<ZyrFlagFn>("_BtLoeschen")(fehlt.data()), 0);
    EXPECT_EQ(lib.function<ZyrFlagFn>("_BtLoeschen")(nullptr), 0);
    EXPECT_EQ(Zeilen(), 2);
    EXPECT_TRUE(hook.shown().isEmpty());
}

TEST_F(ZyrTest, UsesAreCountedInBothProjectDatabasesAndKeptAsRefCount) {
    Huelle("database_qor/temp", QStringLiteral("ZYR100"));
    Huelle("database_qor/temp", QStringLiteral("ZYR1000"));
    Huelle("database_qor/temp1", QStringLiteral("ZYR100"));
    Huelle("database_qor/temp1", QStringLiteral("100"));
    Uebergabe r = Satz(QStringLiteral("100"));
    // Of the four rows only the exact "ZYR100" counts, once in each database. "ZYR1000" merely
    // begins the same way, and "100" lacks the prefix.
    EXPECT_EQ(lib.function<ZyrCountFn>("_BtCountRefCount")(r.data()), 2);
    EXPECT_EQ(Wert(QStringLiteral("100"), QStringLiteral("RefCount")), QStringLiteral("2"));
    // Without the own components' database nothing can be counted.
    QFile::remove(Main() + QStringLiteral("/qor.sqlite"));
    // Connections are closed as well, so that the next call has to open the database anew instead
    // of using a handle to the removed file.
    platform::db::closeConnections();
    EXPECT_EQ(lib.function<ZyrCountFn>("_BtCountRefCount")(r.data()), -1);
    EXPECT_STREQ(lib.function<ZyrCodeFn>("_BtAnlegen")(r.data()), "");
    // SQLite can create a missing file on opening; the failed calls must not leave an empty
    // database behind.
    EXPECT_FALSE(QFileInfo::exists(Main() + QStringLiteral("/qor.sqlite")));
}

TEST_F(ZyrTest, TheWindowEditsOrOnlyShows) {
    Uebergabe r = Satz(QStringLiteral("100"));
    bool bBearbeitbar = false;
    {
        const platform::DialogHookGuard guard([&](QDialog& d) -> std::optional<int> {
            auto* speichern = d.findChild<QPushButton*>(QStringLiteral("BtnSpeichern"));
            // isHidden tells whether the button itself was hidden, whatever the state of its
            // window, whereas isVisible would also depend on the parents being shown.
            bBearbeitbar = speichern && !speichern->isHidden();
            d.findChild<QPlainTextEdit*>(QStringLiteral("EdBeschreibung"))->setPlainText(QStringLiteral("Neu"));
            d.findChild<QLineEdit*>(QStringLiteral("EdUWert"))->setText(QStringLiteral("0,3x"));
            speichern->click();
            // A refused number keeps the window open and the row as it was.
            EXPECT_NE(d.result(), QDialog::Accepted);
            d.findChild<QLineEdit*>(QStringLiteral("EdUWert"))->setText(QStringLiteral("0,3"));
            speichern->click();
            return d.result();
        });
        lib.function<ZyrShowDialogFn>("_ShowDialog")(r.data());
    }
    EXPECT_TRUE(bBearbeitbar);
    EXPECT_EQ(Wert(QStringLiteral("100"), QStringLiteral("Beschreibung")), QStringLiteral("Neu"));
    EXPECT_EQ(Wert(QStringLiteral("100"), QStringLiteral("KWert")), QStringLiteral("0,3"));
    // The one message comes from the refused "0,3x"; the second save went through silently.
    ASSERT_EQ(hook.shown().size(), 1);
    EXPECT_EQ(hook.shown().at(0).caption, QStringLiteral("Wertebereichsprüfung"));

    zyr::SchreibeFlag(r.data(), zyr::kNurAnzeigen, true);
    {
        const platform::DialogHookGuard guard([&](QDialog& d) -> std::optional<int> {
            bBearbeitbar = !d.findChild<QPushButton*>(QStringLiteral("BtnSpeichern"))->isHidden();
            return QDialog::Rejected;
        });
        lib.function<ZyrShowDialogFn>("_ShowDialog")(r.data());
    }
    EXPECT_FALSE(bBearbeitbar);
}

TEST_F(ZyrTest, ThePrintFlagPrintsTheComponent) {
    const platform::report::PrinterHook drucker(ordner.file(QStringLiteral("druck")));
    Uebergabe r = Satz(QStringLiteral("100"));
    // Both flags are set on purpose: printing must win over showing, and the guard below turns any
    // window into a failure.
    zyr::SchreibeFlag(r.data(), zyr::kNurAnzeigen, true);
    zyr::SchreibeFlag(r.data(), zyr::kDrucken, true);
    const platform::DialogHookGuard guard([](QDialog&) -> std::optional<int> {
        ADD_FAILURE() << "printing shows no window";
        return QDialog::Rejected;
    });
    lib.function<ZyrShowDialogFn>("_ShowDialog")(r.data());
    ASSERT_EQ(drucker.jobs().size(), 1);
    const QString sText = pdfText(drucker.jobs().at(0).file);
    EXPECT_TRUE(sText.contains(QStringLiteral("Wand \"A\" 'alt'"))) << qPrintable(sText);
    EXPECT_TRUE(sText.contains(QStringLiteral("1958")));

    // A renovation variant that does not exist is reported, nothing printed.
    zyr::SchreibeFlag(r.data(), zyr::kSanDrucken, true);
    zyr::SchreibeText(r.data(), zyr::kSanCode, QStringLiteral("S9"));
    lib.function<ZyrShowDialogFn>("_ShowDialog")(r.data());
    // The count is still that of the first print, although the print flag stays set in the reused
    // record.
    EXPECT_EQ(drucker.jobs().size(), 1);
    ASSERT_EQ(hook.shown().size(), 1);
    EXPECT_EQ(hook.shown().at(0).caption, QStringLiteral("Fehler"));
}

} // namespace
