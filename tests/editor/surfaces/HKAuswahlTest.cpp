// Radiator selection for new planning: return temperature search, variants and filters.

#include "editor/surfaces/HKAuswahl.h"

#include "editor/surfaces/NormLeistung.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

THKKatalogZeile Satz(const char* sBauart, const char* sTyp, const char* sH, const char* sLeistung,
                     const char* sProMeter, const char* sProGlied, const char* sL = "0") {
    THKKatalogZeile k;
    k.sBauart = QString::fromUtf8(sBauart);
    k.sTyp = QString::fromUtf8(sTyp);
    k.sBauhoehe = QString::fromUtf8(sH);
    k.sBaulaenge = QString::fromUtf8(sL);
    k.sLeistung = QString::fromUtf8(sLeistung);
    k.sExponent = QStringLiteral("1,3");
    k.sLeistungProMeter = QString::fromUtf8(sProMeter);
    k.sLeistungProGlied = QString::fromUtf8(sProGlied);
    return k;
}

// 90 °C flow and a target that the large test outputs below exceed at once (return 21,1 °C, flow
// above 10 l/h), without a spread limit: every variant is listed.
THKAuswahlEingabe Offen(const char* sBauart) {
    THKAuswahlEingabe e;
    e.sBauart = QString::fromUtf8(sBauart);
    e.dVorlaufC = 90;
    e.dRaumTempC = 20;
    e.dZielLeistungW = 1000;
    e.sSpreizMin = QString();
    e.sSpreizMax = QString();
    return e;
}

QStringList Glieder(const QList<THKAuswahlZeile>& l) {
    QStringList sl;
    for (const THKAuswahlZeile& z : l)
        sl << z.sGlieder;
    return sl;
}

QStringList Folge(int iVon, int iBisUnter, int iSchritt) {
    QStringList sl{QStringLiteral("5")};
    for (int n = iVon; n < iBisUnter; n += iSchritt)
        sl << QString::number(n);
    return sl;
}

TEST(HKAuswahl, VorlauftemperaturFaelltAuf60Zurueck) {
    // 0 is also what an empty or unreadable field reads as.
    const std::pair<double, double> faelle[] = {{0, 60}, {-5, 60}, {19.9, 60}, {20, 20}, {55, 55}, {75, 75}};
    for (const auto& [dMaxTV, d] : faelle)
        EXPECT_DOUBLE_EQ(AuswahlVorlaufTemperatur(dMaxTV), d) << dMaxTV;
}

TEST(HKAuswahl, RuecklaufIstDieErsteUeberschreitungPlusEinSchritt) {
    // 1000 W, n = 1,3 at 60 °C flow and 20 °C room for 500 W: the output first exceeds 500 W at
    // 40,6 °C (ΔT_ln = 29,49 K against 29,48 K needed), so 40,7 °C, flow 500,35 / (19,3 · 1,163).
    const THKRuecklauf r = BerechneRuecklaufTemp(1000, 1.3, QStringLiteral("Flach"), 60, 20, 500);
    EXPECT_DOUBLE_EQ(r.dRuecklaufC, 40.7);
    EXPECT_DOUBLE_EQ(r.dVolumenstromLh, 22.3);
    const auto q = [](double tr) { return 1000 * std::pow(UebertempLn(60, tr, 20) / 49.8, 1.3); };
    EXPECT_GT(q(40.6), 500);
    EXPECT_LE(q(40.5), 500);

    struct Fall {
        double dQ, tv, ti, dZiel;
    };
    // Nothing to gain: the flow is 0, so the radiator is not listed.
    const Fall ohne[] = {{1000, 60, 20, 5000}, {1000, 21, 20, 1}, {1000, 20, 20, 1}, {0, 60, 20, 1}};
    for (const Fall& f : ohne)
        EXPECT_EQ(
            BerechneRuecklaufTemp(f.dQ, 1.3, QStringLiteral("Flach"), f.tv, f.ti, f.dZiel).dVolumenstromLh, 0)
            << f.dQ << " " << f.tv << " " << f.dZiel;
    // Heat-pump panels are rated at 45/35/20 (19,576 K): 990 of 1000 W need ΔT_ln 19,425 K, first
    // exceeded at 34,8 °C (19,456 K; 34,7 °C gives 19,397 K), so 34,9 °C.
    const THKRuecklauf wp = BerechneRuecklaufTemp(1000, 1.3, QStringLiteral("WP-Flach"), 45, 20, 990);
    EXPECT_DOUBLE_EQ(wp.dRuecklaufC, 34.9);

    // A maximum flow temperature no heating has (1e20 stored by an old database) is not searched up
    // to: the dialog chooses for 60 °C, as for one below 20 °C, and the search itself ends at once.
    EXPECT_DOUBLE_EQ(AuswahlVorlaufTemperatur(1e20), 60);
    EXPECT_DOUBLE_EQ(AuswahlVorlaufTemperatur(100), 100);
    EXPECT_DOUBLE_EQ(BerechneRuecklaufTemp(1000, 1.3, QStringLiteral("Flach"), 1e20, 20, 500).dVolumenstromLh,
                     0);
    EXPECT_DOUBLE_EQ(
        BerechneRuecklaufTemp(1000, 1.3, QStringLiteral("Flach"), 60, -1e20, 500).dVolumenstromLh, 0);
}

TEST(HKAuswahl, GliederfolgenNachSchrittweiteUndLaengenfilter) {
    struct Fall {
        const char* sBauart;
        const char* sSchritt;
        const char* sL2;
        QStringList erwartet;
    };
    const Fall faelle[] = {
        {"Stahl-Radiator", "2", "", Folge(6, 50, 2)},     // 5, 6, 8, …, 48
        {"Stahl-Radiator", "5", "", Folge(6, 50, 5)},     // 5, 6, 11, …, 46
        {"Stahl-Radiator", "2", "3000", Folge(6, 60, 2)}, // 50 mm: the bound becomes 60, up to 58
        {"Guss-Radiator", "2", "3000", Folge(6, 50, 2)},  // 60 mm: the bound stays 50
        {"Stahl-Radiator", "0", "", Folge(6, 50, 2)},     // a step of 0 counts as 2
        {"Stahl-Radiator", "x", "", Folge(6, 50, 2)},
    };
    for (const Fall& f : faelle) {
        THKAuswahlEingabe e = Offen(f.sBauart);
        e.sSchritt = QString::fromUtf8(f.sSchritt);
        e.sL2 = QString::fromUtf8(f.sL2);
        const auto l = HKAuswahlListe({Satz(f.sBauart, "", "600", "0", "", "2000")}, e);
        EXPECT_EQ(Glieder(l), f.erwartet) << f.sBauart << " " << f.sSchritt << " " << f.sL2;
    }
    // The variant's length is sections × width; its output sections × output per section.
    const auto l =
        HKAuswahlListe({Satz("Stahl-Radiator", "", "600", "0", "", "2000,3")}, Offen("Stahl-Radiator"));
    ASSERT_GE(l.size(), 2);
    EXPECT_EQ(l.at(0).sLaenge, QStringLiteral("250"));
    EXPECT_EQ(l.at(0).dLeistungW, 10002);
    EXPECT_EQ(l.at(1).sLaenge, QStringLiteral("300"));
    EXPECT_EQ(l.at(1).dLeistungW, 12002);
}

TEST(HKAuswahl, MeterwareVon300Bis3000UndFilter) {
    const QList<THKKatalogZeile> katalog{Satz("Flachheizkörper", "22", "600", "0", "20000", ""),
                                         Satz("Flachheizkörper", "11", "600", "0", "19790", ""),
                                         Satz("Flachheizkörper", "22", "300", "0", "19590", ""),
                                         Satz("Andere", "22", "600", "0", "20000", "")};
    auto l = HKAuswahlListe(katalog, Offen("Flachheizkörper"));
    ASSERT_EQ(l.size(), 3 * 28);
    // Ordered by type, then height; each record from 300 mm, then 400 to 3000 mm.
    EXPECT_EQ(l.at(0).sTyp, QStringLiteral("11"));
    EXPECT_EQ(l.at(28).sBauhoehe, QStringLiteral("300"));
    EXPECT_EQ(l.at(0).sLaenge, QStringLiteral("300"));
    EXPECT_EQ(l.at(1).sLaenge, QStringLiteral("400"));
    EXPECT_EQ(l.at(27).sLaenge, QStringLiteral("3000"));
    EXPECT_EQ(l.at(56).dLeistungW, 6000); // 300 mm × 20000 W/m

    struct Fall {
        const char *sTyp, *sH1, *sH2, *sL1, *sL2;
        int iAnzahl;
    };
    const Fall faelle[] = {{"22", "", "", "", "", 56},  {"", "500", "", "", "", 56},
                           {"", "", "500", "", "", 28}, {"", "", "", "1000", "2000", 33},
                           {"33", "", "", "", "", 0},   {"22", "600", "600", "", "", 28}};
    for (const Fall& f : faelle) {
        THKAuswahlEingabe e = Offen("Flachheizkörper");
        e.sTyp = QString::fromUtf8(f.sTyp);
        e.sH1 = QString::fromUtf8(f.sH1);
        e.sH2 = QString::fromUtf8(f.sH2);
        e.sL1 = QString::fromUtf8(f.sL1);
        e.sL2 = QString::fromUtf8(f.sL2);
        EXPECT_EQ(HKAuswahlListe(katalog, e).size(), f.iAnzahl) << f.sTyp << f.sH1 << f.sH2 << f.sL1 << f.sL2;
    }

    // The spread filter: a 50 % share shows higher spreads and lower flows.
    const QList<THKKatalogZeile> platte{Satz("Flachheizkörper", "22", "600", "0", "1500", "")};
    THKAuswahlEingabe e = Offen("Flachheizkörper");
    e.dVorlaufC = 60;
    e.dZielLeistungW = 1200;
    const auto ganz = HKAuswahlListe(platte, e);
    e.dZielLeistungW = 600;
    const auto halb = HKAuswahlListe(platte, e);
    ASSERT_FALSE(ganz.isEmpty());
    ASSERT_GT(halb.size(), ganz.size());
    const THKAuswahlZeile& g = ganz.last();
    const THKAuswahlZeile& h = halb.last();
    EXPECT_EQ(g.sLaenge, h.sLaenge);
    EXPECT_GT(h.dSpreizungK, g.dSpreizungK);
    EXPECT_LT(h.dVolumenstromLh, g.dVolumenstromLh);
    EXPECT_DOUBLE_EQ(g.dSpreizungK, std::round((60 - g.dRuecklaufC) * 10) / 10);
    e.sSpreizMin = QStringLiteral("3");
    e.sSpreizMax = QStringLiteral("10");
    const auto eng = HKAuswahlListe(platte, e);
    EXPECT_LT(eng.size(), halb.size());
    for (const THKAuswahlZeile& z : eng) {
        EXPECT_GE(z.dSpreizungK, 3);
        EXPECT_LE(z.dSpreizungK, 10);
        EXPECT_GT(z.dVolumenstromLh, 10);
    }
}

TEST(HKAuswahl, VorgabenNachBauartUndLast) {
    struct Fall {
        const char* sBauart;
        double dLast;
        const char *sH1, *sH2, *sL1, *sL2;
    };
    const Fall faelle[] = {
        {"Flachheizkörper", 3000, "", "", "400", "2000"},
        {"Flachheizkörper", 3001, "", "", "1000", "2500"},
        {"Flachheizkörper", 5000, "", "", "1000", "2500"},
        {"Flachheizkörper", 5001, "", "", "1500", "3000"},
        {"Flachrohr-Radiator", 100, "500", "1500", "40", "50"},
        {"Flachrohr-Radiator", 4000, "1000", "2000", "40", "50"},
        {"Flachrohr-Radiator", 9000, "1500", "2500", "40", "50"},
        {"WP-Flachheizkörper", 100, "", "", "", ""},
        {"Stahl-Radiator", 100, "", "", "", ""},
    };
    for (const Fall& f : faelle) {
        const THKFilterVorgaben v = HKFilterVorgaben(QString::fromUtf8(f.sBauart), f.dLast);
        EXPECT_EQ(v.sH1, QString::fromUtf8(f.sH1)) << f.sBauart << f.dLast;
        EXPECT_EQ(v.sH2, QString::fromUtf8(f.sH2)) << f.sBauart << f.dLast;
        EXPECT_EQ(v.sL1, QString::fromUtf8(f.sL1)) << f.sBauart << f.dLast;
        EXPECT_EQ(v.sL2, QString::fromUtf8(f.sL2)) << f.sBauart << f.dLast;
    }
    EXPECT_EQ(HKSpreizVorgabe(true).sMax, QStringLiteral("10"));
    EXPECT_EQ(HKSpreizVorgabe(false).sMax, QStringLiteral("25"));
    EXPECT_EQ(HKSpreizVorgabe(false).sMin, QStringLiteral("3"));
    EXPECT_EQ(HKLaengenFilterListe(QStringLiteral("Flachrohr-Radiator")),
              (QStringList{"30", "35", "40", "45", "50", "55", "60"}));
    const QStringList l = HKLaengenFilterListe(QStringLiteral("Flachheizkörper"));
    EXPECT_EQ(l.size(), 27);
    EXPECT_EQ(l.first(), QStringLiteral("400"));
    EXPECT_EQ(l.last(), QStringLiteral("3000"));
}

} // namespace
