// A flow temperature that is no result, in the real editor window: a search that finds none and a
// step below what the radiators can give leave one failed state, on the page right after and after
// every opening, and no print or form gives the run's values as a design. A step that fails leaves
// the model, the page and the next save at the stored circuit. On the circuit of HeizkreisFixture.h.

#include "editor/hydraulics/THydraulik.h"

#include "common/TBib.h"
#include "common/TIoDataQor.h"
#include "common/Zeilenschreiber.h"
#include "editor/documents/TDokumente.h"
#include "editor/documents/TFrmAuswahlDruck.h"
#include "editor/frame/TFrmVol.h"
#include "editor/heatcurve/THeizkurve.h"
#include "editor/hydraulics/Kreishinweise.h"
#include "editor/hydraulics/Vorlaufsuche.h"
#include "editor/rooms/THeizkreisSeite.h"

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/sys/Messages.h"
#include "platform/sys/Shell.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"

#include "tests/editor/hydraulics/FBHKreisFixture.h"
#include "tests/editor/hydraulics/HeizkreisFixture.h"
#include "tests/support/AnderesProgramm.h"
#include "tests/support/DatabaseRows.h"
#include "tests/support/EditorFenster.h"
#include "tests/support/Kind.h"
#include "tests/support/PdfText.h"
#include "tests/support/QtAusgabe.h"
#include "tests/support/Systemaufruf.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

#include <sys/wait.h>
#include <unistd.h>

namespace F = HeizkreisFixture;
namespace FF = FBHKreisFixture;
namespace V = Spalten::QOR_Volumen;
namespace HV = Spalten::QOR_HK_Ventile;

namespace {

const QString sTemp = QStringLiteral("qor_temp");
const QString sUngueltig = QStringLiteral("Vorlauftemperatur ungültig!");

// A temperature label's number ("70°C", "70 °C").
double Grad(QString s) {
    return TBib::Text2Zahl(s.remove(QStringLiteral("°C")).trimmed());
}

class VorlaufUngueltig : public EditorFensterTest {
protected:
    VorlaufUngueltig() {
        F::Schreibe(sTemp);
        rec.sProjektID = F::sPjId;
        rec.sProjektName = QStringLiteral("Abgleich Musterstraße");
        rec.dAussenTempNorm = -12;
        platform::setShellHook([this](const QString& s, const QStringList&) {
            geoeffnet << s;
            return true;
        });
    }
    ~VorlaufUngueltig() override {
        platform::setShellHook({});
        platform::db::injectFailureAfter(-1);
    }
    // Opens the window and selects the circuit as the tree does: loaded, then announced.
    void Oeffne(const QString& sHKID = F::sHKID, const QString& sHKName = F::sHKName) {
        Schliesse();
        EditorFensterTest::Oeffne();
        frm->Modell().SetzeHeizkreisAuswahl(sHKID, sHKName);
        frm->Modell().HeizkreisLaden();
        frm->MeldeAuswahl(TAuswahl::Heizkreis);
        frm->Timer1Timer();
    }
    THydraulik& h() { return *frm->Teil<THydraulik>(); }
    THeizkreisSeite& hk() { return *frm->Teil<THeizkreisSeite>(); }
    TQOR_VolumenZeile Kreis(const QString& sPjId = F::sPjId, const QString& sHKID = F::sHKID) const {
        return *LeseErsteZeile<TQOR_VolumenZeile>(
            sTemp, {{V::PjID, sPjId}, {V::HKID, sHKID}, {V::RaumID, QString()}, {V::ID, QString()}});
    }
    void KreisAendern(const std::function<void(TQOR_VolumenZeile&)>& aendere) {
        TQOR_VolumenZeile k = Kreis();
        aendere(k);
        AendereZeile(sTemp, k, {V::PjID, V::HKID, V::RaumID, V::ID});
    }
    void Raumlast(const QString& sRaumID, const char* sLast) {
        TQOR_VolumenZeile r = *LeseErsteZeile<TQOR_VolumenZeile>(sTemp, {{V::RaumID, sRaumID}});
        r.sBerechnRaumHeizL = QString::fromLatin1(sLast);
        r.sHeizlastTransV = QString::fromLatin1(sLast);
        AendereZeile(sTemp, r, {V::PjID, V::HKID, V::RaumID, V::ID});
    }
    // The flow temperature found automatically from 75 °C, a boiler for 90 °C.
    void Automatisch() {
        KreisAendern([](TQOR_VolumenZeile& k) {
            k.sGewVorlaufTemp = QStringLiteral("75");
            k.sVorlAuto = QStringLiteral("x");
            k.sVorlManu.clear();
            k.sMaxTV = QStringLiteral("90");
        });
    }
    // The bath of 2113 W at 24 °C on a radiator of 1500 W: no flow temperature up to 90 °C serves it.
    // A gas condensing boiler for 60 °C, the flow temperature found automatically.
    void ZuKleinerHeizkoerper() {
        Raumlast(F::sRaumC, "2113");
        auto z = *LeseErsteZeile<TQOR_HK_VentileZeile>(sTemp, {{HV::ID, QStringLiteral("73717800000034")}});
        z.sLeistung = QStringLiteral("1500");
        AendereZeile(sTemp, z, {HV::ID, HV::PjId});
        KreisAendern([](TQOR_VolumenZeile& k) {
            k.sGewVorlaufTemp = QStringLiteral("70");
            k.sVorlAuto = QStringLiteral("x");
            k.sVorlManu.clear();
            k.sWaermeErz = QStringLiteral("Gas-Brennwertkessel");
            k.sMaxTV = QStringLiteral("60");
        });
    }
    QString Text(const TTeilsystem& t, const char* s) { return Kind<QLabel>(t, s)->text(); }
    bool Sichtbar(const TTeilsystem& t, const char* s) { return !Kind<QLabel>(t, s)->isHidden(); }
    QString Hinweise() { return Kind<QPlainTextEdit>(h(), "MemoHinweis")->toPlainText(); }
    bool KeinLichtGruen() {
        const TAmpeln& a = h().Ampeln;
        return a.AmpelA != TAmpelFarbe::Gruen && a.AmpelM != TAmpelFarbe::Gruen &&
               a.AmpelR != TAmpelFarbe::Gruen && a.AmpelVL != TAmpelFarbe::Gruen;
    }

    // The one failed state: what the page shows of a flow temperature that is no result.
    void PruefeUngueltig(const char* sWann, const QString& sPjId = F::sPjId, const QString& sHKID = F::sHKID) {
        SCOPED_TRACE(sWann);
        EXPECT_TRUE(Sichtbar(h(), "LabVorlaufUngueltig"));
        EXPECT_EQ(Text(h(), "LabVorlaufUngueltig"), sUngueltig);
        for (const char* s : {"LabVorlauf", "LabVorlauf1", "LabVorlauf2", "LabRuecklauf", "LabRuecklauf1", "LabRuecklauf2"})
            EXPECT_EQ(Text(hk(), s), QStringLiteral("xx°C")) << s;
        EXPECT_EQ(Text(hk(), "LabVLRLTemp"), QStringLiteral("(bei Vor-/ Rücklauftemperatur xx°C/ xx°C)"));
        for (const char* s : {"LabTempDiff", "LabBrennwertnutzung", "LabOel", "LabGas", "LabPellets", "LabNTReady"})
            EXPECT_FALSE(Sichtbar(hk(), s)) << s;
        EXPECT_FALSE(Sichtbar(h(), "ImOK"));
        EXPECT_FALSE(Sichtbar(h(), "ImVorlOK"));
        // The values of the failed run are no results: no flow, head, pressures or R value.
        EXPECT_EQ(Text(hk(), "LabVolumenstrom"), QStringLiteral("xx l/h"));
        EXPECT_EQ(Text(hk(), "LabPumpe"), QStringLiteral("xx m"));
        EXPECT_EQ(Text(hk(), "LabRWert"), QStringLiteral("xx"));
        for (const char* s : {"LabDPNah", "LabDPMittel", "LabDPWeit"})
            EXPECT_EQ(Text(hk(), s), QStringLiteral("xx mbar")) << s;
        EXPECT_EQ(Text(hk(), "LabVolStrom"), QStringLiteral("xx"));
        EXPECT_TRUE(Kind<platform::Grid>(h(), "GrdErg")->isHidden());
        // The hints say so and name no temperature as determined.
        EXPECT_TRUE(Hinweise().contains(sUngueltig)) << qPrintable(Hinweise());
        EXPECT_FALSE(Hinweise().contains(QStringLiteral("ermittelte Vorlauftemperatur"))) << qPrintable(Hinweise());
        // Stored: no condensing operation claimed.
        const TQOR_VolumenZeile k = Kreis(sPjId, sHKID);
        EXPECT_TRUE(k.sBWOel.isEmpty());
        EXPECT_TRUE(k.sBWGas.isEmpty());
        EXPECT_TRUE(k.sBWPel.isEmpty());
    }
    // The dialog of the forms for several circuits, answered with these rows and OK.
    platform::DialogHookGuard Auswahl(QList<int> zeilen) {
        return platform::DialogHookGuard([zeilen](QDialog& q) -> std::optional<int> {
            auto& dlg = dynamic_cast<TFrmAuswahlDruck&>(q);
            auto* grd = dlg.findChild<platform::Grid*>(QStringLiteral("GrdHK"));
            for (int r : zeilen) {
                grd->selectCell(0, r);
                dlg.findChild<QToolButton*>(QStringLiteral("BtnAus"))->click();
            }
            dlg.findChild<QPushButton*>(QStringLiteral("BtnOk"))->click();
            return dlg.result();
        });
    }
    QStringList Drucke() const { return QDir(tmp.file(QStringLiteral("PDFDrucke"))).entryList(QDir::Files); }
    // The document of PDFDrucke whose name holds the report's word ("Raumheizlast", "Einstellw-FBH").
    QString Dokument(const char* sWort) const {
        for (const QString& s : Drucke())
            if (s.contains(QLatin1String(sWort)))
                return tmp.file(QStringLiteral("PDFDrucke/") + s);
        return QString();
    }

    QStringList geoeffnet;
};

TEST_F(VorlaufUngueltig, AFailedSearchIsOneStateRightAfterAndAfterEveryOpening) {
    ZuKleinerHeizkoerper();
    Oeffne();
    Kind<QPushButton>(h(), "BtnErgUpdate")->click(); // "Automatisch": the search
    ASSERT_EQ(hook.shown().size(), 1) << qPrintable(hook.captions().join(QLatin1Char('|')));
    EXPECT_EQ(hook.shown().first().text, sVorlaufNichtErmittelt);
    EXPECT_TRUE(KeinLichtGruen());
    PruefeUngueltig("right after the search");
    // The radiator that cannot give its load is named.
    EXPECT_TRUE(Hinweise().contains(QStringLiteral("Für Raum KG: Hobby ist ein Heizkörper für seinen Anteil von")))
        << qPrintable(Hinweise());
    frm->Timer1Timer();
    PruefeUngueltig("after the refresh");

    // Another circuit and back, then the window closed and opened again (the next day).
    frm->Modell().SetzeHeizkreisAuswahl(QString(), QString());
    frm->MeldeAuswahl(TAuswahl::Projekt);
    frm->Modell().SetzeHeizkreisAuswahl(F::sHKID, F::sHKName);
    frm->Modell().HeizkreisLaden();
    frm->MeldeAuswahl(TAuswahl::Heizkreis);
    frm->Timer1Timer();
    PruefeUngueltig("the circuit selected again");
    hook.clear();
    Oeffne();
    PruefeUngueltig("the editor opened again");
    EXPECT_TRUE(hook.shown().isEmpty());

    // A search that finds a flow temperature takes the state away: a radiator large enough.
    auto z = *LeseErsteZeile<TQOR_HK_VentileZeile>(sTemp, {{HV::ID, QStringLiteral("73717800000034")}});
    z.sLeistung = QStringLiteral("4000");
    AendereZeile(sTemp, z, {HV::ID, HV::PjId});
    KreisAendern([](TQOR_VolumenZeile& k) { k.sMaxTV = QStringLiteral("90"); });
    Oeffne();
    Kind<QPushButton>(h(), "BtnErgUpdate")->click();
    EXPECT_FALSE(Sichtbar(h(), "LabVorlaufUngueltig"));
    EXPECT_NE(Text(hk(), "LabRuecklauf"), QStringLiteral("xx°C"));
    EXPECT_FALSE(Hinweise().contains(sUngueltig));
    Oeffne();
    EXPECT_FALSE(Sichtbar(h(), "LabVorlaufUngueltig"));
    EXPECT_NE(Text(hk(), "LabVorlauf"), QStringLiteral("xx°C"));
}

// The setting values, both confirmation forms (also for several circuits) and the heating curve of
// a circuit whose search failed are refused with one box naming it; the room heat load and the
// shopping list hold nothing of the flow temperature and print.
TEST_F(VorlaufUngueltig, NoPrintGivesTheValuesOfAFailedSearchAsADesign) {
    ZuKleinerHeizkoerper();
    Oeffne();
    Kind<QPushButton>(h(), "BtnErgUpdate")->click();
    ASSERT_EQ(hook.shown().size(), 1);
    Oeffne(); // the next day
    const auto verweigert = [&](const char* sWas, const std::function<void()>& drucke, const char* sDokument) {
        SCOPED_TRACE(sWas);
        hook.clear();
        hook.answer(platform::Answer::No); // an archive question, should one come
        const QStringList vorher = Drucke();
        drucke();
        ASSERT_EQ(hook.shown().size(), 1) << qPrintable(hook.captions().join(QLatin1Char('|')));
        EXPECT_EQ(hook.shown().first().caption, QStringLiteral("Hinweis"));
        EXPECT_EQ(hook.shown().first().text,
                  QStringLiteral("Der Heizkreis 'Heizkreis Nord' hat keine gültige Vorlauftemperatur: Sie konnte "
                                 "nicht ermittelt werden oder reicht für seine Heizkörper nicht aus.\n\n'") +
                      QString::fromUtf8(sDokument) +
                      QStringLiteral("' wird nicht gedruckt: Es gäbe Werte als Auslegung aus, die keine sind. "
                                     "Bitte berechnen Sie den Heizkreis mit einer gültigen Vorlauftemperatur."));
        EXPECT_EQ(Drucke(), vorher);
    };
    verweigert("setting values", [&] { FensterKind<QPushButton>(*frm, "BtnDruckEinstell")->click(); }, "Einstellwerte");
    verweigert("single measures", [&] { FensterKind<QPushButton>(*frm, "BtnDruckVDZEinzel")->click(); },
               "VdZ Einzelmaßnahmen");
    verweigert("efficiency house", [&] { FensterKind<QPushButton>(*frm, "BtnDruckVDZEff")->click(); },
               "VdZ Effizienzhaus");
    {
        const auto dialog = Auswahl({1});
        verweigert("form for several circuits",
                   [&] { frm->Teil<TDokumente>()->DruckeVdZFormulare(QStringLiteral("Einzel3"), TDruckModus::Interaktiv); },
                   "VdZ Einzelmaßnahmen");
    }

    // The heating-curve page knows no highest flow temperature of the boiler's circuits, draws no
    // curve for it, names the circuit, and its report is refused.
    THeizkurve& kurve = *frm->Teil<THeizkurve>();
    kurve.TabHeizkurveShow();
    EXPECT_EQ(Kind<QLabel>(kurve, "LabVLMax2Temp")->text(), QStringLiteral("xx"));
    EXPECT_FALSE(Kind<QLabel>(kurve, "LabVLUngueltig")->isHidden());
    EXPECT_TRUE(Kind<QLabel>(kurve, "LabVLUngueltig")->text().contains(QStringLiteral("'Heizkreis Nord'")));
    verweigert("heating curve", [&] { FensterKind<QPushButton>(*frm, "BtnDruckHzKurve1")->click(); }, "Heizkurve");

    // The room heat load prints.
    hook.clear();
    hook.answer(platform::Answer::No);
    FensterKind<QPushButton>(*frm, "BtnDruckRHzL")->click();
    EXPECT_FALSE(Dokument("Raumheizlast").isEmpty()) << qPrintable(Drucke().join(QLatin1Char('|')));
}

// A failed run stores no flow temperature it could not reach. "FBH Erdgeschoss" by hand ("Manuell"),
// designed at 41,2 °C (Bad 720 W, Duschbad 520 W at 24 °C: each needs 41,2 °C); a typo gives
// "Duschbad" 3000 W, 300 W/m² of its 10 m², beyond the 125 W/m² its floor may give: the press and
// the search are failed runs, and the circuit keeps 41,2 °C in its record, its model and its page,
// its hints saying what the room would need. The load mended, the next press designs at what the
// rooms need again, with neither the ">49 Grad" warning nor one above the boiler's 60 °C. A
// radiator circuit's failed press keeps the planner's flow temperature.
TEST_F(VorlaufUngueltig, AFailedRunKeepsTheFlowTemperatureAndTheMendedLoadIsDesignedAtWhatTheRoomsNeed) {
    TQOR_VolumenZeile k = FF::Kreis();
    k.sWaermeErz = QStringLiteral("Gas-Brennwertkessel");
    k.sMaxTV = QStringLiteral("60");
    FF::Schreibe(sTemp, k);
    FF::SchreibeZweitenRaum(sTemp, "Duschbad", "520", "24", "950");
    Raumlast(FF::sRaum, "720");
    rec.sProjektID = FF::sPjId;
    rec.sProjektName = QStringLiteral("Fußbodenheizung Musterweg");
    Oeffne(FF::sHKID, FF::sHKName);
    const auto druecke = [&](const char* sKnopf) {
        hook.clear();
        Kind<QPushButton>(h(), sKnopf)->click();
        EXPECT_TRUE(hook.shown().isEmpty()) << qPrintable(hook.captions().join(QLatin1Char('|')));
    };
    const auto ausgelegt = [&](const char* sWann) {
        SCOPED_TRACE(sWann);
        EXPECT_EQ(Kreis(FF::sPjId, FF::sHKID).sGewVorlaufTemp, QStringLiteral("41,2"));
        EXPECT_EQ(Kreis(FF::sPjId, FF::sHKID).sVorlaufUngueltig, QString());
        EXPECT_FALSE(Sichtbar(h(), "LabVorlaufUngueltig"));
        EXPECT_EQ(Text(hk(), "LabVorlauf1"), QStringLiteral("41,2 °C"));
        for (const char* s : {">49 Grad", "über der maximalen Vorlauftemperatur"})
            EXPECT_FALSE(Hinweise().contains(QString::fromUtf8(s))) << s << qPrintable(Hinweise());
    };
    druecke("BtnErgebnisse");
    ausgelegt("designed");

    Raumlast(FF::sRaum2, "3000");
    const QString sDuschbad = QStringLiteral(
        "Für Raum EG: Duschbad ist die Fußbodenheizung für die Raumheizlast von 3000 W zu klein: 10 m² Fußboden "
        "müssten 300 W/m² abgeben (bei einer Vorlauftemperatur von 97,7 °C), nach DIN EN 1264-2 höchstens "
        "125 W/m² bei 35 °C Oberflächentemperatur. Die Berechnung ergibt kein Ergebnis.");
    for (const char* sKnopf : {"BtnErgebnisse", "BtnVorlErm"}) {
        SCOPED_TRACE(sKnopf);
        druecke(sKnopf);
        const TQOR_VolumenZeile kreis = Kreis(FF::sPjId, FF::sHKID);
        EXPECT_EQ(kreis.sVorlaufUngueltig, QStringLiteral("x"));
        EXPECT_EQ(kreis.sGewVorlaufTemp, QStringLiteral("41,2"));
        EXPECT_EQ(kreis.sSteil, QStringLiteral("0,6")); // (41,2 − 20) / 35
        EXPECT_EQ(frm->Modell().Heizkreis().sGewVorlaufTemp, QStringLiteral("41,2"));
        EXPECT_DOUBLE_EQ(frm->Modell().Vorlauf(), 41.2);
        EXPECT_TRUE(Hinweise().contains(sDuschbad)) << qPrintable(Hinweise());
        EXPECT_EQ(Text(h(), "LabVorlaufUngueltig"),
                  QStringLiteral("Der Heizkreis 'FBH Erdgeschoss' hat kein Ergebnis: Seine Berechnung ergab keinen "
                                 "Volumenstrom, der die Raumheizlast seiner Räume deckt (siehe „Wichtige Hinweise“ "
                                 "des Heizkreises)."));
    }

    Raumlast(FF::sRaum2, "520");
    druecke("BtnErgebnisse");
    ausgelegt("the load mended");

    // Radiators too small at the planner's 70 °C: the press fails at it and keeps it.
    ZuKleinerHeizkoerper();
    KreisAendern([](TQOR_VolumenZeile& k) {
        k.sVorlAuto.clear();
        k.sVorlManu = QStringLiteral("x");
    });
    rec.sProjektID = F::sPjId;
    rec.sProjektName = QStringLiteral("Abgleich Musterstraße");
    Oeffne();
    druecke("BtnErgebnisse");
    EXPECT_EQ(Kreis().sVorlaufUngueltig, QStringLiteral("x"));
    EXPECT_EQ(Kreis().sGewVorlaufTemp, QStringLiteral("70"));
    EXPECT_EQ(Text(h(), "LabVorlaufUngueltig"), sUngueltig);
}

// Stepping the flow temperature down (automatic mode) below what a radiator can give is the same
// failed state; every step before it shows one return temperature, rounded once, in every label.
TEST_F(VorlaufUngueltig, AStepBelowWhatTheRadiatorsGiveIsTheFailedStateAndEachStepShowsOneReturn) {
    Automatisch();
    Oeffne();
    Kind<QPushButton>(h(), "BtnErgUpdate")->click(); // the search finds one
    ASSERT_FALSE(Sichtbar(h(), "LabVorlaufUngueltig"));
    int iSchritte = 0;
    for (; iSchritte < 40 && !Sichtbar(h(), "LabVorlaufUngueltig"); ++iSchritte) {
        const double v = TBib::Text2Zahl(Kreis().sGewVorlaufTemp);
        SCOPED_TRACE(v);
        // One return temperature: the stored mean rounded once, in the three labels, the spread and
        // the line under them.
        const QString r = TBib::FloatToStr(TBib::RundeN(0, TBib::Text2Zahl(Kreis().sRuecklaufTemp)));
        for (const char* s : {"LabRuecklauf", "LabRuecklauf1", "LabRuecklauf2"})
            EXPECT_EQ(Text(hk(), s), r + QStringLiteral("°C")) << s;
        EXPECT_EQ(Text(hk(), "LabVLRLTemp"),
                  QStringLiteral("(bei Vor-/ Rücklauftemperatur %1°C/ %2°C)").arg(TBib::FloatToStr(v), r));
        if (Sichtbar(hk(), "LabTempDiff")) {
            EXPECT_EQ(Text(hk(), "LabTempDiff"),
                      QStringLiteral("dT=%1°C").arg(TBib::FloatToStr(TBib::RundeN(0, v) - TBib::Text2Zahl(r))));
        }
        hook.clear();
        Kind<QToolButton>(h(), "BtnVorlRunter")->click();
        if (!hook.shown().isEmpty()) {
            // The planner's step is refused at the return temperature: the search's own steps go on.
            ASSERT_EQ(hook.shown().first().text, sVorlaufNichtSenkbar);
            h().BtnVorlRunterClick(nullptr);
        }
    }
    ASSERT_LT(iSchritte, 40);
    EXPECT_TRUE(KeinLichtGruen());
    PruefeUngueltig("a step below what the radiators give");
    EXPECT_TRUE(Hinweise().contains(QStringLiteral("ist ein Heizkörper für seinen Anteil von"))) << qPrintable(Hinweise());
    Oeffne();
    PruefeUngueltig("opened again");
    // One step up that serves every room again takes the state away.
    for (int i = 0; i < 5 && Sichtbar(h(), "LabVorlaufUngueltig"); ++i)
        h().BtnVorlHochClick(nullptr);
    EXPECT_FALSE(Sichtbar(h(), "LabVorlaufUngueltig"));
    EXPECT_NE(Text(hk(), "LabRuecklauf"), QStringLiteral("xx°C"));
}

// A new circuit before its first calculation shows no return temperature nobody entered.
TEST_F(VorlaufUngueltig, ANewCircuitShowsNoReturnBeforeItsFirstCalculation) {
    KreisAendern([](TQOR_VolumenZeile& k) {
        k.sGewVorlaufTemp.clear();
        k.sRuecklaufTemp.clear();
    });
    Oeffne();
    EXPECT_EQ(Text(hk(), "LabVorlauf"), QStringLiteral("75°C"));
    for (const char* s : {"LabRuecklauf", "LabRuecklauf1", "LabRuecklauf2"})
        EXPECT_EQ(Text(hk(), s), QStringLiteral("xx°C")) << s;
    EXPECT_EQ(Text(hk(), "LabVLRLTemp"), QStringLiteral("(bei Vor-/ Rücklauftemperatur xx°C/ xx°C)"));
    EXPECT_FALSE(Sichtbar(hk(), "LabTempDiff"));
    EXPECT_FALSE(Sichtbar(h(), "LabVorlaufUngueltig"));
    // Nothing was determined: no warning names the 75 °C above the 60 °C the page shows.
    EXPECT_EQ(Hinweise(), QString());
    // The first calculation shows its return temperature.
    Kind<QRadioButton>(h(), "RBManu")->setChecked(true);
    h().RBManuExit();
    h().BtnErgebnisseClick(nullptr);
    EXPECT_NE(Text(hk(), "LabRuecklauf"), QStringLiteral("xx°C"));
    EXPECT_TRUE(Text(hk(), "LabVLRLTemp").startsWith(QStringLiteral("(bei Vor-/ Rücklauftemperatur 75°C/ ")))
        << qPrintable(Text(hk(), "LabVLRLTemp"));
}

// An underfloor circuit whose flow temperature lies far above its heat generator's maximum claims no
// condensing operation, and its setting values print the page's warnings under "Wichtige Hinweise".
// Its area covers its room at 43,1 °C: an area too small, needing more than 49 °C, makes the run no
// design at all (FBHKreis.AnAreaTooSmallForWhatTheCircuitMayRunAtIsAFailedRun).
TEST_F(VorlaufUngueltig, AnUnderfloorCircuitAboveItsGeneratorClaimsNoCondensingAndPrintsItsWarnings) {
    TQOR_VolumenZeile k = FF::Kreis();
    k.sWaermeErz = QStringLiteral("Gas-Brennwertkessel");
    k.sMaxTV = QStringLiteral("30");
    k.sMaxTR = QStringLiteral("25");
    // A long supply line: the required head lies far above 250 mbar.
    FF::Schreibe(sTemp, k);
    TQOR_VerteilerZeile v = *LeseErsteZeile<TQOR_VerteilerZeile>(sTemp, {{Spalten::QOR_Verteiler::ID, FF::sVertID}});
    v.sLaengeZul = QStringLiteral("400");
    v.sInnenDurchm = QStringLiteral("10");
    AendereZeile(sTemp, v, {Spalten::QOR_Verteiler::ID, Spalten::QOR_Verteiler::PjId});
    rec.sProjektID = FF::sPjId;
    rec.sProjektName = QStringLiteral("Fußbodenheizung Musterweg");
    Oeffne(FF::sHKID, FF::sHKName);
    h().BtnVorlErmClick();
    hook.clear();
    const TQOR_VolumenZeile kreis = Kreis(FF::sPjId, FF::sHKID);
    const double dVorlauf = TBib::Text2Zahl(kreis.sGewVorlaufTemp);
    ASSERT_GT(dVorlauf, 40) << qPrintable(kreis.sGewVorlaufTemp);
    ASSERT_GT(TBib::Text2Zahl(kreis.sFoerderhPumpeErf), 250) << qPrintable(kreis.sFoerderhPumpeErf);
    // Its return would allow gas condensing, but not at a flow its boiler does not give.
    ASSERT_LE(TBib::RundeN(0, TBib::Text2Zahl(kreis.sRuecklaufTemp)), 57);
    EXPECT_TRUE(kreis.sBWGas.isEmpty());
    EXPECT_TRUE(kreis.sBWOel.isEmpty());
    for (const char* s : {"LabBrennwertnutzung", "LabOel", "LabGas", "LabPellets"})
        EXPECT_FALSE(Sichtbar(hk(), s)) << s;
    const QString sDruck = QStringLiteral("ACHTUNG dp> 250 mbar!");
    EXPECT_TRUE(Hinweise().contains(sDruck)) << qPrintable(Hinweise());

    const auto einstellwerte = [&] {
        hook.clear();
        hook.answer(platform::Answer::No);
        FensterKind<QPushButton>(*frm, "BtnDruckEinstell")->click();
        return pdfText(Dokument("Einstellw-FBH")).simplified();
    };
    for (const char* sWann : {"right after the search", "the editor opened again"}) {
        SCOPED_TRACE(sWann);
        const QString sPdf = einstellwerte();
        const qsizetype i = sPdf.indexOf(QStringLiteral("Wichtige Hinweise"));
        ASSERT_GE(i, 0) << qPrintable(sPdf);
        EXPECT_TRUE(sPdf.mid(i).contains(sDruck)) << qPrintable(sPdf);
        EXPECT_TRUE(sPdf.mid(i).contains(QStringLiteral("über der maximalen Vorlauftemperatur des Heizkreises von 30 °C")))
            << qPrintable(sPdf);
        Oeffne(FF::sHKID, FF::sHKName);
        EXPECT_TRUE(Hinweise().contains(sDruck)) << qPrintable(Hinweise());
    }
}

// A step whose press fails at any statement leaves the model, the page and the next save at the
// stored circuit: its flow temperature never stands beside results calculated for another.
TEST_F(VorlaufUngueltig, AFailedStepLeavesModelPageAndNextSaveAtTheStoredCircuit) {
    KreisAendern([](TQOR_VolumenZeile& k) { k.sMaxTV = QStringLiteral("90"); });
    Oeffne();
    h().BtnErgebnisseClick(nullptr);
    const QString sVorher = Kreis().sGewVorlaufTemp;
    ASSERT_EQ(sVorher, QStringLiteral("70"));
    int n = 0;
    for (;; ++n) {
        SCOPED_TRACE(n);
        ASSERT_LT(n, 500);
        hook.clear();
        platform::db::injectFailureAfter(n);
        h().BtnVorlHochClick(nullptr);
        platform::db::injectFailureAfter(-1);
        if (hook.shown().isEmpty())
            break; // the step stored whole
        EXPECT_EQ(Kreis().sGewVorlaufTemp, sVorher);
        EXPECT_EQ(frm->Modell().Vorlauf(), 70);
        EXPECT_EQ(hk().VorlaufText(), sVorher);
        EXPECT_EQ(Grad(Text(hk(), "LabVorlauf1")), 70);
        EXPECT_EQ(Grad(Text(hk(), "LabVorlauf")), 70);
        // The next save stores what the database holds.
        hk().HKDatenSpeichern();
        EXPECT_EQ(Kreis().sGewVorlaufTemp, sVorher);
    }
    EXPECT_GT(n, 5);
    EXPECT_EQ(Kreis().sGewVorlaufTemp, QStringLiteral("71"));
    EXPECT_EQ(frm->Modell().Vorlauf(), 71);
}

// A step whose run would store a value its own check refuses on the next run (an automatic
// regulator's set value above 100000 mbar where the flows explode) fails as a whole: nothing of it
// is stored, the model, the page and the next save stay at the last whole step.
TEST_F(VorlaufUngueltig, AStepWhoseValuesTheNextRunRefusesFailsAsAWhole) {
    KreisAendern([](TQOR_VolumenZeile& k) {
        k.sMaxTV = QStringLiteral("90");
        k.sMaxLaenge = QStringLiteral("5000"); // the network's drop grows with the square of the flow
        k.sDDRVorh = QStringLiteral("x");      // a regulator set by the calculation
        k.sDDRPVerl = QStringLiteral("50");
    });
    Oeffne();
    h().BtnErgebnisseClick(nullptr);
    ASSERT_TRUE(hook.shown().isEmpty()) << qPrintable(hook.captions().join(QLatin1Char('|')));
    QString sRefus;
    for (int i = 0; i < 40 && sRefus.isEmpty(); ++i) {
        const TQOR_VolumenZeile vorher = Kreis();
        ASSERT_LE(TBib::Text2Zahl(vorher.sDDRVon), 100000) << i;
        hook.clear();
        h().BtnVorlRunterClick(nullptr); // a step of the search
        if (hook.shown().isEmpty())
            continue;
        sRefus = hook.shown().first().text;
        SCOPED_TRACE(qPrintable(sRefus));
        EXPECT_TRUE(sRefus.contains(QStringLiteral("'Einstellwert des Differenzdruckreglers'")));
        EXPECT_TRUE(sRefus.contains(QStringLiteral("wurde nicht gespeichert")));
        EXPECT_EQ(Kreis(), vorher);
        EXPECT_EQ(frm->Modell().Vorlauf(), TBib::Text2Zahl(vorher.sGewVorlaufTemp));
        EXPECT_EQ(Grad(Text(hk(), "LabVorlauf1")), TBib::Text2Zahl(vorher.sGewVorlaufTemp));
        hk().HKDatenSpeichern();
        EXPECT_EQ(Kreis().sGewVorlaufTemp, vorher.sGewVorlaufTemp);
        // The next run reads the circuit as stored and calculates.
        hook.clear();
        h().BtnErgebnisseClick(nullptr);
        EXPECT_TRUE(hook.shown().isEmpty()) << qPrintable(hook.captions().join(QLatin1Char('|')));
    }
    EXPECT_FALSE(sRefus.isEmpty());
}

// A search whose press fails stores nothing of the search: the model, the page and the next save
// hold the circuit as before it, beside the results stored before it.
TEST_F(VorlaufUngueltig, ASearchEndedByAFailedPressLeavesTheCircuitAsBeforeIt) {
    Automatisch();
    Oeffne();
    // The statements of one press: a search's third press fails at its middle.
    int iDruck = 0;
    platform::db::observeStatements([&iDruck](const QString&) { ++iDruck; });
    h().BtnErgebnisseClick(nullptr);
    platform::db::observeStatements({});
    ASSERT_GT(iDruck, 10);
    Oeffne();
    const QStringList vorher = databaseRows(sTemp);
    const TQOR_VolumenZeile k = Kreis();
    const TQOR_VolumenZeile modellVorher = frm->Modell().Heizkreis();
    hook.clear();
    platform::db::injectFailureAfter(2 * iDruck + iDruck / 2);
    h().BtnVorlErmClick();
    platform::db::injectFailureAfter(-1);
    ASSERT_EQ(hook.captions(), (QStringList{QStringLiteral("DB-Fehler"), QStringLiteral("SQL Error")}));
    EXPECT_EQ(databaseRows(sTemp), vorher);
    EXPECT_EQ(frm->Modell().Vorlauf(), TBib::Text2Zahl(k.sGewVorlaufTemp));
    EXPECT_EQ(Grad(Text(hk(), "LabVorlauf1")), TBib::Text2Zahl(k.sGewVorlaufTemp));
    EXPECT_EQ(Grad(Text(hk(), "LabVorlauf")), TBib::Text2Zahl(k.sGewVorlaufTemp));
    EXPECT_FALSE(Sichtbar(h(), "ImOK"));
    EXPECT_FALSE(Sichtbar(h(), "ImVorlOK"));
    EXPECT_EQ(Hinweise(), GespeicherteHinweise(k));
    EXPECT_TRUE(frm->Modell().Heizkreis() == modellVorher) << "the model holds the circuit as loaded";
    // The next save stores the stored flow temperature.
    hk().HKDatenSpeichern();
    EXPECT_EQ(Kreis().sGewVorlaufTemp, k.sGewVorlaufTemp);
    EXPECT_FALSE(h().bVorlaufErmittlung);
}

// Another program holds the database (a writer in the middle of its transaction, or one that keeps
// it locked even against reading): the search waits its time, says so in one pair of boxes (the
// cause in the planner's words) and leaves the circuit, the model and the page as before it.
TEST_F(VorlaufUngueltig, ASearchOnADatabaseAnotherProgramHoldsSaysItOnceAndStoresNothing) {
    ZuKleinerHeizkoerper();
    for (const bool bExklusiv : {false, true}) {
        SCOPED_TRACE(bExklusiv ? "locked against reading" : "another writer");
        Oeffne();
        const QStringList vorher = databaseRows(sTemp);
        const TQOR_VolumenZeile modellVorher = frm->Modell().Heizkreis();
        platform::db::closeConnections(); // the other program opens its own
        int gesperrt[2], fertig[2];
        ASSERT_EQ(::pipe(gesperrt), 0);
        ASSERT_EQ(::pipe(fertig), 0);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(gesperrt[0]);
            ::close(fertig[1]);
            if (bExklusiv)
                platform::db::Query(sTemp, QStringLiteral("PRAGMA locking_mode = EXCLUSIVE")).execSql();
            std::optional<platform::db::Transaction> t(std::in_place, sTemp);
            platform::db::Query(sTemp, QStringLiteral("UPDATE QOR_Daten SET Projektname = Projektname")).execSql();
            if (bExklusiv)
                t->commit(); // the lock stays with the connection
            (void)!::write(gesperrt[1], "x", 1);
            char c = 0;
            (void)!::read(fertig[0], &c, 1);
            ::_exit(0);
        }
        ::close(gesperrt[1]);
        ::close(fertig[0]);
        char c = 0;
        ASSERT_EQ(::read(gesperrt[0], &c, 1), 1);
        hook.clear();
        h().BtnVorlErmClick();
        ::close(fertig[1]);
        ::close(gesperrt[0]);
        int status = 0;
        ::waitpid(pid, &status, 0);
        EXPECT_EQ(hook.captions(), (QStringList{QStringLiteral("DB-Fehler"), QStringLiteral("SQL Error")}));
        // The cause in the planner's words, not the engine's "database is locked".
        EXPECT_TRUE(SagtSperre(hook.shown().value(1).text)) << qPrintable(hook.shown().value(1).text);
        EXPECT_EQ(databaseRows(sTemp), vorher);
        EXPECT_TRUE(frm->Modell().Heizkreis() == modellVorher);
        EXPECT_FALSE(Sichtbar(h(), "LabVorlaufUngueltig"));
        EXPECT_EQ(Hinweise(), GespeicherteHinweise(Kreis()));
        EXPECT_TRUE(Kind<QPushButton>(h(), "BtnVorlErm")->isEnabled());
    }
}

// The search of a circuit that ends failed (a press for every temperature from 70 °C down and up to
// 90 °C, then the failed state) killed at each system call that writes the database or its journal,
// as a power cut or kill -9 would end it: the next opening finds the circuit wholly as before the
// search or wholly as the search left it, never at a temperature in between or without its warning.
TEST_F(VorlaufUngueltig, ASearchKilledAtAnySystemCallLeavesTheCircuitWholeBeforeOrAfterIt) {
    ZuKleinerHeizkoerper();
    Oeffne();
    const QString sDatei = platform::db::databaseFile(platform::db::aliasFolder(sTemp));
    const QStringList vorher = databaseRows(sTemp);
    const DatabaseCopy wieVorher(sTemp);
    h().BtnVorlErmClick();
    ASSERT_EQ(hook.shown().size(), 1) << qPrintable(hook.captions().join(QLatin1Char('|')));
    const QStringList nachher = rowsWithNewIdsMasked(databaseRows(sTemp), vorher);
    ASSERT_NE(nachher, vorher);
    ASSERT_EQ(Kreis().sVorlaufUngueltig, QStringLiteral("x"));

    // Each kind of call of a commit on its files, and every page written into each of them, at its
    // first, second, ... time until the search ends without reaching it.
    QList<TAbbruchstelle> arten;
    const auto dazu = [&arten](const QString& sAufruf, const QStringList& dateien) {
        if (std::none_of(arten.cbegin(), arten.cend(), [&](const TAbbruchstelle& a) {
                return a.sAufruf == sAufruf && a.dateien == dateien;
            }))
            arten << TAbbruchstelle{sAufruf, 1, dateien};
    };
    for (const TCommitstelle& c : Commitstellen(sDatei)) {
        dazu(c.stelle.sAufruf, c.stelle.dateien);
        dazu(QStringLiteral("pwrite64"), c.stelle.dateien);
    }
    wieVorher.restore();
    Oeffne();
    int iGetoetet = 0;
    for (TAbbruchstelle stelle : arten) {
        for (stelle.iMal = 1;; ++stelle.iMal) {
            SCOPED_TRACE(qPrintable(QStringLiteral("%1 Nr. %2 auf %3")
                                        .arg(stelle.sAufruf)
                                        .arg(stelle.iMal)
                                        .arg(QFileInfo(stelle.dateien.value(0)).fileName())));
            ASSERT_LT(stelle.iMal, 400);
            // The window as opened before the search: the child searches, the parent only reads.
            wieVorher.restore(); // the connections closed: the child opens its own
            const QString sGrund = ImKindGetoetet(stelle, [&] { h().BtnVorlErmClick(); });
            if (sGrund.startsWith(QStringLiteral("Das Kind endete")))
                break; // the search ended without reaching this call
            ASSERT_TRUE(sGrund.isEmpty()) << qPrintable(sGrund);
            ++iGetoetet;
            // The next opening rolls back what the killed process left unfinished.
            const QStringList jetzt = rowsWithNewIdsMasked(databaseRows(sTemp), vorher);
            ASSERT_TRUE(jetzt == vorher || jetzt == nachher)
                << "Vorlauf " << qPrintable(Kreis().sGewVorlaufTemp) << ", ungültig '"
                << qPrintable(Kreis().sVorlaufUngueltig) << "'";
        }
    }
    EXPECT_GE(iGetoetet, 4);
}

} // namespace
