// The pictures the program looks up exist in QOR_Bilder as the build drew them.
#include "editor/frame/Bilder.h"

#include "platform/db/Query.h"
#include "platform/report/PreparedReport.h"
#include "platform/report/ReportOutput.h"
#include "tests/support/PdfText.h"
#include "tests/support/TempProgramFolder.h"

#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QImage>
#include <QSet>
#include <QTextStream>

#include <gtest/gtest.h>

namespace {

struct TKatalogZeile {
    QString sName;
    int iBreite = 0, iHoehe = 0;
};

// The picture catalogue as shipped: data/pictures/pictures.csv.
QList<TKatalogZeile> Katalog() {
    QFile f(TempProgramFolder::sourceDataDir() + QStringLiteral("/pictures/pictures.csv"));
    // EXPECT, because ASSERT returns without a value and cannot be used in a function that returns
    // a list.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text));
    QTextStream in(&f);
    in.setEncoding(QStringConverter::Utf8);
    // Columns are found by their heading, so their order in the file may change. The three
    // headings read below must exist: a missing one gives index -1, which at() does not accept.
    const QStringList kopf = in.readLine().split(QLatin1Char(';'));
    QList<TKatalogZeile> r;
    while (!in.atEnd()) {
        const QStringList t = in.readLine().split(QLatin1Char(';'));
        // Skips incomplete lines; an empty line, for example, splits into a single field.
        if (t.size() < 5)
            continue;
        r << TKatalogZeile{t.at(kopf.indexOf(QStringLiteral("Name"))),
                           t.at(kopf.indexOf(QStringLiteral("Breite"))).toInt(),
                           t.at(kopf.indexOf(QStringLiteral("Hoehe"))).toInt()};
    }
    return r;
}

// Name -> picture of every row of QOR_Bilder (first row of a name).
QHash<QString, QImage> BilderDerTabelle() {
    // Opened through the alias qor_main, so the caller must have declared the aliases first, as
    // BilderTest does in SetUp.
    platform::db::Query q(QStringLiteral("qor_main"), QStringLiteral("SELECT Name, Bild FROM QOR_Bilder"));
    q.open();
    QHash<QString, QImage> r;
    // QHash::insert replaces an existing entry; without the contains check the last row of a name
    // would win instead of the first. Bytes that are no readable picture become a null QImage,
    // which the tests can tell apart from a missing name.
    for (q.first(); !q.eof(); q.next())
        if (!r.contains(q.fieldText(QStringLiteral("Name"))))
            r.insert(q.fieldText(QStringLiteral("Name")),
                     QImage::fromData(q.fieldValue(QStringLiteral("Bild")).toByteArray()));
    return r;
}

// For tests that read the picture table: it supplies a program folder with master data and
// declares its aliases before the test body runs.
class BilderTest : public ::testing::Test {
protected:
    TempProgramFolder tmp{TempProgramFolder::Databases::WithMasterData};
    void SetUp() override { tmp.declareAliases(); }
};

} // namespace

TEST_F(BilderTest, EveryNameTheProgramLooksUpIsInThePictureTable) {
    const QHash<QString, QImage> bilder = BilderDerTabelle();
    const QStringList namen = Bilder::AlleNamen();
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(namen.isEmpty());
    for (const QString& n : namen) {
        // Ends the test at a missing name, because value() would return a null image for it and
        // the next line would wrongly report an unreadable picture.
        ASSERT_TRUE(bilder.contains(n)) << qPrintable(n);
        EXPECT_FALSE(bilder.value(n).isNull()) << qPrintable(n) << " is no readable picture";
    }
}

TEST_F(BilderTest, CatalogueAndLookUpTableNameTheSamePictures) {
    // A picture renamed in the catalogue or in the code fails here, not in front of a planner.
    QSet<QString> katalog;
    for (const TKatalogZeile& z : Katalog())
        katalog.insert(z.sName);
    const QStringList code = Bilder::AlleNamen();
    const QSet<QString> imCode(code.begin(), code.end());
    // The set drops duplicates, so a name listed twice makes it smaller than the list.
    EXPECT_EQ(code.size(), imCode.size()) << "a name is listed twice";
    for (const QString& n : imCode)
        EXPECT_TRUE(katalog.contains(n)) << qPrintable(n) << " is looked up but not drawn";
    for (const QString& n : katalog)
        EXPECT_TRUE(imCode.contains(n)) << qPrintable(n) << " is drawn but looked up nowhere";
}

// Needs no database and therefore no fixture: it reads the source files as text and compares the
// names found with the look-up list.
TEST(BilderNamen, EveryPictureNameWrittenInTheSourcesIsInTheLookUpTable) {
    // A window that names its picture in its own code instead of through Bilder.h is caught here
    // when the name is not drawn.
    const QString wurzel = TempProgramFolder::sourceDataDir() + QStringLiteral("/..");
    // Matches whole string literals, quotes included, and captures the name between them, for
    // example TFrmKZ.Image_Id_u or Bericht.HeizkurveTitel. A literal with only the front part of a
    // name, such as TFrmStart.Image, matches as well, so names have to be written out in full.
    const QRegularExpression reName(
        QStringLiteral("\"((?:TFrm\\w*|TFrame\\w*)\\.Im\\w*|Formular\\.\\w+\\.\\w+|Bericht\\.\\w+)\""));
    const QStringList alle = Bilder::AlleNamen();
    int iGefunden = 0;
    // The tests folder is left out, so names written in test code do not count.
    for (const char* ordner : {"editor", "app", "catalogue", "common"}) {
        QDirIterator it(wurzel + QLatin1Char('/') + QLatin1String(ordner),
                        {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << qPrintable(f.fileName());
            const QString text = QString::fromUtf8(f.readAll());
            for (auto m = reName.globalMatch(text); m.hasNext();) {
                const QString n = m.next().captured(1);
                ++iGefunden;
                EXPECT_TRUE(alle.contains(n)) << qPrintable(n) << " in " << qPrintable(f.fileName());
            }
        }
    }
    // Guards the search itself: if the folders or the pattern no longer fitted, nothing would be
    // found and the checks in the loop would pass unseen.
    EXPECT_GT(iGefunden, 3); // the information windows name theirs
}

TEST_F(BilderTest, EachPictureHasItsCatalogueSize) {
    const QHash<QString, QImage> bilder = BilderDerTabelle();
    const QList<TKatalogZeile> katalog = Katalog();
    // The table side counts distinct names, so a name that stands twice in the catalogue shows up
    // here as a difference.
    EXPECT_EQ(bilder.size(), katalog.size());
    // A catalogue name missing from the table yields a null image of size 0 x 0 and fails here
    // too.
    for (const TKatalogZeile& z : katalog)
        EXPECT_EQ(bilder.value(z.sName).size(), QSize(z.iBreite, z.iHoehe)) << qPrintable(z.sName);
}

TEST(BilderNamen, BodyAndCodeLookUps) {
    struct Fall {
        int iCode;
        const char* sName;
    };
    // The codes are not continuous: 26 has a picture and 27 has none. A code without a picture
    // gives an empty name, not a substitute.
    const Fall faelle[] = {{1, "TFrmStart.Image1"},
                           {26, "TFrmStart.Image26"},
                           {181, "TFrmStart.Image181"},
                           {50, "TFrmStart.Image50"},
                           {27, ""},
                           {0, ""},
                           {47, ""}};
    for (const Fall& f : faelle)
        EXPECT_EQ(Bilder::Koerper(f.iCode), QString::fromLatin1(f.sName)) << f.iCode;
    EXPECT_EQ(Bilder::Kennzeichen(QStringLiteral("Id")), QStringLiteral("TFrmKZ.Image_Id_u"));
    // Unlike a body code, an unknown or empty mark falls back to a picture of its own.
    EXPECT_EQ(Bilder::Kennzeichen(QStringLiteral("XY")), QStringLiteral("TFrmKZ.ImageUnknown"));
    EXPECT_EQ(Bilder::Kennzeichen(QString()), QStringLiteral("TFrmKZ.ImageUnknown"));
}

TEST_F(BilderTest, AReportDrawsPicturesOfThePictureTableByName) {
    namespace R = platform::report;
    R::Report r;
    // Records the names in the order the report asks for them. The callback holds a reference to
    // this list, so the list must outlive the preparation and the export.
    QStringList gefragt;
    r.pictures = [&gefragt](const QString& sName) {
        gefragt << sName;
        return LadeBildNachName(QStringLiteral("qor_main"), sName).toImage();
    };
    R::ReportPage& p = r.addPage();
    R::Band& titel = p.addBand(R::BandKind::ReportTitle, 70);
    titel.addPicture({0, 0, 170, 64}, QStringLiteral("Bericht.HeizkurveTitel"));
    // A name without a picture, placed between the real picture and the text to show that the
    // report carries on after it.
    titel.addPicture({200, 0, 170, 64}, QStringLiteral("gibt es nicht"));
    titel.addText({400, 0, 200, 20}, QStringLiteral("Heizkurve"));
    const QString sDatei = tmp.file(QStringLiteral("Bild.pdf"));
    ASSERT_TRUE(R::exportPdf(R::prepareReport(r), sDatei));
    // Both names are asked for exactly once and in the order they were added, the unknown one
    // included.
    EXPECT_EQ(gefragt, (QStringList{QStringLiteral("Bericht.HeizkurveTitel"), QStringLiteral("gibt es nicht")}));
    // The drawing in its own pixels, once; the missing one draws nothing.
    const QList<PdfImage> bilder = pdfImages(sDatei);
    // ASSERT, since bilder[0] is read next.
    ASSERT_EQ(bilder.size(), 1);
    // Twice the 170 x 64 frame in both directions: the frame sets the place on the page but does
    // not reduce the stored pixels.
    EXPECT_EQ(bilder[0].size, QSize(340, 128));
    EXPECT_TRUE(pdfText(sDatei).contains(QStringLiteral("Heizkurve")));
}
