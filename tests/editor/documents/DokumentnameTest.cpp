/*
 * Fixes the file names under which reports are stored, by running tables of inputs through the two
 * naming functions. Both join project, circuit, a word for the kind and the project's identifier
 * with hyphens, though in a different order, and replace characters unfit for a file name.
 */
#include "editor/documents/Dokumentname.h"

#include "tests/support/QtAusgabe.h"

#include <gtest/gtest.h>

namespace {

const QString sID = QStringLiteral("73717800000001");

TEST(Dokumentname, ProjectMiddleWordAndIdentifierMadeFileNameSafe) {
    struct Fall {
        const char* sProjekt;
        const char* sKreis;
        QString sWort;
        const char* sErwartet;
    };
    // Each replaced character gives its own underscore and blanks stay: "A/B: Test?" becomes "A_B_
    // Test_". The ampersand and brackets are replaced too, umlauts are kept.
    const Fall faelle[] = {
        {"A/B: Test?", "HK 1", Berichtswort::Einstellwerte, "A_B_ Test_-HK 1-Einstellwerte-ID"},
        {"Haus Linde", "HK 1/OG", Berichtswort::Einstellwerte, "Haus Linde-HK 1_OG-Einstellwerte-ID"},
        {"Haus Linde", "FBH", Berichtswort::EinstellwerteFBH, "Haus Linde-FBH-Einstellw-FBH-ID"},
        {"a\\b*c\"d|e<f>g", "x:y", Berichtswort::Raumheizlast, "a_b_c_d_e_f_g-x_y-Raumheizlast-ID"},
        {"Müller & Söhne (Alt)", "HK", Berichtswort::Einkaufsliste, "Müller _ Söhne _Alt_-HK-Einkaufsliste-ID"},
        {"P", "K", Berichtswort::VdzEffizienzhausAuswahl, "P-K-VDZ-Bestätigung-Eff-ID"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(DokumentName(QString::fromUtf8(f.sProjekt), QString::fromUtf8(f.sKreis), f.sWort, sID),
                  QString::fromUtf8(f.sErwartet) + sID + QStringLiteral(".pdf"))
            << f.sProjekt;
}

TEST(Dokumentname, HeatingCurveNamesTakeCircuitAndKindFromTheGeneratorEntry) {
    struct Fall {
        const char* sEintrag;
        const char* sEnde; // after "Haus Linde-Heizkurve-ID<id>"
    };
    // The circuit stands between "; " and ">>>", the kind after it: "Kessel; HK EG>>>Mischer"
    // gives "-HK EG-Mischer". An empty entry leaves the circuit's place empty, hence two hyphens,
    // and falls back to "Einzel".
    const Fall faelle[] = {
        {"Kessel; HK EG>>>Mischer", "-HK EG-Mischer.pdf"},
        {"", "--Einzel.pdf"},
        {"Wärmepumpe; HK 1/OG>>>Einzel", "-HK 1_OG-Einzel.pdf"},
        {"Kessel; Strang: Nord>>>Zentral", "-Strang_ Nord-Zentral.pdf"},
        // The later test wins: a central circuit with a mixer is "Mischer".
        {"Kessel; Zentral>>>Mischer", "-Zentral-Mischer.pdf"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(HeizkurveDokumentName(QStringLiteral("Haus Linde"), sID, QString::fromUtf8(f.sEintrag)),
                  QStringLiteral("Haus Linde-Heizkurve-ID") + sID + QString::fromUtf8(f.sEnde))
            << f.sEintrag;
}

} // namespace
