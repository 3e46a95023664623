// The envelope rows of a room's bodies through the real editor window: saving the body table
// writes them and recomputes the room's transmission; deleting or retyping a body removes its rows
// only together with the saved table.
#include "tests/editor/rooms/RaeumeFixture.h"
#include "tests/editor/volume/Koerperbeispiel.h"

#include "common/KorMastdatSaetze.h"
#include "common/TBib.h"
#include "editor/rooms/RaeumeDienst.h"
#include "editor/surfaces/Heizflaechenzeilen.h"
#include "editor/surfaces/THeizflaechen.h"
#include "editor/surfaces/TVerteilerSeite.h"
#include "editor/surfaces/Verteiler.h"
#include "editor/volume/KoerperSaetze.h"
#include "editor/volume/TFrmStart.h"
#include "editor/volume/TVolumen.h"
#include "tests/support/DatabaseRows.h"
#include "tests/support/Kind.h"
#include "tests/support/QtAusgabe.h"
#include "tests/support/Schreibschutz.h"

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Widgets.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <cmath>
#include <set>

namespace Sp = KoerperSpalte;

namespace {

namespace M = Spalten::QOR_Kor_Mastdat;
const QString sAlias = QStringLiteral("qor_temp");

class HuellflaechenFenster : public RaeumeTest {
protected:
    HuellflaechenFenster() { rec.dAussenTempNorm = -12; }

    TVolumen& V() { return *frm->Teil<TVolumen>(); }
    platform::Grid& G() { return *Kind<platform::Grid>(V(), "GrdVolumen"); }

    // The room at 20 °C (with the air change rate given) with its bodies stored, the editor open
    // on its page "Abmessungen".
    void OeffneRaum(const std::vector<TKoerperZeile>& koerper, const char* sLuftwechsel = "") {
        TQOR_VolumenZeile r = Raum(sPj, sHK1, sR1, "Wohnen");
        r.sRaumtemperatur = QStringLiteral("20");
        r.sLuftwechselrate = QString::fromUtf8(sLuftwechsel);
        FuegeZeilenEin(sAlias, QList<TQOR_VolumenZeile>{Kreis(sPj, sHK1, "Nord"), r});
        ASSERT_TRUE(SpeichereKoerperZeilen(sAlias, {sPj, sHK1, sR1}, koerper));
        ZeigeRaum();
    }
    void ZeigeRaum() {
        Oeffne();
        Klicke(sR1);
        platform::activatePage(frm->TabLueftung);
        frm->Timer1Timer();
    }
    // "Speichern und zurück" without any box.
    void SpeichereUndSchliesse() {
        hook.clear();
        frm->BtnOkClick();
        EXPECT_TRUE(hook.shown().isEmpty()) << hook.shown().value(0).text.toStdString();
        Schliesse();
    }
    TQOR_VolumenZeile Gespeichert() { return Satz(sHK1, sR1).value_or(TQOR_VolumenZeile{}); }
    QString Seite(const char* sLabel) { return Kind<QLabel>(R(), sLabel)->text(); }
    TKoerperZeile Koerper(const char* sID, const char* sLfdNr, const char* sCode,
                          std::initializer_list<const char*> masse, const char* sHiRi = "N") {
        return KoerperBeispiel(sPj, sID, sLfdNr, sCode, masse, sHiRi, "1");
    }
    QList<TQOR_Kor_MastdatZeile> Huelle() {
        return LeseKorZeilen(sAlias, {{M::Nummer, sPj}, {M::HKID, sHK1}, {M::RaumID, sR1}});
    }
    QStringList Flaechen(const char* sVol) {
        QStringList l;
        for (const auto& z : Huelle())
            if (z.sVol_ID == QLatin1String(sVol))
                l << QString::number(*z.iAutoKorFl);
        l.sort();
        return l;
    }
    TQOR_Kor_MastdatZeile Flaeche(const char* sVol, int iNr) {
        for (const auto& z : Huelle())
            if (z.sVol_ID == QLatin1String(sVol) && z.iAutoKorFl == iNr)
                return z;
        ADD_FAILURE() << sVol << " " << iNr;
        return {};
    }
    // The planner's choice in the envelope editor on a generated row.
    void WaehleImHuelleditor(const char* sVol, int iNr) {
        TQOR_Kor_MastdatZeile z = Flaeche(sVol, iNr);
        z.sKZ_Neu = QStringLiteral("WN");
        z.sGrenztAn = QString::fromUtf8("Außenluft");
        z.sKMittel = QStringLiteral("0,3");
        AendereKorZeile(sAlias, z, {M::KZ_Neu, M::GrenztAn, M::KMittel});
    }
    platform::DialogHookGuard Waehle(int iCode) {
        return platform::DialogHookGuard([iCode](QDialog& d) -> std::optional<int> {
            auto& p = dynamic_cast<TFrmStart&>(d);
            p.BildKlick(iCode);
            return p.result();
        });
    }
    void Speichere() {
        V().BtnSaveClick();
        EXPECT_TRUE(hook.shown().isEmpty()) << hook.shown().value(0).text.toStdString();
    }
    QString Transmission() { return Kind<QLabel>(R(), "LabTransVerl")->text(); }

    // A manual radiator and an underfloor zone in the room, the zone on a manifold of the circuit.
    void FuegeHeizflaechenEin() {
        const auto zeile = [&](const char* sID, const QString& sBauart) {
            TQOR_HK_VentileZeile z;
            z.sID = QString::fromLatin1(sID);
            z.sPjId = sPj;
            z.sHKID = sHK1;
            z.sRaumID = sR1;
            z.sLfdNr = QStringLiteral("001");
            z.sBauart = sBauart;
            return z;
        };
        TQOR_HK_VentileZeile hk = zeile("73717800000301", QString::fromUtf8("Heizkörper (manuell erfasst)"));
        hk.sManLeistung = QStringLiteral("x");
        hk.sLeistung = QStringLiteral("900");
        TQOR_HK_VentileZeile fbh = zeile("73717800000302", sBauartFBH);
        fbh.dFBFlaeche = 10;
        fbh.sVertID = QStringLiteral("73717800000303");
        fbh.sVerteiler = QStringLiteral("Verteiler01");
        FuegeZeilenEin(sAlias, QList<TQOR_HK_VentileZeile>{hk, fbh});
        TQOR_VerteilerZeile v;
        v.sID = fbh.sVertID;
        v.sPjId = sPj;
        v.sHKID = sHK1;
        v.sLfdNr = QStringLiteral("001");
        v.sBezeichnung = fbh.sVerteiler;
        FuegeZeilenEin(sAlias, QList<TQOR_VerteilerZeile>{v});
    }
    platform::Grid& Grd(const char* sName) { return *Kind<platform::Grid>(*frm, sName); }
    // The planner types over cell (c, r) through the grid's own editor and ends the edit with Enter
    // (the cell stays current) or leaves the editor open.
    static void Tippe(platform::Grid& g, int c, int r, const QString& s, bool bEnter) {
        g.setFocus();
        g.selectCell(c, r);
        QTest::keyClick(&g, Qt::Key_F2);
        ASSERT_TRUE(g.isEditing());
        QWidget* ed = nullptr;
        for (QWidget* w : g.viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (qobject_cast<QLineEdit*>(w))
                ed = w;
        ASSERT_NE(ed, nullptr);
        QTest::keyClick(ed, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(ed, s);
        if (bEnter) {
            QTest::keyClick(ed, Qt::Key_Return);
            QCoreApplication::processEvents(); // the editor commits with the next round of events
        }
    }
    TQOR_HK_VentileZeile Heizflaeche(THeizflaechenArt art) {
        const QList<TQOR_HK_VentileZeile> l = LeseHeizflaechen(sAlias, sPj, sHK1, sR1, art);
        EXPECT_EQ(l.size(), 1);
        return l.value(0);
    }
};

} // namespace

TEST_F(HuellflaechenFenster, SavingThreeBodiesWritesTheirRowsAndTheTransmissionFollows) {
    OeffneRaum({Koerper("K1", "001", "40", {"4", "5", "", "", "", "", "2,5"}),
                Koerper("K2", "002", "11", {"4", "1,5", "2,75"}, "S"),
                Koerper("K3", "003", "13", {"3", "2", "2,5"}, "O")});
    Speichere();
    EXPECT_EQ(Huelle().size(), 7 + 6 + 6);
    EXPECT_EQ(Flaechen("K1"), (QStringList{"1", "2", "3", "4", "5", "6", "7"}));
    const TQOR_Kor_MastdatZeile w = Flaeche("K1", 4);
    EXPECT_EQ(w.sHR, QStringLiteral("N"));
    EXPECT_EQ(w.sBreite + " " + w.sHoehe + " " + w.sBruttoflaeche, QStringLiteral("4 2,5 12,5"));
    EXPECT_EQ(Flaeche("K2", 1).sHR, QStringLiteral("W"));
    EXPECT_EQ(Flaeche("K3", 4).sKZ_Neu, QStringLiteral("WE"));
    EXPECT_EQ(Flaeche("K3", 4).sHR, QStringLiteral("W"));
    // Every adjacency still to be chosen: no loss yet.
    EXPECT_EQ(Transmission(), QStringLiteral("0"));

    // The planner chooses on one wall; the room grows by a metre; the table is saved again.
    WaehleImHuelleditor("K1", 4);
    G().setCell(Sp::A, 1, QStringLiteral("5"));
    frm->Timer1Timer();
    Speichere();
    EXPECT_EQ(Huelle().size(), 19) << "no row appended twice";
    const TQOR_Kor_MastdatZeile neu = Flaeche("K1", 4);
    EXPECT_EQ(neu.sBreite, QStringLiteral("5"));
    EXPECT_EQ(neu.sBruttoflaeche, QStringLiteral("15,625"));
    EXPECT_EQ(neu.sKZ_Neu, QStringLiteral("WN"));
    EXPECT_EQ(neu.sGrenztAn, QString::fromUtf8("Außenluft"));
    EXPECT_EQ(neu.sKMittel, QStringLiteral("0,3"));
    EXPECT_EQ(neu.sLfdNr0, w.sLfdNr0);
    EXPECT_EQ(neu.sID, w.sID);
    // 15,625 m² · 0,3 W/m²K · (20 − (−12)) K = 150 W, from the rows just written.
    EXPECT_EQ(Transmission(), QStringLiteral("150"));
    // The heat load follows the saved table: 150 W plus the ventilation of the bodies' volume.
    EXPECT_EQ(Kind<QLabel>(R(), "LabBerRHL")->text(),
              TBib::FloatToStr(150 + TBib::Text2Zahl(Kind<QLabel>(R(), "LabLuefVerl")->text())));
    EXPECT_EQ(Satz(sHK1, sR1).value_or(TQOR_VolumenZeile{}).sHeizlastTransV, QStringLiteral("150"));
}

TEST_F(HuellflaechenFenster, ADeletedBodyTakesItsRowsOnlyWithTheSavedTable) {
    OeffneRaum({Koerper("K1", "001", "40", {"4", "5", "", "", "", "", "2,5"}),
                Koerper("K2", "002", "11", {"4", "1,5", "2,75"}, "S")});
    Speichere();
    ASSERT_EQ(Huelle().size(), 13);

    G().selectCell(Sp::A, 2);
    V().BtnDeleteClick(); // "Wollen Sie diesen Eintrag löschen ?" answered Yes
    hook.clear();
    frm->BtnExitClick();
    Schliesse();
    EXPECT_EQ(LiesKoerperZeilen(sAlias, {sPj, sHK1, sR1}).size(), 2u);
    EXPECT_EQ(Huelle().size(), 13) << "leaving without saving keeps body and rows";

    Oeffne();
    Klicke(sR1);
    platform::activatePage(frm->TabLueftung);
    frm->Timer1Timer();
    G().selectCell(Sp::A, 2);
    V().BtnDeleteClick();
    hook.clear();
    frm->BtnOkClick();
    EXPECT_TRUE(hook.shown().isEmpty()) << hook.shown().value(0).text.toStdString();
    Schliesse();
    EXPECT_EQ(LiesKoerperZeilen(sAlias, {sPj, sHK1, sR1}).size(), 1u);
    EXPECT_TRUE(Flaechen("K2").isEmpty());
    EXPECT_EQ(Flaechen("K1").size(), 7);
}

TEST_F(HuellflaechenFenster, ANewBodyTypeDropsTheOldShapeTheSameTypeKeepsTheChoices) {
    OeffneRaum({Koerper("K1", "001", "40", {"4", "5", "", "", "", "", "2,5"}),
                Koerper("K2", "002", "12", {"3", "1", "2,5"})});
    Speichere();
    ASSERT_EQ(Flaechen("K2"), (QStringList{"1", "3", "5", "6"}));
    WaehleImHuelleditor("K2", 5);

    // 12 → 14: the recess at the house corner has no walls; the old rows go, 5 and 6 are new.
    const QString sAlt5 = Flaeche("K2", 5).sID;
    G().selectCell(Sp::Skizze, 2);
    {
        auto w = Waehle(14);
        V().GrdVolumenClick();
    }
    ASSERT_EQ(G().cell(Sp::Koerper, 2), QStringLiteral("14"));
    for (int c : {Sp::A, Sp::B, Sp::C})
        G().setCell(c, 2, QStringLiteral("2"));
    frm->Timer1Timer();
    Speichere();
    EXPECT_EQ(Flaechen("K2"), (QStringList{"5", "6"}));
    EXPECT_NE(Flaeche("K2", 5).sID, sAlt5);
    EXPECT_EQ(Flaeche("K2", 5).sGrenztAn, QString::fromUtf8("bitte wählen"));

    // 14 → 14: the planner's choice stays.
    WaehleImHuelleditor("K2", 5);
    G().selectCell(Sp::Skizze, 2);
    {
        auto w = Waehle(14);
        V().GrdVolumenClick();
    }
    for (int c : {Sp::A, Sp::B, Sp::C})
        G().setCell(c, 2, QStringLiteral("2"));
    frm->Timer1Timer();
    Speichere();
    EXPECT_EQ(Flaechen("K2"), (QStringList{"5", "6"}));
    EXPECT_EQ(Flaeche("K2", 5).sGrenztAn, QString::fromUtf8("Außenluft"));
    EXPECT_EQ(Flaeche("K2", 5).sKZ_Neu, QStringLiteral("WN"));
}

// The room's heat load follows its bodies, stored and shown: after "Speichern und zurück" with a
// changed body, at once when a body is deleted, and after the save that removes the deleted
// bodies' envelope rows (also of the last one).
TEST_F(HuellflaechenFenster, ChangedAndDeletedBodiesRecomputeTheStoredHeatLoad) {
    // 4 · 5 · 2,5 = 50 m³ and 4 · 1,5 · 2,75 = 16,5 m³; ventilation 0,34 Wh/m³K · 0,5/h · V · 32 K,
    // whole watts.
    const auto lueftung = [](double dV) { return std::round(0.34 * 0.5 * dV * 32); };
    OeffneRaum({Koerper("K1", "001", "40", {"4", "5", "", "", "", "", "2,5"}),
                Koerper("K2", "002", "11", {"4", "1,5", "2,75"}, "S")},
               "0,5");
    Speichere();
    WaehleImHuelleditor("K1", 4); // 12,5 m² · 0,3 W/m²K · 32 K = 120 W
    WaehleImHuelleditor("K2", 1);
    Speichere();
    const double dK2 = TBib::Text2Zahl(Gespeichert().sHeizlastTransV) - 120;
    ASSERT_GT(dK2, 0);
    EXPECT_EQ(Gespeichert().sHeizlastLuefV, TBib::FloatToStr(lueftung(66.5)));

    // The room grows by a metre (15,625 m², 150 W; 79 m³), saved with "Speichern und zurück".
    G().setCell(Sp::A, 1, QStringLiteral("5"));
    frm->Timer1Timer();
    SpeichereUndSchliesse();
    const double dLueftung79 = lueftung(79);
    EXPECT_EQ(Gespeichert().sHeizlastTransV, TBib::FloatToStr(150 + dK2));
    EXPECT_EQ(Gespeichert().sHeizlastLuefV, TBib::FloatToStr(dLueftung79));
    EXPECT_EQ(Gespeichert().sBerechnRaumHeizL, TBib::FloatToStr(150 + dK2 + dLueftung79));

    // Deleting K2: volume, ventilation and heat load follow at once, on the page and stored; the
    // transmission keeps K2's rows until the table is saved.
    ZeigeRaum();
    G().selectCell(Sp::A, 2);
    V().BtnDeleteClick(); // "Wollen Sie diesen Eintrag löschen ?" answered Yes
    const double dLueftung62 = lueftung(62.5);
    const QString sLast = TBib::FloatToStr(150 + dK2 + dLueftung62);
    EXPECT_EQ(Seite("LabLuefVerl"), TBib::FloatToStr(dLueftung62));
    EXPECT_EQ(Seite("LabBerRHL"), sLast);
    EXPECT_EQ(Gespeichert().sVolumen, QStringLiteral("62,50"));
    EXPECT_EQ(Gespeichert().sBerechnRaumHeizL, sLast);
    SpeichereUndSchliesse();
    EXPECT_TRUE(Flaechen("K2").isEmpty());
    EXPECT_EQ(Gespeichert().sHeizlastTransV, QStringLiteral("150"));
    EXPECT_EQ(Gespeichert().sBerechnRaumHeizL, TBib::FloatToStr(150 + dLueftung62));

    // The last body goes: no volume, no envelope rows, no loss.
    ZeigeRaum();
    G().selectCell(Sp::A, 1);
    V().BtnDeleteClick();
    EXPECT_EQ(Seite("LabLuefVerl"), QStringLiteral("0"));
    SpeichereUndSchliesse();
    EXPECT_TRUE(Huelle().isEmpty());
    EXPECT_EQ(Gespeichert().sHeizlastTransV, QStringLiteral("0"));
    EXPECT_EQ(Gespeichert().sBerechnRaumHeizL, QStringLiteral("0"));
}

// "Speichern und zurück" stores the bodies, their envelope rows, the room, the grids' edits and the
// project's master row as one action: a failure at any of its statements, once or from there on (a
// full disk), leaves every table as it was with one pair of boxes, and the window stays open with
// the typed bodies, year and cells, the deleted body's rows still going with the next save. Saved
// again, it stores exactly what an undisturbed save stores, the cells as the grids show them (also
// those whose editor the failed try closed), and only then reports the save as done.
TEST_F(HuellflaechenFenster, SavingAndLeavingStoresAllOfItOrNothing) {
    OeffneRaum({Koerper("K1", "001", "40", {"4", "5", "", "", "", "", "2,5"}),
                Koerper("K2", "002", "11", {"4", "1,5", "2,75"}, "S")},
               "0,5");
    Speichere();
    Schliesse();
    FuegeHeizflaechenEin();
    const auto baujahr = [&] { return Kind<QLineEdit>(*frm, "EdBaujahr"); };
    // The state right before the click: K1 a metre wider, K2 deleted, a year typed; in the grids a
    // zone's area and a manifold's name typed and ended by Enter (not stored: their cells were not
    // left), the radiator's description typed with its editor still open.
    const auto vorbereiten = [&](bool bHKEditor = true) {
        rec.iSpeicherStatus = 7;
        ZeigeRaum();
        Tippe(Grd("GrdFBH"), FBHSpalte::Flaeche, 1, QStringLiteral("12,5"), true);
        Tippe(Grd("GrdVerteiler"), VerteilerSpalte::Bezeichnung, 1, QStringLiteral("Verteiler Nord"), true);
        frm->show();
        G().setCell(Sp::A, 1, QStringLiteral("5"));
        G().selectCell(Sp::A, 2);
        V().BtnDeleteClick(); // "Wollen Sie diesen Eintrag löschen ?" answered Yes
        frm->Timer1Timer();
        baujahr()->setText(QStringLiteral("1977"));
        QApplication::setActiveWindow(frm.get());
        if (bHKEditor)
            Tippe(Grd("GrdHK"), HKSpalte::Beschreibung, 1, QStringLiteral("Fensterseite"), false);
        hook.clear();
    };
    // The grids show the typed cells and the database holds them.
    const auto gridsGespeichert = [&] {
        EXPECT_EQ(Grd("GrdHK").cell(HKSpalte::Beschreibung, 1), QStringLiteral("Fensterseite"));
        EXPECT_EQ(Grd("GrdFBH").cell(FBHSpalte::Flaeche, 1), QStringLiteral("12,5"));
        EXPECT_EQ(Grd("GrdVerteiler").cell(VerteilerSpalte::Bezeichnung, 1), QStringLiteral("Verteiler Nord"));
        EXPECT_EQ(Heizflaeche(THeizflaechenArt::Heizkoerper).sBeschreibung, QStringLiteral("Fensterseite"));
        const TQOR_HK_VentileZeile zone = Heizflaeche(THeizflaechenArt::Fussbodenheizung);
        EXPECT_EQ(zone.dFBFlaeche.value_or(0), 12.5);
        EXPECT_EQ(zone.sVerteiler, QStringLiteral("Verteiler Nord"));
        const QList<TQOR_VerteilerZeile> verteiler = LeseVerteiler(sAlias, sPj, sHK1);
        ASSERT_EQ(verteiler.size(), 1);
        EXPECT_EQ(verteiler.front().sBezeichnung, QStringLiteral("Verteiler Nord"));
    };
    const DatabaseCopy kopie(sAlias);
    vorbereiten();
    const QStringList vorher = databaseRows(sAlias);
    frm->BtnOkClick();
    ASSERT_TRUE(hook.shown().isEmpty()) << qPrintable(hook.captions().join(QLatin1Char('|')));
    ASSERT_EQ(rec.iSpeicherStatus, 1);
    const QStringList nachher = rowsWithNewIdsMasked(databaseRows(sAlias), vorher);
    ASSERT_NE(nachher, vorher);
    ASSERT_TRUE(Flaechen("K2").isEmpty());
    gridsGespeichert();

    for (const bool bVollePlatte : {false, true}) {
        SCOPED_TRACE(bVollePlatte ? "full disk" : "one failure");
        Schliesse();
        kopie.restore();
        vorbereiten();
        ASSERT_EQ(databaseRows(sAlias), vorher);
        std::set<QString> getroffen;
        for (int n = 0;; ++n) {
            SCOPED_TRACE(n);
            ASSERT_LT(n, 3000);
            hook.clear();
            platform::db::injectFailureAfter(n, bVollePlatte);
            frm->BtnOkClick();
            platform::db::injectFailureAfter(-1);
            if (databaseRows(sAlias) != vorher) {
                EXPECT_EQ(rowsWithNewIdsMasked(databaseRows(sAlias), vorher), nachher);
                EXPECT_TRUE(hook.shown().isEmpty()) << qPrintable(hook.captions().join(QLatin1Char('|')));
                EXPECT_EQ(rec.iSpeicherStatus, 1);
                EXPECT_FALSE(frm->isVisible());
                gridsGespeichert();
                break;
            }
            ASSERT_EQ(hook.captions().size(), 2) << qPrintable(hook.captions().join(QLatin1Char('|')));
            EXPECT_EQ(hook.captions().at(1), QStringLiteral("SQL Error"));
            getroffen.insert(hook.shown().at(0).caption + QStringLiteral(": ") + hook.shown().at(0).text);
            ASSERT_EQ(databaseRows(sAlias), vorher);
            // Not reported as saved; the inputs wait for the next try.
            EXPECT_EQ(rec.iSpeicherStatus, 7);
            EXPECT_TRUE(frm->isVisible());
            ASSERT_EQ(G().rows(), 2);
            EXPECT_EQ(TBib::Text2Zahl(G().cell(Sp::A, 1)), 5);
            EXPECT_EQ(V().VorgemerkteKorFlaechen(), QStringList{QStringLiteral("K2")});
            EXPECT_EQ(baujahr()->text(), QStringLiteral("1977"));
        }
        for (const char* s : {"Datenbank-Fehler: Fehler beim Speichern in DB !", "DB-Fehler: Fehler beim Speichern in DB !",
                              "DB-Fehler: Fehler beim Datenbank-Zugriff \nBerechneTransmissionGesamt !",
                              "DB-Fehler: Fehler beim DB-Zugriff: RaumdatenSpeichern !"})
            EXPECT_TRUE(getroffen.count(QString::fromUtf8(s))) << s;
    }

    // A room temperature still being typed is stored as leaving its field stores it; when that
    // store fails, the save does not begin after it: the field's boxes alone, the window open.
    const auto tippeTemperatur = [&] {
        Schliesse();
        kopie.restore();
        vorbereiten(false); // leaving an open cell editor for the field would store its cell
        platform::activatePage(frm->TabRaumdaten);
        QApplication::setActiveWindow(frm.get());
        QLineEdit* temperatur = Kind<QLineEdit>(R(), "EdRaumTemp");
        temperatur->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), temperatur);
        temperatur->setText(QStringLiteral("22"));
        platform::db::injectFailureAfter(0, true);
    };
    tippeTemperatur();
    platform::finishFocusedInput(frm.get());
    platform::db::injectFailureAfter(-1);
    const auto feldBoxen = hook.shown();
    ASSERT_FALSE(feldBoxen.isEmpty());
    tippeTemperatur();
    frm->BtnOkClick();
    platform::db::injectFailureAfter(-1);
    ASSERT_EQ(hook.shown().size(), feldBoxen.size());
    for (int i = 0; i < feldBoxen.size(); ++i)
        EXPECT_EQ(hook.shown().at(i).text, feldBoxen.at(i).text);
    EXPECT_EQ(databaseRows(sAlias), vorher);
    EXPECT_EQ(rec.iSpeicherStatus, 7);
    EXPECT_TRUE(frm->isVisible());
}

// On a database that refuses every write (a read-only file), "Speichern und zurück" stores nothing
// and says so once on every try, also after the start (or a first refusal) has said it: the window
// stays open with what the pages show, and "Abbrechen" leaves it without reporting a save. Stores
// as the planner goes stay silent once it was said.
TEST_F(HuellflaechenFenster, SavingOnAReadOnlyDatabaseSaysOnEveryTryThatNothingWasStored) {
    OeffneRaum({Koerper("K1", "001", "40", {"4", "5", "", "", "", "", "2,5"})});
    Speichere();
    Schliesse();
    FuegeHeizflaechenEin();
    const SchreibschutzVergessen vergessen;
    const DatabaseCopy kopie(sAlias);
    for (const bool bStartGesagt : {true, false}) {
        SCOPED_TRACE(bStartGesagt ? "said at the start" : "not said yet");
        Schliesse();
        kopie.restore();
        rec.iSpeicherStatus = 7;
        ZeigeRaum();
        frm->show();
        QApplication::setActiveWindow(frm.get());
        Tippe(Grd("GrdHK"), HKSpalte::Beschreibung, 1, QStringLiteral("Fensterseite"), false);
        platform::db::Query(sAlias, QStringLiteral("PRAGMA query_only = 1")).execSql();
        platform::setReadOnlySaid(bStartGesagt);
        const QStringList vorher = databaseRows(sAlias);
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            hook.clear();
            frm->BtnOkClick();
            ASSERT_EQ(hook.shown().size(), 1) << qPrintable(hook.captions().join(QLatin1Char('|')));
            EXPECT_EQ(hook.shown().at(0).caption, QStringLiteral("Hinweis"));
            EXPECT_TRUE(hook.shown().at(0).text.contains(QString::fromUtf8("nicht gespeichert")));
            EXPECT_TRUE(hook.shown().at(0).text.contains(QString::fromUtf8("schreibgeschützt")));
            EXPECT_EQ(rec.iSpeicherStatus, 7);
            EXPECT_TRUE(frm->isVisible());
            EXPECT_EQ(databaseRows(sAlias), vorher);
            // The radiator's description still in its editor, or in its cell.
            EXPECT_TRUE(Grd("GrdHK").isEditing() ||
                        Grd("GrdHK").cell(HKSpalte::Beschreibung, 1) == QLatin1String("Fensterseite"));
        }
        hook.clear();
        frm->Teil<THeizflaechen>()->HKVentileSpeichern(false);
        EXPECT_TRUE(hook.shown().isEmpty()) << qPrintable(hook.captions().join(QLatin1Char('|')));
        frm->BtnExitClick();
        EXPECT_EQ(rec.iSpeicherStatus, 0);
        EXPECT_FALSE(frm->isVisible());
        EXPECT_EQ(databaseRows(sAlias), vorher);
        platform::db::Query(sAlias, QStringLiteral("PRAGMA query_only = 0")).execSql();
    }
}

// "übernehm." stores the bodies, their envelope rows and the room's figures as one transaction: a
// failure at any of its statements, once or from there on (a full disk), leaves every table as it
// was and shows one pair of boxes; the room page and the model show the stored figures, the grid
// keeps the typed bodies and the deleted one still goes with the next save. Taken over again, the
// bodies store exactly what an undisturbed take-over stores.
TEST_F(HuellflaechenFenster, TakingOverTheBodiesStoresAllOfItOrNothing) {
    OeffneRaum({Koerper("K1", "001", "40", {"4", "5", "", "", "", "", "2,5"}),
                Koerper("K2", "002", "11", {"4", "1,5", "2,75"}, "S")},
               "0,5");
    Speichere();
    WaehleImHuelleditor("K1", 4);
    WaehleImHuelleditor("K2", 1);
    Speichere();
    Schliesse();
    // The state right before the click: K1 a metre wider, K2 deleted (its rows go with the save).
    const auto vorbereiten = [&] {
        ZeigeRaum();
        G().setCell(Sp::A, 1, QStringLiteral("5"));
        G().selectCell(Sp::A, 2);
        V().BtnDeleteClick(); // "Wollen Sie diesen Eintrag löschen ?" answered Yes
        frm->Timer1Timer();
        hook.clear();
    };
    const DatabaseCopy kopie(sAlias);
    vorbereiten();
    const QStringList vorher = databaseRows(sAlias);
    const QStringList labels{"LabTransVerl", "LabWBRVerl", "LabLuefVerl", "LabBerRHL", "LabSpezRHL"};
    const auto seite = [&] {
        QStringList l;
        for (const QString& s : labels)
            l << Seite(qPrintable(s));
        return l;
    };
    const QStringList seiteVorher = seite();
    const QString sVolumenVorher = frm->Modell().RaumVolumen();
    const QString sFlaecheVorher = frm->Dienst<TRaeumeDienst>().GrundflaecheText();
    // The room's figures as its record holds them, in the order of the page's labels.
    const auto zahlen = [](const TQOR_VolumenZeile& r) {
        return QStringList{r.sHeizlastTransV, TBib::FloatToStr(r.dTranWBR.value_or(-1)), r.sHeizlastLuefV,
                           r.sBerechnRaumHeizL, r.sSpezRaumHeizL};
    };
    V().BtnSaveClick();
    ASSERT_TRUE(hook.shown().isEmpty()) << qPrintable(hook.captions().join(QLatin1Char('|')));
    const QStringList nachher = rowsWithNewIdsMasked(databaseRows(sAlias), vorher);
    const QStringList seiteNachher = seite();
    ASSERT_NE(nachher, vorher);
    ASSERT_NE(seiteNachher, seiteVorher);

    // Caption and text of each routine's first box.
    const QString sKoerper = QStringLiteral("Datenbank-Fehler: Fehler beim Speichern in DB !");
    const QString sHuelle = QStringLiteral("DB-Fehler: Fehler beim Speichern in DB !");
    const QString sTransmission = QStringLiteral("DB-Fehler: Fehler beim Datenbank-Zugriff \nBerechneTransmissionGesamt !");
    const QString sRaum = QStringLiteral("DB-Fehler: Fehler beim DB-Zugriff: RaumdatenSpeichern !");
    for (const bool bVollePlatte : {false, true}) {
        SCOPED_TRACE(bVollePlatte ? "full disk" : "one failure");
        Schliesse();
        kopie.restore();
        vorbereiten();
        ASSERT_EQ(databaseRows(sAlias), vorher);
        std::set<QString> getroffen;
        for (int n = 0;; ++n) {
            SCOPED_TRACE(n);
            ASSERT_LT(n, 3000);
            hook.clear();
            platform::db::injectFailureAfter(n, bVollePlatte);
            V().BtnSaveClick();
            platform::db::injectFailureAfter(-1);
            // Stored: all of it, and from here on the failure falls after the take-over.
            if (databaseRows(sAlias) != vorher) {
                EXPECT_EQ(rowsWithNewIdsMasked(databaseRows(sAlias), vorher), nachher);
                EXPECT_TRUE(hook.shown().isEmpty()) << qPrintable(hook.captions().join(QLatin1Char('|')));
                EXPECT_EQ(seite(), seiteNachher);
                break;
            }
            // The first failure ends it: one routine's two boxes, every table as before.
            ASSERT_EQ(hook.captions().size(), 2) << qPrintable(hook.captions().join(QLatin1Char('|')));
            EXPECT_EQ(hook.captions().at(1), QStringLiteral("SQL Error"));
            getroffen.insert(hook.shown().at(0).caption + QStringLiteral(": ") + hook.shown().at(0).text);
            ASSERT_EQ(databaseRows(sAlias), vorher);
            // The page and the model show the stored room; the typed bodies stay to be taken over,
            // with the volume and floor area they give.
            EXPECT_EQ(seite(), zahlen(Gespeichert()));
            EXPECT_EQ(zahlen(frm->Modell().Raum()), zahlen(Gespeichert()));
            EXPECT_EQ(frm->Modell().RaumVolumen(), sVolumenVorher);
            EXPECT_EQ(frm->Dienst<TRaeumeDienst>().GrundflaecheText(), sFlaecheVorher);
            EXPECT_EQ(frm->Modell().Raumlast().dTransmissionW, TBib::Text2Zahl(Gespeichert().sHeizlastTransV));
            EXPECT_EQ(frm->Modell().Raumlast().dHeizlastW, TBib::Text2Zahl(Gespeichert().sBerechnRaumHeizL));
            ASSERT_EQ(G().rows(), 2);
            EXPECT_EQ(TBib::Text2Zahl(G().cell(Sp::A, 1)), 5);
            EXPECT_EQ(V().VorgemerkteKorFlaechen(), QStringList{QStringLiteral("K2")});
        }
        for (const QString& s : {sKoerper, sHuelle, sTransmission, sRaum})
            EXPECT_TRUE(getroffen.count(s)) << qPrintable(s);
    }
}
