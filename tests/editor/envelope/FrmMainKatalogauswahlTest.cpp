// The component choice of the envelope editor through the catalogue library loaded from the
// program folder: the real Ostrel.so answered by the dialog hook, and a probe library for the
// answers the real one never gives.
#include "editor/envelope/TFrmAuswahl1.h"

#include "common/TBib.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/Dialogs.h"
#include "tests/editor/envelope/Huellfenster.h"

#include <QPushButton>

#include <functional>
#include <optional>

namespace {

// The planner's hand in the catalogue: ticks the row of a code (none: keeps the preselection)
// and confirms; in the exchange question presses the button of an answer.
class Hand {
public:
    explicit Hand(QString sCode = {}, const char* pAntwort = "BtnEins")
        : m_sCode(std::move(sCode)), m_pAntwort(pAntwort),
          m_guard([this](QDialog& d) -> std::optional<int> { return Fuehre(d); }) {}

    int iKatalog = 0; // catalogue windows seen
    int iFrage = 0;   // exchange questions seen

private:
    std::optional<int> Fuehre(QDialog& d) {
        if (auto* frage = qobject_cast<TFrmAuswahl1*>(&d)) {
            ++iFrage;
            Kind<QPushButton>(*frage, m_pAntwort)->click();
            return frage->result();
        }
        ++iKatalog;
        auto* grid = d.findChild<platform::Grid*>(QStringLiteral("GrdBtAuswahl")); // none in a stand-in catalogue
        if (!grid)
            return QDialog::Rejected;
        for (int r = 1; !m_sCode.isEmpty() && r < grid->rows(); ++r)
            grid->setChecked(0, r, grid->cell(6, r) == m_sCode);
        Kind<QPushButton>(d, "BtnUebernehmen")->click();
        return d.result();
    }

    QString m_sCode;
    const char* m_pAntwort;
    platform::DialogHookGuard m_guard;
};

class KatalogauswahlTest : public AuswahlFensterTest {};

TEST_F(KatalogauswahlTest, AChosenCodeFillsTheRowThroughTheRealCatalogue) {
    Katalog(QOR_OSTREL);
    Typologie(QStringLiteral("T-WAND"), QStringLiteral("Außenwand"), QStringLiteral("Testwand"), 1.2);
    TFlaechenZeile wand = Zeile("WA", "10", "S");
    wand.aHaken[SpManUWert] = true;
    wand.Text(SpUWert) = QStringLiteral("3");
    TFrmMain& f = Oeffne({wand});
    Hand hand(QStringLiteral("T-WAND"));
    Teil<QPushButton>("BtnAuswahl")->click();

    EXPECT_EQ(hand.iKatalog, 1);
    EXPECT_EQ(hand.iFrage, 0); // the row had no component before
    const TFlaechenZeile& z = f.Zeilen().at(0);
    EXPECT_EQ(z.Text(SpBauteilcode), "T-WAND");
    EXPECT_EQ(z.Text(SpBezeichnung), "Testwand");
    EXPECT_EQ(z.Text(SpKWert), "1,2");
    EXPECT_EQ(z.Text(SpKWert2), "1,2");
    EXPECT_FALSE(z.Haken(SpManUWert));
    EXPECT_EQ(z.Text(SpUWert), "1,20");
    EXPECT_EQ(z.Text(SpGWert), "0");
    EXPECT_EQ(G().cell(SpBezeichnung, 1), "Testwand");
    EXPECT_FALSE(G().checked(SpManUWert, 1));
    EXPECT_TRUE(hook->shown().isEmpty());
    const QStringList log = f.Bib().LogZeilen();
    const qsizetype n = log.indexOf(QRegularExpression(QStringLiteral(".*Bauteil-Auswahl$")));
    ASSERT_GE(n, 0);
    QStringList folge;
    for (qsizetype i = n; i < log.size(); ++i)
        folge << log.at(i).section(QRegularExpression(QStringLiteral("\\s+")), 3); // after date and time
    // The look-ups write their own lines: LeseBt within "Lese-Bauteil", then the row selection's.
    EXPECT_EQ(folge, (QStringList{"Bauteil-Auswahl", "Typologie-Bauteil", "Lese-Bauteil", "LeseBt", "Testwand",
                                  "Lese-Bild", "LeseBild", "LeseKoerper"}));
}

TEST_F(KatalogauswahlTest, AnOwnComponentIsPreselectedByItsCodeAndReadFromTheOwnTable) {
    Katalog(QOR_OSTREL);
    platform::db::insertRow(QStringLiteral("qor_main"), Spalten::ZYR_Istb::Tabelle,
                            {{Spalten::ZYR_Istb::Code, QStringLiteral("E1")},
                             {Spalten::ZYR_Istb::Bauteil, QStringLiteral("Dach")},
                             {Spalten::ZYR_Istb::Beschreibung, QStringLiteral("eigenes Dach")},
                             {Spalten::ZYR_Istb::KWert, 0.9}});
    TFrmMain& f = Oeffne({Zeile("DA", "", {}, QStringLiteral("ZYRE1"))});
    Hand hand; // confirms what the catalogue preselected
    f.BauteilAuswahl();
    EXPECT_EQ(hand.iKatalog, 1);
    const TFlaechenZeile& z = f.Zeilen().at(0);
    EXPECT_EQ(z.Text(SpBauteilcode), "ZYRE1");
    EXPECT_EQ(z.Text(SpBezeichnung), "eigenes Dach");
    EXPECT_EQ(z.Text(SpKWert), "0,9");
    EXPECT_TRUE(f.Bib().LogZeilen().join('\n').contains("Eigenes-Bauteil"));
}

TEST_F(KatalogauswahlTest, DoorsGetShadingAndFrameOnlyWhenGlazed) {
    Katalog(QOR_OSTREL);
    Typologie(QStringLiteral("T-TUER-G"), QStringLiteral("Außentuer"), QStringLiteral("Tür verglast"), 2.5, 0.6);
    Typologie(QStringLiteral("T-TUER-O"), QStringLiteral("Außentuer"), QStringLiteral("Tür voll"), 2.0, 0.0);
    const struct {
        const char* code;
        const char* g;
        const char* fs;
        const char* ff;
    } faelle[] = {{"T-TUER-G", "0,6", "0,9", "0,5"}, {"T-TUER-O", "", "", ""}};
    for (const auto& fall : faelle) {
        TFlaechenZeile tuer = Zeile("TA", "2", "N");
        tuer.Text(SpGWert) = QStringLiteral("0,7"); // earlier values give way
        tuer.Text(SpFs) = QStringLiteral("0,3");
        tuer.Text(SpFf) = QStringLiteral("0,2");
        TFrmMain& f = Oeffne({tuer});
        Hand hand(QString::fromUtf8(fall.code));
        f.BauteilAuswahl();
        const TFlaechenZeile& z = f.Zeilen().at(0);
        EXPECT_EQ(z.Text(SpBauteilcode), fall.code);
        EXPECT_EQ(z.Text(SpGWert), fall.g) << fall.code;
        EXPECT_EQ(z.Text(SpFs), fall.fs) << fall.code;
        EXPECT_EQ(z.Text(SpFf), fall.ff) << fall.code;
    }
}

// Rows the catalogue is not asked for: the code KR (silently), an empty code (a hint).
TEST_F(KatalogauswahlTest, NoCatalogueForKRAndAHintWithoutCode) {
    Katalog(QOR_OSTREL);
    const struct {
        const char* kz;
        QStringList meldungen;
    } faelle[] = {{"KR", {}}, {"", {"Bitte erst Spalte KZ auswählen !"}}};
    for (const auto& fall : faelle) {
        const TFlaechenZeile zeile = Zeile(fall.kz, "4", "S", QStringLiteral("ALT-CODE"));
        TFrmMain& f = Oeffne({zeile, Zeile("WA", "5")});
        Hand hand(QStringLiteral("T-WAND"));
        f.BauteilAuswahl();
        EXPECT_EQ(hand.iKatalog, 0) << fall.kz;
        EXPECT_EQ(f.Zeilen().at(0), zeile) << fall.kz;
        QStringList texte;
        for (const platform::ShownMessage& m : hook->shown())
            texte << m.text;
        EXPECT_EQ(texte, fall.meldungen) << fall.kz;
        if (!hook->shown().isEmpty()) {
            EXPECT_EQ(hook->shown().at(0).caption, "Hinweis");
        }
    }
}

// A missing or broken catalogue: its message, the row as it was, the log of the attempt.
TEST_F(KatalogauswahlTest, AMissingLibraryOrExportLeavesTheRowAsItWas) {
    const struct {
        const char* bibliothek; // nullptr: none in the program folder
        const char* caption;
    } faelle[] = {{nullptr, "Fehler"}, {QOR_OSTREL_OHNE_EXPORT, "GetLastError"}};
    for (const auto& fall : faelle) {
        QFile::remove(tmp.file("Ostrel.so"));
        if (fall.bibliothek)
            Katalog(fall.bibliothek);
        const TFlaechenZeile zeile = Zeile("WA", "4", "S", QStringLiteral("ALT-CODE"));
        TFrmMain& f = Oeffne({zeile, Zeile("WA", "5", "S", QStringLiteral("ALT-CODE"))});
        Hand hand;
        f.BauteilAuswahl();
        EXPECT_EQ(hand.iKatalog + hand.iFrage, 0);
        EXPECT_EQ(f.Zeilen().at(0), zeile);
        ASSERT_EQ(hook->shown().size(), 1) << fall.caption;
        EXPECT_EQ(hook->shown().at(0).caption, fall.caption);
        if (!fall.bibliothek)
            EXPECT_EQ(hook->shown().at(0).text, "Ostrel.DLL nicht gefunden !\n\nVerzeichnis: " + platform::programFolder() +
                                                   "\n\nSie können keine Bauteile auswählen.");
        else
            EXPECT_TRUE(hook->shown().at(0).text.contains("_StartDialog3")) << hook->shown().at(0).text.toStdString();
        EXPECT_TRUE(f.Bib().LogZeilen().join('\n').contains("Bauteil-Auswahl"));
        EXPECT_TRUE(f.Bib().LogZeilen().join('\n').contains("Typologie-Bauteil"));
    }
}

// The 52-byte code buffer: a preset passes only with its terminator inside it, an answer counts
// only up to its terminator inside it, and a code the table lacks changes nothing but the code.
TEST_F(KatalogauswahlTest, TheCodeBufferIsNeverOverrun) {
    Katalog(QOR_OSTREL_PROBE);
    const QString s51(51, QLatin1Char('A'));
    const QString s60(60, QLatin1Char('B'));
    const struct {
        const char* kz;
        QString vorgabe;
        QString code; // in column 37 afterwards
        const char* meldung;
    } faelle[] = {
        {"WA", QStringLiteral("AB"), QStringLiteral("VORGABE0"), nullptr}, // two characters: no preset
        {"WA", QStringLiteral("ABC"), QStringLiteral("VORGABE3"), nullptr},
        {"WA", s51, QStringLiteral("VORGABE51"), nullptr},
        {"WA", s60, QStringLiteral("VORGABE0"), nullptr}, // too long to pass
        {"FA", QStringLiteral("F-ALT"), QStringLiteral("F-ALT"), "länger als 51 Zeichen"},
    };
    for (const auto& fall : faelle) {
        TFlaechenZeile zeile = Zeile(fall.kz, "", "S", fall.vorgabe);
        zeile.Text(SpBezeichnung) = QStringLiteral("bisher");
        zeile.Text(SpKWert) = QStringLiteral("1,4");
        TFrmMain& f = Oeffne({zeile});
        f.BauteilAuswahl();
        TFlaechenZeile erwartet = zeile;
        erwartet.Text(SpBauteilcode) = fall.code;
        EXPECT_EQ(f.Zeilen().at(0), erwartet) << fall.code.toStdString();
        if (fall.meldung) {
            ASSERT_EQ(hook->shown().size(), 1);
            EXPECT_EQ(hook->shown().at(0).caption, "Fehler");
            EXPECT_TRUE(hook->shown().at(0).text.contains(fall.meldung));
            EXPECT_TRUE(hook->shown().at(0).text.contains(QString(52, QLatin1Char('L'))));
        } else {
            EXPECT_TRUE(hook->shown().isEmpty()) << fall.code.toStdString();
        }
    }
}

// Three walls with the old component, two facing S and one N, and a roof with it facing S; the
// choice on the first S wall, then each answer of the exchange question.
TEST_F(KatalogauswahlTest, TheExchangeAnswersChangeTheRowsWithTheOldComponent) {
    Katalog(QOR_OSTREL);
    Typologie(QStringLiteral("T-WAND"), QStringLiteral("Außenwand"), QStringLiteral("Testwand"), 1.2);
    const struct {
        const char* antwort;
        QList<bool> geaendert; // rows 0 to 4
    } faelle[] = {
        {"BtnEins", {true, false, false, false, false}},
        {"BtnZwei", {true, true, false, true, false}},
        {"BtnAll", {true, true, true, true, false}},
    };
    for (const auto& fall : faelle) {
        const TFlaechenZeilen zeilen{Zeile("WA", "10", "S", "ALT"), Zeile("WA", "8", "S", "ALT"),
                                     Zeile("WA", "6", "N", "ALT"), Zeile("DA", "12", "S", "ALT"),
                                     Zeile("WA", "5", "S", "ANDERS")};
        TFrmMain& f = Oeffne(zeilen);
        f.Zeilen()[1].aHaken[SpManUWert] = true;
        Hand hand(QStringLiteral("T-WAND"), fall.antwort);
        f.BauteilAuswahl();
        EXPECT_EQ(hand.iFrage, 1);
        for (int i = 0; i < zeilen.size(); ++i) {
            const TFlaechenZeile& z = f.Zeilen().at(i);
            const bool bNeu = fall.geaendert.at(i);
            EXPECT_EQ(z.Text(SpBauteilcode), bNeu ? "T-WAND" : zeilen.at(i).Text(SpBauteilcode)) << fall.antwort << i;
            EXPECT_EQ(z.Text(SpBezeichnung), bNeu ? "Testwand" : "") << fall.antwort << i;
            EXPECT_EQ(z.Text(SpUWert), bNeu ? "1,20" : "") << fall.antwort << i;
            if (bNeu) {
                EXPECT_FALSE(z.Haken(SpManUWert));
            }
            EXPECT_EQ(G().cell(SpBauteilcode, i + 1), z.Text(SpBauteilcode));
        }
    }
}

TEST_F(KatalogauswahlTest, NoExchangeQuestionWithoutNetAreaOldCodeOrSecondRow) {
    Katalog(QOR_OSTREL);
    Typologie(QStringLiteral("T-WAND"), QStringLiteral("Außenwand"), QStringLiteral("Testwand"), 1.2);
    const TFlaechenZeilen faelle[] = {
        {Zeile("WA", "", "S", "ALT"), Zeile("WA", "5", "S", "ALT")},   // no net area
        {Zeile("WA", "10", "S", ""), Zeile("WA", "5", "S", "")},       // no old code
        {Zeile("WA", "10", "S", "ALT")},                               // one row
    };
    for (const TFlaechenZeilen& zeilen : faelle) {
        TFrmMain& f = Oeffne(zeilen);
        Hand hand(QStringLiteral("T-WAND"), "BtnAll");
        f.BauteilAuswahl();
        EXPECT_EQ(hand.iKatalog, 1);
        EXPECT_EQ(hand.iFrage, 0);
        EXPECT_EQ(f.Zeilen().at(0).Text(SpBauteilcode), "T-WAND");
    }
}

TEST_F(KatalogauswahlTest, TheHelpMenuShowsTheDatabaseFolders) {
    TFrmMain& f = Oeffne({Zeile("WA", "10")});
    f.UebersichtVerzClick();
    ASSERT_EQ(hook->shown().size(), 1);
    EXPECT_EQ(hook->shown().at(0).caption, "Information");
    EXPECT_EQ(hook->shown().at(0).text, "DB-Verzeichnisse:  \n------------------\nAlias Temp-DB:   " +
                                           TBib::AliasPfad("qor_temp") + "\nAlias Main-DB:   " +
                                           TBib::AliasPfad("qor_main") + "\n------------------\n");
}

} // namespace
