// A run that computes no flow, in the real editor window: an underfloor circuit pressed before any
// heat load or with a zone its floor cannot serve, a radiator circuit without radiators or whose load
// goes on through the air network are no result. Right after the press, after
// selecting the circuit again and after the editor was saved, closed and opened again the page shows
// no return temperature, no tick, no green light and no claim, its state line and its hints say why
// beside the hints of its inputs (no advice computed from its flows); the scheme shows the branch
// without values, and the balancing and every print that would give them as a design are refused
// with that reason.

#include "editor/hydraulics/THydraulik.h"

#include "common/TIoDataQor.h"
#include "common/Zeilenschreiber.h"
#include "editor/frame/TFrmVol.h"
#include "editor/heatcurve/THeizkurve.h"
#include "editor/rooms/HeizkreisAnzeige.h"
#include "editor/rooms/THeizkreisSeite.h"

#include "platform/sys/Messages.h"
#include "platform/ui/Grid.h"

#include "tests/editor/hydraulics/FBHKreisFixture.h"
#include "tests/editor/hydraulics/HeizkreisFixture.h"
#include "tests/editor/hydraulics/Kreisauswahl.h"
#include "tests/support/DatabaseRows.h"
#include "tests/support/EditorFenster.h"
#include "tests/support/Kind.h"
#include "tests/support/QtAusgabe.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <functional>

namespace F = HeizkreisFixture;
namespace FF = FBHKreisFixture;
namespace V = Spalten::QOR_Volumen;
namespace HV = Spalten::QOR_HK_Ventile;

namespace {

const QString sTemp = QStringLiteral("qor_temp");

// The circuits of the cases, as the pages store them.
enum class Kreisart {
    FBHOhneLast,       // the underfloor circuit "Flur" before any heat load
    HKOhneHeizkoerper, // the radiator circuit without any radiator row
    // The radiator circuit at 50 °C whose rooms with load have no radiator, its radiators left in a
    // room without load: the only flow is the residual flow of a radiator without a load share.
    HKUngedeckt,
    // The underfloor circuit with a second room, "Flur" at 400 W, whose zone gives no output.
    FBHOhneLeistung,
    // The underfloor circuit with "Duschbad", 3000 W at 24 °C on 6,5 m² of floor: 462 W/m², far
    // beyond the 125 W/m² DIN EN 1264-2 lets a floor give there.
    FBHZuKlein,
    // The radiator circuit at 70 °C by hand, its boiler for 60 °C: the one room's load is passed on
    // through the air network, the others have none.
    HKLuftverbund,
};

struct Fall {
    const char* sWas;
    Kreisart art;
    bool bSuche; // "Ausführen" (the flow-temperature search); else the press by hand
    QString sWarum;
    QString sLaufHinweis; // one of the hints the run gave before
    QString sLichter;     // the lights as a failed circuit of its kind shows them
};

const QString sFolge = QStringLiteral(": Ohne Volumenstrom ergibt die Berechnung kein Ergebnis.");
// An underfloor circuit shows no lights, a radiator circuit red ones.
const QString sRot = QStringLiteral("Lichter rot rot rot gezeigt");
const QString sKeine = QStringLiteral("Lichter verborgen");
const QString sDuschbadZuKlein = QStringLiteral(
    "Für Raum EG: Duschbad ist die Fußbodenheizung für die Raumheizlast von 3000 W zu klein: 6,5 m² Fußboden "
    "müssten 462 W/m² abgeben (bei einer Vorlauftemperatur von 186,3 °C), nach DIN EN 1264-2 höchstens 125 W/m² "
    "bei 35 °C Oberflächentemperatur. Die Berechnung ergibt kein Ergebnis.");
const Fall faelle[] = {
    {"an underfloor circuit before any heat load, its search", Kreisart::FBHOhneLast, true,
     QStringLiteral("Für die Räume des Heizkreises wurde noch keine Raumheizlast erfasst") + sFolge,
     QStringLiteral("Für Raum EG: Flur wurde noch keine Raumheizlast erfasst."), sKeine},
    {"a radiator circuit without radiators, a press by hand", Kreisart::HKOhneHeizkoerper, false,
     QStringLiteral("Für den Heizkreis wurde noch kein Heizkörper erfasst") + sFolge,
     QStringLiteral("Für Raum EG: 1.01 Wohnen wurde noch kein Wärmeübertrager gewählt."), sRot},
    {"a radiator circuit without radiators, its search", Kreisart::HKOhneHeizkoerper, true,
     QStringLiteral("Für den Heizkreis wurde noch kein Heizkörper erfasst") + sFolge,
     QStringLiteral("Für Raum EG: 1.01 Wohnen wurde noch kein Wärmeübertrager gewählt."), sRot},
    {"rooms with load without a radiator, a press by hand", Kreisart::HKUngedeckt, false,
     QStringLiteral("Für Raum EG: 1.01 Wohnen wurde für die Raumheizlast von 800 W noch kein Heizkörper erfasst") +
         sFolge,
     QStringLiteral("Für Raum KG: Hobby wurde noch kein Wärmeübertrager gewählt."), sRot},
    {"an underfloor room with load whose zone gives no output, its search", Kreisart::FBHOhneLeistung, true,
     QStringLiteral("Für Raum EG: Flur ist die Fußbodenheizung für die Raumheizlast von 400 W zu klein (Leistung "
                    "0 W)") + sFolge,
     QStringLiteral("ACHTUNG: Für den Fußbodenheizkreis wurde noch kein Mischer erfasst."), sKeine},
    {"an underfloor zone far too small, a press by hand", Kreisart::FBHZuKlein, false, sDuschbadZuKlein,
     QStringLiteral("ACHTUNG: Für den Fußbodenheizkreis wurde noch kein Mischer erfasst."), sKeine},
    {"an underfloor zone far too small, its search", Kreisart::FBHZuKlein, true, sDuschbadZuKlein,
     QStringLiteral("ACHTUNG: Für den Fußbodenheizkreis wurde noch kein Mischer erfasst."), sKeine},
    {"the load passed on through the air network, a press by hand", Kreisart::HKLuftverbund, false,
     QStringLiteral("Die Raumheizlast der Räume des Heizkreises wird über den Luftverbund an andere Räume "
                    "weitergegeben") + sFolge,
     QStringLiteral("Für Raum OG: Kind wurde noch keine Raumheizlast erfasst."), sRot},
};

bool FBH(Kreisart a) {
    return a == Kreisart::FBHOhneLast || a == Kreisart::FBHOhneLeistung || a == Kreisart::FBHZuKlein;
}

QString Farbe(TAmpelFarbe f) {
    return f == TAmpelFarbe::Gruen  ? QStringLiteral("grün")
           : f == TAmpelFarbe::Gelb ? QStringLiteral("gelb")
                                    : QStringLiteral("rot");
}

class OhneDurchfluss : public EditorFensterTest {
protected:
    OhneDurchfluss() { rec.dAussenTempNorm = -12; }

    // The circuit of the case as the pages store it, a branch of the plant (Kreisart).
    void Schreibe(const Fall& f) {
        const bool bFBH = FBH(f.art);
        TQOR_VolumenZeile k = bFBH ? FF::Kreis() : F::Kreis();
        k.sStrang = QStringLiteral("x");
        k.sWaermeErz = QStringLiteral("Gas-Brennwertkessel"); // its heating curve
        k.sVorlAuto = f.bSuche ? QStringLiteral("x") : QString();
        k.sVorlManu = f.bSuche ? QString() : QStringLiteral("x");
        if (f.art == Kreisart::HKUngedeckt)
            k.sGewVorlaufTemp = QStringLiteral("50");
        if (bFBH) {
            FF::Schreibe(sTemp, k);
            m_sPjId = FF::sPjId;
            m_sHKID = FF::sHKID;
            m_sHKName = FF::sHKName;
        } else {
            F::Schreibe(sTemp);
            AendereZeile(sTemp, k, {V::PjID, V::HKID, V::RaumID, V::ID});
            m_sPjId = F::sPjId;
            m_sHKID = F::sHKID;
            m_sHKName = F::sHKName;
        }
        rec.sProjektID = m_sPjId;
        switch (f.art) {
        case Kreisart::FBHOhneLast: {
            // "Flur", 6 m², no heat load yet, one area on "Fliesen" at the manifold.
            TQOR_VolumenZeile r = FF::Raum();
            r.sRaumName = QStringLiteral("Flur");
            r.sFlaeche = QStringLiteral("6");
            r.sBerechnRaumHeizL.clear();
            r.sHeizlastTransV.clear();
            r.sHeizlastLuefV.clear();
            AendereZeile(sTemp, r, {V::PjID, V::HKID, V::RaumID, V::ID});
            TQOR_HK_VentileZeile z = FF::Zone(FF::sZone, "1000");
            z.sFBBelag = QStringLiteral("Fliesen");
            z.dFBFlaeche = 5;
            AendereZeile(sTemp, z, {HV::ID, HV::PjId});
            break;
        }
        case Kreisart::HKOhneHeizkoerper:
            LoescheGefilterteZeilen(sTemp, HV::Tabelle, {{HV::PjId, F::sPjId}});
            break;
        case Kreisart::HKUngedeckt: {
            for (const QString& sRaum : {F::sRaumA, F::sRaumC})
                LoescheGefilterteZeilen(sTemp, HV::Tabelle, {{HV::PjId, F::sPjId}, {HV::RaumID, sRaum}});
            TQOR_VolumenZeile r = *LeseErsteZeile<TQOR_VolumenZeile>(sTemp, {{V::RaumID, F::sRaumB}});
            r.sBerechnRaumHeizL = QStringLiteral("0");
            r.sHeizlastTransV = QStringLiteral("0");
            AendereZeile(sTemp, r, {V::PjID, V::HKID, V::RaumID, V::ID});
            break;
        }
        case Kreisart::FBHOhneLeistung:
            FF::SchreibeZweitenRaum(sTemp, "Flur", "400", "20", "0");
            break;
        case Kreisart::FBHZuKlein:
            FF::SchreibeZweitenRaum(sTemp, "Duschbad", "3000", "24", "390", 6.5);
            break;
        case Kreisart::HKLuftverbund:
            for (const QString& sRaum : {F::sRaumA, F::sRaumB, F::sRaumC}) {
                TQOR_VolumenZeile r = *LeseErsteZeile<TQOR_VolumenZeile>(sTemp, {{V::RaumID, sRaum}});
                r.dZPlus1 = 0;
                if (sRaum == F::sRaumA) {
                    r.dZMinus1 = 800;
                } else {
                    r.sBerechnRaumHeizL = QStringLiteral("0");
                    r.sHeizlastTransV = QStringLiteral("0");
                }
                AendereZeile(sTemp, r, {V::PjID, V::HKID, V::RaumID, V::ID});
            }
            break;
        }
    }
    // The editor opened on the project, the circuit clicked in the tree, its page "Ergebnisse".
    void Oeffne() {
        Schliesse();
        EditorFensterTest::Oeffne();
        KlickeKreis(*frm, m_sHKID);
    }
    // "Speichern und zurück zur Projektverwaltung", then "Projekt bearbeiten": the circuit clicked.
    void SpeichereUndOeffneWieder() {
        FensterKind<QAction>(*frm, "Speichere")->trigger();
        ASSERT_TRUE(hook.shown().isEmpty()) << qPrintable(hook.captions().join(QLatin1Char('|')));
        Oeffne();
    }
    THydraulik& h() { return *frm->Teil<THydraulik>(); }
    THeizkreisSeite& hk() { return *frm->Teil<THeizkreisSeite>(); }
    TQOR_VolumenZeile Kreis() const {
        return *LeseErsteZeile<TQOR_VolumenZeile>(
            sTemp, {{V::PjID, m_sPjId}, {V::HKID, m_sHKID}, {V::RaumID, QString()}, {V::ID, QString()}});
    }
    QString Text(const TTeilsystem& t, const char* s) { return Kind<QLabel>(t, s)->text(); }
    bool Sichtbar(const TTeilsystem& t, const char* s) { return !Kind<QWidget>(t, s)->isHidden(); }
    QString Hinweise() { return Kind<QPlainTextEdit>(h(), "MemoHinweis")->toPlainText(); }

    // What the circuit's pages show of its run, one line per part.
    QStringList Ansicht() {
        QStringList a;
        const TAmpeln& l = h().Ampeln;
        a << (Sichtbar(h(), "PnlUrteil")
                  ? QStringLiteral("Lichter ") +
                        QStringList{Farbe(l.AmpelA), Farbe(l.AmpelM), Farbe(l.AmpelR)}.join(QLatin1Char(' ')) +
                        QStringLiteral(" gezeigt")
                  : QStringLiteral("Lichter verborgen"));
        for (const char* s : {"ImOK", "ImVorlOK", "LabVorlaufUngueltig"})
            a << QString::fromLatin1(s) +
                     (Sichtbar(h(), s) ? QStringLiteral(" ja") : QStringLiteral(" nein"));
        for (const char* s : {"LabVorlauf", "LabRuecklauf", "LabRuecklauf1", "LabRuecklauf2", "LabVLRLTemp",
                              "LabVolumenstrom", "LabRWert", "LabDim", "LabPumpe"})
            a << QString::fromLatin1(s) + QLatin1Char(' ') + Text(hk(), s);
        for (const char* s :
             {"LabTempDiff", "LabNTReady", "LabBrennwertnutzung", "LabOel", "LabGas", "LabPellets"})
            a << QString::fromLatin1(s) +
                     (Sichtbar(hk(), s) ? QStringLiteral(" ja") : QStringLiteral(" nein"));
        a << QStringLiteral("Ergebnisse ") + (Sichtbar(h(), "GrdErg") && !frm->PCErg->isHidden()
                                                  ? QStringLiteral("gezeigt")
                                                  : QStringLiteral("keine"));
        a << QStringLiteral("Hinweise ") + Hinweise();
        a << QStringLiteral("Zustand ") + Text(h(), "LabVorlaufUngueltig");
        return a;
    }

    // No result: nothing of the run stands as one, and the hints say why beside what the run gave.
    void PruefeKeinErgebnis(const Fall& f, const QStringList& ansicht) {
        const TQOR_VolumenZeile k = Kreis();
        EXPECT_EQ(k.sRuecklaufTemp, QString());
        EXPECT_EQ(k.sNTReady, QString());
        EXPECT_EQ(k.sVorlaufUngueltig, QStringLiteral("x"));
        EXPECT_EQ(k.sBWOel + k.sBWGas + k.sBWPel, QString());
        EXPECT_EQ(ansicht.value(0), f.sLichter);
        const QStringList erwartet{
            QStringLiteral("ImOK nein"),
            QStringLiteral("ImVorlOK nein"),
            QStringLiteral("LabVorlaufUngueltig ja"),
            QStringLiteral("LabVorlauf xx°C"),
            QStringLiteral("LabRuecklauf xx°C"),
            QStringLiteral("LabRuecklauf1 xx°C"),
            QStringLiteral("LabRuecklauf2 xx°C"),
            QStringLiteral("LabVLRLTemp (bei Vor-/ Rücklauftemperatur xx°C/ xx°C)"),
            QStringLiteral("LabVolumenstrom xx l/h"),
            QStringLiteral("LabRWert xx"),
            QStringLiteral("LabDim xx"),
            QStringLiteral("LabPumpe xx m"),
            QStringLiteral("LabTempDiff nein"),
            QStringLiteral("LabNTReady nein"),
            QStringLiteral("LabBrennwertnutzung nein"),
            QStringLiteral("LabOel nein"),
            QStringLiteral("LabGas nein"),
            QStringLiteral("LabPellets nein"),
            QStringLiteral("Ergebnisse keine"),
        };
        EXPECT_EQ(ansicht.mid(1, erwartet.size()), erwartet);
        const QStringList hinweise = Hinweise().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        EXPECT_EQ(hinweise.count(f.sWarum), 1) << qPrintable(Hinweise());
        EXPECT_TRUE(hinweise.contains(f.sLaufHinweis)) << qPrintable(Hinweise());
        // No advice computed from the run, no flow temperature named as determined.
        for (const char* s : {"Heizkörper-Volumenstrom von 10 l/h", "kv-Wert zu klein/zu groß", ">49 Grad",
                              "ermittelte Vorlauftemperatur"})
            EXPECT_FALSE(Hinweise().contains(QString::fromUtf8(s))) << s << qPrintable(Hinweise());
        // The state line names the reason as the scheme and the prints do.
        EXPECT_EQ(ansicht.last(), QStringLiteral("Zustand ") + KeinErgebnis());
    }

    // The sentence naming the circuit where an action refuses it: no flow, not a flow temperature.
    QString KeinErgebnis() const {
        return QStringLiteral("Der Heizkreis '") + m_sHKName +
               QStringLiteral("' hat kein Ergebnis: Seine Berechnung ergab keinen Volumenstrom, der die "
                              "Raumheizlast seiner Räume deckt (siehe „Wichtige Hinweise“ des Heizkreises).");
    }
    static QString Bitte() {
        return QStringLiteral("Bitte erfassen Sie, was dem Heizkreis fehlt (Heizflächen, Raumheizlast), und "
                              "berechnen Sie ihn erneut.");
    }
    QString DruckVerweigert(const char* sDokument) const {
        return KeinErgebnis() + QStringLiteral("\n\n'") + QString::fromUtf8(sDokument) +
               QStringLiteral("' wird nicht gedruckt: Es gäbe Werte als Auslegung aus, die keine sind. ") + Bitte();
    }

    // "Einstellwerte", the form of single measures and the heating curve: refused with one box
    // naming the circuit and why.
    void PruefeDruckeVerweigert() {
        const struct {
            const char* sKnopf;
            const char* sDokument;
        } drucke[] = {{"BtnDruckEinstell", "Einstellwerte"},
                      {"BtnDruckVDZEinzel", "VdZ Einzelmaßnahmen"},
                      {"BtnDruckHzKurve1", "Heizkurve"}};
        THeizkurve& kurve = *frm->Teil<THeizkurve>();
        kurve.TabHeizkurveShow();
        // The heating-curve page names it as its print's refusal does.
        EXPECT_EQ(Kind<QLabel>(kurve, "LabVLUngueltig")->text(), KeinErgebnis());
        for (const auto& d : drucke) {
            SCOPED_TRACE(d.sKnopf);
            hook.clear();
            hook.answer(platform::Answer::No); // an archive question, should one come
            FensterKind<QPushButton>(*frm, d.sKnopf)->click();
            ASSERT_EQ(hook.shown().size(), 1) << qPrintable(hook.captions().join(QLatin1Char('|')));
            EXPECT_EQ(hook.shown().first().caption, QStringLiteral("Hinweis"));
            EXPECT_EQ(hook.shown().first().text, DruckVerweigert(d.sDokument));
            EXPECT_TRUE(QDir(tmp.file(QStringLiteral("PDFDrucke"))).entryList(QDir::Files).isEmpty());
        }
        hook.clear();
    }

    // The plant scheme: the branch's column holds no value of the run, and the line over the grid
    // names it.
    void PruefeSchema() {
        h().BtnZentrPumpeClick();
        const platform::Grid& g = *Kind<platform::Grid>(h(), "GrdZP");
        int c = -1;
        for (int i = 2; i < g.cols(); ++i)
            if (g.cell(i, 0) == m_sHKName)
                c = i;
        ASSERT_GE(c, 2);
        for (int r = 9; r <= 15; ++r)
            EXPECT_EQ(g.cell(c, r), QStringLiteral("xx")) << r;
        // It is named with the reason the prints give.
        EXPECT_TRUE(Sichtbar(h(), "LabZPVorlaufUngueltig"));
        EXPECT_EQ(Text(h(), "LabZPVorlaufUngueltig"),
                  KeinErgebnis() +
                      QStringLiteral(" Die zentralen Werte der Anlage sind keine Auslegungswerte (xx)."));
        // The balancing is refused for it, with its reason.
        hook.clear();
        h().BtnBerechnenZPClick();
        ASSERT_EQ(hook.shown().size(), 1) << qPrintable(hook.captions().join(QLatin1Char('|')));
        EXPECT_EQ(hook.shown().first().text,
                  KeinErgebnis() +
                      QStringLiteral("\n\nDer Abgleich auf die zentrale Pumpe wird nicht ausgeführt: Die "
                                     "zentralen Werte der Anlage hingen von Werten ab, die keine Auslegung "
                                     "sind. ") +
                      Bitte());
        hook.clear();
    }

    QString m_sPjId, m_sHKID, m_sHKName;
};

TEST_F(OhneDurchfluss, ARunWithoutFlowIsNoResultAndSaysWhyAfterEveryOpening) {
    const DatabaseCopy leer(sTemp);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.sWas);
        Schliesse();
        leer.restore();
        Schreibe(f);
        Oeffne();
        hook.clear();
        if (f.bSuche)
            Kind<QPushButton>(h(), "BtnVorlErm")->click(); // "Ausführen"
        else
            Kind<QPushButton>(h(), "BtnErgUpdate")->click();
        ASSERT_TRUE(hook.shown().isEmpty()) << qPrintable(hook.captions().join(QLatin1Char('|')));
        const QStringList nachDruck = Ansicht();
        PruefeKeinErgebnis(f, nachDruck);

        KlickeProjektUndKreis(*frm, m_sHKID);
        EXPECT_EQ(Ansicht(), nachDruck) << "selected again";
        SpeichereUndOeffneWieder();
        EXPECT_EQ(Ansicht(), nachDruck) << "the editor opened again";
        EXPECT_TRUE(hook.shown().isEmpty()) << qPrintable(hook.captions().join(QLatin1Char('|')));
    }
}

// A search whose run gives no flow has determined no flow temperature: the circuit keeps the one it
// had (a radiator circuit without radiators at 75 or 70 °C, the underfloor circuit without load or
// with a zone far too small at 35 °C), no hint names one as determined above the boiler's 60 °C, and
// searching again stores exactly what the first search stored.
TEST_F(OhneDurchfluss, ASearchEndingWithoutFlowDeterminesNoFlowTemperatureAndARepeatChangesNothing) {
    const DatabaseCopy leer(sTemp);
    const struct {
        const char* sWas;
        Kreisart art;
        QString sVorlauf;
    } suchen[] = {
        {"radiators, from 75 °C", Kreisart::HKOhneHeizkoerper, QStringLiteral("75")},
        {"radiators, from 70 °C", Kreisart::HKOhneHeizkoerper, QStringLiteral("70")},
        {"underfloor without load, from 35 °C", Kreisart::FBHOhneLast, QStringLiteral("35")},
        {"underfloor zone far too small, from 35 °C", Kreisart::FBHZuKlein, QStringLiteral("35")},
    };
    const QString sErmittelt = QStringLiteral("ermittelte Vorlauftemperatur");
    for (const auto& s : suchen) {
        SCOPED_TRACE(s.sWas);
        Schliesse();
        leer.restore();
        Schreibe({s.sWas, s.art, true, {}, {}, {}});
        TQOR_VolumenZeile k = Kreis();
        k.sGewVorlaufTemp = s.sVorlauf;
        k.sMaxTV = QStringLiteral("60");
        AendereZeile(sTemp, k, {V::PjID, V::HKID, V::RaumID, V::ID});
        Oeffne();
        QStringList nachErster;
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(i);
            hook.clear();
            Kind<QPushButton>(h(), "BtnVorlErm")->click(); // "Ausführen"
            ASSERT_TRUE(hook.shown().isEmpty()) << qPrintable(hook.captions().join(QLatin1Char('|')));
            EXPECT_EQ(Kreis().sVorlaufUngueltig, QStringLiteral("x"));
            EXPECT_EQ(Kreis().sGewVorlaufTemp, s.sVorlauf);
            EXPECT_EQ(frm->Modell().Heizkreis().sGewVorlaufTemp, s.sVorlauf);
            EXPECT_FALSE(Hinweise().contains(sErmittelt)) << qPrintable(Hinweise());
            EXPECT_FALSE(Kreis().sHinweisText.contains(sErmittelt)) << qPrintable(Kreis().sHinweisText);
            if (i == 0)
                nachErster = databaseRows(sTemp);
            else
                EXPECT_EQ(databaseRows(sTemp), nachErster);
        }
    }
}

TEST_F(OhneDurchfluss, TheSchemeShowsNoValueOfARunWithoutFlowAndNoPrintGivesThem) {
    const DatabaseCopy leer(sTemp);
    for (const Fall& f : {faelle[0], faelle[1], faelle[3], faelle[5]}) {
        SCOPED_TRACE(f.sWas);
        Schliesse();
        leer.restore();
        Schreibe(f);
        Oeffne();
        if (f.bSuche)
            Kind<QPushButton>(h(), "BtnVorlErm")->click();
        else
            Kind<QPushButton>(h(), "BtnErgUpdate")->click();
        ASSERT_TRUE(hook.shown().isEmpty()) << qPrintable(hook.captions().join(QLatin1Char('|')));
        {
            SCOPED_TRACE("right after the press");
            PruefeDruckeVerweigert();
            PruefeSchema();
        }
        SpeichereUndOeffneWieder();
        {
            SCOPED_TRACE("the editor opened again");
            PruefeDruckeVerweigert();
            PruefeSchema();
        }
        // "Drucken" of the ticked reports, archived only: each refused report says so once, as for
        // a circuit whose flow temperature is no result; the room heat load is archived. (The boxes
        // ticked: setting values, room heat load, single measures.)
        hook.clear();
        hook.answer(platform::Answer::No);
        hook.answer(platform::Answer::Yes);
        FensterKind<QPushButton>(*frm, "BtnAlle")->click();
        EXPECT_EQ(hook.captions(), (QStringList{QStringLiteral("Aufruf des Ausdruckes"),
                                                QStringLiteral("Dokumente speichern"), QStringLiteral("Hinweis"),
                                                QStringLiteral("Hinweis")}));
        EXPECT_EQ(hook.shown().value(2).text, DruckVerweigert("Einstellwerte"));
        EXPECT_EQ(hook.shown().value(3).text, DruckVerweigert("VdZ Einzelmaßnahmen"));
        EXPECT_EQ(QDir(tmp.file(QStringLiteral("PDFArchiv"))).entryList(QDir::Files).size(), 1);
        hook.clear();
        for (const char* s : {"PDFArchiv", "PDFDrucke"})
            for (const QString& sDatei : QDir(tmp.file(QString::fromLatin1(s))).entryList(QDir::Files))
                QFile::remove(tmp.file(QString::fromLatin1(s) + QLatin1Char('/') + sDatei));
    }
}

} // namespace
