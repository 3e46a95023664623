// The small dialogs of the envelope editor and its code help window, offscreen.
#include "editor/envelope/TFrmInfo.h"
#include "editor/envelope/TFrmKZ.h"
#include "editor/envelope/TFrmAndere.h"
#include "editor/envelope/THuellDialoge.h"

#include "platform/sys/Messages.h"
#include "tests/support/EditorFenster.h"
#include "tests/support/Kind.h"
#include "tests/support/QtAusgabe.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QToolButton>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>

namespace {

// Each test gets its own program folder with master data. Members are built before the constructor
// body runs, so the folder exists when its aliases are declared, and a dialog given "qor_main"
// finds its tables there. The hook collects message boxes, which lets a test assert that none came
// up.
class HuellDialoge : public ::testing::Test {
protected:
    HuellDialoge() { tmp.declareAliases(); }
    EditorFormate formate;
    TempProgramFolder tmp{TempProgramFolder::Databases::WithMasterData};
    platform::MessageHook hook;
};

TEST_F(HuellDialoge, BildFuerKZ) {
    TFrmKZ kz(nullptr, QStringLiteral("qor_main"));
    // "XY" and the empty code both lead to ImageUnknown, so a code without a group still gets a
    // picture.
    const std::pair<const char*, const char*> faelle[] = {
        {"WD", "Image_Id_u"}, {"FA", "Image_Fe_u"}, {"KR", "Image_Kr_u"}, {"XY", "ImageUnknown"}, {"", "ImageUnknown"}};
    for (const auto& [sKZ, sBild] : faelle) {
        const QImage bild = kz.BildFuerKZ(sKZ);
        // Two null images compare equal, so without this check the comparison below would pass
        // with no picture loaded at all.
        EXPECT_FALSE(bild.isNull()) << sBild;
        EXPECT_EQ(bild, Kind<QLabel>(kz, sBild)->pixmap().toImage()) << sKZ;
        // The picture of another group would not do.
        for (const auto& [sAnderer, sAnderesBild] : faelle)
            if (qstrcmp(sAnderesBild, sBild) != 0) {
                // The guard goes by label name because two cases share ImageUnknown; without it
                // "XY" would be compared with its own picture through the entry of the empty code.
                // That the pictures differ is what gives the equality above its weight.
                EXPECT_NE(bild, Kind<QLabel>(kz, sAnderesBild)->pixmap().toImage()) << sKZ << " " << sAnderesBild;
            }
    }
    EXPECT_TRUE(hook.shown().isEmpty());
}

TEST_F(HuellDialoge, InfoFensterMitBildUndKennzeichen) {
    TFrmInfo info(nullptr, QStringLiteral("qor_main"));
    EXPECT_EQ(info.windowTitle(), "Bauteil-Kennzeichen");
    EXPECT_EQ(info.size(), QSize(784, 658));
    const auto* bild = Kind<QLabel>(info, "Image1");
    // Fatal, because the next check dereferences the pointer.
    ASSERT_NE(bild, nullptr);
    EXPECT_EQ(bild->pixmap().size(), QSize(761, 377));
    const QStringList m1 = Kind<QPlainTextEdit>(info, "MemoKZ1")->toPlainText().split('\n');
    const QStringList m2 = Kind<QPlainTextEdit>(info, "MemoKZ2")->toPlainText().split('\n');
    ASSERT_EQ(m1.size(), 16);
    ASSERT_EQ(m2.size(), 16);
    EXPECT_EQ(m1.first(), "DA  Dach");
    EXPECT_EQ(m2.last(), "ZD   Zusätzliche Dämmfläche");
}

TEST_F(HuellDialoge, HimmelsrichtungenDrehen) {
    TFrmHiRi d(nullptr, QStringLiteral("qor_main"));
    EXPECT_EQ(d.windowTitle(), "Bearbeiten der Himmelsrichtungen....");
    EXPECT_EQ(d.Schritte(), 0);
    // The handlers are called directly, with no modal loop. Leaving after OK puts the result back
    // to 0, so an earlier 1 does not stick.
    d.BtnOkClick();
    EXPECT_EQ(d.iErgebnis, 1);
    d.BtnExitClick();
    EXPECT_EQ(d.iErgebnis, 0);
    EXPECT_FALSE(Kind<QLabel>(d, "ImKompass")->pixmap().isNull());
}

TEST_F(HuellDialoge, FrageNachDemFenster) {
    TFrmFrage d(nullptr);
    EXPECT_FALSE(d.bRO);
    EXPECT_FALSE(d.bHK);
    d.bRO = true;
    d.show();
    EXPECT_TRUE(d.RollladenGewaehlt());
    EXPECT_FALSE(d.NischeGewaehlt());
    // The answer follows the check box and not the flag: bRO preset the box, is not reset here,
    // and the result still turns false.
    Kind<QCheckBox>(d, "CB_RO")->setChecked(false);
    EXPECT_FALSE(d.RollladenGewaehlt());
}

TEST_F(HuellDialoge, FaktorDesDachbodens) {
    struct Fall {
        double dVor;
        const char* sKnopf; // clicked before OK; nullptr: none
        double dNach;
    };
    // The fourth case starts at 0.9, has RB1 checked before OK and ends at 1.0. The first three
    // show that OK without a choice keeps the factor.
    const Fall faelle[] = {{0.9, nullptr, 0.9}, {1.0, nullptr, 1.0}, {0.65, nullptr, 0.65}, {0.9, "RB1", 1.0},
                           {0.9, "RB3", 0.65}};
    for (const Fall& f : faelle) {
        TFrmFrageFx d(nullptr);
        // The field and the selection are set separately. The field is what remains when no button
        // matches, as with 0.5 below.
        d.dFx = f.dVor;
        d.WaehleFx(f.dVor);
        if (f.sKnopf)
            Kind<QRadioButton>(d, f.sKnopf)->setChecked(true);
        d.BtnOkClick();
        EXPECT_DOUBLE_EQ(d.dFx, f.dNach);
    }
    // A factor that is none of the three selects no button and stays.
    TFrmFrageFx d(nullptr);
    d.dFx = 0.5;
    d.WaehleFx(0.5);
    d.BtnOkClick();
    EXPECT_DOUBLE_EQ(d.dFx, 0.5);
}

TEST_F(HuellDialoge, TypologieWaehlen) {
    tmp.writeFile(QStringLiteral("Qor_P.ini"), "[Qor]\nTypologie=Hess\n");
    struct Fall {
        const char* sVor;
        const char* sNach;
    };
    // The folder lives through the loop, so each case finds the setting the one before it saved:
    // "XX" has to turn Hess into D, and "Sac" has to turn D into Sac.
    const Fall faelle[] = {{"Hess", "Hess"}, {"XX", "D"}, {"", "D"}, {"Sac", "Sac"}};
    for (const Fall& f : faelle) {
        TFrmTypo d(nullptr);
        d.ZeigeTypologie(f.sVor);
        d.BtnOkClick();
        EXPECT_EQ(d.sTypologie, f.sNach);
        EXPECT_TRUE(tmp.readFile(QStringLiteral("Qor_P.ini")).contains("Typologie=" + QByteArray(f.sNach)));
    }
    EXPECT_TRUE(hook.shown().isEmpty());
}

} // namespace

namespace {

TFlaechenZeile Formzeile(const char* sAZ, const char* sA, const char* sB, const char* sC, const char* sAlpha,
                         const char* sFaktor) {
    TFlaechenZeile z;
    z.Text(SpAZ) = QString::fromUtf8(sAZ);
    z.Text(SpBreite) = QString::fromUtf8(sA);
    z.Text(SpHoehe) = QString::fromUtf8(sB);
    z.Text(SpC) = QString::fromUtf8(sC);
    z.Text(SpAlpha) = QString::fromUtf8(sAlpha);
    z.Text(SpFaktor) = QString::fromUtf8(sFaktor);
    // A gross area that no case yields, so a result read from the row instead of calculated would
    // show up as 99.
    z.Text(SpBrutto) = QStringLiteral("99");
    return z;
}

} // namespace

TEST_F(HuellDialoge, FlaechenformAuswaehlenUndUebernehmen) {
    struct Fall {
        const char* sName;
        const char* sFormel;
        TFlaechenZeile z;
        const char* sFlaeche;
        int iFormel;
    };
    // Semicircle with a as diameter: 3,14 · 2² / 2 = 6,28. Rectangle: 2 · 3 · 1,25 = 7,50. At 90°
    // the trapezoid's sides stand upright, so 4 · 1,5 = 6,00; at 0° there is no area and the field
    // stays empty.
    const Fall faelle[] = {
        {"semicircle a 4", "3", Formzeile("1", "4", "", "", "", "1"), "6,28", 3},
        {"rectangle with factor", "1", Formzeile("1", "2", "3", "", "", "1,25"), "7,50", 1},
        {"empty shape is the rectangle", "", Formzeile("1", "2", "3", "", "", "1"), "6,00", 1},
        {"symmetric trapezoid at 0°", "9", Formzeile("1", "4", "", "1", "0", "1"), "", 9},
        {"symmetric trapezoid at 90°", "9", Formzeile("1", "4", "", "1,5", "90", "1"), "6,00", 9},
    };
    for (const Fall& f : faelle) {
        TFrmAndere d(nullptr);
        EXPECT_EQ(d.windowTitle(), "Auswahl der Flächenform");
        d.ZeileEinlesen(QString::fromUtf8(f.sFormel), f.z);
        EXPECT_EQ(d.iFormel, f.iFormel) << f.sName;
        EXPECT_EQ(Kind<QLineEdit>(d, "EdErg")->text(), f.sFlaeche) << f.sName;
    }

    // Shape 3 shows only a; picking shape 4 shows b and c; "Übernehmen" writes the inputs as they stand.
    TFrmAndere d(nullptr);
    d.ZeileEinlesen(QStringLiteral("3"), Formzeile("2", "4", "1", "", "", "1"));
    // isHidden and not isVisible, since the dialog itself is not shown and isVisible would be
    // false for every field.
    EXPECT_TRUE(Kind<QLineEdit>(d, "Edb")->isHidden());
    EXPECT_TRUE(Kind<QLineEdit>(d, "Edc")->isHidden());
    EXPECT_EQ(Kind<QLineEdit>(d, "Eda")->text(), "4,00");
    Kind<QToolButton>(d, "Image4")->click();
    EXPECT_FALSE(Kind<QLineEdit>(d, "Edb")->isHidden());
    EXPECT_FALSE(Kind<QLineEdit>(d, "Edc")->isHidden());
    EXPECT_TRUE(Kind<QLineEdit>(d, "Edalpha")->isHidden());
    // The hidden b already holds the 1 from the row; only c is still missing for shape 4.
    Kind<QLineEdit>(d, "Edc")->setText(QStringLiteral("2"));
    d.FlaecheBerechnen();
    EXPECT_EQ(Kind<QLineEdit>(d, "EdErg")->text(), "10,00"); // 2 · (4 + 1) / 2 · 2
    d.BtnOkClick();
    EXPECT_EQ(d.iErgebnis, 1);
    // The target row starts with nothing but the factor and the 99, so the values checked below
    // can only come from the dialog.
    TFlaechenZeilen zeilen{Formzeile("", "", "", "", "", "1")};
    d.ZeileUebernehmen(zeilen, 0);
    EXPECT_EQ(zeilen[0].Text(SpFormelNr), "4");
    EXPECT_EQ(zeilen[0].Text(SpBrutto), "10,00");
    EXPECT_EQ(zeilen[0].Text(SpAZ), "2");
    EXPECT_EQ(zeilen[0].Text(SpC), "2,00");
    // Only digits and the comma are typed.
    auto* a = Kind<QLineEdit>(d, "Eda");
    a->clear();
    // The minus, the letter and the point are dropped one by one, which leaves "1", "," and "5".
    QTest::keyClicks(a, "1-a,5.");
    EXPECT_EQ(a->text(), "1,5");
    TFrmAndere abbrechen(nullptr);
    abbrechen.BtnExitClick();
    EXPECT_EQ(abbrechen.iErgebnis, 0);
}
