// Duplicating, copying and moving rooms: singly through the tree's tools and the transfer panel,
// many at once through the dialog, with the log.
#include "tests/editor/rooms/RaeumeFixture.h"

#include "editor/rooms/Raumtexte.h"
#include "editor/rooms/TFrmKopiereRaeume.h"
#include "editor/rooms/TRaumKopieren.h"
#include "editor/surfaces/THeizflaechen.h"
#include "common/TBib.h"

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/sys/TextCodec.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Widgets.h"
#include "tests/support/Kind.h"
#include "tests/support/Schreibschutz.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {

const QString sTemp = QStringLiteral("qor_temp");

enum class Werkzeug { Duplizieren, KopierenPanel, VerschiebenPanel, KopierenViele, VerschiebenViele };

// One row of the effect table: the tool, the target circuit, and what the room's rows look like
// afterwards.
struct Fall {
    const char* sName;
    Werkzeug w;
    int iZiel;           // 1, 2 radiator circuits, 3 underfloor circuit
    bool bHeizflaechen;  // the heating-surface rows are under the target room
    bool bNeueRaumID;    // the room has a new RaumID afterwards
    bool bNeueZeilenIDs; // body, heating-surface and envelope rows got new IDs
    bool bQuelleBleibt;  // the source room is still there
};

} // namespace

class RaumKopierenTest : public RaeumeTest {
protected:
    const QString sHK3 = QStringLiteral("73717800000103");
    const QString sB1 = QStringLiteral("73717800000301"), sB2 = QStringLiteral("73717800000302");
    const QString sE1 = QStringLiteral("73717800000401"), sE2 = QStringLiteral("73717800000402"),
                  sE3 = QStringLiteral("73717800000403");
    const QString sV1 = QStringLiteral("73717800000501"), sV2 = QStringLiteral("73717800000502");

    TRaumKopieren& K() { return *frm->Teil<TRaumKopieren>(); }

    // Circuits "Nord" (1) and "Süd" (2) with radiators and "Estrich" (3) with underfloor heating;
    // room R1 of circuit 1 with two bodies, two radiators and three envelope rows: one generated
    // from each body, one made by hand (Vol_ID "0000") as the renovation variant of the first.
    void Projekt(const char* sRaumName = "Wohnen") {
        TQOR_VolumenZeile b1 = Raum(sPj, sHK1, sR1, sRaumName, "OG", "3", "04");
        b1.sID = sB1;
        TQOR_VolumenZeile b2 = b1;
        b2.sID = sB2;
        FuegeZeilenEin(sTemp, QList<TQOR_VolumenZeile>{Kreis(sPj, sHK1, "Nord"), Kreis(sPj, sHK2, "Süd"),
                                                       Kreis(sPj, sHK3, "Estrich", "x"),
                                                       Raum(sPj, sHK1, sR1, sRaumName, "OG", "3", "04"), b1,
                                                       b2, Raum(sPj, sHK2, sR2, "Küche")});
        QList<TQOR_HK_VentileZeile> hk;
        for (const QString& s : {sV1, sV2}) {
            TQOR_HK_VentileZeile z;
            z.sID = s;
            z.sPjId = sPj;
            z.sHKID = sHK1;
            z.sRaumID = sR1;
            z.sBauart = QStringLiteral("Flachheizkörper");
            hk << z;
        }
        FuegeZeilenEin(sTemp, hk);
        TQOR_Kor_MastdatZeile e1 = Huelle(sPj, sHK1, sR1, sE1, "Außenluft", "10", "0,5");
        e1.sVol_ID = sB1;
        e1.sBauteilbezeichnung = QStringLiteral("E1");
        TQOR_Kor_MastdatZeile e2 = Huelle(sPj, sHK1, sR1, sE2, "Außenluft", "8", "0,5");
        e2.sVol_ID = sB2;
        e2.sBauteilbezeichnung = QStringLiteral("E2");
        TQOR_Kor_MastdatZeile e3 = Huelle(sPj, sHK1, sR1, sE3, "Außenluft", "10", "0,3");
        e3.sVol_ID = QStringLiteral("0000");
        e3.sParent_ID = sE1;
        e3.sBauteilbezeichnung = QStringLiteral("E3");
        FuegeZeilenEin(sTemp, QList<TQOR_Kor_MastdatZeile>{e1, e2, e3});
    }

    QString KreisID(int i) const { return i == 1 ? sHK1 : i == 2 ? sHK2 : sHK3; }

    QList<TQOR_VolumenZeile> VolZeilen(const QString& sRaumID) {
        return LeseZeilen<TQOR_VolumenZeile>(
            sTemp, {{QStringLiteral("PjID"), sPj}, {QStringLiteral("RaumID"), sRaumID}});
    }
    QList<TQOR_HK_VentileZeile> HKZeilen(const QString& sRaumID) {
        return LeseZeilen<TQOR_HK_VentileZeile>(
            sTemp, {{QStringLiteral("PjId"), sPj}, {QStringLiteral("RaumID"), sRaumID}});
    }
    QList<TQOR_Kor_MastdatZeile> KorZeilen(const QString& sRaumID) {
        return LeseZeilen<TQOR_Kor_MastdatZeile>(
            sTemp, {{QStringLiteral("Nummer"), sPj}, {QStringLiteral("RaumID"), sRaumID}});
    }

    // Every row of the project tables as text, sorted: the project as stored.
    static QStringList Stand() {
        QStringList l;
        for (const char* t : {"QOR_Volumen", "QOR_HK_Ventile", "QOR_Kor_Mastdat"}) {
            platform::db::Query q(sTemp, QStringLiteral("SELECT * FROM ") + QLatin1String(t));
            q.open();
            const QStringList spalten = platform::db::columnNames(sTemp, QLatin1String(t));
            for (q.first(); !q.eof(); q.next()) {
                QStringList z{QLatin1String(t)};
                for (const QString& s : spalten)
                    z << q.fieldText(s);
                l << z.join(QLatin1Char('|'));
            }
        }
        l.sort();
        return l;
    }

    // The many-rooms dialog answered by the user's choice.
    void VieleRaeume(const std::function<void(TFrmKopiereRaeume&)>& waehle) {
        platform::DialogHookGuard g([&](QDialog& d) -> std::optional<int> {
            auto* dlg = qobject_cast<TFrmKopiereRaeume*>(&d);
            if (!dlg)
                return std::nullopt;
            waehle(*dlg);
            return dlg->result();
        });
        K().BtnKopiereVieleClick();
    }
    static void Waehle(QComboBox* c, const QString& s) { c->setCurrentIndex(c->findText(s)); }

    // Runs one tool on room R1 towards circuit iZiel; returns the room's identifier afterwards.
    QString Fuehre(Werkzeug w, int iZiel) { return Fuehre(w, KreisID(iZiel), sR1, QStringLiteral("Nord")); }
    // Runs one tool on room sRaum of the circuit named sQuelle towards circuit sZiel.
    QString Fuehre(Werkzeug w, const QString& sZiel, const QString& sRaum, const QString& sQuelle) {
        Klicke(sRaum);
        const QSet<QString> vorher = [&] {
            QSet<QString> s;
            for (QTreeWidgetItem* k : Baum().allNodes())
                s.insert(platform::Tree::nodeId(k));
            return s;
        }();
        switch (w) {
        case Werkzeug::Duplizieren:
            EXPECT_TRUE(K().KopiereRaum({}, {}, true));
            break;
        case Werkzeug::KopierenPanel:
        case Werkzeug::VerschiebenPanel: {
            K().ZeigeHKAuswahl(QStringLiteral("Button"), w == Werkzeug::KopierenPanel
                                                             ? QStringLiteral("Kopieren")
                                                             : QStringLiteral("Verschieben"));
            const int iZeile = Kind<platform::Grid>(K(), "Grd4HK")->cells().findRow(1, sZiel);
            Kind<platform::Grid>(K(), "Grd4HK")->selectCell(0, iZeile);
            K().Grd4HKClick();
            break;
        }
        case Werkzeug::KopierenViele:
        case Werkzeug::VerschiebenViele:
            frm->bShowPanelMode = true;
            VieleRaeume([&](TFrmKopiereRaeume& d) {
                Waehle(Kind<QComboBox>(d, "CBHeizkreis"), sQuelle);
                Waehle(Kind<QComboBox>(d, "CBZielHeizkreis"), Knoten(sZiel)->text(0));
                platform::setRadioChecked(w == Werkzeug::KopierenViele ? Kind<QRadioButton>(d, "CBKopie") : Kind<QRadioButton>(d, "CBMove"), true);
                d.BtnOkClick();
            });
            break;
        }
        for (QTreeWidgetItem* k : Baum().allNodes())
            if (platform::Tree::level(k) == 2 && !vorher.contains(platform::Tree::nodeId(k)))
                return platform::Tree::nodeId(k);
        return sRaum;
    }
};

class RaumWerkzeugTest : public RaumKopierenTest, public ::testing::WithParamInterface<Fall> {};

TEST_P(RaumWerkzeugTest, RowsKeepOrRenewTheirIdentifiersAsTheToolSays) {
    const Fall& f = GetParam();
    Projekt();
    Oeffne();
    const QString sZiel = KreisID(f.iZiel);
    const QString sRaum = Fuehre(f.w, f.iZiel);
    EXPECT_EQ(sRaum != sR1, f.bNeueRaumID);

    // The room record and both bodies under the target circuit.
    const QList<TQOR_VolumenZeile> vol = VolZeilen(sRaum);
    ASSERT_EQ(vol.size(), 3);
    QSet<QString> koerper;
    for (const TQOR_VolumenZeile& z : vol) {
        EXPECT_EQ(z.sHKID, sZiel);
        EXPECT_EQ(z.sRaumName, QStringLiteral("Wohnen"));
        EXPECT_EQ(z.sRNr, QStringLiteral("04"));
        if (!z.sID.isEmpty())
            koerper.insert(z.sID);
    }
    ASSERT_EQ(koerper.size(), 2);
    EXPECT_EQ(koerper == (QSet<QString>{sB1, sB2}), !f.bNeueZeilenIDs);

    // Heating surfaces: with the room, or (other kind) none under it.
    const QList<TQOR_HK_VentileZeile> hk = HKZeilen(sRaum);
    if (f.bHeizflaechen) {
        ASSERT_EQ(hk.size(), 2);
        for (const TQOR_HK_VentileZeile& z : hk) {
            EXPECT_EQ(z.sHKID, sZiel);
            EXPECT_EQ(z.sID == sV1 || z.sID == sV2, !f.bNeueZeilenIDs);
        }
    } else if (f.bNeueRaumID) {
        EXPECT_TRUE(hk.isEmpty());
    } else {
        // Moved in place to another kind: left under the source circuit.
        ASSERT_EQ(hk.size(), 2);
        EXPECT_EQ(hk.first().sHKID, sHK1);
    }

    // Envelope rows: their body and parent references follow the renewed identifiers.
    const QList<TQOR_Kor_MastdatZeile> kor = KorZeilen(sRaum);
    ASSERT_EQ(kor.size(), 3);
    QHash<QString, TQOR_Kor_MastdatZeile> nachName;
    for (const TQOR_Kor_MastdatZeile& z : kor) {
        EXPECT_EQ(z.sHKID, sZiel);
        nachName.insert(z.sBauteilbezeichnung, z);
    }
    EXPECT_EQ(nachName.value("E1").sID == sE1, !f.bNeueZeilenIDs);
    EXPECT_TRUE(koerper.contains(nachName.value("E1").sVol_ID));
    EXPECT_TRUE(koerper.contains(nachName.value("E2").sVol_ID));
    EXPECT_NE(nachName.value("E1").sVol_ID, nachName.value("E2").sVol_ID);
    EXPECT_EQ(nachName.value("E3").sVol_ID, QStringLiteral("0000"));
    EXPECT_EQ(nachName.value("E3").sParent_ID, nachName.value("E1").sID);

    // The source room as the tool leaves it, unchanged when it stays.
    const bool bQuelle = !VolZeilen(sR1).isEmpty() && Satz(sHK1, sR1).has_value();
    EXPECT_EQ(bQuelle, f.bQuelleBleibt);
    if (f.bQuelleBleibt) {
        EXPECT_EQ(VolZeilen(sR1).size(), 3);
        EXPECT_EQ(HKZeilen(sR1).size(), 2);
        EXPECT_EQ(KorZeilen(sR1).size(), 3);
        EXPECT_EQ(KorZeilen(sR1).first().sHKID, sHK1);
    }

    // No two rows of a table of the project share an identifier.
    for (const auto& [sTabelle, sProjekt] :
         {std::pair{"QOR_Volumen", "PjID"}, std::pair{"QOR_HK_Ventile", "PjId"},
          std::pair{"QOR_Kor_Mastdat", "Nummer"}}) {
        platform::db::Query q(sTemp, QStringLiteral("SELECT ID FROM %1 WHERE %2 = :P AND ID <> ''")
                                         .arg(QLatin1String(sTabelle), QLatin1String(sProjekt)));
        q.bind(QStringLiteral(":P"), sPj);
        q.open();
        QSet<QString> ids;
        for (q.first(); !q.eof(); q.next())
            ids.insert(q.fieldText(QStringLiteral("ID")));
        EXPECT_EQ(ids.size(), q.recordCount()) << sTabelle;
    }

    // The tree: the room under its target circuit, the source node only when the room stayed.
    QTreeWidgetItem* k = Knoten(sRaum);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(platform::Tree::nodeId(k->parent()), sZiel);
    EXPECT_EQ(k->text(0), RaumKnotenText(QStringLiteral("OG"), QStringLiteral("3"), QStringLiteral("04"),
                                         QStringLiteral("Wohnen")));
    if (f.bNeueRaumID) {
        EXPECT_EQ(Baum().findNode(sR1) != nullptr, f.bQuelleBleibt);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Werkzeuge, RaumWerkzeugTest,
    ::testing::Values(
        // name, tool, target, heating surfaces, new RaumID, new row IDs, source stays
        Fall{"Duplizieren", Werkzeug::Duplizieren, 1, true, true, true, true},
        Fall{"KopierenGleicheArt", Werkzeug::KopierenPanel, 2, true, true, true, true},
        Fall{"KopierenAndereArt", Werkzeug::KopierenPanel, 3, false, true, true, true},
        Fall{"VerschiebenGleicheArt", Werkzeug::VerschiebenPanel, 2, true, true, true, false},
        Fall{"VerschiebenAndereArt", Werkzeug::VerschiebenPanel, 3, false, true, true, false},
        Fall{"VerschiebenInDenEigenenKreis", Werkzeug::VerschiebenPanel, 1, true, true, true, false},
        Fall{"VieleKopieren", Werkzeug::KopierenViele, 2, true, true, true, true},
        Fall{"VieleKopierenAndereArt", Werkzeug::KopierenViele, 3, false, true, true, true},
        Fall{"VieleVerschieben", Werkzeug::VerschiebenViele, 2, true, false, false, false},
        Fall{"VieleVerschiebenAndereArt", Werkzeug::VerschiebenViele, 3, false, false, false, false}),
    [](const ::testing::TestParamInfo<Fall>& i) { return std::string(i.param.sName); });

// Underfloor zones refer to a manifold of their own circuit. In another circuit a zone takes the
// manifold of the same name there (the later one of two, as choosing the name on the page does),
// else none; in its own circuit it keeps its manifold. The room's page shows what was stored.
struct VerteilerFall {
    const char* sName;
    Werkzeug w;
    int iZiel;                 // 3 the zones' own circuit "Estrich"; 4 "Anbau"; 5 "Keller"
    const char* sVerteiler[2]; // manifold names of zones 001 and 002 afterwards
    int iVertID[2];            // their manifolds (1 to 6), 0 none
};

class VerteilerKopierenTest : public RaumKopierenTest, public ::testing::WithParamInterface<VerteilerFall> {
protected:
    const QString sHK4 = QStringLiteral("73717800000104"), sHK5 = QStringLiteral("73717800000105");
    static QString VertID(int i) { return i ? QStringLiteral("7371780000060%1").arg(i) : QString(); }

    // Circuit "Estrich" with manifolds Verteiler01 (1), Verteiler02 (2) and room R3 with one zone
    // on each; "Anbau" with Verteiler02 (3), Bad (5), Verteiler02 (4) in that order; "Keller" with
    // Verteiler09 (6).
    void ProjektFBH() {
        Projekt();
        FuegeZeilenEin(sTemp, QList<TQOR_VolumenZeile>{Kreis(sPj, sHK4, "Anbau", "x"),
                                                       Kreis(sPj, sHK5, "Keller", "x"),
                                                       Raum(sPj, sHK3, sR3, "Flur", "EG", "1", "02")});
        QList<TQOR_VerteilerZeile> vert;
        const auto verteiler = [&](const QString& sHK, int iID, const char* sLfdNr, const char* sName) {
            TQOR_VerteilerZeile v;
            v.sID = VertID(iID);
            v.sPjId = sPj;
            v.sHKID = sHK;
            v.sLfdNr = QString::fromUtf8(sLfdNr);
            v.sBezeichnung = QString::fromUtf8(sName);
            vert << v;
        };
        verteiler(sHK3, 1, "001", "Verteiler01");
        verteiler(sHK3, 2, "002", "Verteiler02");
        verteiler(sHK4, 3, "001", "Verteiler02");
        verteiler(sHK4, 5, "002", "Bad");
        verteiler(sHK4, 4, "003", "Verteiler02");
        verteiler(sHK5, 6, "001", "Verteiler09");
        FuegeZeilenEin(sTemp, vert);
        QList<TQOR_HK_VentileZeile> zonen;
        for (int i : {1, 2}) {
            TQOR_HK_VentileZeile z;
            z.sID = QStringLiteral("7371780000070%1").arg(i);
            z.sPjId = sPj;
            z.sHKID = sHK3;
            z.sRaumID = sR3;
            z.sLfdNr = QStringLiteral("00%1").arg(i);
            z.sBauart = QStringLiteral("Fußbodenheizung");
            z.sVerteiler = vert.at(i - 1).sBezeichnung;
            z.sVertID = VertID(i);
            zonen << z;
        }
        FuegeZeilenEin(sTemp, zonen);
    }
};

TEST_P(VerteilerKopierenTest, ZonesTakeTheTargetCircuitsManifoldOfTheSameNameOrNone) {
    const VerteilerFall& f = GetParam();
    ProjektFBH();
    Oeffne();
    const QString sZiel = f.iZiel == 3 ? sHK3 : f.iZiel == 4 ? sHK4 : sHK5;
    const QString sRaum = Fuehre(f.w, sZiel, sR3, QStringLiteral("Estrich"));
    // One room copied or moved by the panel: one box names the zones left without a manifold.
    QStringList slZonenOhne;
    for (int i : {0, 1})
        if (!f.iVertID[i])
            slZonenOhne << QStringLiteral("Zone 00%1, Verteiler 'Verteiler0%1'").arg(i + 1);
    if ((f.w == Werkzeug::KopierenPanel || f.w == Werkzeug::VerschiebenPanel) && !slZonenOhne.isEmpty()) {
        ASSERT_EQ(hook.shown().size(), 1);
        EXPECT_EQ(hook.shown().first().caption, QStringLiteral("Hinweis"));
        EXPECT_EQ(hook.shown().first().text,
                  QStringLiteral("Im Heizkreis '%1' gibt es keinen Verteiler gleichen Namens für:\n\n")
                          .arg(f.iZiel == 4 ? QStringLiteral("Anbau") : QStringLiteral("Keller")) +
                      slZonenOhne.join(QLatin1Char('\n')) +
                      QStringLiteral("\n\nBitte wählen Sie für diese Zonen einen Verteiler dieses Heizkreises."));
    } else {
        EXPECT_TRUE(hook.shown().isEmpty());
    }

    QList<TQOR_HK_VentileZeile> zonen = LeseZeilen<TQOR_HK_VentileZeile>(
        sTemp, {{QStringLiteral("PjId"), sPj}, {QStringLiteral("RaumID"), sRaum}}, {QStringLiteral("LfdNr")});
    ASSERT_EQ(zonen.size(), 2);
    for (int i : {0, 1}) {
        EXPECT_EQ(zonen.at(i).sHKID, sZiel);
        EXPECT_EQ(zonen.at(i).sVerteiler, QString::fromUtf8(f.sVerteiler[i])) << i;
        EXPECT_EQ(zonen.at(i).sVertID, VertID(f.iVertID[i])) << i;
    }
    // The many-rooms log names each zone left without a manifold, so that the planner picks one.
    if (f.w == Werkzeug::KopierenViele || f.w == Werkzeug::VerschiebenViele) {
        const QStringList slFehlt = frm->Teil<TRaumKopieren>()->slLogRaeumeKopieren.filter(QStringLiteral("Verteiler fehlt: "));
        QStringList slErwartet;
        for (int i : {0, 1})
            if (!f.iVertID[i])
                slErwartet << QStringLiteral(
                                  "Verteiler fehlt: Raum Flur, Zone 00%1, Verteiler 'Verteiler0%1' ist im "
                                  "Heizkreis '%2' nicht vorhanden. Bitte einen Verteiler wählen.")
                                  .arg(i + 1)
                                  .arg(f.iZiel == 4 ? QStringLiteral("Anbau") : QStringLiteral("Keller"));
        ASSERT_EQ(slFehlt.size(), slErwartet.size()) << qPrintable(slFehlt.join(QLatin1Char('\n')));
        for (int i = 0; i < slFehlt.size(); ++i)
            EXPECT_TRUE(slFehlt.at(i).endsWith(slErwartet.at(i))) << qPrintable(slFehlt.at(i));
    }
    // A source room that stays keeps its manifolds.
    if (f.w != Werkzeug::VerschiebenPanel && f.w != Werkzeug::VerschiebenViele) {
        QSet<QString> ids;
        for (const TQOR_HK_VentileZeile& z : HKZeilen(sR3))
            ids.insert(z.sHKID + z.sVertID);
        EXPECT_EQ(ids, (QSet<QString>{sHK3 + VertID(1), sHK3 + VertID(2)}));
    }

    // The room's underfloor page: each zone's manifold as stored, the choice from the target's.
    Klicke(sRaum);
    THeizflaechen& hf = *frm->Teil<THeizflaechen>();
    ASSERT_EQ(Kind<platform::Grid>(hf, "GrdFBH")->rows(), 3);
    for (int r : {1, 2}) {
        EXPECT_EQ(Kind<platform::Grid>(hf, "GrdFBH")->cell(FBHSpalte::Verteiler, r), QString::fromUtf8(f.sVerteiler[r - 1]));
        EXPECT_EQ(Kind<platform::Grid>(hf, "GrdFBH")->cell(FBHSpalte::VertID, r), VertID(f.iVertID[r - 1]));
    }
    QStringList slWahl;
    for (int i = 0; i < Kind<QComboBox>(hf, "CBVerteiler")->count(); ++i)
        slWahl << Kind<QComboBox>(hf, "CBVerteiler")->itemText(i);
    QStringList slZiel;
    for (const TQOR_VerteilerZeile& v : LeseZeilen<TQOR_VerteilerZeile>(
             sTemp, {{QStringLiteral("PjId"), sPj}, {QStringLiteral("HKID"), sZiel}}))
        slZiel << v.sBezeichnung;
    slWahl.sort();
    slZiel.sort();
    EXPECT_EQ(slWahl, slZiel);
}

// A zone without a number (a row the page never saved) is named by its manifold alone.
TEST_F(VerteilerKopierenTest, ZoneWithoutNumberIsNamedByItsManifold) {
    ProjektFBH();
    platform::db::Query q(sTemp, QStringLiteral("UPDATE QOR_HK_Ventile SET LfdNr = '' WHERE ID = :I"));
    q.bind(QStringLiteral(":I"), QStringLiteral("73717800000701"));
    ASSERT_EQ(q.execSql(), 1);
    Oeffne();
    Fuehre(Werkzeug::KopierenPanel, sHK5, sR3, QStringLiteral("Estrich"));
    ASSERT_EQ(hook.shown().size(), 1);
    EXPECT_TRUE(hook.shown().first().text.contains(
        QStringLiteral(":\n\nVerteiler 'Verteiler01'\nZone 002, Verteiler 'Verteiler02'\n\n")))
        << qPrintable(hook.shown().first().text);
}

INSTANTIATE_TEST_SUITE_P(
    Werkzeuge, VerteilerKopierenTest,
    ::testing::Values(
        // name, tool, target, names of zones 001/002 afterwards, their manifolds
        VerteilerFall{"DuplizierenBehaelt", Werkzeug::Duplizieren, 3, {"Verteiler01", "Verteiler02"}, {1, 2}},
        VerteilerFall{"VieleImEigenenKreisBehalten",
                      Werkzeug::KopierenViele,
                      3,
                      {"Verteiler01", "Verteiler02"},
                      {1, 2}},
        VerteilerFall{"KopierenGleicherName", Werkzeug::KopierenPanel, 4, {"", "Verteiler02"}, {0, 4}},
        VerteilerFall{"KopierenOhneGleichenNamen", Werkzeug::KopierenPanel, 5, {"", ""}, {0, 0}},
        VerteilerFall{"VerschiebenGleicherName", Werkzeug::VerschiebenPanel, 4, {"", "Verteiler02"}, {0, 4}},
        VerteilerFall{"VieleKopierenGleicherName", Werkzeug::KopierenViele, 4, {"", "Verteiler02"}, {0, 4}},
        VerteilerFall{
            "VieleVerschiebenGleicherName", Werkzeug::VerschiebenViele, 4, {"", "Verteiler02"}, {0, 4}},
        VerteilerFall{"VieleVerschiebenOhneGleichenNamen", Werkzeug::VerschiebenViele, 5, {"", ""}, {0, 0}}),
    [](const ::testing::TestParamInfo<VerteilerFall>& i) { return std::string(i.param.sName); });

TEST_F(RaumKopierenTest, OtherKindOfCircuitAsksFirstAndCancelChangesNothing) {
    Projekt();
    Oeffne();
    Klicke(sR1);
    const QStringList vorher = Stand();
    hook.answer(platform::Answer::Cancel);
    K().ZeigeHKAuswahl(QStringLiteral("PopUp"), QStringLiteral("Verschieben"));
    EXPECT_TRUE(Kind<QFrame>(K(), "PnlMove")->isVisibleTo(&frm->Fenster()));
    EXPECT_TRUE(Kind<QRadioButton>(K(), "CBMove")->isChecked());
    Kind<platform::Grid>(K(), "Grd4HK")->selectCell(0, Kind<platform::Grid>(K(), "Grd4HK")->cells().findRow(1, sHK3));
    K().Grd4HKClick();
    ASSERT_EQ(hook.shown().size(), 1);
    EXPECT_EQ(hook.shown().first().caption, QStringLiteral("Hinweis"));
    EXPECT_EQ(
        hook.shown().first().text,
        QStringLiteral("Die Übertragung erfolgt ohne Heizflächen, da die Heizkreise unterschiedlich sind! "
                       "(Heizkörper/Fußbodenheizung)\n\nACHTUNG:\nBeim Verschieben werden bereits erfasste "
                       "Heizflächen dieses Raumes gelöscht!"));
    EXPECT_EQ(Stand(), vorher);
    EXPECT_EQ(Knoten(sHK3)->childCount(), 0);
    EXPECT_FALSE(Kind<QFrame>(K(), "PnlMove")->isVisibleTo(&frm->Fenster()));
}

// The kind of the room's circuit is the one its record in the model holds, not what a button of
// the circuit page shows: a record of an underfloor circuit moves its room to another underfloor
// circuit without the question.
TEST_F(RaumKopierenTest, TheSourceKindIsTheCircuitRecordsInTheModel) {
    Projekt();
    Oeffne();
    Klicke(sR1);
    TQOR_VolumenZeile k = frm->Modell().Heizkreis();
    ASSERT_EQ(k.sHKID, sHK1);
    k.sFBH = QStringLiteral("x");
    frm->Modell().SetzeHeizkreis(k);
    K().ZeigeHKAuswahl(QStringLiteral("Button"), QStringLiteral("Kopieren"));
    auto* grd = Kind<platform::Grid>(K(), "Grd4HK");
    grd->selectCell(0, grd->cells().findRow(1, sHK3));
    K().Grd4HKClick();
    EXPECT_TRUE(hook.shown().isEmpty());
    EXPECT_EQ(Knoten(sHK3)->childCount(), 1);
}

TEST_F(RaumKopierenTest, ToolsNeedARoom) {
    Projekt();
    Oeffne();
    Klicke(sHK1);
    const QStringList vorher = Stand();
    EXPECT_FALSE(K().KopiereRaum({}, {}, true));
    K().ZeigeHKAuswahl(QStringLiteral("Button"), QStringLiteral("Kopieren"));
    ASSERT_EQ(hook.shown().size(), 2);
    EXPECT_EQ(hook.shown().at(0).text, QStringLiteral("Bitte einen Raum wählen!"));
    EXPECT_EQ(hook.shown().at(1).text, QStringLiteral("Bitte einen Raum auswählen!"));
    EXPECT_EQ(hook.captions(), (QStringList{QStringLiteral("Hinweis"), QStringLiteral("Hinweis")}));
    EXPECT_FALSE(Kind<QFrame>(K(), "PnlMove")->isVisibleTo(&frm->Fenster()));
    EXPECT_EQ(Stand(), vorher);
}

// Two circuits of one name: the panel's row, not the name, says where the room goes.
TEST_F(RaumKopierenTest, TargetIsPickedByItsIdentifierNotByItsName) {
    Projekt();
    FuegeZeilenEin(sTemp, QList<TQOR_VolumenZeile>{Kreis(sPj, QStringLiteral("73717800000104"), "Süd")});
    Oeffne();
    Klicke(sR1);
    K().ZeigeHKAuswahl(QStringLiteral("Button"), QStringLiteral("Kopieren"));
    const int iZeile = Kind<platform::Grid>(K(), "Grd4HK")->cells().findRow(1, QStringLiteral("73717800000104"));
    ASSERT_GT(iZeile, 0);
    EXPECT_EQ(Kind<platform::Grid>(K(), "Grd4HK")->cell(0, iZeile), QStringLiteral("Süd"));
    Kind<platform::Grid>(K(), "Grd4HK")->selectCell(0, iZeile);
    K().Grd4HKClick();
    EXPECT_EQ(Knoten(QStringLiteral("73717800000104"))->childCount(), 1);
    EXPECT_EQ(Knoten(sHK2)->childCount(), 1); // only its own "Küche"
}

// A failure at any statement of the copy leaves every row of the project and the tree as they
// were; the user sees the step's box and the engine's message.
TEST_F(RaumKopierenTest, AFailureAnywhereInTheCopyLeavesTheProjectAsBefore) {
    Projekt();
    Oeffne();
    // Selected, not loaded: the room page has nothing to save first.
    Baum().selectNode(Knoten(sR1));
    const QStringList vorher = Stand();
    const int iKnoten = int(Baum().allNodes().size());
    int n = 0;
    for (;; ++n) {
        hook.clear();
        platform::db::injectFailureAfter(n);
        const bool ok = K().KopiereRaum({}, {}, true);
        platform::db::injectFailureAfter(-1);
        if (ok)
            break;
        ASSERT_EQ(Stand(), vorher) << "failure after " << n << " statements";
        EXPECT_EQ(int(Baum().allNodes().size()), iKnoten);
        ASSERT_GE(hook.shown().size(), 2);
        EXPECT_EQ(hook.shown().last().caption, QStringLiteral("SQL Error"));
        ASSERT_LT(n, 500);
    }
    EXPECT_GT(n, 5); // the copy has several statements, each was made to fail once
    EXPECT_EQ(int(Baum().allNodes().size()), iKnoten + 1);
}

// On a database that refuses every write (a read-only file), each click of a tool that copies or
// moves rooms stores nothing and says so once, also after the start has said it; the tree keeps
// what is stored.
TEST_F(RaumKopierenTest, OnAReadOnlyDatabaseEachCopyOrMoveSaysOnceThatNothingWasStored) {
    struct Fall {
        const char* sWas;
        Werkzeug w;
    };
    const Fall faelle[] = {
        {"duplicate", Werkzeug::Duplizieren},        {"copy by the panel", Werkzeug::KopierenPanel},
        {"move by the panel", Werkzeug::VerschiebenPanel}, {"copy many", Werkzeug::KopierenViele},
        {"move many", Werkzeug::VerschiebenViele},
    };
    const SchreibschutzVergessen vergessen;
    Projekt();
    Oeffne();
    // The room's first visit stores its defaults: from then on a click on it writes nothing new.
    Klicke(sR1);
    platform::db::Query(sTemp, QStringLiteral("PRAGMA query_only = 1")).execSql();
    const QStringList vorher = Stand();
    const int iKnoten = int(Baum().allNodes().size());
    platform::setReadOnlySaid(true);
    for (const Fall& f : faelle) {
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(QStringLiteral("%1, click %2").arg(QLatin1String(f.sWas)).arg(i + 1).toStdString());
            hook.clear();
            if (f.w == Werkzeug::Duplizieren) {
                Klicke(sR1);
                EXPECT_FALSE(K().KopiereRaum({}, {}, true));
            } else {
                Fuehre(f.w, 2);
            }
            QStringList texte;
            for (const auto& m : hook.shown())
                texte << m.text;
            EXPECT_EQ(texte.filter(QStringLiteral("schreibgeschützt")).size(), 1)
                << qPrintable(texte.join(QLatin1Char('|')));
            EXPECT_FALSE(hook.captions().contains(QStringLiteral("SQL Error")));
            EXPECT_EQ(Stand(), vorher);
            EXPECT_EQ(int(Baum().allNodes().size()), iKnoten);
            EXPECT_EQ(Knoten(sR1)->parent(), Knoten(sHK1));
        }
    }
    platform::db::Query(sTemp, QStringLiteral("PRAGMA query_only = 0")).execSql();
}

TEST_F(RaumKopierenTest, AFailureInTheMoveOfManyLeavesThatRoomWhereItWasAndLogsIt) {
    Projekt();
    Oeffne();
    frm->bShowPanelMode = true;
    const QStringList vorher = Stand();
    for (int n = 0;; ++n) {
        VieleRaeume([&](TFrmKopiereRaeume& d) {
            Waehle(Kind<QComboBox>(d, "CBHeizkreis"), QStringLiteral("Nord"));
            Waehle(Kind<QComboBox>(d, "CBZielHeizkreis"), QStringLiteral("Süd"));
            platform::setRadioChecked(Kind<QRadioButton>(d, "CBMove"), true);
            platform::db::injectFailureAfter(n);
            d.BtnOkClick();
        });
        platform::db::injectFailureAfter(-1);
        if (platform::Tree::nodeId(Knoten(sR1)->parent()) == sHK2)
            break;
        ASSERT_EQ(Stand(), vorher) << "failure after " << n << " statements";
        ASSERT_TRUE(
            frm->Teil<TRaumKopieren>()->slLogRaeumeKopieren.filter(QStringLiteral(": Fehler beim Kopieren/Verschieben.")).size() ==
            n + 1);
        ASSERT_LT(n, 100);
    }
    EXPECT_EQ(Satz(sHK2, sR1).value_or(TQOR_VolumenZeile{}).sRaumName, QStringLiteral("Wohnen"));
}

// A name with ';' is one field of the room's record, never two.
TEST_F(RaumKopierenTest, ManyRoomsCopyANameWithSemicolonAndTheNewFlatAndStorey) {
    Projekt("Bad; Gäste");
    Oeffne();
    VieleRaeume([&](TFrmKopiereRaeume& d) {
        // The first circuit of the tree is source and target at first.
        EXPECT_EQ(Kind<QComboBox>(d, "CBHeizkreis")->currentText(), QStringLiteral("Estrich"));
        EXPECT_EQ(Kind<QComboBox>(d, "CBZielHeizkreis")->currentText(), QStringLiteral("Estrich"));
        EXPECT_EQ(Kind<QLabel>(d, "PanelAnzahl")->text(), QStringLiteral("Räume gewählt: 0"));
        Waehle(Kind<QComboBox>(d, "CBHeizkreis"), QStringLiteral("Nord"));
        EXPECT_EQ(Kind<QLabel>(d, "PanelAnzahl")->text(), QStringLiteral("Räume gewählt: 1"));
        EXPECT_FALSE(Kind<QWidget>(d, "PanelMode")->isVisibleTo(&d)); // without ShowPanelMode it always copies
        EXPECT_EQ(Kind<QComboBox>(d, "CBZielGeschoss")->currentText(), QString());
        Waehle(Kind<QComboBox>(d, "CBZielHeizkreis"), QStringLiteral("Süd"));
        Kind<QLineEdit>(d, "EdZielWNr")->setText(QStringLiteral("7"));
        Kind<QComboBox>(d, "CBZielGeschoss")->setEditText(QStringLiteral("DG"));
        d.BtnOkClick();
    });
    const QTreeWidgetItem* sued = Knoten(sHK2);
    ASSERT_EQ(sued->childCount(), 2);
    QString sNeu;
    for (int i = 0; i < sued->childCount(); ++i)
        if (platform::Tree::nodeId(sued->child(i)) != sR2)
            sNeu = platform::Tree::nodeId(sued->child(i));
    const QList<TQOR_VolumenZeile> vol = VolZeilen(sNeu);
    ASSERT_EQ(vol.size(), 3);
    for (const TQOR_VolumenZeile& z : vol) {
        EXPECT_EQ(z.sRaumName, QStringLiteral("Bad; Gäste"));
        EXPECT_EQ(z.sRNr, QStringLiteral("04"));
        EXPECT_EQ(z.sWNr, QStringLiteral("7"));
        EXPECT_EQ(z.sGeschoss, QStringLiteral("DG"));
        EXPECT_EQ(z.sHKID, sHK2);
    }
    EXPECT_EQ(Knoten(sNeu)->text(0),
              GeschossPraefix(QStringLiteral("DG")) + QStringLiteral("DG: 7.04  Bad; Gäste"));
    // The source keeps its own flat and storey.
    EXPECT_EQ(Satz(sHK1, sR1).value_or(TQOR_VolumenZeile{}).sWNr, QStringLiteral("3"));
}

// The new storey is stored in the room's column of ten characters: typing stops there.
TEST_F(RaumKopierenTest, TypedNewStoreyTakesNoMoreThanItsColumnHolds) {
    Projekt();
    Oeffne();
    VieleRaeume([&](TFrmKopiereRaeume& d) {
        Waehle(Kind<QComboBox>(d, "CBHeizkreis"), QStringLiteral("Nord"));
        Waehle(Kind<QComboBox>(d, "CBZielHeizkreis"), QStringLiteral("Süd"));
        auto* geschoss = Kind<QComboBox>(d, "CBZielGeschoss");
        QTest::keyClicks(geschoss->lineEdit(), QStringLiteral("Dachgeschoss links"));
        EXPECT_EQ(geschoss->currentText(), QStringLiteral("Dachgescho"));
        d.BtnOkClick();
    });
    const QTreeWidgetItem* sued = Knoten(sHK2);
    QString sNeu;
    for (int i = 0; i < sued->childCount(); ++i)
        if (platform::Tree::nodeId(sued->child(i)) != sR2)
            sNeu = platform::Tree::nodeId(sued->child(i));
    const QList<TQOR_VolumenZeile> vol = VolZeilen(sNeu);
    ASSERT_FALSE(vol.isEmpty());
    for (const TQOR_VolumenZeile& z : vol)
        EXPECT_EQ(z.sGeschoss, QStringLiteral("Dachgescho"));
}

TEST_F(RaumKopierenTest, FiltersNarrowTheRoomsAndReachTheDatabaseAsValues) {
    Projekt();
    TQOR_VolumenZeile r = Raum(sPj, sHK1, sR3, "Flur", "EG", "1", "01");
    FuegeZeilenEin(sTemp, QList<TQOR_VolumenZeile>{r});
    Oeffne();
    const QStringList vorher = Stand();
    VieleRaeume([&](TFrmKopiereRaeume& d) {
        Waehle(Kind<QComboBox>(d, "CBHeizkreis"), QStringLiteral("Nord"));
        EXPECT_EQ(Kind<QLabel>(d, "PanelAnzahl")->text(), QStringLiteral("Räume gewählt: 2"));
        EXPECT_EQ(Kind<QComboBox>(d, "CBWNr")->count(), 3); // "", "1", "3"
        EXPECT_EQ(Kind<QComboBox>(d, "CBWNr")->itemText(0), QString());
        EXPECT_EQ(Kind<QComboBox>(d, "CBGeschoss")->itemText(1), QStringLiteral("EG"));
        Kind<QComboBox>(d, "CBGeschoss")->setEditText(QStringLiteral("EG"));
        EXPECT_EQ(Kind<QLabel>(d, "PanelAnzahl")->text(), QStringLiteral("Räume gewählt: 1"));
        // A filter that looks like SQL is a value that matches no room.
        Kind<QComboBox>(d, "CBWNr")->setEditText(QStringLiteral("1\" OR \"\"=\""));
        EXPECT_EQ(Kind<QLabel>(d, "PanelAnzahl")->text(), QStringLiteral("Räume gewählt: 0"));
        Kind<QComboBox>(d, "CBWNr")->setEditText(QStringLiteral("1' OR '1'='1"));
        EXPECT_EQ(Kind<QLabel>(d, "PanelAnzahl")->text(), QStringLiteral("Räume gewählt: 0"));
        d.BtnOkClick();
    });
    EXPECT_EQ(Stand(), vorher);
    // "Gewählt: 0" is logged and nothing else happened.
    EXPECT_TRUE(frm->Teil<TRaumKopieren>()->slLogRaeumeKopieren.filter(QStringLiteral(": Gewählt: 0")).size() == 1);
}

TEST_F(RaumKopierenTest, TheLogHoldsEachRunAndIsContinuedWhileSmall) {
    Projekt();
    Oeffne();
    const QString sDatei = K().LogDatei();
    // Cancelled: header and closing line only.
    VieleRaeume([&](TFrmKopiereRaeume& d) { d.BtnExitClick(); });
    VieleRaeume([&](TFrmKopiereRaeume& d) {
        Waehle(Kind<QComboBox>(d, "CBHeizkreis"), QStringLiteral("Nord"));
        d.BtnOkClick();
    });
    QFile f(sDatei);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList l = platform::splitTextLines(QString::fromUtf8(f.readAll()));
    f.close();
    const QString sStart = QStringLiteral("START") + QString(55, QLatin1Char('-'));
    const QString sEnde = QStringLiteral("ENDE") + QString(55, QLatin1Char('-'));
    EXPECT_EQ(l.count(sStart), 2);
    EXPECT_EQ(l.count(sEnde), 2);
    EXPECT_EQ(l.first(), sStart);
    EXPECT_TRUE(l.at(1).endsWith(QStringLiteral(": Qor_RaeumeKopieren.log")));
    EXPECT_TRUE(l.at(2).endsWith(QStringLiteral(": Projekt: Haus Ahorn")));
    EXPECT_TRUE(l.at(3).endsWith(QStringLiteral(": Projekt-ID: ") + sPj));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d:\\d\\d: "))
                    .match(l.at(1))
                    .hasMatch());
    EXPECT_EQ(l.at(4), sEnde);
    EXPECT_EQ(l.at(5), QString());
    EXPECT_EQ(l.filter(QStringLiteral(": Gewählt: 1")).size(), 1);
    EXPECT_EQ(l.filter(QStringLiteral(": ") + TransferKopfzeile()).size(), 1);
    EXPECT_EQ(l.filter(QStringLiteral(": Im Baum hinzufügen: ")).size(), 1);
    EXPECT_EQ(l.filter(QStringLiteral(": Kopieren")).size(), 1);

    // A log of 50,176 bytes or more starts afresh with this run: the runs this window logged
    // before are in the file already, keeping them would never shrink it.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(50176, 'x'));
    f.close();
    VieleRaeume([&](TFrmKopiereRaeume& d) { d.BtnExitClick(); });
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList neu = platform::splitTextLines(QString::fromUtf8(f.readAll()));
    f.close();
    EXPECT_EQ(neu.first(), sStart);
    EXPECT_EQ(neu.size(), 6);
}
