// The results page of the real editor window after "Ergebnisse neu berechnen": the grid's rows in
// their order with colours and summary rows, the lights, the hints and the circuit results they
// leave in the circuit record, and the spreadsheet export.

#include "editor/hydraulics/THydraulik.h"

#include "common/TBib.h"
#include "common/TIoDataQor.h"
#include "common/Zeilenschreiber.h"
#include "editor/frame/TFrmVol.h"
#include "editor/hydraulics/ErgebnisGrid.h"
#include "editor/rooms/THeizkreisSeite.h"

#include "platform/sys/Messages.h"
#include "platform/sys/Shell.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Widgets.h"

#include "tests/editor/hydraulics/HeizkreisFixture.h"
#include "tests/support/QtAusgabe.h"
#include "tests/support/EditorFenster.h"
#include "tests/support/Kind.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <zip.h>

namespace F = HeizkreisFixture;
namespace V = Spalten::QOR_Volumen;

namespace {

const QString sTemp = QStringLiteral("qor_temp");

// One file of a zip archive (the workbook's sheets).
QByteArray ZipEintrag(const QString& sArchiv, const char* sName) {
    int err = 0;
    zip_t* z = zip_open(QFile::encodeName(sArchiv).constData(), ZIP_RDONLY, &err);
    if (!z)
        return {};
    QByteArray out;
    zip_stat_t st;
    if (zip_stat(z, sName, 0, &st) == 0)
        if (zip_file_t* f = zip_fopen(z, sName, 0)) {
            out.resize(qsizetype(st.size));
            zip_fread(f, out.data(), st.size);
            zip_fclose(f);
        }
    zip_close(z);
    return out;
}

QColor Pixel(const QLabel* ampel) {
    return ampel->pixmap().toImage().pixelColor(ampel->pixmap().width() / 2, ampel->pixmap().height() / 2);
}

class ErgebnisgridFenster : public EditorFensterTest {
protected:
    ErgebnisgridFenster() {
        F::Schreibe(sTemp);
    }
    // Opens the window on the circuit with this heat generator.
    void Oeffne(const QString& sWaermeErz = QString(), bool bLuftverbund = true) {
        TQOR_VolumenZeile k = Kreis();
        k.sWaermeErz = sWaermeErz;
        AendereZeile(sTemp, k, {V::PjID, V::HKID, V::RaumID, V::ID});
        if (!bLuftverbund) {
            auto raum = *LeseErsteZeile<TQOR_VolumenZeile>(sTemp, {{V::RaumID, F::sRaumC}});
            raum.dZPlus1 = 0;
            AendereZeile(sTemp, raum, {V::PjID, V::HKID, V::RaumID, V::ID});
        }
        rec.sProjektID = F::sPjId;
        rec.sProjektName = QStringLiteral("Abgleich Musterstraße");
        rec.dAussenTempNorm = -12;
        EditorFensterTest::Oeffne();
        frm->Modell().SetzeHeizkreisAuswahl(F::sHKID, F::sHKName);
        frm->Teil<THeizkreisSeite>()->HKDatenLaden();
    }
    THydraulik& h() { return *frm->Teil<THydraulik>(); }
    platform::Grid& g() { return *Kind<platform::Grid>(h(), "GrdErg"); }
    static TQOR_VolumenZeile Kreis() {
        return *LeseErsteZeile<TQOR_VolumenZeile>(
            sTemp, {{V::PjID, F::sPjId}, {V::HKID, F::sHKID}, {V::RaumID, QString()}, {V::ID, QString()}});
    }
    void Berechne() {
        h().BtnErgebnisseClick(Kind<QPushButton>(h(), "BtnErgebnisse"));
        ASSERT_TRUE(hook.shown().isEmpty()) << qPrintable(hook.captions().join(QLatin1Char('|')));
    }

};

TEST_F(ErgebnisgridFenster, RowsInStoreyOrderWithColoursSummaryAndGreenLights) {
    Oeffne();
    Berechne();
    ASSERT_FALSE(g().isHidden());
    EXPECT_FALSE(Kind<QWidget>(h(), "PnlUrteil")->isHidden());
    // Four radiators (the top storey first, a room's name on its first row only), three summary rows.
    ASSERT_EQ(g().rows(), 1 + 4 + 3);
    QStringList namen, geschosse;
    for (int r = 1; r <= 4; ++r) {
        namen << g().cell(2, r);
        geschosse << g().cell(1, r);
    }
    EXPECT_EQ(geschosse, (QStringList{QStringLiteral("OG"), QStringLiteral("OG"), QStringLiteral("EG"),
                                      QStringLiteral("KG")}));
    EXPECT_EQ(namen, (QStringList{QStringLiteral("Kind"), QString(), QStringLiteral("Wohnen"),
                                  QStringLiteral("Hobby")}));
    EXPECT_EQ(g().cell(3, 3), QStringLiteral("1.01 "));
    EXPECT_EQ(g().cell(4, 4), QStringLiteral("24"));

    // Per row: spread and controllability from tV 70, the cells coloured by the checks.
    for (int r = 1; r <= 4; ++r) {
        const double tR = TBib::Text2Zahl(g().cell(11, r));
        const double ti = TBib::Text2Zahl(g().cell(4, r));
        EXPECT_EQ(g().cell(12, r), TBib::FloatToStr(TBib::Runde1(70 - tR))) << r;
        EXPECT_EQ(g().cell(26, r), TBib::FloatToStr(TBib::Runde2((70 - tR) / (70 - ti)))) << r;
        EXPECT_EQ(g().cellColor(26, r), QColor(0x00, 0x80, 0x00)) << r;
        EXPECT_EQ(g().cellColor(13, r), QColor(Qt::black)) << r;
        EXPECT_EQ(g().cellColor(9, r), QColor(0xDE, 0xDD, 0xF4)) << r;
        EXPECT_EQ(g().cellColor(23, r), QColor(0x00, 0xFF, 0xFF)) << r;
        EXPECT_TRUE(g().cellReadOnly(5, r));
    }
    EXPECT_EQ(Pixel(Kind<QLabel>(h(), "AmpelA")), QColor(0x00, 0x80, 0x00));
    EXPECT_EQ(Pixel(Kind<QLabel>(h(), "AmpelM")), QColor(0x00, 0x80, 0x00));

    // Totals, captions and values.
    double dSumme = 0;
    for (int r = 1; r <= 4; ++r)
        dSumme = TBib::Runde1(dSumme + TBib::Text2Zahl(g().cell(21, r)));
    EXPECT_EQ(g().cell(21, 5), TBib::FloatToStr(dSumme));
    EXPECT_EQ(g().cellColor(12, 5), QColor(0x00, 0x80, 0x00));
    EXPECT_EQ(g().cell(0, 6), QStringLiteral("tv"));
    EXPECT_EQ(g().cell(9, 6), QStringLiteral("tün"));
    EXPECT_EQ(g().cell(0, 7), QStringLiteral("70°C"));
    EXPECT_EQ(g().cell(5, 7), QStringLiteral("150 mbar"));
    EXPECT_EQ(g().cellColor(3, 7), QColor(0xFF, 0xFF, 0xCE));
    EXPECT_EQ(Kind<QLabel>(*frm->Teil<THeizkreisSeite>(), "LabPumpe")->text(), QStringLiteral("1,50 m"));
    EXPECT_EQ(frm->Teil<THydraulik>()->slAnzHKTausch.size(), 7);

    // The circuit results of the evaluation; the memo holds the air-network hint, so "ja".
    const TQOR_VolumenZeile k = Kreis();
    EXPECT_EQ(k.sHinweise, QStringLiteral("ja"));
    EXPECT_FALSE(k.sHKDimText.isEmpty());
    EXPECT_EQ(k.sBWOel.isEmpty(), Kind<QLabel>(*frm->Teil<THeizkreisSeite>(), "LabOel")->isHidden());

    // A click in the tree shows the circuit's evaluation as stored: the same grid and lights.
    const auto inhalt = [this] {
        QStringList sl;
        for (int r = 0; r < g().rows(); ++r)
            for (int c = 0; c < g().cols(); ++c)
                sl << g().cell(c, r);
        return sl;
    };
    const QStringList vorher = inhalt();
    platform::activatePage(frm->TabHKErg);
    h().AuswahlHeizkreis();
    EXPECT_FALSE(g().isHidden());
    EXPECT_FALSE(Kind<QWidget>(h(), "PnlUrteil")->isHidden());
    EXPECT_EQ(inhalt(), vorher);
    EXPECT_EQ(Pixel(Kind<QLabel>(h(), "AmpelA")), QColor(0x00, 0x80, 0x00));
}

TEST_F(ErgebnisgridFenster, TheCircuitFiguresKeepTheirHeightBesideTheShownResults) {
    Oeffne();
    frm->show();
    Berechne();
    platform::activatePage(frm->TabHKErg);
    QCoreApplication::processEvents();
    ASSERT_FALSE(g().isHidden());
    // In the window's fixed height the page scrolls rather than squeezing the figures over each
    // other; the grid keeps room for its rows.
    const THeizkreisSeite& hk = *frm->Teil<THeizkreisSeite>();
    for (const QLabel* l : Kind<QGroupBox>(hk, "GBBHKD")->findChildren<QLabel*>()) {
        if (l->isVisible()) {
            EXPECT_GE(l->height(), l->minimumSizeHint().height()) << qPrintable(l->text());
        }
    }
    for (const QWidget* w : Kind<QCheckBox>(hk, "CB1")->parentWidget()->findChildren<QCheckBox*>())
        EXPECT_GE(w->height(), w->minimumSizeHint().height()) << qPrintable(w->objectName());
    EXPECT_GE(g().height(), 200);
}

TEST_F(ErgebnisgridFenster, NoShownResultOrCaptionIsCutInItsColumn) {
    Oeffne();
    Berechne();
    frm->Timer1Timer(); // the refresh applies the circuit kind's widths again
    // The return temperatures and the spreads must read in full, not as "7…": every shown column
    // holds its caption lines and the radiators' values with the margin the grid draws around them.
    const QFontMetrics fm(g().font());
    int iGeprueft = 0;
    for (int c = 0; c < g().cols(); ++c) {
        if (g().colWidth(c) <= 2 || c == ErgSp::Hinweis || c == ErgSp::TV || c == ErgSp::M)
            continue;
        for (int r = 0; r <= 4; ++r)
            for (const QString& s : g().cell(c, r).split(QLatin1Char('\n'))) {
                EXPECT_LE(fm.horizontalAdvance(s) + 6, g().colWidth(c))
                    << c << " " << r << " " << qPrintable(s);
                ++iGeprueft;
            }
    }
    EXPECT_GT(iGeprueft, 100);
    EXPECT_FALSE(g().cell(ErgSp::Ruecklauf, 1).isEmpty());
}

// A row's hint is longer than its column: over its cell it shows whole as the tooltip, and a click
// on the row shows it whole under the grid; a cell that shows its text whole has no tooltip.
TEST_F(ErgebnisgridFenster, ARowsHintReadsWholeAsTooltipAndUnderTheGrid) {
    Oeffne();
    frm->show();
    Berechne();
    platform::activatePage(frm->TabHKErg);
    QCoreApplication::processEvents();
    int r = 1;
    while (r <= 4 && g().cell(ErgSp::Hinweis, r).isEmpty())
        ++r;
    ASSERT_LE(r, 4) << "a row with a hint";
    const QString sHinweis = g().cell(ErgSp::Hinweis, r);
    ASSERT_GT(g().contentWidth(ErgSp::Hinweis, r, r), g().columnWidth(ErgSp::Hinweis)) << "the cell cuts it";
    EXPECT_EQ(g().toolTipAt(ErgSp::Hinweis, r), sHinweis);
    EXPECT_EQ(g().toolTipAt(4, r), QString()) << "a room temperature reads whole";

    const auto klicke = [&](int c, int z) {
        const QModelIndex i = g().model()->index(z - 1, c);
        g().scrollTo(i);
        QTest::mouseClick(g().viewport(), Qt::LeftButton, {}, g().visualRect(i).center());
    };
    const auto* zeile = Kind<QLabel>(h(), "LabZeilenHinweis");
    klicke(2, r);
    EXPECT_TRUE(zeile->isVisible());
    EXPECT_EQ(zeile->text(), QStringLiteral("Hinweis: ") + sHinweis.trimmed());
    int ohne = 1;
    while (ohne <= 4 && !g().cell(ErgSp::Hinweis, ohne).isEmpty())
        ++ohne;
    if (ohne <= 4) {
        klicke(2, ohne);
        EXPECT_FALSE(zeile->isVisible());
    }
    // A new calculation starts without a selected row's hint.
    klicke(2, r);
    Berechne();
    EXPECT_FALSE(zeile->isVisible());
}

TEST_F(ErgebnisgridFenster, AFailedControllabilityIsRedInTheCellAndYellowOnTheLightOfAHeatPump) {
    for (const QString& sErz : {QStringLiteral("Gaskessel"), QStringLiteral("Wärmepumpe")}) {
        Oeffne(sErz);
        frm->dAWert = 0.99; // no radiator keeps its valve controllable
        Berechne();
        const bool bWP = frm->Teil<THeizkreisSeite>()->IstWaermepumpe();
        EXPECT_EQ(bWP, sErz.contains(QStringLiteral("Wärmepumpe")));
        for (int r = 1; r <= 4; ++r)
            EXPECT_EQ(g().cellColor(26, r), QColor(Qt::red)) << r;
        EXPECT_EQ(h().Ampeln.AmpelA, bWP ? TAmpelFarbe::Gelb : TAmpelFarbe::Rot);
        EXPECT_EQ(Pixel(Kind<QLabel>(h(), "AmpelA")), bWP ? QColor(Qt::yellow) : QColor(Qt::red));
        // The flow-temperature light shows in heat-pump radiator circuits only.
        frm->Timer1Timer();
        EXPECT_EQ(!Kind<QLabel>(h(), "AmpelVL")->isHidden(), bWP);
        frm.reset();
    }
}

TEST_F(ErgebnisgridFenster, WithoutHintsTheCircuitRecordSaysNein) {
    // A heat generator for the circuit's 70 °C: its maximum gives no warning either.
    TQOR_VolumenZeile k = Kreis();
    k.sMaxTV = QStringLiteral("75");
    AendereZeile(sTemp, k, {V::PjID, V::HKID, V::RaumID, V::ID});
    Oeffne(QString(), false);
    Berechne();
    ASSERT_TRUE(Kind<QPlainTextEdit>(h(), "MemoHinweis")->toPlainText().isEmpty()) << qPrintable(Kind<QPlainTextEdit>(h(), "MemoHinweis")->toPlainText());
    EXPECT_EQ(Kreis().sHinweise, QStringLiteral("nein"));
}

TEST_F(ErgebnisgridFenster, TheExportWritesTheGridIntoASpreadsheetFile) {
    Oeffne();
    Berechne();
    QTemporaryDir dir;
    const QString sPfad = dir.filePath(QStringLiteral("Ergebnisse.xlsx"));
    platform::DialogHookGuard dialoge([&](QDialog& d) -> std::optional<int> {
        auto* fd = qobject_cast<QFileDialog*>(&d);
        if (!fd)
            return std::nullopt;
        fd->selectFile(sPfad);
        return QDialog::Accepted;
    });
    QStringList geoeffnet;
    platform::setShellHook([&](const QString& was, const QStringList&) {
        geoeffnet << was;
        return true;
    });
    Kind<QPushButton>(h(), "BtnErg2Excel")->click();
    platform::setShellHook({});
    EXPECT_EQ(geoeffnet, QStringList{sPfad});
    EXPECT_GT(QFileInfo(sPfad).size(), 1000);

    // Figures are number cells a spreadsheet computes with; names and numbers of rooms stay text.
    const QString sBlatt = QString::fromUtf8(ZipEintrag(sPfad, "xl/worksheets/sheet1.xml"));
    const QString sTexte = QString::fromUtf8(ZipEintrag(sPfad, "xl/sharedStrings.xml"));
    ASSERT_FALSE(sBlatt.isEmpty());
    const platform::Grid& g = *Kind<platform::Grid>(h(), "GrdErg");
    int iSpalte = 0; // the sheet's column of each shown grid column
    QHash<int, QString> buchstabe;
    for (int c = 0; c < g.cols(); ++c)
        if (g.cells().colVisible(c))
            buchstabe.insert(c, QString(QChar(u'A' + iSpalte++)));
    const auto zelle = [&](int c) { return buchstabe.value(c) + QStringLiteral("2"); };
    for (const int c : {ErgSp::Raumtemp, ErgSp::Anteil, ErgSp::Norm, ErgSp::Ruecklauf, ErgSp::Durchfluss,
                        ErgSp::Kv, ErgSp::TV, ErgSp::M}) {
        SCOPED_TRACE(c);
        ASSERT_TRUE(buchstabe.contains(c));
        const QString sWert = g.cell(c, 1);
        ASSERT_FALSE(sWert.isEmpty());
        EXPECT_TRUE(QRegularExpression(QStringLiteral("<c r=\"%1\"[^>]*><v>%2</v></c>")
                                           .arg(zelle(c), QString(sWert).replace(QLatin1Char(','), QLatin1Char('.'))))
                        .match(sBlatt)
                        .hasMatch())
            << qPrintable(sWert);
    }
    EXPECT_TRUE(QRegularExpression(QStringLiteral("<c r=\"%1\"[^>]*t=\"s\"").arg(zelle(ErgSp::RaumName)))
                    .match(sBlatt)
                    .hasMatch());
    EXPECT_TRUE(sTexte.contains(g.cell(ErgSp::RaumName, 1)));
}

TEST_F(ErgebnisgridFenster, AnUnderfloorCircuitShowsItsLoopsWithManifoldsAndNoLights) {
    // Two loops as the underfloor calculation stores them, a radiator row of the circuit besides.
    TQOR_VolumenZeile k = Kreis();
    k.sFBH = QStringLiteral("x");
    k.sMaxTV = QStringLiteral("75"); // a heat generator for the circuit's 70 °C: its return counts
    AendereZeile(sTemp, k, {V::PjID, V::HKID, V::RaumID, V::ID});
    const auto kreis = [](const char* sID, const char* sRaum, const char* sGeschoss, qint64 iOrdnung,
                          const char* sRL, const char* sM) {
        TQOR_HK_VentileZeile z;
        z.sID = QString::fromLatin1(sID);
        z.sPjId = F::sPjId;
        z.sHKID = F::sHKID;
        z.sRaumID = F::sRaumA;
        z.sBauart = QStringLiteral("Fußbodenheizung");
        z.sHKKomplett = QStringLiteral("Fußbodenheizung");
        z.sRaumName = QString::fromUtf8(sRaum);
        z.sGeschoss = QString::fromLatin1(sGeschoss);
        z.iGeschoss4P = iOrdnung;
        z.sRaumtemperatur = QStringLiteral("20");
        z.sRHL = QStringLiteral("800");
        z.sAnteilRHL = QStringLiteral("800");
        z.sNormLeistungKor = QStringLiteral("900");
        z.sF = QStringLiteral("0,9");
        z.sRuecklTemp = QString::fromLatin1(sRL);
        z.sM_str = QString::fromLatin1(sM);
        z.sVerteiler = QStringLiteral("Verteiler EG");
        z.sVHersteller = QStringLiteral("Beispiel");
        z.sVeFBH = QStringLiteral("2");
        z.sEntfernung = QStringLiteral("2,5");
        return z;
    };
    FuegeZeilenEin(sTemp, QList<TQOR_HK_VentileZeile>{kreis("73717800000051", "Diele", "EG", 2, "30", "60"),
                                                      kreis("73717800000052", "Bad", "OG", 3, "28", "40")});
    Oeffne();
    ASSERT_TRUE(h().SchreibeErg2GridFBH(1.1));
    h().SpeichereHinweise(); // the evaluation stored, as the press stores it
    h().ZeigeHinweise();
    ASSERT_EQ(g().rows(), 1 + 2 + 3);
    EXPECT_EQ(g().cell(2, 1), QStringLiteral("Bad"));
    EXPECT_EQ(g().cell(14, 1), QStringLiteral("Verteiler EG"));
    EXPECT_EQ(g().cell(15, 1), QStringLiteral("Beispiel"));
    EXPECT_EQ(g().cell(24, 2), QStringLiteral("2"));
    EXPECT_EQ(g().cell(0, 4), QStringLiteral("tv")); // no radiator captions
    EXPECT_TRUE(g().cell(9, 4).isEmpty());
    EXPECT_EQ(g().cellColor(19, 1), QColor(0xFF, 0x80, 0x40)); // 2,5 mbar/m
    EXPECT_EQ(g().cell(9, 0), QStringLiteral(" FB-Norm \n 50/40/ti\n    [W]"));
    EXPECT_EQ(g().colWidth(26), 0);
    EXPECT_TRUE(Kind<QWidget>(h(), "PnlUrteil")->isHidden());
    // Flow-weighted return temperature (60 × 30 + 40 × 28) / 100 = 29,2 → 29 °C: every condensing label.
    EXPECT_EQ(g().cell(11, 3), QStringLiteral("29"));
    EXPECT_FALSE(Kind<QLabel>(*frm->Teil<THeizkreisSeite>(), "LabPellets")->isHidden());
}

} // namespace
