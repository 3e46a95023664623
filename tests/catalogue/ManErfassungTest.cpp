// The manual entry of an own component: required fields, picture import, link and PDF.
#include "catalogue/ManErfassung.h"
#include "catalogue/TDlgManErfassung.h"
#include "catalogue/TMEdit.h"

#include "tests/common/DeutscheFormate.h"
#include "tests/support/Kind.h"
#include "tests/support/TempProgramFolder.h"

#include "platform/sys/Messages.h"
#include "platform/sys/Shell.h"
#include "platform/ui/Dialogs.h"

#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// What the desktop would have opened.
struct Desktop {
    // The hook captures this, so the object must stay at one address while the hook is set.
    // Returning true tells the caller that the desktop took the address, so no error path runs.
    Desktop() {
        platform::setShellHook([this](const QString& s, const QStringList&) {
            geoeffnet << s;
            return true;
        });
    }
    // An empty function takes the hook out again; otherwise a later call would write into a list
    // that no longer exists.
    ~Desktop() { platform::setShellHook({}); }
    QStringList geoeffnet;
};

// GoogleTest builds a new fixture for each test, so the folder, the messages and the opened
// addresses start empty. Within a test they are shared by all cases of a loop, which is why the
// loops clear them before each case.
class ManErfassungTest : public ::testing::Test {
protected:
    // Answers the picture dialog with a file.
    void Importiere(TDlgManErfassung& dlg, const QString& sDatei) {
        // The guard lives until the end of this function, so the hook answers only the dialog that
        // the click below opens. Returning Accepted makes the click go on as if the user had
        // confirmed the selected file.
        const platform::DialogHookGuard guard([&](QDialog& d) -> std::optional<int> {
            auto* f = qobject_cast<QFileDialog*>(&d);
            EXPECT_NE(f, nullptr);
            f->selectFile(sDatei);
            return QDialog::Accepted;
        });
        dlg.ImgImBauteilClick();
    }
    // The format is passed to save() explicitly, so the file name need not match the content:
    // "bild.dat" can hold a JPG. Returns the full path inside the temporary folder.
    QString Bilddatei(const char* pName, int iBreite, int iHoehe, const char* pFormat) {
        QImage bild(iBreite, iHoehe, QImage::Format_RGB32);
        bild.fill(Qt::darkCyan);
        const QString s = ordner.file(QString::fromLatin1(pName));
        EXPECT_TRUE(bild.save(s, pFormat));
        return s;
    }

    TempProgramFolder ordner;
    DeutscheFormate formate;
    platform::MessageHook hook;
    Desktop desktop;
};

TEST_F(ManErfassungTest, RequiredFieldsBlockOnlyAZeroValue) {
    struct Fall {
        const char* bauteil;
        const char* beschreibung;
        const char* u;
        const char* g;
        bool ok;
    };
    const Fall faelle[] = {
        {"Außenwand", "Wand", "0", "0", false},     // U-value 0
        {"Außenwand", "Wand", "-1", "0", true},     // negative values pass
        {"Außenwand", "Wand", "0.28", "0", true},   // the g-value is ignored but for windows
        {"Außenwand", "", "0.28", "0", false},      // no description
        {"Außenwand", "   ", "0.28", "0", true},    // blanks count as a description
        {"Fenster", "Fenster", "1.3", "0", false},  // windows need a g-value
        {"Fenster", "Fenster", "1.3", "0.6", true},
    };
    for (const Fall& f : faelle) {
        hook.clear();
        TDlgManErfassung dlg;
        // The component name decides whether the g-value field is shown, so this has to come
        // before the visibility check. The dialog itself is never shown: isVisibleTo(&dlg) tells
        // whether the field would be visible if it were, where isVisible() would be false for
        // every case.
        dlg.InitManErfassung(QString::fromUtf8(f.bauteil), false);
        EXPECT_EQ(Kind<TMEdit>(dlg, "MedGwert")->isVisibleTo(&dlg),
                  QString::fromUtf8(f.bauteil) == QLatin1String("Fenster"));
        Kind<QPlainTextEdit>(dlg, "EdBeschreibung")->setPlainText(QString::fromUtf8(f.beschreibung));
        Kind<TMEdit>(dlg, "MedUwert")->SetText(QString::fromUtf8(f.u));
        Kind<TMEdit>(dlg, "MedGwert")->SetText(QString::fromUtf8(f.g));
        // The handler is called directly, without an event loop. A dialog that was not accepted
        // keeps the result 0, which is Rejected, so comparing with Accepted tells both outcomes
        // apart.
        dlg.bbtnUebernehmenClick();
        EXPECT_EQ(dlg.result() == QDialog::Accepted, f.ok) << f.bauteil << " " << f.u;
        if (!f.ok) {
            // ASSERT instead of EXPECT, because at(0) below needs an entry. It leaves the whole
            // test, so the remaining cases do not run after such a failure.
            ASSERT_EQ(hook.shown().size(), 1);
            EXPECT_EQ(hook.shown().at(0).caption, QStringLiteral("Pflichtinformationen fehlen"));
            EXPECT_EQ(hook.shown().at(0).text,
                      QStringLiteral("Es wurden nicht alle Pflichtfelder gefüllt.\nBitte pflegen Sie mindestens "
                                     "die Beschreibung, den U-Wert und ggf. den G-Wert."));
        }
    }
}

TEST_F(ManErfassungTest, ATextLongerThanItsColumnIsRefusedNotCut) {
    TDlgManErfassung dlg;
    dlg.InitManErfassung(QStringLiteral("Dach"), false);
    // 256 characters are one more than the 255 the message names, the smallest length that has to
    // be refused.
    Kind<QPlainTextEdit>(dlg, "EdBeschreibung")->setPlainText(QString(256, QLatin1Char('x')));
    Kind<TMEdit>(dlg, "MedUwert")->SetText(QStringLiteral("0.2"));
    dlg.bbtnUebernehmenClick();
    EXPECT_NE(dlg.result(), QDialog::Accepted);
    ASSERT_EQ(hook.shown().size(), 1);
    EXPECT_TRUE(hook.shown().at(0).text.contains(QStringLiteral("höchstens 255 Zeichen")));
    // The text stays in the field in full after the refusal, so the user can shorten it instead of
    // typing it again.
    EXPECT_EQ(Kind<QPlainTextEdit>(dlg, "EdBeschreibung")->toPlainText().size(), 256);
}

TEST_F(ManErfassungTest, StoredValuesShowWithEitherSeparator) {
    TDlgManErfassung dlg;
    QImage bild(20, 10, QImage::Format_RGB32);
    bild.fill(Qt::red);
    // The values go in before InitManErfassung, and the fields are checked after both calls:
    // initialising for a component must not wipe what was stored.
    dlg.SetBauteilWerte(QStringLiteral("Fenster \"alt\" mit 'Sprossen'"), QStringLiteral("2,7"),
                        QStringLiteral("0,75"), QStringLiteral("1960"), QStringLiteral("Messung"),
                        QStringLiteral("https://example.org/u"), QStringLiteral("dok.pdf"), bild);
    dlg.InitManErfassung(QStringLiteral("Fenster"), false);
    // The field shows two decimals, "2,70", while UWert() below gives "2,7" for the same value.
    // Text read from the field is therefore not the text to store.
    EXPECT_EQ(Kind<TMEdit>(dlg, "MedUwert")->text(), QStringLiteral("2,70"));
    EXPECT_EQ(Kind<TMEdit>(dlg, "MedGwert")->text(), QStringLiteral("0,75"));
    EXPECT_EQ(Kind<QPlainTextEdit>(dlg, "EdBeschreibung")->toPlainText(),
              QStringLiteral("Fenster \"alt\" mit 'Sprossen'"));
    // What the caller stores after OK: the numbers in the general format.
    EXPECT_EQ(dlg.Beschreibung(), QStringLiteral("Fenster \"alt\" mit 'Sprossen'"));
    EXPECT_EQ(dlg.UWert(), QStringLiteral("2,7"));
    EXPECT_EQ(dlg.GWert(), QStringLiteral("0,75"));
    EXPECT_EQ(dlg.Erstellungszeitraum(), QStringLiteral("1960"));
    EXPECT_EQ(dlg.Quelle(), QStringLiteral("Messung"));
    EXPECT_EQ(dlg.Link(), QStringLiteral("https://example.org/u"));
    EXPECT_EQ(dlg.PdfPfad(), QStringLiteral("dok.pdf"));
    // A picture handed in by the caller keeps its 20 x 10 pixels and does not count as changed.
    // Scaling to 190 pixels and the changed flag belong to the import.
    EXPECT_EQ(dlg.Bild().size(), QSize(20, 10));
    EXPECT_FALSE(dlg.BildGeaendert());
}

TEST_F(ManErfassungTest, PicturesAreScaledTo190PixelsHigh) {
    struct Fall {
        int breite, hoehe, neuBreite;
        const char* format;
    };
    // The new width is width * 190 / height: 800 * 190 / 600 = 253.3 gives 253, 1000 * 190 / 500 =
    // 380, 300 * 190 / 600 = 95. The proportions stay, only the height is fixed.
    const Fall faelle[] = {
        {800, 600, 253, "JPG"}, {1000, 500, 380, "PNG"}, {300, 600, 95, "BMP"}, {400, 400, 190, "JPG"},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(ManBildGroesse(f.breite, f.hoehe), QSize(f.neuBreite, 190)) << f.breite << "x" << f.hoehe;
        TDlgManErfassung dlg;
        // The picture is read by its content, whatever the file is called.
        Importiere(dlg, Bilddatei("bild.dat", f.breite, f.hoehe, f.format));
        // The imported picture must have the size that ManBildGroesse computed above, so the
        // function and the import are held to the same rule.
        EXPECT_EQ(dlg.Bild().size(), QSize(f.neuBreite, 190)) << f.format;
        EXPECT_TRUE(dlg.BildGeaendert());
        // The label that invites a click for the import goes away once there is a picture, and
        // comes back when the picture is deleted.
        EXPECT_FALSE(Kind<QLabel>(dlg, "lblImportKlick")->isVisibleTo(&dlg));
    }
    // A width of 0 has no proportion to keep and gives a square of 190 x 190 instead of a picture
    // without width.
    EXPECT_EQ(ManBildGroesse(0, 50), QSize(190, 190));
    EXPECT_TRUE(hook.shown().isEmpty());
}

TEST_F(ManErfassungTest, AFileThatIsNoPictureKeepsThePicture) {
    TDlgManErfassung dlg;
    // This picture is already 190 pixels high and is the one that every refused import below has
    // to leave in place.
    Importiere(dlg, Bilddatei("alt.png", 260, 190, "PNG"));
    // QImage shares its pixels until one side changes them, so this copy keeps the old content
    // whatever the dialog does later. The comparisons below go by content.
    const QImage vorher = dlg.Bild();
    ordner.writeFile(QStringLiteral("kein.jpg"), "Dies ist kein Bild.");
    // A picture format the component sketches do not take.
    const QString sGif = ordner.file(QStringLiteral("bild.ppm"));
    // Qt can write this format, so the file is a sound picture. It is refused for its format, not
    // because it is unreadable like the text in kein.jpg.
    ASSERT_TRUE(QImage(10, 10, QImage::Format_RGB32).save(sGif, "PPM"));
    // Ten times as wide as high is the widest sketch.
    const QString sBreit = Bilddatei("breit.png", 2200, 200, "PNG");
    for (const QString& s : {ordner.file(QStringLiteral("kein.jpg")), sGif, sBreit}) {
        hook.clear();
        Importiere(dlg, s);
        ASSERT_EQ(hook.shown().size(), 1) << qPrintable(s);
        EXPECT_EQ(hook.shown().at(0).caption, QStringLiteral("Fehler"));
        EXPECT_EQ(dlg.Bild(), vorher);
    }
    // A file too large for a picture is refused before it is read.
    QFile gross(ordner.file(QStringLiteral("gross.jpg")));
    ASSERT_TRUE(gross.open(QIODevice::WriteOnly));
    // resize() sets the length to 21 MiB without writing picture data. The content would be
    // refused as no picture anyway, so only the words "zu groß" checked below show that the size
    // was the reason.
    ASSERT_TRUE(gross.resize(21 * 1024 * 1024));
    gross.close();
    hook.clear();
    Importiere(dlg, gross.fileName());
    ASSERT_EQ(hook.shown().size(), 1);
    EXPECT_TRUE(hook.shown().at(0).text.contains(QStringLiteral("zu groß")));
    EXPECT_EQ(dlg.Bild(), vorher);
}

TEST_F(ManErfassungTest, DeletingThePictureLeavesOneWhitePixel) {
    TDlgManErfassung dlg;
    Importiere(dlg, Bilddatei("b.png", 100, 100, "PNG"));
    dlg.sbDeleteImageClick();
    // The size is asserted first, since pixel (0, 0) can only be read from a picture that has one.
    ASSERT_EQ(dlg.Bild().size(), QSize(1, 1));
    EXPECT_EQ(dlg.Bild().pixelColor(0, 0), QColor(Qt::white));
    EXPECT_TRUE(Kind<QLabel>(dlg, "lblImportKlick")->isVisibleTo(&dlg));
    // The white pixel is still encoded to bytes, so a caller that stores BildDaten() gets a real,
    // tiny picture and not an empty value.
    EXPECT_FALSE(dlg.BildDaten().isEmpty());
}

TEST_F(ManErfassungTest, OnlyWebAddressesAreOpened) {
    struct Fall {
        const char* link;
        const char* geoeffnet; // nullptr: refused
    };
    const Fall faelle[] = {
        {"https://example.org/u-wert", "https://example.org/u-wert"},
        {"http://example.org", "http://example.org"},
        {"www.example.org/rechner", "https://www.example.org/rechner"},
        {"file:///bin/sh", nullptr},
        {"javascript:alert(1)", nullptr},
        {"/usr/bin/xterm", nullptr},
    };
    for (const Fall& f : faelle) {
        hook.clear();
        desktop.geoeffnet.clear();
        TDlgManErfassung dlg;
        Kind<QPlainTextEdit>(dlg, "EdOnlineUwertLink")->setPlainText(QString::fromUtf8(f.link));
        // Any text in the link field enables the button, even one that is refused. The scheme is
        // checked only on the click, which then shows a message instead of opening anything.
        EXPECT_TRUE(Kind<QToolButton>(dlg, "sbUwertTool")->isEnabled());
        dlg.sbUwertToolClick();
        if (f.geoeffnet) {
            EXPECT_EQ(desktop.geoeffnet, QStringList{QString::fromUtf8(f.geoeffnet)});
            EXPECT_TRUE(hook.shown().isEmpty());
        } else {
            EXPECT_TRUE(desktop.geoeffnet.isEmpty()) << f.link;
            ASSERT_EQ(hook.shown().size(), 1);
            EXPECT_EQ(hook.shown().at(0).caption, QStringLiteral("Hinweis"));
        }
    }
}

TEST_F(ManErfassungTest, TheCalculatorAddressComesFromTheSettings) {
    {
        // Without a setting and without a link the button has nothing to open.
        TDlgManErfassung dlg;
        EXPECT_FALSE(Kind<QToolButton>(dlg, "sbUwertTool")->isEnabled());
        // Setting the text is enough to enable the button; no click or new initialisation is
        // needed in between.
        Kind<QPlainTextEdit>(dlg, "EdOnlineUwertLink")->setPlainText(QStringLiteral("https://example.org"));
        EXPECT_TRUE(Kind<QToolButton>(dlg, "sbUwertTool")->isEnabled());
    }
    // The file is written before the second dialog is built, which finds the address without
    // further calls. The key is in lower case with blanks around the equals sign, and the address
    // must still come out without them.
    ordner.writeFile(QStringLiteral("Qor_P.ini"), "[Qor]\r\nFlaechenfaktor=1,25\r\nuwertrechner = https://rechner.example.org/u\r\n");
    TDlgManErfassung dlg;
    EXPECT_TRUE(Kind<QToolButton>(dlg, "sbUwertTool")->isEnabled());
    // The link field of this dialog is empty, so the address from the settings is the one that
    // opens.
    dlg.sbUwertToolClick();
    EXPECT_EQ(desktop.geoeffnet, QStringList{QStringLiteral("https://rechner.example.org/u")});
}

TEST_F(ManErfassungTest, PdfOpensWhenItExistsAndIsAPdf) {
    // Both files end in .pdf, but only this one begins with the signature %PDF-. The script in the
    // next file has to be refused for its content.
    ordner.writeFile(QStringLiteral("Dokumente/Wand.pdf"), "%PDF-1.4\n%\xe2\xe3\xcf\xd3\n");
    ordner.writeFile(QStringLiteral("Dokumente/Programm.pdf"), "#!/bin/sh\necho hallo\n");
    struct Fall {
        QString pfad;
        // The caption tells the two refusals apart: a missing file gives "Datei nicht gefunden", a
        // file that is no PDF gives "Hinweis".
        const char* meldung; // caption, nullptr: opened
    };
    const Fall faelle[] = {
        {ordner.file(QStringLiteral("Dokumente/Wand.pdf")), nullptr},
        {QStringLiteral("dokumente/wand.PDF"), nullptr}, // relative to the program folder, any case
        {ordner.file(QStringLiteral("Dokumente/fehlt.pdf")), "Datei nicht gefunden"},
        {ordner.file(QStringLiteral("Dokumente/Programm.pdf")), "Hinweis"},
        {QString(), nullptr},
    };
    for (const Fall& f : faelle) {
        hook.clear();
        desktop.geoeffnet.clear();
        TDlgManErfassung dlg;
        Kind<QPlainTextEdit>(dlg, "EdPdfPath")->setPlainText(f.pfad);
        dlg.sbPdfClick();
        if (f.meldung) {
            EXPECT_TRUE(desktop.geoeffnet.isEmpty());
            ASSERT_EQ(hook.shown().size(), 1) << qPrintable(f.pfad);
            EXPECT_EQ(hook.shown().at(0).caption, QString::fromUtf8(f.meldung));
        } else {
            EXPECT_TRUE(hook.shown().isEmpty()) << qPrintable(f.pfad);
            // An empty path is neither opened nor reported, so it shares this branch with the
            // opened files and expects 0 calls instead of 1.
            EXPECT_EQ(desktop.geoeffnet.size(), f.pfad.isEmpty() ? 0 : 1);
        }
    }
    hook.clear();
    TDlgManErfassung dlg;
    // The path must be in the field before InitManErfassung runs: with true as second argument
    // that call looks for the PDF itself, and the message appears without a click on the button.
    Kind<QPlainTextEdit>(dlg, "EdPdfPath")->setPlainText(ordner.file(QStringLiteral("Dokumente/fehlt.pdf")));
    dlg.InitManErfassung(QStringLiteral("Dach"), true);
    ASSERT_EQ(hook.shown().size(), 1);
    EXPECT_EQ(hook.shown().at(0).text,
              QStringLiteral("Die PDF-Datei ") + ordner.file(QStringLiteral("Dokumente/fehlt.pdf")) +
                  QStringLiteral(" wurde nicht gefunden und kann somit nicht angezeigt werden.\nBitte prüfen Sie "
                                 "Ihre Eingabe."));
}

} // namespace
