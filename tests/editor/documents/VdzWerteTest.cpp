// The values of the confirmation forms for several circuits: the choice text, read back into
// (number, column) pairs, the 24 values, the form variables, and the circuits' one reading order.

#include "editor/documents/VdzWerte.h"
#include "editor/rooms/HeizkreisAnzeige.h"

#include "common/Zeilenschreiber.h"
#include "platform/sys/Formats.h"

#include "tests/support/QtAusgabe.h"
#include "tests/support/TempProgramFolder.h"

#include <gtest/gtest.h>

namespace {

const QString sPj = QStringLiteral("73717800000001");

TQOR_VolumenZeile Kreis(int n) {
    TQOR_VolumenZeile k;
    k.sPjID = sPj;
    k.sHKID = QStringLiteral("737178%1").arg(n, 8, 10, QLatin1Char('0'));
    k.sHKName = QStringLiteral("HK %1").arg(n);
    k.sGewVorlaufTemp = QString::number(40 + n);
    k.sRuecklaufTemp = QStringLiteral("30,4");
    k.sVolStrom = QStringLiteral("1234,5");
    k.sFoerderhPumpeGewM = QStringLiteral("1,234");
    k.sDDRVorh = QStringLiteral("x");
    return k;
}

QList<TQOR_VolumenZeile> Kreise(int iAnzahl) {
    QList<TQOR_VolumenZeile> l;
    for (int n = 1; n <= iAnzahl; ++n)
        l << Kreis(n);
    return l;
}

// The decimal comma of the editor for the number texts.
class VdzWerte : public ::testing::Test {
protected:
    VdzWerte() : m_vorher(platform::processFormats()) {
        platform::processFormats().decimalSeparator = QLatin1Char(',');
    }
    ~VdzWerte() override { platform::processFormats() = m_vorher; }
    platform::Formats m_vorher;
};

TEST_F(VdzWerte, ChoiceTextAndItsPairs) {
    struct Fall {
        QList<int> nummern;
        const char* sText;
    };
    const Fall faelle[] = {
        {{3, 1}, "03#1.01#2."},
        {{12}, "012#1."},
        {{101}, "0101#1."},
        {{1, 10, 101}, "01#1.010#2.0101#3."},
        {{}, ""},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(VdzAuswahlText(f.nummern), QString::fromLatin1(f.sText));
        QList<TVdzWahl> erwartet;
        for (int i = 0; i < f.nummern.size(); ++i)
            erwartet.append({f.nummern.at(i), i + 1});
        EXPECT_EQ(VdzAuswahlLesen(QString::fromLatin1(f.sText)), erwartet) << f.sText;
    }
}

TEST_F(VdzWerte, JunkPartsOfAChoiceFillNoColumn) {
    struct Fall {
        const char* sText;
        QList<TVdzWahl> erwartet;
    };
    const Fall faelle[] = {
        {"1#1.", {}},              // no leading 0
        {"00#1.", {}},             // number 0
        {"01#4.", {}},             // no fourth column
        {"01#0.", {}},             // no column 0
        {"0x#1.01#2.", {{1, 2}}},  // a broken part is passed over, the rest counts
        {"01#1", {{1, 1}}},        // the last full stop missing
        {"01#1..02#2.", {{1, 1}, {2, 2}}},
        {"0١#1.", {}},             // digits of another script
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(VdzAuswahlLesen(QString::fromUtf8(f.sText)), f.erwartet) << f.sText;
}

TEST_F(VdzWerte, ChosenCircuitsFillTheirColumnsOnly) {
    const QList<TQOR_VolumenZeile> kreise = Kreise(101);
    const auto spalte = [](const QStringList& w, int c) { return w.mid((c - 1) * 8, 8); };
    const QStringList leer(8);

    // Circuits 3 and 1 in this order: column 1 circuit 3, column 2 circuit 1, column 3 empty.
    QStringList w = ::VdzWerte(kreise, QStringLiteral("03#1.01#2."));
    ASSERT_EQ(w.size(), 24);
    EXPECT_EQ(spalte(w, 1), (QStringList{QStringLiteral("HK 3"), QStringLiteral("x"), QString(), QStringLiteral("43"),
                                         QStringLiteral("30"), QStringLiteral("1235"), QStringLiteral("1,23"),
                                         QStringLiteral("x")}));
    EXPECT_EQ(spalte(w, 2).first(), QStringLiteral("HK 1"));
    EXPECT_EQ(spalte(w, 3), leer);

    // Circuit 12 written "012"; circuit 101 alone ("0101#1.") is circuit 101, never 1 or 10.
    w = ::VdzWerte(kreise, QStringLiteral("012#2."));
    EXPECT_EQ(spalte(w, 1), leer);
    EXPECT_EQ(spalte(w, 2).first(), QStringLiteral("HK 12"));
    w = ::VdzWerte(kreise, QStringLiteral("0101#1."));
    EXPECT_EQ(spalte(w, 1).first(), QStringLiteral("HK 101"));
    EXPECT_EQ(spalte(w, 1).at(3), QStringLiteral("141"));
    EXPECT_EQ(spalte(w, 2), leer);
    EXPECT_EQ(spalte(w, 3), leer);

    // A number beyond the project's circuits fills nothing.
    EXPECT_EQ(::VdzWerte(Kreise(2), QStringLiteral("03#1.")), QStringList(24));
}

// The chosen circuits whose flow temperature is no result, in the order of the choice; the others
// and circuits not chosen are not named.
TEST_F(VdzWerte, ChosenCircuitsWithoutValidFlowTemperatureAreNamed) {
    QList<TQOR_VolumenZeile> kreise = Kreise(4);
    kreise[1].sVorlaufUngueltig = QStringLiteral("x");
    kreise[3].sVorlaufUngueltig = QStringLiteral("x");
    EXPECT_EQ(VdzUngueltigeKreise(kreise, QStringLiteral("04#1.01#2.02#3.")),
              (QStringList{QStringLiteral("HK 4"), QStringLiteral("HK 2")}));
    EXPECT_TRUE(VdzUngueltigeKreise(kreise, QStringLiteral("01#1.03#2.")).isEmpty());
    EXPECT_TRUE(VdzUngueltigeKreise(kreise, QStringLiteral("09#1.")).isEmpty());
    // Of them, those whose run gave no flow (no return temperature stored).
    kreise[3].sRuecklaufTemp.clear();
    EXPECT_EQ(VdzUngueltigeKreise(kreise, QStringLiteral("04#1.01#2.02#3."), OhneDurchfluss),
              QStringList{QStringLiteral("HK 4")});
}

TEST_F(VdzWerte, UnderfloorCircuitAndCircuitWithoutResults) {
    TQOR_VolumenZeile fbh = Kreis(1);
    fbh.sFBH = QStringLiteral("x");
    EXPECT_EQ(VdzSpalte(fbh).mid(1, 2), (QStringList{QStringLiteral("x"), QStringLiteral("x")}));

    TQOR_VolumenZeile ohne;
    ohne.sHKName = QStringLiteral("Neu");
    EXPECT_EQ(VdzSpalte(ohne),
              (QStringList{QStringLiteral("Neu"), QStringLiteral("x"), QString(), QString(), QString(), QString(),
                           QString(), QString()}));
}

TEST_F(VdzWerte, FormVariables) {
    QStringList w(24);
    w[0] = QStringLiteral("HK 3");
    w[8 + 3] = QStringLiteral("55");
    w[16 + 7] = QStringLiteral("x");
    struct Fall {
        const char* sName;
        bool bEffizienz, bNeubau;
        bool bBeantwortet;
        const char* sWert;
    };
    const Fall faelle[] = {
        {"HK1", false, false, true, "HK 3"},
        {"VL2", false, false, true, "55"},
        {"DR3", true, false, true, "x"},
        {"ZR3", false, false, true, ""},
        {"NEU", true, true, true, "x"},
        {"SAN", true, true, true, ""},
        {"NEU", true, false, true, ""},
        {"SAN", true, false, true, "x"}, // renovation whenever new build is not chosen
        {"NEU", false, true, false, "?"}, // the single-measures form has no such variable
        {"HK4", false, false, false, "?"},
        {"HK0", false, false, false, "?"},
        {"hk1", false, false, false, "?"},
        {"HK", false, false, false, "?"},
        {"DATUM", true, true, false, "?"},
    };
    for (const Fall& f : faelle) {
        QVariant v = QStringLiteral("?");
        EXPECT_EQ(VdzVariable(w, f.bEffizienz, f.bNeubau, QString::fromLatin1(f.sName), v), f.bBeantwortet)
            << f.sName;
        EXPECT_EQ(v.toString(), QString::fromLatin1(f.sWert)) << f.sName;
    }
}

TEST(VdzKreise, ReadInTheOrderTheyWereCreatedAndOnlyTheProjectsCircuits) {
    TempProgramFolder tmp(TempProgramFolder::Databases::SchemaOnly);
    tmp.declareAliases();
    const QString sAlias = QStringLiteral("qor_temp");
    // Names and identifiers in another order than the creation order; a room and another
    // project's circuit in between.
    TQOR_VolumenZeile b = Kreis(1), a = Kreis(2), raum = Kreis(3), fremd = Kreis(4);
    b.sHKName = QStringLiteral("Zimmer");
    b.sHKID = QStringLiteral("73717899999999");
    a.sHKName = QStringLiteral("Anbau");
    raum.sRaumID = QStringLiteral("73717800000099");
    fremd.sPjID = QStringLiteral("73717800000002");
    FuegeZeilenEin(sAlias, QList<TQOR_VolumenZeile>{b, raum, fremd, a});
    const QList<TQOR_VolumenZeile> l = LeseVdzKreise(sAlias, sPj);
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l.at(0).sHKName, QStringLiteral("Zimmer"));
    EXPECT_EQ(l.at(1).sHKName, QStringLiteral("Anbau"));
    EXPECT_EQ(l.at(1).sGewVorlaufTemp, QStringLiteral("42"));
}

} // namespace
