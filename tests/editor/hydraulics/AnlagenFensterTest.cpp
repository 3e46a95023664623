// The plant-component inputs in the real editor window: minimum-head steps with recalculation,
// the switch to manual pump data, the riser pipe's dimension, checks and saves, the surcharge.

#include "tests/editor/hydraulics/PumpenFixture.h"
#include "tests/support/QtAusgabe.h"

#include "common/TBib.h"

#include "platform/ui/Widgets.h"
#include "tests/support/Kind.h"
#include "tests/support/ZahlenfeldProbe.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

#include <string_view>

namespace V = Spalten::QOR_Volumen;

namespace {

using AnlagenFenster = PumpenFenster;

TEST_F(AnlagenFenster, MinimumHeadStepsRecalculateWithinFiftyToHundred) {
    struct Fall {
        const char* sStart;
        bool bHoch;
        int iKlicks;
        const char* sErwartet; // caption and stored PMinVorgabe after the clicks
    };
    // At most one click per ten units counts, and the limit is tested on the value before the
    // step. 95 is still below 100, so one click up gives 105; the second click finds 105 and
    // changes nothing. Likewise 55 is above 50 and goes down to 45.
    const Fall faelle[] = {
        {"100", false, 5, "50"}, // 90, 80, 70, 60, 50
        {"100", false, 6, "50"}, // a sixth step down does nothing
        {"100", true, 1, "100"}, // at 100 up does nothing
        {"95", true, 2, "105"},  // the offset stays: 95 → 105, then no further
        {"55", false, 1, "100"}, // 55 → 45 is stored; the recalculation's reload shows it as 100
        {"60", true, 4, "100"},
    };
    for (const Fall& f : faelle) {
        h().SetzePMinVorgabe(QString::fromLatin1(f.sStart));
        // Each case starts on another page, so that finding TabOpt in front after the clicks
        // proves that the recalculation ran and switched to it.
        platform::activatePage(Kind<QWidget>(*frm, "TabHinweis"));
        for (int i = 0; i < f.iKlicks; ++i)
            (f.bHoch ? Kind<QToolButton>(h(), "BtnPMinHoch") : Kind<QToolButton>(h(), "BtnPMinRunter"))->click();
        EXPECT_EQ(Kind<QLabel>(h(), "LabPMin")->text(), QString::fromLatin1(f.sErwartet)) << f.sStart;
        // A case whose caption ends where it began, such as 100 with a click up, had no effective
        // step. It would leave the page on TabHinweis, so the stored value and the page are
        // checked only for the others.
        if (QString::fromLatin1(f.sErwartet) != QString::fromLatin1(f.sStart)) {
            // The record and the caption differ for a start of 55: the record holds 45 while the
            // label shows 100. The string_view makes this a comparison of characters; two plain
            // char pointers would compare addresses.
            EXPECT_EQ(Kreis().dPMinVorgabe,
                      f.sStart == std::string_view("55") ? 45.0 : QString::fromLatin1(f.sErwartet).toDouble())
                << f.sStart;
            EXPECT_EQ(frm->PageControl3->currentWidget(), Kind<QWidget>(*frm, "TabOpt")) << f.sStart;
        }
        // Both arrows stay enabled even at a limit. A click there is swallowed by the step rule,
        // not by a disabled button.
        EXPECT_TRUE(Kind<QToolButton>(h(), "BtnPMinHoch")->isEnabled());
        EXPECT_TRUE(Kind<QToolButton>(h(), "BtnPMinRunter")->isEnabled());
    }
    // The hook is not cleared between the cases, so a message from any one of them fails here.
    EXPECT_TRUE(hook.shown().isEmpty()) << qPrintable(hook.captions().join(QLatin1Char('|')));
}

TEST_F(AnlagenFenster, OnlyAStepThatChangesTheMinimumRecalculates) {
    // The emptied required pump head serves as a marker: only a calculation fills it again. From
    // 60 the click leads to 70, so it must be filled afterwards.
    AendereKreis({{V::PMinVorgabe, QStringLiteral("60")}, {V::FoerderhPumpeErf, QString()}});
    Kind<QToolButton>(h(), "BtnPMinHoch")->click();
    EXPECT_FALSE(Kreis().sFoerderhPumpeErf.isEmpty());
    // At the lower limit of 50 the marker has to stay empty, which shows that the click did not
    // even start a calculation with the old value.
    AendereKreis({{V::PMinVorgabe, QStringLiteral("50")}, {V::FoerderhPumpeErf, QString()}});
    Kind<QToolButton>(h(), "BtnPMinRunter")->click(); // nothing happens: no calculation
    EXPECT_EQ(Kreis().sFoerderhPumpeErf, QString());
}

TEST_F(AnlagenFenster, ManualEntryOnlyAfterYesAndOnlyWhileTheDataComeFromTheTable) {
    AendereKreis({{V::PHerkunft, QStringLiteral("DB")}});
    // The tick is called directly, so that the enabled states follow the origin just stored
    // without waiting for the real timer.
    frm->Timer1Timer();
    EXPECT_TRUE(Kind<QPushButton>(h(), "BtnModus")->isEnabled());
    EXPECT_FALSE(Kind<QLineEdit>(s(), "EdPHerst")->isEnabled());

    // The answer has to be set before the click, because the question is asked and answered within
    // it. After "No" both the label and the stored record must still say DB.
    hook.answer(platform::Answer::No);
    Kind<QPushButton>(h(), "BtnModus")->click();
    ASSERT_EQ(hook.captions(), QStringList{QStringLiteral("Hinweis")});
    EXPECT_TRUE(hook.shown().front().text.startsWith(QStringLiteral("Wollen Sie die Pumpe")));
    EXPECT_EQ(Kind<QLabel>(s(), "EdPHerkunft")->text(), QStringLiteral("DB"));
    EXPECT_EQ(Kreis().sPHerkunft, QStringLiteral("DB"));

    hook.answer(platform::Answer::Yes);
    Kind<QPushButton>(h(), "BtnModus")->click();
    // The label and the record are checked separately: the switch to MAN must be shown and saved
    // by the same click, without leaving a field.
    EXPECT_EQ(Kind<QLabel>(s(), "EdPHerkunft")->text(), QStringLiteral("MAN"));
    EXPECT_EQ(Kreis().sPHerkunft, QStringLiteral("MAN"));
    // The pump data stay; the next tick makes them editable and locks the switch.
    EXPECT_EQ(Kreis().sPStufe1, QStringLiteral("150"));
    frm->Timer1Timer();
    EXPECT_FALSE(Kind<QPushButton>(h(), "BtnModus")->isEnabled());
    EXPECT_TRUE(Kind<QLineEdit>(s(), "EdPHerst")->isEnabled());
}

TEST_F(AnlagenFenster, RiserDimensionSetsTheInnerDiameterAndLeavingSaves) {
    Kind<QRadioButton>(s(), "RBHKAnlAn")->setChecked(true);
    // setCurrentIndex alone does not emit activated, which Qt sends only for a choice made by the
    // user. The helper therefore emits it by hand; without it a handler on that signal would not
    // run.
    const auto waehle = [this](int i) {
        Kind<QComboBox>(s(), "CBRohrDimLStr")->setCurrentIndex(i);
        emit Kind<QComboBox>(s(), "CBRohrDimLStr")->activated(i);
    };
    waehle(3); // "28 x 1,5"
    const QString sInnen = Kind<QLineEdit>(s(), "EdInnenDLStr")->text();
    EXPECT_FALSE(sInnen.isEmpty());
    // The empty item keeps what was typed.
    Kind<QLineEdit>(s(), "EdInnenDLStr")->setText(QStringLiteral("24,5"));
    waehle(0);
    EXPECT_EQ(Kind<QLineEdit>(s(), "EdInnenDLStr")->text(), QStringLiteral("24,5"));
    // Choosing the dimension again replaces the typed 24,5 with the diameter read above, so that
    // dimension and diameter belong together when they are saved.
    waehle(3);
    // Leaving the dimension combo saves more than the dimension: the checks below also find the
    // inner diameter and the radio button's mark in the record.
    s().CBRohrDimLStrExit();
    const TQOR_VolumenZeile k = Kreis();
    EXPECT_EQ(k.sRohrDimLStr, QStringLiteral("28 x 1,5"));
    // The field holds text and the record a number, so the text is converted before the
    // comparison.
    EXPECT_EQ(k.dRohrInDLStr, TBib::Text2Zahl(sInnen));
    EXPECT_EQ(k.sHKAnlAn, QStringLiteral("x"));
    EXPECT_TRUE(hook.shown().isEmpty());
}

TEST_F(AnlagenFenster, RiserInputsOutsideTheirRangeAreRefused) {
    // Each case pairs an input field with the exit handler that checks and saves it; pairing a
    // field with the other handler would check the wrong value.
    struct Fall {
        QLineEdit* (*feld)(THeizkreisSeite&);
        void (THeizkreisSeite::*exit)();
        const char* sWert;
        bool bGespeichert;
    };
    const auto innen = [](THeizkreisSeite& x) { return Kind<QLineEdit>(x, "EdInnenDLStr"); };
    const auto zuschlag = [](THeizkreisSeite& x) { return Kind<QLineEdit>(x, "EdZuschlagLStr"); };
    const Fall faelle[] = {
        {innen, &THeizkreisSeite::EdInnenDLStrExit, "0", false}, // no cross-section
        {innen, &THeizkreisSeite::EdInnenDLStrExit, "250", false},
        {innen, &THeizkreisSeite::EdInnenDLStrExit, "", true}, // not described yet: the calculation asks
        {innen, &THeizkreisSeite::EdInnenDLStrExit, "25", true},
        {zuschlag, &THeizkreisSeite::EdZuschlagLStrExit, "250", false},
        {zuschlag, &THeizkreisSeite::EdZuschlagLStrExit, "30", true},
    };
    for (const Fall& f : faelle) {
        // Without this the range message of an earlier case would still be listed and fail the
        // next accepted one.
        hook.clear();
        QLineEdit* e = f.feld(s());
        const TQOR_VolumenZeile vorher = Kreis();
        GibEin(e, QString::fromLatin1(f.sWert));
        (s().*f.exit)();
        EXPECT_EQ(hook.captions().contains(QStringLiteral("Wertebereichsprüfung")), !f.bGespeichert)
            << f.sWert;
        // This decides only the refused cases, where the record must equal the one read before the
        // input. For an accepted value both sides are true whatever the record holds, and the
        // check below compares what was stored.
        EXPECT_EQ(Kreis() != vorher || f.bGespeichert, f.bGespeichert) << f.sWert;
        if (f.bGespeichert) {
            // The plus turns the captureless lambda into a plain function pointer, comparable with
            // the member. It selects which stored number is turned back into text; for the empty
            // input that text must be empty again.
            EXPECT_EQ(f.feld == +innen ? ZahlText(Kreis().dRohrInDLStr) : ZahlText(Kreis().dZuschlProzLStr),
                      QString::fromLatin1(f.sWert))
                << f.sWert;
        }
    }
}

TEST_F(AnlagenFenster, TheSurchargeComboSetsTheExcessTemperatureSurcharge) {
    EXPECT_EQ(frm->Modell().ZuschlagUebertemp(), 2.5);
    Kind<QComboBox>(h(), "CBZuschlag")->setCurrentText(QStringLiteral("3,5"));
    EXPECT_EQ(frm->Modell().ZuschlagUebertemp(), 3.5);
    Kind<QComboBox>(h(), "CBZuschlag")->setCurrentText(QStringLiteral("x")); // unreadable: the last value holds
    EXPECT_EQ(frm->Modell().ZuschlagUebertemp(), 3.5);
    // The first entry stands for 3. Picking it after the unreadable text shows that the combo
    // still takes effect.
    Kind<QComboBox>(h(), "CBZuschlag")->setCurrentIndex(0);
    EXPECT_EQ(frm->Modell().ZuschlagUebertemp(), 3);
}

} // namespace
