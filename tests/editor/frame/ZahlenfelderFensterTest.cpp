// Every number field and grid column of the editor window that the table of number inputs names,
// probed in the real window as a planner would: junk pasted with Ctrl+V, the field left, then
// every page saved. Each paste gives one box (the range box with the field's caption and range,
// or the window's own message), the input shows its stored value again, and not one row of the
// project database changed.

#include "tests/editor/rooms/RaeumeFixture.h"
#include "tests/support/ZahlenfeldProbe.h"
#include "tests/editor/volume/Koerperbeispiel.h"

#include "editor/rooms/TSonderEinbauten.h"
#include "editor/surfaces/THeizflaechen.h"
#include "editor/surfaces/TVerteilerSeite.h"
#include "editor/volume/KoerperSaetze.h"
#include "common/TBib.h"
#include "tests/support/Kind.h"

#include <QSet>
#include <QTimer>

namespace {

const QString sTemp = QStringLiteral("qor_temp");

class ZahlenfelderFenster : public RaeumeTest {
protected:
    void SetUp() override {
        ProjektZeile({{"BjGebaeude", QStringLiteral("1990")},
                      {"LaengeZul", QStringLiteral("12")},
                      {"RohrInDZul", QStringLiteral("20")},
                      {"ZuschlProz", QStringLiteral("50")}});
        TQOR_VolumenZeile hk1 = Kreis(sPj, sHK1, "Heizkörper");
        hk1.sMaxLaenge = QStringLiteral("40");
        hk1.sMaxTV = QStringLiteral("70");
        hk1.sMaxTR = QStringLiteral("50");
        hk1.sDDRVorh = QStringLiteral("x");
        hk1.sCBDDRMan = QStringLiteral("x");
        hk1.sDDRVon = QStringLiteral("100");
        hk1.sDDRPVerl = QStringLiteral("50");
        hk1.sAnsprDr = QStringLiteral("200");
        for (QString* s : {&hk1.sPStufe1, &hk1.sPStufe2, &hk1.sPStufe3, &hk1.sPStufe4, &hk1.sPStufe5})
            *s = QStringLiteral("150");
        hk1.sPMin = QStringLiteral("100");
        hk1.sPMax = QStringLiteral("400");
        hk1.dZuschlProzLStr = 50;
        hk1.dRohrInDLStr = 20;
        hk1.sParal = QStringLiteral("1");
        TQOR_VolumenZeile hk2 = Kreis(sPj, sHK2, "Fußboden", "x");
        TQOR_VolumenZeile r1 = Raum(sPj, sHK1, sR1, "Wohnzimmer");
        r1.sRaumtemperatur = QStringLiteral("20");
        r1.sFlaeche = QStringLiteral("28");
        r1.sCBManGrundFl = QStringLiteral("x");
        r1.sLuftwechselrate = QStringLiteral("0,5");
        r1.sCBManEingabe = QStringLiteral("x");
        r1.sManHeizLast = QStringLiteral("800");
        r1.dZPlus1 = 10;
        r1.dZMinus1 = 20;
        r1.dZMinus2 = 30;
        TQOR_VolumenZeile r2 = Raum(sPj, sHK2, sR2, "Bad");
        FuegeZeilenEin(sTemp, QList<TQOR_VolumenZeile>{hk1, hk2, r1, r2});
        Zeile("QOR_HK_Ventile", {{"ID", "HKV1"}, {"PjId", sPj}, {"HKID", sHK1}, {"RaumID", sR1},
                                 {"LfdNr", "001"}, {"Bauart", "Heizkörper (manuell erfasst)"},
                                 {"Typ", "22"}, {"Bauhoehe", "600"}, {"Baulaenge", "1000"}, {"Bautiefe", "100"},
                                 {"Nischenhoehe", "700"}, {"Gliederzahl", "10"}, {"ManLeistung", "x"},
                                 {"Leistung", "1200"}, {"Exponent", "1,3"}});
        Zeile("QOR_HK_Ventile", {{"ID", "FBH1"}, {"PjId", sPj}, {"HKID", sHK2}, {"RaumID", sR2},
                                 {"LfdNr", "001"}, {"Bauart", "Fußbodenheizung"}, {"FBFlaeche", "8"},
                                 {"VerlAb", "15"}, {"EstUeb", "45"}, {"ManLeistung", "x"}, {"Leistung", "500"}});
        Zeile("QOR_SonderEB", {{"ID", "SEB1"}, {"PjId", sPj}, {"HKID", sHK1}, {"Geraet", "Schmutzfänger"},
                               {"Kv", "2,5"}, {"VolStrAnteil", "50"}, {"Position", "nach"}, {"Geloescht", ""}});
        Zeile("QOR_Verteiler", {{"ID", "VT1"}, {"PjId", sPj}, {"HKID", sHK2}, {"LfdNr", "001"},
                                {"Bezeichnung", "Verteiler01"}, {"LaengeZul", "5"}, {"InnenDurchm", "16"}});
        // A body of the room with the radiator, for the measures of the body table.
        ASSERT_TRUE(SpeichereKoerperZeilen(
            sTemp, {sPj, sHK1, sR1},
            {KoerperBeispiel(sPj, "K1", "001", "40", {"4", "5", "", "", "", "", "2,5"})}));
        Oeffne();
        frm->show();
        frm->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frm.get()));
        // The refresh timer recomputes and saves on its own: the probe compares rows between.
        Kind<QTimer>(*frm, "Timer1")->stop();
    }

    void Zeile(const char* sTabelle, std::initializer_list<std::pair<const char*, QString>> werte) {
        platform::db::ColumnValues v;
        for (const auto& w : werte)
            v.append({QLatin1String(w.first), w.second});
        platform::db::insertRow(sTemp, QLatin1String(sTabelle), v);
    }

    // Where the input is shown: the room with the radiator, the underfloor room, the underfloor
    // circuit with its manifold, or the radiator circuit (its pages and the project's fields).
    void Zeige(const TZahlenfeld& f) {
        static const QSet<QString> raum{
            QStringLiteral("EdRaumTemp"),    QStringLiteral("EdLuftWR"), QStringLiteral("EdFlaeche"),
            QStringLiteral("EdHeizLastMan"), QStringLiteral("EdZPlus1"), QStringLiteral("EdZMinus1"),
            QStringLiteral("EdZMinus2"),     QStringLiteral("GrdHK"),    QStringLiteral("GrdVolumen")};
        const QString s = QString::fromUtf8(f.sElement);
        Klicke(raum.contains(s)                   ? sR1
               : s == QLatin1String("GrdFBH")       ? sR2
               : s == QLatin1String("GrdVerteiler") ? sHK2
                                                    : sHK1);
        // The expert inputs of the optimisation page, shown with F3 as the planner shows them.
        static const QSet<QString> experte{QStringLiteral("CBZuschlag"), QStringLiteral("EdKVVerteiler"),
                                           QStringLiteral("EdMaxLWR")};
        if (experte.contains(s)) {
            if (frm->findChild<QWidget*>(s)->isHidden())
                frm->FormKeyUp(Qt::Key_F3);
            frm->PageControl3->setCurrentWidget(Kind<QWidget>(*frm, "TabOpt"));
        }
    }

    // Every page writes what it shows, as the next save of any kind would.
    void SpeichereAlles() {
        R().RaumdatenSpeichern();
        R().HKDatenSpeichern();
        frm->ProjektDatenSpeichern();
        frm->Teil<THeizflaechen>()->Speichern();
        frm->Teil<TVerteilerSeite>()->Speichern();
        frm->Teil<TSonderEinbauten>()->SonderEBSpeichern();
    }
};

} // namespace

TEST_F(ZahlenfelderFenster, PastedJunkGivesOneBoxShowsTheStoredValueAndWritesNothing) {
    int iGeprueft = 0;
    for (const TZahlenfeld& f : Zahlenfelder()) {
        if (QLatin1String(f.sFenster) != QLatin1String("TFrmVol"))
            continue;
        SCOPED_TRACE(std::string(f.sElement) + (f.sSpalte ? std::string(".") + f.sSpalte : std::string()));
        Zeige(f);
        if (f.sSpalte) {
            platform::Grid* g = ZahlenGrid(frm.get(), f);
            ASSERT_NE(g, nullptr) << "the table names a grid of the window";
            ASSERT_GE(ZahlenSpalte(frm.get(), f), 0) << "the table names a column of the grid";
            ASSERT_GE(g->rows(), 2) << "the probe's row is shown";
        } else {
            ASSERT_NE(ZahlenEdit(frm.get(), f), nullptr) << "the table names a field of the window";
        }
        ZahlenEingabeFrei(frm.get(), f);
        SpeichereAlles();
        const QStringList vorher = DatenbankInhalt(sTemp);
        const QString sAnzeige = ZahlenAnzeige(frm.get(), f);
        const QString sCaption =
            f.sMeldung ? QStringLiteral("Hinweis") : QStringLiteral("Wertebereichsprüfung");
        for (const QString& s : FeindlicheTexte(f)) {
            SCOPED_TRACE(s.toStdString());
            hook.clear();
            FuegeZahlEin(frm.get(), f, s, &Baum());
            EXPECT_EQ(hook.captions(), QStringList{sCaption});
            if (!f.sMeldung && !hook.shown().isEmpty()) {
                EXPECT_TRUE(hook.shown().at(0).text.startsWith(QStringLiteral("Ungültige Eingabe im Feld: ") +
                                                               QString::fromUtf8(f.sLabel) + QLatin1Char('.')));
            }
            EXPECT_EQ(ZahlenAnzeige(frm.get(), f), sAnzeige);
            SpeichereAlles();
            EXPECT_EQ(DatenbankInhalt(sTemp), vorher);
            ++iGeprueft;
        }
    }
    EXPECT_GE(iGeprueft, 330) << "every input of the window was probed";
}
