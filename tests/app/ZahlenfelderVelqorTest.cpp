// The number fields of the project manager and its station dialog that the table of number inputs
// names, probed as a planner pastes junk with Ctrl+V: one range box each, the stored value shown
// again, the project's row unchanged after the field is left (which saves the page).

#include "tests/app/ProjektverwaltungFixture.h"
#include "tests/support/ZahlenfeldProbe.h"

#include "app/TFrmKlimaort.h"

#include <QLineEdit>
#include <QPushButton>

TEST_F(ProjektverwaltungTest, NumberFieldsRefusePastedJunkAndKeepTheStoredRow) {
    const QString sID = QStringLiteral("73900000000001");
    // A known postcode with its towns filled: leaving the field looks it up, finds them and writes
    // nothing.
    Zeile("PLZREF", {{"PLZNEU", QStringLiteral("97070")}, {"BEZEICH", QStringLiteral("Würzburg")}},
          QStringLiteral("qor_main"));
    Projekt(sID, QStringLiteral("Haus Ahorn"),
            {{"BjGebaeude", QStringLiteral("1975")},
             {"PLZObj", QStringLiteral("97070")},
             {"OrtObj", QStringLiteral("Würzburg")},
             {"OrtEig", QStringLiteral("Würzburg")},
             {"OrtAus", QStringLiteral("Würzburg")},
             {"KlimaOrtObj", QStringLiteral("Würzburg")},
             {"PLZEig", QStringLiteral("97070")},
             {"PLZAus", QStringLiteral("97070")},
             {"KlimaTempObj", QStringLiteral("-12")},
             {"KlimaOrtPLZ", QStringLiteral("97070")}});
    TMainForm1& w = Fenster();
    Klick(Knoten(0));
    int iGeprueft = 0;
    for (const TZahlenfeld& f : Zahlenfelder()) {
        if (QLatin1String(f.sFenster) != QLatin1String("TMainForm1"))
            continue;
        SCOPED_TRACE(f.sElement);
        ASSERT_NE(ZahlenEdit(&w, f), nullptr) << "the table names a field of the window";
        ZahlenEingabeFrei(&w, f);
        w.BtnSaveClick();
        const QStringList vorher = DatenbankInhalt(QStringLiteral("qor_temp"));
        const QString sAnzeige = ZahlenAnzeige(&w, f);
        for (const QString& s : FeindlicheTexte(f)) {
            SCOPED_TRACE(s.toStdString());
            hook.clear();
            FuegeZahlEin(&w, f, s, FensterKind<QLineEdit>(w, "EdNameEig"));
            EXPECT_EQ(hook.captions(), QStringList{QStringLiteral("Wertebereichsprüfung")});
            EXPECT_EQ(ZahlenAnzeige(&w, f), sAnzeige);
            w.BtnSaveClick();
            EXPECT_EQ(DatenbankInhalt(QStringLiteral("qor_temp")), vorher);
            ++iGeprueft;
        }
    }
    EXPECT_EQ(iGeprueft, 6 * 6);

    // The station dialog's postcode filter: refused whole, never cut to its three characters.
    TFrmKlimaort dlg(&w);
    dlg.show();
    for (const TZahlenfeld& f : Zahlenfelder()) {
        if (QLatin1String(f.sFenster) != QLatin1String("TFrmKlimaort"))
            continue;
        ASSERT_NE(ZahlenEdit(&dlg, f), nullptr);
        ZahlenEdit(&dlg, f)->setText(QStringLiteral("970"));
        for (const QString& s : FeindlicheTexte(f)) {
            SCOPED_TRACE(s.toStdString());
            hook.clear();
            FuegeZahlEin(&dlg, f, s, Kind<QPushButton>(dlg, "BtnOk"));
            EXPECT_EQ(hook.captions(), QStringList{QStringLiteral("Wertebereichsprüfung")});
            EXPECT_EQ(ZahlenAnzeige(&dlg, f), QStringLiteral("970"));
        }
    }
}
