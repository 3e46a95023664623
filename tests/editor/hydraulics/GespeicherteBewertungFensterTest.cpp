// A circuit shows one evaluation: its lights, ticks, heated area, hints and results grid are the
// same right after its press or flow-temperature search, after selecting it again in the tree and
// after the editor was saved, closed and opened again on the same program folder; showing them
// writes nothing. A flow temperature that is no result names the rooms whose radiators are too
// small and gives no advice computed from the run. On the circuit of HeizkreisFixture.h.

#include "editor/hydraulics/THydraulik.h"

#include "common/TBib.h"
#include "common/TIoDataQor.h"
#include "common/Zeilenschreiber.h"
#include "editor/frame/TFrmVol.h"
#include "editor/hydraulics/Kreishinweise.h"
#include "editor/hydraulics/Vorlaufsuche.h"
#include "editor/rooms/HeizkreisAnzeige.h"
#include "editor/rooms/THeizkreiseRaeume.h"
#include "editor/rooms/THeizkreisSeite.h"

#include "platform/db/Database.h"
#include "platform/sys/Messages.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Tree.h"
#include "platform/ui/Widgets.h"

#include "tests/editor/hydraulics/HeizkreisFixture.h"
#include "tests/editor/hydraulics/Kreisauswahl.h"
#include "tests/support/DatabaseRows.h"
#include "tests/support/EditorFenster.h"
#include "tests/support/Kind.h"
#include "tests/support/QtAusgabe.h"

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <functional>

namespace F = HeizkreisFixture;
namespace V = Spalten::QOR_Volumen;
namespace HV = Spalten::QOR_HK_Ventile;

namespace {

const QString sTemp = QStringLiteral("qor_temp");
const QString sWarnung89 = QStringLiteral(
    "ACHTUNG: Erforderliche Vorlauftemperatur >89 Grad. Gewählte Heizkörper für berechnete Heizlast erheblich "
    "zu klein.");

QString Farbe(TAmpelFarbe f) {
    return f == TAmpelFarbe::Gruen ? QStringLiteral("grün") : f == TAmpelFarbe::Gelb ? QStringLiteral("gelb")
                                                                                      : QStringLiteral("rot");
}

class GespeicherteBewertung : public EditorFensterTest {
protected:
    GespeicherteBewertung() {
        F::Schreibe(sTemp);
        rec.sProjektID = F::sPjId;
        rec.sProjektName = QStringLiteral("Abgleich Musterstraße");
        rec.dAussenTempNorm = -12;
        // A boiler for 90 °C: no warning of its maximum.
        KreisAendern([](TQOR_VolumenZeile& k) { k.sMaxTV = QStringLiteral("90"); });
    }
    // The editor opened on the project, the circuit clicked in the tree.
    void Oeffne() {
        Schliesse();
        EditorFensterTest::Oeffne();
        KlickeKreis();
    }
    // The circuit clicked in the tree, then its page "Ergebnisse".
    void KlickeKreis() { ::KlickeKreis(*frm, F::sHKID); }
    // The project node, then the circuit again.
    void KlickeProjektUndKreis() { ::KlickeProjektUndKreis(*frm, F::sHKID); }
    // "Speichern und zurück zur Projektverwaltung", then "Projekt bearbeiten": the circuit clicked.
    // Clicking it shows what is stored and writes nothing.
    void SpeichereUndOeffneWieder() {
        FensterKind<QAction>(*frm, "Speichere")->trigger();
        ASSERT_TRUE(hook.shown().isEmpty()) << qPrintable(hook.captions().join(QLatin1Char('|')));
        Schliesse();
        EditorFensterTest::Oeffne();
        const QStringList vorher = databaseRows(sTemp);
        KlickeKreis();
        EXPECT_EQ(databaseRows(sTemp), vorher);
    }
    THydraulik& h() { return *frm->Teil<THydraulik>(); }
    THeizkreisSeite& hk() { return *frm->Teil<THeizkreisSeite>(); }
    TQOR_VolumenZeile Kreis() const {
        return *LeseErsteZeile<TQOR_VolumenZeile>(
            sTemp, {{V::PjID, F::sPjId}, {V::HKID, F::sHKID}, {V::RaumID, QString()}, {V::ID, QString()}});
    }
    void KreisAendern(const std::function<void(TQOR_VolumenZeile&)>& aendere) {
        TQOR_VolumenZeile k = Kreis();
        aendere(k);
        AendereZeile(sTemp, k, {V::PjID, V::HKID, V::RaumID, V::ID});
    }
    void RaumAendern(const QString& sRaumID, const std::function<void(TQOR_VolumenZeile&)>& aendere) {
        TQOR_VolumenZeile r = *LeseErsteZeile<TQOR_VolumenZeile>(sTemp, {{V::RaumID, sRaumID}});
        aendere(r);
        AendereZeile(sTemp, r, {V::PjID, V::HKID, V::RaumID, V::ID});
    }
    void Leistung(const char* sID, const char* sLeistung) {
        auto z = *LeseErsteZeile<TQOR_HK_VentileZeile>(sTemp, {{HV::ID, QString::fromLatin1(sID)}});
        z.sLeistung = QString::fromLatin1(sLeistung);
        AendereZeile(sTemp, z, {HV::ID, HV::PjId});
    }
    // The flow temperature found automatically, or set by hand and pressed.
    void Modus(bool bAuto, const char* sVorlauf) {
        KreisAendern([&](TQOR_VolumenZeile& k) {
            k.sGewVorlaufTemp = QString::fromLatin1(sVorlauf);
            k.sVorlAuto = bAuto ? QStringLiteral("x") : QString();
            k.sVorlManu = bAuto ? QString() : QStringLiteral("x");
        });
    }
    // "Ergebnisse neu berechnen" of the plant page: the search in the automatic mode, the button's
    // press by hand.
    void Rechne() { Kind<QPushButton>(h(), "BtnErgUpdate")->click(); }

    bool Sichtbar(const QWidget* w) const { return !w->isHidden(); }
    QString Hinweise() { return Kind<QPlainTextEdit>(h(), "MemoHinweis")->toPlainText(); }
    // What the results page shows of the circuit's evaluation, one line per part.
    QStringList Ansicht() {
        QStringList a;
        const TAmpeln& l = h().Ampeln;
        a << QStringLiteral("Lichter ") +
                 (Sichtbar(Kind<QWidget>(h(), "PnlUrteil"))
                      ? QStringList{Farbe(l.AmpelA), Farbe(l.AmpelM), Farbe(l.AmpelR)}.join(QLatin1Char(' '))
                      : QStringLiteral("keine"));
        for (const char* s : {"ImOK", "ImVorlOK", "LabVorlaufUngueltig"})
            a << QString::fromLatin1(s) + (Sichtbar(Kind<QLabel>(h(), s)) ? QStringLiteral(" ja") : QStringLiteral(" nein"));
        a << QStringLiteral("Beheizte Fläche ") + Kind<QLabel>(h(), "LabFlaecheGes")->text();
        a << QStringLiteral("Dimensionierung ") + Kind<QLabel>(hk(), "LabDim")->text();
        a << QStringLiteral("Hinweise ") + Hinweise();
        const platform::Grid& g = *Kind<platform::Grid>(h(), "GrdErg");
        const bool bGrid = Sichtbar(frm->PCErg) && Sichtbar(&g);
        a << QStringLiteral("Ergebnisse ") + (bGrid ? QStringLiteral("gezeigt") : QStringLiteral("keine"));
        if (bGrid)
            for (int r = 1; r < g.rows(); ++r) {
                QStringList z;
                for (int c = 0; c < g.cols(); ++c)
                    z << g.cell(c, r);
                a << z.join(QLatin1Char('|'));
            }
        return a;
    }
};

// A circuit whose search finds a flow temperature, and one pressed by hand: after the press, the
// tree's selection, and the editor saved and opened again, the same lights, ticks, area, hints and
// grid.
TEST_F(GespeicherteBewertung, AValidCircuitShowsItsEvaluationAgainAfterEveryOpening) {
    const DatabaseCopy wieGeschrieben(sTemp);
    for (const bool bAuto : {true, false}) {
        SCOPED_TRACE(bAuto ? "the search" : "the button");
        Schliesse();
        wieGeschrieben.restore();
        Modus(bAuto, "75");
        Oeffne();
        hook.clear();
        Rechne();
        ASSERT_TRUE(hook.shown().isEmpty()) << qPrintable(hook.captions().join(QLatin1Char('|')));
        const QStringList nachDruck = Ansicht();
        // The result holds: green lights, the marks, the area of its three rooms, the grid.
        EXPECT_EQ(nachDruck.value(0), QStringLiteral("Lichter grün grün grün"));
        EXPECT_EQ(nachDruck.value(1), QStringLiteral("ImOK ja"));
        EXPECT_EQ(nachDruck.value(2), bAuto ? QStringLiteral("ImVorlOK ja") : QStringLiteral("ImVorlOK nein"));
        EXPECT_EQ(nachDruck.value(4), QStringLiteral("Beheizte Fläche 60"));
        EXPECT_TRUE(nachDruck.value(5).startsWith(QStringLiteral("Dimensionierung einheitlich, ")))
            << qPrintable(nachDruck.value(5));
        EXPECT_TRUE(Hinweise().contains(QStringLiteral("Luftverbund-> Summe"))) << qPrintable(Hinweise());
        EXPECT_EQ(nachDruck.value(7), QStringLiteral("Ergebnisse gezeigt"));
        EXPECT_EQ(nachDruck.size(), 8 + 4 + 3); // four radiators, three summary rows

        KlickeProjektUndKreis();
        EXPECT_EQ(Ansicht(), nachDruck) << "selected again";
        SpeichereUndOeffneWieder();
        EXPECT_EQ(Ansicht(), nachDruck) << "the editor opened again";
        EXPECT_TRUE(hook.shown().isEmpty()) << qPrintable(hook.captions().join(QLatin1Char('|')));
    }
}

// The circuit of the report: "OG: 1.03 Bad" with one radiator of 1 200 W for an entered load of
// 25 000 W, alone or beside a second room too small. The search ends without a flow temperature, and
// a press by hand finds the radiator too small: three red lights, the heated area, and hints that
// name each such room, the search's warning above 89 °C and that the values are no design, without
// advice computed from the run. The same after the tree's selection and after opening again.
TEST_F(GespeicherteBewertung, AFailedCircuitNamesTheRoomsTooSmallAfterEveryOpeningAndGivesNoAdvice) {
    const QString sBad = QStringLiteral(
        "Für Raum OG: 1.03 Bad ist ein Heizkörper für seinen Anteil von 25000 W bei %1 °C Vorlauftemperatur zu "
        "klein.");
    const QString sHobby = QStringLiteral(
        "Für Raum KG: Hobby ist ein Heizkörper für seinen Anteil von 9000 W bei %1 °C Vorlauftemperatur zu klein.");
    struct Fall {
        const char* sWas;
        bool bZweiRaeume;
        bool bSuche; // the search from 75 °C; otherwise a press by hand at 70 °C
    };
    const DatabaseCopy wieGeschrieben(sTemp);
    for (const Fall& f : {Fall{"one room, the search", false, true}, Fall{"two rooms, the search", true, true},
                          Fall{"two rooms, a press", true, false}}) {
        SCOPED_TRACE(f.sWas);
        Schliesse();
        wieGeschrieben.restore();
        RaumAendern(F::sRaumB, [](TQOR_VolumenZeile& r) {
            r.sRaumName = QStringLiteral("Bad");
            r.sWNr = QStringLiteral("1");
            r.sRNr = QStringLiteral("03");
            r.sCBManEingabe = QStringLiteral("x");
            r.sManHeizLast = QStringLiteral("25000");
        });
        LoescheGefilterteZeilen(sTemp, HV::Tabelle, {{HV::PjId, F::sPjId}, {HV::ID, QStringLiteral("73717800000033")}});
        Leistung("73717800000032", "1200");
        if (f.bZweiRaeume)
            RaumAendern(F::sRaumC, [](TQOR_VolumenZeile& r) {
                r.sCBManEingabe = QStringLiteral("x");
                r.sManHeizLast = QStringLiteral("8900"); // with its air-network surcharge of 100 W
            });
        Modus(f.bSuche, f.bSuche ? "75" : "70");
        Oeffne();
        hook.clear();
        Rechne();
        if (f.bSuche) {
            ASSERT_EQ(hook.shown().size(), 1) << qPrintable(hook.captions().join(QLatin1Char('|')));
            EXPECT_EQ(hook.shown().first().text, sVorlaufNichtErmittelt);
            hook.clear();
        } else {
            ASSERT_TRUE(hook.shown().isEmpty()) << qPrintable(hook.captions().join(QLatin1Char('|')));
        }
        const QString sVorlauf = f.bSuche ? QStringLiteral("90") : QStringLiteral("70");
        QStringList erwartet{sBad.arg(sVorlauf)};
        if (f.bZweiRaeume)
            erwartet << sHobby.arg(sVorlauf);
        if (f.bSuche)
            erwartet << sWarnung89;
        erwartet << sVorlaufUngueltigHinweis;
        // Only what holds regardless of the run: no flow, kv or air-network advice of its values.
        EXPECT_EQ(Hinweise().split(QLatin1Char('\n'), Qt::SkipEmptyParts), erwartet);
        const QStringList nachDruck = Ansicht();
        EXPECT_EQ(nachDruck.value(0), QStringLiteral("Lichter rot rot rot"));
        EXPECT_EQ(nachDruck.value(1), QStringLiteral("ImOK nein"));
        EXPECT_EQ(nachDruck.value(2), QStringLiteral("ImVorlOK nein"));
        EXPECT_EQ(nachDruck.value(3), QStringLiteral("LabVorlaufUngueltig ja"));
        EXPECT_EQ(nachDruck.value(4), QStringLiteral("Beheizte Fläche 60"));
        EXPECT_EQ(nachDruck.value(7), QStringLiteral("Ergebnisse keine"));

        KlickeProjektUndKreis();
        EXPECT_EQ(Ansicht(), nachDruck) << "selected again";
        SpeichereUndOeffneWieder();
        EXPECT_EQ(Ansicht(), nachDruck) << "the editor opened again";
        EXPECT_TRUE(hook.shown().isEmpty()) << qPrintable(hook.captions().join(QLatin1Char('|')));
    }
}

// The press stores the hints with its results, in its one commit; showing them afterwards (as the
// results page does for every look at them) only shows what is stored and writes nothing.
TEST_F(GespeicherteBewertung, APressStoresItsHintsInItsOneCommitAndShowingThemWritesNothing) {
    Modus(false, "70");
    Oeffne();
    hook.clear();
    // Each transaction begun while none is open is one commit; every statement that writes.
    int iCommits = 0;
    QStringList schreibend;
    platform::db::observeStatements([&](const QString& sql) {
        const QString s = sql.trimmed();
        if (s.startsWith(QLatin1String("SAVEPOINT"), Qt::CaseInsensitive) && !platform::db::transactionOpen(sTemp))
            ++iCommits;
        for (const char* w : {"INSERT", "UPDATE", "DELETE", "REPLACE"})
            if (s.startsWith(QLatin1String(w), Qt::CaseInsensitive))
                schreibend << s;
    });
    Rechne();
    platform::db::observeStatements({});
    ASSERT_TRUE(hook.shown().isEmpty()) << qPrintable(hook.captions().join(QLatin1Char('|')));
    EXPECT_EQ(iCommits, 1);
    EXPECT_TRUE(schreibend.filter(QStringLiteral("HinweisText")).size() == 1) << qPrintable(schreibend.join(QLatin1Char('\n')));
    const TQOR_VolumenZeile k = Kreis();
    EXPECT_TRUE(k.sHinweisText.contains(QStringLiteral("Luftverbund-> Summe"))) << qPrintable(k.sHinweisText);
    EXPECT_EQ(k.sHinweise, QStringLiteral("ja"));
    const QStringList nachDruck = Ansicht();

    // The results page evaluated and its hints shown again, as often as the planner looks.
    const QStringList vorher = databaseRows(sTemp);
    schreibend.clear();
    platform::db::observeStatements([&](const QString& sql) {
        if (!sql.trimmed().startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive))
            schreibend << sql.trimmed();
    });
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(h().SchreibeErg2Grid(h().Ergebnis.rechnung.dFVerhaeltnis));
        schreibend.clear(); // the evaluation's chart rows belong to the press it serves
        h().ZeigeHinweise();
        EXPECT_TRUE(schreibend.isEmpty()) << qPrintable(schreibend.join(QLatin1Char('\n')));
    }
    platform::db::observeStatements({});
    EXPECT_EQ(databaseRows(sTemp), vorher);
    EXPECT_EQ(Hinweise(), GespeicherteHinweise(Kreis()));
    EXPECT_EQ(Ansicht().mid(0, 7), nachDruck.mid(0, 7));
    EXPECT_TRUE(hook.shown().isEmpty()) << qPrintable(hook.captions().join(QLatin1Char('|')));
}

} // namespace
