// The confirmation forms as PDFs: two pages of the program's own form drawings, the values of
// page 1 at their fields (read back with pdftotext -bbox), page 2 not filled.

#include "editor/documents/TVdzFormulare.h"

#include "editor/frame/Bilder.h"
#include "platform/report/PreparedReport.h"
#include "platform/report/ReportOutput.h"
#include "platform/sys/Formats.h"

#include "tests/support/BerichtPruefung.h"
#include "tests/support/PdfText.h"
#include "tests/support/QtAusgabe.h"
#include "tests/support/TempProgramFolder.h"

#include <gtest/gtest.h>

#include <vector>

using namespace platform::report;

namespace {

// Report units per PDF point; the drawing's 1125 units cover the paper's 1122.5.
constexpr double kEinheitenJePunkt = 96.0 / 72.0;
constexpr double kY = 1125.0 / 1122.52;

class VdzFormular : public ::testing::Test {
protected:
    VdzFormular() : tmp(TempProgramFolder::Databases::WithMasterData), m_vorher(platform::processFormats()) {
        tmp.declareAliases();
        platform::processFormats().decimalSeparator = QLatin1Char(',');
        daten.projekt.sNameEig = QStringLiteral("Berger");
        daten.projekt.sVornameEig = QStringLiteral("Anna");
        daten.projekt.sPLZEig = QStringLiteral("12345");
        daten.projekt.sOrtEig = QStringLiteral("Musterstadt");
        daten.projekt.sStrasseEig = QStringLiteral("Lindenweg 3");
        daten.projekt.sStrasseObj = QStringLiteral("Ahornallee 7");
        daten.projekt.sPLZObj = QStringLiteral("54321");
        daten.projekt.sOrtObj = QStringLiteral("Beispielort");
        TQOR_VolumenZeile k;
        k.sHKName = QStringLiteral("Nordkreis");
        k.sFBH = QStringLiteral("x");
        k.sGewVorlaufTemp = QStringLiteral("55");
        k.sRuecklaufTemp = QStringLiteral("44,6");
        k.sVolStrom = QStringLiteral("1234,5");
        k.sFoerderhPumpeGewM = QStringLiteral("1,234");
        k.sDDRVorh = QStringLiteral("x");
        daten.kreis = k;
    }
    ~VdzFormular() override { platform::processFormats() = m_vorher; }

    // The form as a PDF; its words per page.
    QList<PdfPage> Drucke(TVdzForm eForm) {
        const Report r = ErstelleVdzFormular(eForm, daten, [](const QString& sName) {
            return LadeBildNachName(QStringLiteral("qor_main"), sName).toImage();
        });
        sPdf = tmp.file(QStringLiteral("f.pdf"));
        seiten = prepareReport(r);
        EXPECT_TRUE(exportPdf(seiten, sPdf));
        return pdfWords(sPdf);
    }

    // Where a text stands, in the drawing's units: left edge and centre.
    struct TOrt {
        double dLinks = -1, dMitteX = -1, dMitteY = -1;
    };
    static TOrt Ort(const PdfPage& p, const QString& sText) {
        const QRectF b = p.find(sText);
        if (b.isEmpty())
            return {};
        return {b.left() * kEinheitenJePunkt, b.center().x() * kEinheitenJePunkt, b.center().y() * kEinheitenJePunkt * kY};
    }
    // Every "x" on the page, as its centre in units.
    static QList<QPointF> Marken(const PdfPage& p) {
        QList<QPointF> l;
        for (const PdfWord& w : p.words)
            if (w.text == QLatin1String("x"))
                l << QPointF(w.box.center().x() * kEinheitenJePunkt, w.box.center().y() * kEinheitenJePunkt * kY);
        return l;
    }
    // Texts at their fields: left edge (left-aligned fields: field left + the text gap) or centre
    // (centred fields) within 3 units, middle of the line within 8 of the field's.
    struct Feld {
        const char* sText;
        double dX;   // left edge, or centre when bMitte
        bool bMitte;
        double dY;   // top of the field
    };
    static void PruefeFelder(const PdfPage& p, const std::vector<Feld>& felder) {
        for (const Feld& f : felder) {
            const TOrt o = Ort(p, QString::fromUtf8(f.sText));
            ASSERT_GE(o.dLinks, 0) << f.sText;
            EXPECT_NEAR(f.bMitte ? o.dMitteX : o.dLinks, f.dX, 3) << f.sText;
            EXPECT_NEAR(o.dMitteY, f.dY + 7.5, 8) << f.sText;
        }
    }
    static bool HatMarke(const QList<QPointF>& l, double x, double y) {
        for (const QPointF& p : l)
            if (std::abs(p.x() - x) < 4 && std::abs(p.y() - y) < 5)
                return true;
        return false;
    }

    TempProgramFolder tmp;
    platform::Formats m_vorher;
    TVdzFormDaten daten;
    QString sPdf;
    PreparedReport seiten;
};

TEST_F(VdzFormular, SingleFormsCarryTheCircuitsValuesAtTheirFields) {
    for (const TVdzForm eForm : {TVdzForm::Einzel, TVdzForm::Effizienz}) {
        SCOPED_TRACE(eForm == TVdzForm::Einzel ? "Einzel" : "Effizienz");
        const bool bEff = eForm == TVdzForm::Effizienz;
        const QList<PdfPage> seiten = Drucke(eForm);
        ASSERT_EQ(seiten.size(), 2);
        const PdfPage& p = seiten.at(0);
        const std::vector<Feld> felder = {
            {"Berger, Anna", 212, false, bEff ? 218.0 : 220.0},
            {"12345 Musterstadt,", 211, false, bEff ? 247.0 : 249.0},
            {"Ahornallee 7", 213, false, 306},
            {"54321 Beispielort", 213, false, bEff ? 333.0 : 334.0},
            {"Nordkreis", 287, false, 516},
            {"55", 299 + 35.5, true, 596},
            {"45", 298 + 36, true, 616},   // 44,6 with no decimals
            {"1235", 298 + 35, true, 636}, // l/h without thousands point
            {"1,23", 298 + 35, true, 656},
        };
        PruefeFelder(p, felder);
        const QList<QPointF> m = Marken(p);
        EXPECT_TRUE(HatMarke(m, 405, 540)) << "Zweirohr";
        EXPECT_TRUE(HatMarke(m, 406, 560)) << "Fußbodenheizung";
        EXPECT_TRUE(HatMarke(m, 380, 710)) << "Differenzdruckregler";
        EXPECT_EQ(HatMarke(m, 707, 401), !bEff) << "Verfahren B";
        EXPECT_EQ(HatMarke(m, 706, 410), bEff) << "Sanierung";
        EXPECT_FALSE(HatMarke(m, 509, 410)) << "Neubau";
        // Page 2 is its drawing alone, nothing filled in.
        EXPECT_TRUE(seiten.at(1).words.isEmpty());
        EXPECT_EQ(pdfImages(sPdf).size(), 2);
    }
}

TEST_F(VdzFormular, NewBuildMarksTheNewBuildBoxOnly) {
    daten.bNeubau = true;
    const QList<QPointF> m = Marken(Drucke(TVdzForm::Effizienz).value(0));
    EXPECT_TRUE(HatMarke(m, 509, 410));
    EXPECT_FALSE(HatMarke(m, 706, 410));
}

TEST_F(VdzFormular, ThreeColumnLayoutPlacesTheVariablesAndTheColumnsPicture) {
    daten.bDreifach = true;
    daten.sVdZWerte = QStringList(24);
    const QStringList spalte1 = {QStringLiteral("Ostkreis"), QStringLiteral("x"), QString(), QStringLiteral("70"),
                                 QStringLiteral("50"), QStringLiteral("812"), QStringLiteral("2,50"), QString()};
    const QStringList spalte2 = {QStringLiteral("Westkreis"), QStringLiteral("x"), QStringLiteral("x"),
                                 QStringLiteral("35"), QStringLiteral("28"), QStringLiteral("640"),
                                 QStringLiteral("1,80"), QStringLiteral("x")};
    for (int i = 0; i < 8; ++i) {
        daten.sVdZWerte[i] = spalte1.at(i);
        daten.sVdZWerte[8 + i] = spalte2.at(i);
    }
    const QList<PdfPage> seiten = Drucke(TVdzForm::Einzel);
    ASSERT_EQ(seiten.size(), 2);
    const PdfPage& p = seiten.at(0);
    // The current circuit's record is not on the form; the columns are.
    EXPECT_TRUE(p.find(QStringLiteral("Nordkreis")).isEmpty());
    const std::vector<Feld> felder = {
        {"Ostkreis", 287, false, 516}, {"70", 288 + 46, true, 596},  {"812", 288 + 46, true, 637},
        {"2,50", 288 + 46, true, 657}, {"Westkreis", 440, false, 516}, {"35", 442 + 46, true, 596},
        {"28", 442 + 46, true, 617},   {"1,80", 442 + 46, true, 657}, {"Heizkreis 3", 650, true, 497},
    };
    PruefeFelder(p, felder);
    const QList<QPointF> m = Marken(p);
    EXPECT_TRUE(HatMarke(m, 407, 541)) << "ZR1";
    EXPECT_FALSE(HatMarke(m, 407, 561)) << "FH1";
    EXPECT_TRUE(HatMarke(m, 556, 541)) << "ZR2";
    EXPECT_TRUE(HatMarke(m, 556, 561)) << "FH2";
    EXPECT_TRUE(HatMarke(m, 530, 710)) << "DR2";
    EXPECT_FALSE(HatMarke(m, 706, 541)) << "column 3 stays empty";
    EXPECT_FALSE(HatMarke(m, 381, 710)) << "DR1";
    // Page 1 with the drawing and the further columns, page 2 with its drawing.
    const QList<PdfImage> bilder = pdfImages(sPdf);
    ASSERT_EQ(bilder.size(), 3);
    EXPECT_EQ(bilder.at(0).page, 1);
    EXPECT_EQ(bilder.at(1).page, 1);
    EXPECT_EQ(bilder.at(2).page, 2);
}

TEST_F(VdzFormular, LongCircuitNamesStandWholeInTheirColumns) {
    // The drawing's circuit columns: 280-428, 428-576, 576-720 (units); the names' line.
    const QString sName = QStringLiteral("HK Fußbodenheizung");
    const double spalten[][2] = {{280, 428}, {428, 576}, {576, 720}};
    const auto box = [](const double* s) {
        return QRectF(s[0] / kEinheitenJePunkt, 509 / kEinheitenJePunkt / kY, (s[1] - s[0]) / kEinheitenJePunkt,
                      22 / kEinheitenJePunkt / kY);
    };
    daten.kreis->sHKName = sName;
    for (const TVdzForm eForm : {TVdzForm::Einzel, TVdzForm::Effizienz}) {
        SCOPED_TRACE(eForm == TVdzForm::Einzel ? "Einzel" : "Effizienz");
        daten.bDreifach = false;
        QList<PdfPage> w = Drucke(eForm);
        ASSERT_FALSE(w.isEmpty());
        EXPECT_EQ(NichtWieDefiniert(seiten), QStringList());
        EXPECT_TRUE(w[0].standsIn(sName, box(spalten[0])));

        daten.bDreifach = true;
        daten.sVdZWerte = QStringList(24);
        for (int c = 0; c < 3; ++c) {
            daten.sVdZWerte[8 * c] = sName;
            daten.sVdZWerte[8 * c + 1] = QStringLiteral("x");
            daten.sVdZWerte[8 * c + 2] = QStringLiteral("x");
            daten.sVdZWerte[8 * c + 3] = QStringLiteral("35");
            daten.sVdZWerte[8 * c + 5] = QStringLiteral("1235");
            daten.sVdZWerte[8 * c + 6] = QStringLiteral("12,35");
            daten.sVdZWerte[8 * c + 7] = QStringLiteral("x");
        }
        w = Drucke(eForm);
        ASSERT_FALSE(w.isEmpty());
        EXPECT_EQ(NichtWieDefiniert(seiten), QStringList());
        for (const auto& s : spalten)
            EXPECT_TRUE(w[0].standsIn(sName, box(s))) << s[0];
    }
}

} // namespace
