// The measures frame as a planner uses it: bars, combos, the detail panel, marks, packages and the
// confirmation dialog, on a record the test fills.

#include "editor/insulation/TFrameDmMn.h"

#include "common/Tabellenzeilen.h"
#include "platform/sys/Messages.h"
#include "platform/sys/Shell.h"
#include "platform/ui/Dialogs.h"
#include "tests/support/EditorFenster.h"
#include "tests/support/Kind.h"
#include "tests/support/QtAusgabe.h"
#include "tests/support/TempProgramFolder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// The frame works on the record d by pointer, so a test writes into d, calls Zeige, drives the
// controls by their object names and reads d again. Files, message boxes and opened documents are
// caught by tmp, hook and the shell hook, and nothing has to be answered by hand.
class FrameDmMn : public ::testing::Test {
protected:
    // The aliases have to stand before the frame is built, which is why it is created here in the
    // body and not in the initialiser list.
    FrameDmMn() : tmp(TempProgramFolder::Databases::WithMasterData) {
        tmp.declareAliases();
        frame = std::make_unique<TFrameDmMn>(nullptr);
        platform::setShellHook([this](const QString& s, const QStringList&) {
            geoeffnet << s;
            return true;
        });
    }
    // The hook captures this, so it is taken out before the members go; left in place, a later
    // call would write into a destroyed geoeffnet.
    ~FrameDmMn() override { platform::setShellHook({}); }

    // A component of the project: present with its U before, planned without a measure.
    void Bauteil(int iSlot, double dUIst) {
        // U after equal to U before is how a slot without a measure looks; a test that wants a
        // measure sets thickness or U after itself.
        WdmData& s = d.aWdmData[iSlot];
        s.bMassnahme = true;
        s.dUIst = dUIst;
        s.dUSan = dUIst;
    }
    // Mode 1 hands over the record and takes the snapshot that mode 2 restores. Tests pass 3 to
    // show the record again after writing values straight into it.
    void Zeige(int iModus = 1) { frame->SetzeDaten(&d, iModus); }
    template <class W> W* K(const char* sName) { return Kind<W>(static_cast<const QObject&>(*frame), sName); }
    // setCurrentIndex does not emit activated, which Qt keeps for choices by the user, so the
    // signal is sent by hand. A text that is not in the list fails here, but ASSERT leaves only
    // this helper and the calling test runs on.
    void Waehle(const char* sCombo, const QString& sText) {
        auto* c = K<QComboBox>(sCombo);
        const int i = c->findText(sText);
        ASSERT_GE(i, 0) << sCombo << " " << sText.toStdString();
        c->setCurrentIndex(i);
        emit c->activated(i);
    }
    // Leaves an edit after typing into it, as the user's Tab does.
    void Tippe(const char* sEdit, const QString& sText) {
        // Focus changes take effect only in the active window. Without this wait the Tab would not
        // make the edit lose focus, and the typed value would not be taken over.
        if (!frame->isActiveWindow()) {
            frame->show();
            frame->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(frame.get()));
        }
        // The old text is deleted first, then the new one is typed key by key, so filters on the
        // input act as they do for the user; setText would go past them. Tab then ends the
        // editing.
        auto* e = K<QLineEdit>(sEdit);
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, sText);
        QTest::keyClick(e, Qt::Key_Tab);
    }

    // The order of the members matters: they are destroyed from the last to the first, so the
    // frame goes before the record it points to, and the program folder goes last.
    TempProgramFolder tmp;
    EditorFormate formate;
    platform::MessageHook hook;
    TIoDataWdm d;
    std::unique_ptr<TFrameDmMn> frame;
    // Paths handed to the shell hook, which reports success without opening anything.
    QStringList geoeffnet;
};

// A panel without a present component is disabled and shows nothing, whatever its slot still
// holds. The walls share one panel for slots 0 to 3, so a single present wall is enough to enable
// it.
TEST_F(FrameDmMn, AbsentComponentsShowDisabledEmptyPanels) {
    Bauteil(2, 1.2); // only the south wall
    d.aWdmData[5].dUSan = 0.5; // a stored value of an absent component is not shown
    d.aWdmData[5].dDaemmSt = 8;
    Zeige();
    EXPECT_FALSE(K<QRadioButton>("RBWE")->isEnabled());
    EXPECT_FALSE(K<QSlider>("TBWE")->isEnabled());
    EXPECT_EQ(K<QSlider>("TBWE")->value(), 0);
    EXPECT_EQ(K<QLineEdit>("EdUWWE")->text(), QString());
    EXPECT_FALSE(K<QLineEdit>("EdUWWE")->isEnabled());
    // "alle" with slot 0 absent: the wall panel is enabled and shows slot 0.
    EXPECT_TRUE(K<QRadioButton>("RBWA")->isEnabled());
    EXPECT_EQ(K<QComboBox>("CBHRDm")->currentText(), QStringLiteral("alle"));
    EXPECT_EQ(K<QLineEdit>("EdUWWA")->palette().color(QPalette::Base), QColor(255, 255, 174));
    EXPECT_EQ(K<QLabel>("LabVersionDm")->text(), QStringLiteral("1.04"));
}

// Under "alle" one move of the bar writes the same thickness to all four walls, but each U after
// is worked out from that wall's own U before and rounded to two decimals. The rounding is what
// lets the doubles be compared exactly.
TEST_F(FrameDmMn, WallBarUnderAlleGivesEveryWallItsThickness) {
    for (int i = 0; i <= 3; ++i)
        Bauteil(i, 1.2);
    Bauteil(1, 1.0); // the east wall is better: it takes the U after of its own U before
    Zeige();
    // setValue emits valueChanged only when the value differs, so a bar has to be moved away from
    // its current position to have an effect.
    K<QSlider>("TBWA")->setValue(10);
    for (int i = 0; i <= 3; ++i)
        EXPECT_EQ(d.aWdmData[i].dDaemmSt, 10) << i;
    EXPECT_EQ(d.aWdmData[0].dUSan, 0.3); // 1 / (10 / 4 + 1 / 1,2)
    EXPECT_EQ(d.aWdmData[1].dUSan, 0.29); // 1 / (10 / 4 + 1 / 1,0)
    EXPECT_EQ(K<QLineEdit>("EdUWWA")->text(), QStringLiteral("0,3"));
    EXPECT_TRUE(d.bGeaendert);
    EXPECT_FALSE(K<QLabel>("LabWAMax")->isHidden()); // 0,30 > 0,24: the regulation is not met

    // One orientation: the walls then differ and "alle" leaves the filter.
    Waehle("CBHRDm", QStringLiteral("O"));
    EXPECT_EQ(d.iAktIndex, 1);
    K<QSlider>("TBWA")->setValue(14);
    EXPECT_EQ(d.aWdmData[1].dDaemmSt, 14);
    EXPECT_EQ(d.aWdmData[0].dDaemmSt, 10);
    // Four entries are left, one for each orientation: walls of different thickness cannot be
    // shown as one value.
    EXPECT_EQ(K<QComboBox>("CBHRDm")->count(), 4);
}

// Windows and doors have no thickness; their bars choose the U after directly, and position 0
// means no replacement, with the U before standing.
TEST_F(FrameDmMn, WindowAndDoorBarsGiveTheNewU) {
    Bauteil(4, 2.8);
    Bauteil(14, 3.0);
    Zeige();
    // Both replaced positions fit 2,0 − 0,05 × position: 2 gives 1,9 and 20 gives 1,0. Position 0
    // comes last because the bar starts there and setting it first would emit nothing.
    struct Fall {
        int iPosition;
        double dU, dG;
    };
    for (const Fall& f : {Fall{2, 1.9, 0.5}, Fall{20, 1.0, 0.6}, Fall{0, 2.8, 0.6}}) {
        K<QSlider>("TBAF")->setValue(f.iPosition);
        EXPECT_EQ(d.aWdmData[4].dUSan, f.dU) << f.iPosition;
        if (f.iPosition > 0) {
            EXPECT_EQ(d.aWdmData[4].dGWert, f.dG) << f.iPosition;
        }
    }
    K<QSlider>("TBTA")->setValue(10);
    EXPECT_EQ(d.aWdmData[14].dUSan, 1.0);
    EXPECT_EQ(K<QLineEdit>("EdUWTA")->text(), QStringLiteral("1"));

    // Stored door values: 2,5 is shown at the bar's 0, 3,5 is no replacement (U before shown).
    d.aWdmData[14].dUSan = 2.5;
    // Mode 3 also moves the bar back from 10 to 0, since the value now stored has no position of
    // its own on it.
    Zeige(3);
    EXPECT_EQ(K<QLineEdit>("EdUWTA")->text(), QStringLiteral("2,5"));
    EXPECT_EQ(K<QSlider>("TBTA")->value(), 0);
    d.aWdmData[14].dUSan = 3.5;
    Zeige(3);
    EXPECT_EQ(K<QLineEdit>("EdUWTA")->text(), QStringLiteral("3"));
}

// Showing a record is not read-only: a thickness above the bar's largest is cut to it and written
// back, and the U after is worked out anew. The bar of slot 9 ends at 28, while slot 10 may keep
// its 30.
TEST_F(FrameDmMn, RedisplayClampsTheCollarBeamCeilingAndModeTwoRestores) {
    Bauteil(9, 1.0);
    Bauteil(10, 1.0);
    d.aWdmData[9].dDaemmSt = 30;
    d.aWdmData[10].dDaemmSt = 30;
    Zeige();
    EXPECT_EQ(K<QSlider>("TBKB")->value(), 28);
    EXPECT_EQ(d.aWdmData[9].dDaemmSt, 28);
    EXPECT_EQ(d.aWdmData[9].dUSan, 0.13); // 1 / (28 / 4 + 1) = 0,125
    EXPECT_EQ(K<QSlider>("TBDA")->value(), 30);
    EXPECT_EQ(d.aWdmData[10].dDaemmSt, 30);

    // Mode 2 puts the measures back as they were at mode 1; the rafters stay as edited.
    K<QSlider>("TBDA")->setValue(12);
    d.aWdmData[10].dSparrenhoehe = 22;
    // With nullptr the frame goes on with the record it got at mode 1. The snapshot held 30 for
    // slot 10, so the 12 set by the bar is dropped.
    frame->SetzeDaten(nullptr, 2);
    EXPECT_EQ(d.aWdmData[10].dDaemmSt, 30);
    EXPECT_EQ(K<QSlider>("TBDA")->value(), 30);
    EXPECT_EQ(d.aWdmData[10].dSparrenhoehe, 22);
}

// A class button sets the conductivity of all four walls and recalculates them at once. A free
// value can be typed only when the flat-rate flag of the slot is off.
TEST_F(FrameDmMn, ConductivityClassesAndTypedConductivity) {
    for (int i = 0; i <= 3; ++i) {
        Bauteil(i, 1.2);
        // The position decides the wording of the measure: "aussen" gives the "Außendämmung"
        // expected below.
        d.aWdmData[i].sLage = QStringLiteral("aussen");
    }
    Zeige();
    K<QSlider>("TBWA")->setValue(10);
    EXPECT_TRUE(K<QToolButton>("SB040")->isChecked());
    K<QToolButton>("SB035")->click();
    for (int i = 0; i <= 3; ++i) {
        EXPECT_EQ(d.aWdmData[i].dWLG, 0.035) << i;
        EXPECT_EQ(d.aWdmData[i].dUSan, 0.27) << i; // 1 / (10 / 3,5 + 1 / 1,2)
    }
    EXPECT_TRUE(K<QToolButton>("SB035")->isChecked());
    EXPECT_FALSE(K<QToolButton>("SB040")->isChecked());
    EXPECT_EQ(K<QLineEdit>("EdMassn")->text(), QStringLiteral("Außendämmung  10 cm WLS 035"));

    // A typed conductivity: outside 0,020 … 0,055 refused with the box, the bounds taken.
    frame->show();
    d.aWdmData[0].bWLGPauschal = false;
    Zeige(3);
    ASSERT_FALSE(K<QLineEdit>("EdWLG")->isReadOnly());
    struct Fall {
        const char* sText;
        double dGespeichert;
        bool bBox;
    };
    // The rows build on each other. The refused ones come first because each expects the 0,035
    // left by the button; after "0,020" the stored value would be a different one.
    const Fall faelle[] = {{"0,019", 0.035, true}, {"0,056", 0.035, true}, {"abc", 0.035, true},
                           {"0,020", 0.02, false}, {"0,055", 0.055, false}};
    for (const Fall& f : faelle) {
        hook.clear();
        Tippe("EdWLG", QString::fromUtf8(f.sText));
        EXPECT_EQ(d.aWdmData[0].dWLG, f.dGespeichert) << f.sText;
        // ASSERT and not EXPECT, since first() below must not be called on an empty list.
        ASSERT_EQ(hook.shown().size(), f.bBox ? 1 : 0) << f.sText;
        if (f.bBox) {
            EXPECT_EQ(hook.shown().first().text, QStringLiteral("Bitte die WLS im Bereich 0.020-0.055 eingeben !"));
            EXPECT_EQ(hook.shown().first().caption, QStringLiteral("Hinweis"));
            EXPECT_EQ(K<QLineEdit>("EdWLG")->text(), QStringLiteral("0,035")) << "the stored value shown again";
        }
    }
}

// A rafter value above its limit is told and replaced by a fixed value, not by the one stored
// before: after 120 was accepted, 121 leaves 60. The limits themselves, 40 and 120, are accepted.
TEST_F(FrameDmMn, RafterFieldsRefuseTooLargeValues) {
    Bauteil(10, 1.0);
    d.aWdmData[10].sLage = QStringLiteral("Zwischensparren");
    // The rafter panel belongs to slot 10 with "Zwischensparren"; isVisible is also true only
    // while the frame itself is shown, hence show() before the check.
    d.iAktIndex = 10;
    frame->show();
    Zeige();
    ASSERT_TRUE(K<QWidget>("PnlSparren")->isVisible());
    // The pointer to member names the field of the slot that the edit writes, so one loop can
    // check three different fields.
    struct Fall {
        const char* sFeld;
        const char* sText;
        double WdmData::*pWert;
        double dGespeichert;
        const char* sBox; // nullptr: none
    };
    const Fall faelle[] = {
        {"EdSparrenhoehe", "41", &WdmData::dSparrenhoehe, 18, "Die Sparrenhöhe darf nicht größer als 40 cm sein."},
        {"EdSparrenhoehe", "40", &WdmData::dSparrenhoehe, 40, nullptr},
        {"EdSparrenbreite", "41", &WdmData::dSparrenbreite, 8, "Die Sparrenbreite darf nicht größer als 40 cm sein."},
        {"EdSparrenabstand", "120", &WdmData::dSparrenabstand, 120, nullptr},
        {"EdSparrenabstand", "121", &WdmData::dSparrenabstand, 60,
         "Der Sparrenabstand darf nicht größer als 120 cm sein."},
        {"EdSparrenabstand", "x1y2", &WdmData::dSparrenabstand, 12, nullptr}, // letters filtered out
    };
    for (const Fall& f : faelle) {
        hook.clear();
        Tippe(f.sFeld, QString::fromUtf8(f.sText));
        EXPECT_EQ(d.aWdmData[10].*f.pWert, f.dGespeichert) << f.sFeld << " " << f.sText;
        // value(0) gives an empty entry when no box came, so a missing message fails the
        // comparison and does not crash the test.
        if (f.sBox)
            EXPECT_EQ(hook.shown().value(0).text, QString::fromUtf8(f.sBox));
        else
            EXPECT_TRUE(hook.shown().isEmpty()) << f.sText;
    }
}

// The limit of the mark depends on monument protection and on the position. 0,20 is the last value
// with a mark for an ordinary wall, and 0,80 the last one for a protected wall insulated inside,
// which gets "F" and the hint.
TEST_F(FrameDmMn, SubsidyMarksAndMonumentHint) {
    for (int i = 0; i <= 3; ++i)
        Bauteil(i, 1.2);
    struct Fall {
        double dU;
        bool bDenkmal;
        QString sLage;
        QString sMarke; // empty: hidden
        bool bHinweis;
    };
    const Fall faelle[] = {
        {0.20, false, QString(), QStringLiteral("E"), false},
        {0.21, false, QString(), QString(), false},
        {0.33, true, QString(), QStringLiteral("E"), false},
        {0.80, true, QStringLiteral("innen"), QStringLiteral("F"), true},
        {0.801, true, QStringLiteral("innen"), QString(), false},
    };
    for (const Fall& f : faelle) {
        // All four walls get the same values, so the shared wall panel has one state to judge.
        for (int i = 0; i <= 3; ++i) {
            d.aWdmData[i].dUSan = f.dU;
            d.aWdmData[i].sLage = f.sLage;
        }
        d.bDenkmalschutz = f.bDenkmal;
        Zeige(3);
        QLabel* l = K<QLabel>("LabWAMaxKfW");
        // The frame is never shown in this test, so isVisible would be false for every label;
        // isHidden tells whether the label itself was hidden.
        EXPECT_EQ(l->isHidden() ? QString() : l->text(), f.sMarke) << f.dU;
        EXPECT_EQ(!K<QWidget>("MemoHinweis1")->isHidden(), f.bHinweis) << f.dU;
    }
}

// Costs are per square metre and the total runs over the components: 100 × 10,4 + 50 × 3,3 = 1040
// + 165 = 1205, shown with a dot for the thousands.
TEST_F(FrameDmMn, CostsTotalsAndExtraCostAboveFullCost) {
    Bauteil(9, 1.0);
    Bauteil(12, 1.0);
    d.aWdmData[9].dVollkosten = 100;
    d.aWdmData[9].dFlaeche = 10.4;
    d.aWdmData[12].dVollkosten = 50;
    d.aWdmData[12].dFlaeche = 3.3;
    Zeige();
    EXPECT_EQ(K<QLabel>("LabVKGes")->text(), QStringLiteral("1.205"));

    // Typed costs: an extra cost above the full cost is told and both stay.
    frame->show();
    d.iAktIndex = 12;
    // Only with the flat-rate flag off are typed costs taken over.
    d.aWdmData[12].bKostenPauschal = false;
    Zeige(3);
    Tippe("EdVKosten", QStringLiteral("40"));
    // Cleared after the first entry, so the one box counted below comes from the extra cost alone.
    // "4x5" loses its letter and becomes 45, which is above the 40 and still stored.
    hook.clear();
    Tippe("EdMKosten", QStringLiteral("4x5"));
    EXPECT_EQ(d.aWdmData[12].dVollkosten, 40);
    EXPECT_EQ(d.aWdmData[12].dMehrkosten, 45);
    ASSERT_EQ(hook.shown().size(), 1);
    EXPECT_EQ(hook.shown().first().text, QStringLiteral("Die Mehrkosten dürfen nicht größer als die Vollkosten sein."));
}

// The search goes up in whole centimetres until the rounded U meets the limit. With class 035 and
// U before 1,4, 14 cm give 0,21, 15 cm give 1 / (15 / 3,5 + 1 / 1,4) = 0,20 and 16 cm give 0,19.
TEST_F(FrameDmMn, SingleMeasuresFindTheSmallestSufficientThickness) {
    struct Fall {
        const char* sKnopf;
        bool bGerade;
        double dDicke, dU;
    };
    const Fall faelle[] = {
        {"BtnEinzelM", true, 16, 0.19},  // 15 cm is the first to meet 0,2001, raised to even
        {"BtnEinzelM", false, 15, 0.2},
        {"BtnEinzelMe", true, 12, 0.24}, // the regulation's 0,24
    };
    for (const Fall& f : faelle) {
        // Assigned in place, so the address the frame holds stays valid; each case starts without
        // the measures of the one before.
        d = TIoDataWdm();
        for (int i = 0; i <= 3; ++i)
            Bauteil(i, 1.4);
        for (int i = 0; i <= 3; ++i)
            d.aWdmData[i].dWLG = 0.035;
        Zeige();
        K<QCheckBox>("CB_Gerade")->setChecked(f.bGerade);
        K<QToolButton>(f.sKnopf)->click();
        for (int i = 0; i <= 3; ++i) {
            EXPECT_EQ(d.aWdmData[i].dDaemmSt, f.dDicke) << f.sKnopf << " " << i;
            EXPECT_EQ(d.aWdmData[i].dUSan, f.dU) << f.sKnopf << " " << i;
        }
        EXPECT_EQ(K<QSlider>("TBWA")->value(), f.dDicke);
    }
}

// The package first asks for the conductivity class, depending on the year of construction, and
// then plans every present component. Cancelling must leave the record untouched.
TEST_F(FrameDmMn, PackageAsksForOldBuildingsAndTakesTheUniformClass) {
    for (int i = 0; i <= 3; ++i)
        Bauteil(i, 1.4);
    Bauteil(12, 1.0);
    d.bPaketeZeigen = true;
    d.sEnevVersion = QStringLiteral("2014");
    d.iBaujahr = 1983;
    Zeige();
    auto* paket = K<QToolButton>("BtnPaket0e");
    int iDialoge = 0;
    {
        // "Abbrechen": nothing changes.
        platform::DialogHookGuard g([&](QDialog& dlg) -> std::optional<int> {
            ++iDialoge;
            EXPECT_EQ(dlg.windowTitle(), QStringLiteral("KfW-Paket setzen....."));
            EXPECT_EQ(Kind<QLabel>(dlg, "LabPaket")->text(), QStringLiteral("EnEV-Paket"));
            Kind<QPushButton>(dlg, "BtnExit")->click();
            return dlg.result();
        });
        paket->click();
    }
    EXPECT_EQ(iDialoge, 1);
    EXPECT_EQ(d.aWdmData[0].dDaemmSt, 0);
    {
        platform::DialogHookGuard g([&](QDialog& dlg) -> std::optional<int> {
            ++iDialoge;
            // The text is set without touching the check box, so the tick checked next must come
            // from the dialog's own reaction to the combo.
            Kind<QComboBox>(dlg, "CBoxWLG")->setEditText(QStringLiteral("022"));
            EXPECT_TRUE(Kind<QCheckBox>(dlg, "CBWLG")->isChecked()) << "choosing a class ticks the box";
            Kind<QPushButton>(dlg, "BtnOk")->click();
            return dlg.result();
        });
        paket->click();
    }
    EXPECT_EQ(iDialoge, 2);
    for (int i : {0, 1, 2, 3, 12})
        EXPECT_EQ(d.aWdmData[i].dWLG, 0.022) << i;
    EXPECT_GT(d.aWdmData[0].dDaemmSt, 0);
    EXPECT_LE(d.aWdmData[0].dUSan, 0.24);

    // A building of 1990 under the regulation's edition: no question, class 035.
    d.iBaujahr = 1990;
    Zeige();
    // Should a dialog come after all, it is counted and answered with 0, that is rejected, so the
    // test fails on the counter and does not wait for input.
    platform::DialogHookGuard g([&](QDialog&) -> std::optional<int> {
        ++iDialoge;
        return 0;
    });
    paket->click();
    EXPECT_EQ(iDialoge, 2);
    // The 0,022 of the round before does not stay: without the question the default class is
    // written.
    EXPECT_EQ(d.aWdmData[0].dWLG, 0.035);
}

// The handler is called directly, and the prepared answer decides. "No" keeps the thickness; "Yes"
// sets it to 0, puts the U after back to the U before and moves the bar along.
TEST_F(FrameDmMn, RemovingAllMeasuresAsksFirst) {
    Bauteil(12, 1.0);
    d.aWdmData[12].dDaemmSt = 8;
    Zeige();
    hook.answer(platform::Answer::No);
    frame->BtnEntfClick();
    EXPECT_EQ(d.aWdmData[12].dDaemmSt, 8);
    ASSERT_EQ(hook.shown().size(), 1);
    EXPECT_EQ(hook.shown().first().text, QStringLiteral("Wollen Sie alle Maßnahmen entfernen ?\n"));
    EXPECT_EQ(hook.shown().first().caption, QStringLiteral("Frage"));
    hook.answer(platform::Answer::Yes);
    frame->BtnEntfClick();
    EXPECT_EQ(d.aWdmData[12].dDaemmSt, 0);
    EXPECT_EQ(d.aWdmData[12].dUSan, 1.0);
    EXPECT_EQ(K<QSlider>("TBKD")->value(), 0);
    EXPECT_TRUE(d.bGeaendert);
}

// The dump is written and then passed to the shell. The record is fresh, so the counted lines show
// the defaults, conductivity 0,04 and cost factor 2, once for each of the 16 slots; a further slot
// or another default changes these numbers.
TEST_F(FrameDmMn, DumpGoesIntoTheProgramFolder) {
    Zeige();
    ASSERT_TRUE(frame->Label111DblClick());
    const QString sDatei = tmp.file(QStringLiteral("WDM.txt"));
    EXPECT_EQ(geoeffnet, QStringList{sDatei});
    QFile f(sDatei);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString s = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(s.startsWith(QStringLiteral("Übergabe-Werte:  \n")));
    EXPECT_EQ(s.count(QStringLiteral("dWLG:      0,04\n")), 16);
    EXPECT_EQ(s.count(QStringLiteral("iKostenFaktor:2\n")), 16);
}

} // namespace
