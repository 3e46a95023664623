// The confirmation forms as PDFs: two pages of the program's own form drawings, the values of
// page 1 at their fields (read back with pdftotext -bbox), page 2 not filled.

#include "editor/documents/TVdzFormulare.h"

#include "editor/frame/Bilder.h"
#include "platform/report/PreparedReport.h"
#include "platform/report/ReportOutput.h"
#include "platform/sys/Formats.h"

#include "tests/editor/documents/Formularzellen.h"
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

    // The layout of three circuits, each column filled with its name and the same values.
    void DreiSpalten(const QStringList& namen) {
        const QStringList werte = {QString(), QStringLiteral("x"), QStringLiteral("x"), QStringLiteral("35"),
                                   QStringLiteral("28"), QStringLiteral("1235"), QStringLiteral("12,35"),
                                   QStringLiteral("x")};
        daten.bDreifach = true;
        daten.sVdZWerte = QStringList(24);
        for (int c = 0; c < 3; ++c)
            for (int i = 0; i < 8; ++i)
                daten.sVdZWerte[8 * c + i] = i == 0 ? namen.value(c) : werte.at(i);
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
    QList<PdfPage> w;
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
        return Formularzellen::InPunkten(QRectF(QPointF(s[0] + 0.75, 511.75), QPointF(s[1] - 0.75, 528.6)));
    };
    daten.kreis->sHKName = sName;
    for (const TVdzForm eForm : {TVdzForm::Einzel, TVdzForm::Effizienz}) {
        SCOPED_TRACE(eForm == TVdzForm::Einzel ? "Einzel" : "Effizienz");
        daten.bDreifach = false;
        QList<PdfPage> w = Drucke(eForm);
        ASSERT_FALSE(w.isEmpty());
        EXPECT_EQ(NichtWieDefiniert(seiten), QStringList());
        EXPECT_TRUE(w[0].standsIn(sName, box(spalten[0])));

        DreiSpalten({sName, sName, sName});
        w = Drucke(eForm);
        ASSERT_FALSE(w.isEmpty());
        EXPECT_EQ(NichtWieDefiniert(seiten), QStringList());
        for (const auto& s : spalten)
            EXPECT_TRUE(w[0].standsIn(sName, box(s))) << s[0];
    }
}

// Names that need a second line in their column, the longest a circuit name may be (50
// characters, one word of 30) and none: each printed whole between the rules of its row, none
// struck through by a line of the drawing, on the forms of one and of three circuits.
TEST_F(VdzFormular, CircuitNamesStandWholeBetweenTheRulesOfTheirRow) {
    const QStringList namen = {QStringLiteral("Heizkreis Fußbodenheizung Obergeschoss Süd"),
                               QStringLiteral("Heizkörper Erdgeschoss Wohnen und Küche Nord"),
                               QStringLiteral("Fußbodenheizungsverteilerkreis Dachgeschoss Westen"), QString()};
    // Three columns: the long names, then an empty first column beside two long ones.
    const QList<QStringList> dreier = {namen.mid(0, 3), {namen[3], namen[2], namen[0]}};
    const auto pruefe = [&](const QStringList& spalten) {
        const PdfPage& p = w.value(0);
        EXPECT_EQ(NichtWieDefiniert(seiten, namen), QStringList());
        for (int c = 1; c <= spalten.size(); ++c) {
            const QRectF zelle = Formularzellen::NamensZelle(c);
            if (spalten[c - 1].isEmpty())
                EXPECT_TRUE(p.wordsIn(zelle).isEmpty()) << c;
            else
                EXPECT_TRUE(p.standsIn(spalten[c - 1], zelle, 0)) << qPrintable(spalten[c - 1]);
        }
        EXPECT_EQ(Formularzellen::DurchgestricheneWoerter(sPdf, p), QStringList());
        // Smaller, in two lines where they must, and still legible.
        for (const TextFit& f : seiten.fittedTexts)
            EXPECT_GE(f.pointSize, 5.0) << qPrintable(f.text);
    };
    for (const TVdzForm eForm : {TVdzForm::Einzel, TVdzForm::Effizienz}) {
        SCOPED_TRACE(eForm == TVdzForm::Einzel ? "Einzel" : "Effizienz");
        daten.bDreifach = false;
        // The single layout's name field is the same on both forms; the empty name is in the
        // three columns.
        for (const QString& sName : eForm == TVdzForm::Einzel ? namen.mid(0, 3) : QStringList()) {
            SCOPED_TRACE(qPrintable(sName));
            daten.kreis->sHKName = sName;
            w = Drucke(eForm);
            ASSERT_EQ(w.size(), 2);
            pruefe({sName});
        }
        for (const QStringList& spalten : dreier) {
            SCOPED_TRACE(qPrintable(spalten.join(QLatin1Char('|'))));
            DreiSpalten(spalten);
            w = Drucke(eForm);
            ASSERT_EQ(w.size(), 2);
            pruefe(spalten);
        }
    }
}

// Every mark stands inside the box the drawing gives it (between its lines, 0.75 units wide),
// on the forms of one and of three circuits.
TEST_F(VdzFormular, MarksStandInsideTheirDrawnBoxes) {
    // Left edge and size of each box: two-pipe and underfloor (12), regulator (14) per column.
    const struct {
        double x, y, g;
    } zweirohr[] = {{399, 532.5, 12}, {548, 532.5, 12}, {698, 532.5, 12}},
      fbh[] = {{399, 552, 12}, {548, 552, 12}, {698, 552, 12}}, regler[] = {{373, 703, 14}, {522, 703, 14}, {672, 703, 14}};
    const auto inBox = [](const PdfPage& p, double x, double y, double g) {
        const QRectF innen = Formularzellen::InPunkten(QRectF(x + 0.75, y + 0.75, g - 1.5, g - 1.5));
        for (const PdfWord& w : p.words)
            if (w.text == QLatin1String("x") && w.box.left() >= innen.left() && w.box.right() <= innen.right() &&
                innen.contains(w.box.center()))
                return true;
        return false;
    };
    daten.kreis->sDDRVorh = QStringLiteral("x");
    DreiSpalten({});
    for (const TVdzForm eForm : {TVdzForm::Einzel, TVdzForm::Effizienz})
        for (const bool bDreifach : {false, true}) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(int(eForm)).arg(bDreifach).toStdString());
            daten.bDreifach = bDreifach;
            const PdfPage p = Drucke(eForm).value(0);
            for (int c = 0; c < (bDreifach ? 3 : 1); ++c) {
                EXPECT_TRUE(inBox(p, zweirohr[c].x, zweirohr[c].y, zweirohr[c].g)) << "ZR" << c + 1;
                EXPECT_TRUE(inBox(p, fbh[c].x, fbh[c].y, fbh[c].g)) << "FH" << c + 1;
                EXPECT_TRUE(inBox(p, regler[c].x, regler[c].y, regler[c].g)) << "DR" << c + 1;
            }
        }
}

// A "Name, Vorname" pair and the address join only their parts that hold text: an empty name
// prints no lone comma. The longest values stand whole in their drawn fields.
TEST_F(VdzFormular, ApplicantLinesJoinOnlyTheirFilledParts) {
    struct Fall {
        const char *sName, *sVorname, *sPLZ, *sOrt, *sStrasse, *sPLZObj, *sOrtObj;
        const char *sZeile1, *sZeile2, *sOrtszeile; // as pdftotext reads the words
    };
    const QString s30 = QStringLiteral("Hohenzollern-Sigmaringen-Wolf");
    const QString s50 = QStringLiteral("Bad Frankenhausen-Kyffhäuser-Süd Gewerbegebiet Ost");
    const Fall faelle[] = {
        {"Berger", "Anna", "12345", "Musterstadt", "Lindenweg 3", "54321", "Beispielort", "Berger, Anna",
         "12345 Musterstadt, Lindenweg 3", "54321 Beispielort"},
        {"Berger", "", "12345", "", "Lindenweg 3", "", "Beispielort", "Berger", "12345, Lindenweg 3", "Beispielort"},
        {"", "Anna", "", "", "Lindenweg 3", "54321", "", "Anna", "Lindenweg 3", "54321"},
        {" ", "Anna ", "", "Musterstadt", "", "", "", "Anna", "Musterstadt", ""},
        {"", "", "", "", "", "", "", "", "", ""},
    };
    for (const TVdzForm eForm : {TVdzForm::Einzel, TVdzForm::Effizienz}) {
        SCOPED_TRACE(eForm == TVdzForm::Einzel ? "Einzel" : "Effizienz");
        for (const Fall& f : faelle) {
            SCOPED_TRACE(f.sZeile1);
            daten.projekt.sNameEig = QString::fromUtf8(f.sName);
            daten.projekt.sVornameEig = QString::fromUtf8(f.sVorname);
            daten.projekt.sPLZEig = QString::fromUtf8(f.sPLZ);
            daten.projekt.sOrtEig = QString::fromUtf8(f.sOrt);
            daten.projekt.sStrasseEig = QString::fromUtf8(f.sStrasse);
            daten.projekt.sPLZObj = QString::fromUtf8(f.sPLZObj);
            daten.projekt.sOrtObj = QString::fromUtf8(f.sOrtObj);
            const PdfPage p = Drucke(eForm).value(0);
            const auto zeile = [&p](double y) {
                QStringList l;
                for (const PdfWord& w : p.wordsIn(Formularzellen::Feld(y)))
                    l << w.text;
                return l.join(QLatin1Char(' '));
            };
            EXPECT_EQ(zeile(217), QString::fromUtf8(f.sZeile1));
            EXPECT_EQ(zeile(246), QString::fromUtf8(f.sZeile2));
            EXPECT_EQ(zeile(331), QString::fromUtf8(f.sOrtszeile));
            EXPECT_EQ(NichtWieDefiniert(seiten), QStringList());
        }

        // The longest names and addresses: smaller, whole in their fields, no line through them.
        daten.projekt.sNameEig = s30;
        daten.projekt.sVornameEig = s30;
        daten.projekt.sPLZEig = QStringLiteral("12345");
        daten.projekt.sOrtEig = s50;
        daten.projekt.sStrasseEig = s50;
        daten.projekt.sStrasseObj = s50;
        daten.projekt.sPLZObj = QStringLiteral("54321");
        daten.projekt.sOrtObj = s50;
        const QStringList lang = {s30 + QStringLiteral(", ") + s30,
                                  QStringLiteral("12345 ") + s50 + QStringLiteral(",  ") + s50, s50,
                                  QStringLiteral("54321 ") + s50};
        const PdfPage p = Drucke(eForm).value(0);
        EXPECT_EQ(NichtWieDefiniert(seiten, lang), QStringList());
        for (int i = 0; i < 4; ++i)
            EXPECT_TRUE(p.standsIn(lang[i], Formularzellen::Feld(Formularzellen::kFelder[i]), 0)) << qPrintable(lang[i]);
        EXPECT_EQ(Formularzellen::DurchgestricheneWoerter(sPdf, p), QStringList());
    }
}

} // namespace
