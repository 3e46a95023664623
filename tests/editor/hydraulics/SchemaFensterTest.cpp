// The system scheme page in the real editor window: four branch circuits of one project shown
// with their pictures and marks, balanced to the central pump, and the central values stored only
// after a completed balancing.

#include "editor/hydraulics/THydraulik.h"

#include "common/TBib.h"
#include "common/TIoDataQor.h"
#include "common/Zeilenschreiber.h"
#include "editor/frame/TFrmVol.h"
#include "editor/hydraulics/ZentralpumpeDaten.h"
#include "editor/rooms/HeizkreisAnzeige.h"
#include "editor/rooms/RaeumeDienst.h"
#include "editor/rooms/THeizkreisSeite.h"

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/sys/Messages.h"
#include "platform/sys/Shell.h"
#include "platform/ui/Grid.h"

#include "tests/editor/hydraulics/EinfamilienhausFixture.h"
#include "tests/editor/hydraulics/FBHKreisFixture.h"
#include "tests/editor/hydraulics/HeizkreisFixture.h"
#include "tests/support/AnderesProgramm.h"
#include "tests/support/DatabaseRows.h"
#include "tests/support/QtAusgabe.h"
#include "tests/support/Zeilenfelder.h"
#include "tests/support/EditorFenster.h"
#include "tests/support/Kind.h"
#include "tests/support/Schreibschutz.h"

#include <QComboBox>
#include <QClipboard>
#include <QCryptographicHash>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace HF = HeizkreisFixture;
namespace FF = FBHKreisFixture;
namespace P = Einfamilienhaus;
namespace V = Spalten::QOR_Volumen;
namespace D = Spalten::QOR_Daten;

namespace {

// The user's data folder in Qt's test mode, below a home of this test's own: tests run side by
// side would otherwise write and remove the one overview picture there.
class EigenerDatenordner {
public:
    EigenerDatenordner() : m_sHome(qgetenv("HOME")) {
        qputenv("HOME", m_home.path().toLocal8Bit());
        QStandardPaths::setTestModeEnabled(true);
    }
    ~EigenerDatenordner() {
        QStandardPaths::setTestModeEnabled(false);
        qputenv("HOME", m_sHome);
    }
    EigenerDatenordner(const EigenerDatenordner&) = delete;
    EigenerDatenordner& operator=(const EigenerDatenordner&) = delete;

private:
    QTemporaryDir m_home;
    QByteArray m_sHome;
};

const QString sTemp = QStringLiteral("qor_temp");
const QString sMain = QStringLiteral("qor_main");

const QString sA = QStringLiteral("73717800000201"); // "A Nord": radiators, 70 °C, centrally fed
const QString sB = QStringLiteral("73717800000202"); // "B Süd": radiators, 60 °C, centrally fed
const QString sC = QStringLiteral("73717800000203"); // "C Bad": underfloor with a three-way mixer
const QString sD = QStringLiteral("73717800000204"); // "D Werkstatt": radiators, 55 °C, own pump

// A copy of the radiator circuit of HeizkreisFixture.h as another branch of the same project; its
// room needs 800 W, its radiator gives sLeistung at the catalogue's conditions (enough for its
// room at the branch's own flow temperature); without sLeistung the room has no radiator.
void Heizkoerperstrang(const QString& sHKID, const char* sName, const char* sVorlauf, bool bEigenePumpe,
                       int iNr, const char* sLeistung = "1000") {
    TQOR_VolumenZeile k = HF::Kreis();
    k.sHKID = sHKID;
    k.sHKName = QString::fromUtf8(sName);
    k.sGewVorlaufTemp = QString::fromUtf8(sVorlauf);
    k.sStrang = QStringLiteral("x");
    k.sOhnePumpe = bEigenePumpe ? QString() : QStringLiteral("x");
    if (bEigenePumpe) {
        // Its own pump gives more head than any centrally fed branch needs.
        k.sPStufe1 = QStringLiteral("400");
        k.sPStufe2 = QStringLiteral("500");
        k.sPStufe3 = QStringLiteral("600");
    }
    const QString sRaum = sHKID.left(12) + QStringLiteral("3") + QString::number(iNr);
    TQOR_VolumenZeile r = HF::Raum(sRaum, "Wohnen", "EG", "800", "20");
    r.sHKID = sHKID;
    FuegeZeilenEin(sTemp, QList<TQOR_VolumenZeile>{k, r});
    if (!sLeistung)
        return;
    TQOR_HK_VentileZeile h =
        HF::Heizkoerper(sHKID.left(12) + QStringLiteral("4") + QString::number(iNr), sRaum, sLeistung, "weit");
    h.sHKID = sHKID;
    FuegeZeilenEin(sTemp, QList<TQOR_HK_VentileZeile>{h});
}

// The branch calculated and stored, as a press does.
void RechneStrang(const QString& sHKID, const QString& sName, const QString& sPjId = HF::sPjId) {
    THydraulikRechnung rechnung(sTemp, sMain);
    THydraulikAufruf a;
    a.sProjektID = sPjId;
    a.sHKID = sHKID;
    a.sHKName = sName;
    a.dAussenTempNormC = -12;
    ASSERT_TRUE(rechnung.Berechne(a).bGespeichert) << qPrintable(sName);
}

// The room's load (all of it transmission), as its page stores it.
void Raumlast(const QString& sRaumID, const char* sLast) {
    TQOR_VolumenZeile r = *LeseErsteZeile<TQOR_VolumenZeile>(sTemp, {{V::RaumID, sRaumID}});
    r.sBerechnRaumHeizL = QString::fromLatin1(sLast);
    r.sHeizlastTransV = QString::fromLatin1(sLast);
    AendereZeile(sTemp, r, {V::PjID, V::HKID, V::RaumID, V::ID});
}

void SchreibeAnlage() {
    TQOR_DatenZeile p;
    p.sID = HF::sPjId;
    p.sProjektname = QStringLiteral("Anlage Musterhof");
    p.sDichtheit = QStringLiteral("normal");
    FuegeZeilenEin(sTemp, QList<TQOR_DatenZeile>{p});
    Heizkoerperstrang(sA, "A Nord", "70", false, 1);
    Heizkoerperstrang(sB, "B Süd", "60", false, 2, "1600");
    Heizkoerperstrang(sD, "D Werkstatt", "55", true, 4, "2000");

    TQOR_VolumenZeile k = FF::Kreis();
    k.sPjID = HF::sPjId;
    k.sHKID = sC;
    k.sHKName = QStringLiteral("C Bad");
    k.sStrang = QStringLiteral("x");
    k.sOhnePumpe = QStringLiteral("x");
    TQOR_VolumenZeile r = FF::Raum();
    r.sPjID = HF::sPjId;
    r.sHKID = sC;
    FuegeZeilenEin(sTemp, QList<TQOR_VolumenZeile>{k, r});
    TQOR_HK_VentileZeile z = FF::Zone(FF::sZone, "1000");
    z.sPjId = HF::sPjId;
    z.sHKID = sC;
    FuegeZeilenEin(sTemp, QList<TQOR_HK_VentileZeile>{z});
    TQOR_VerteilerZeile v = FF::Verteiler();
    v.sPjId = HF::sPjId;
    v.sHKID = sC;
    FuegeZeilenEin(sTemp, QList<TQOR_VerteilerZeile>{v});
    TQOR_SonderEBZeile m;
    m.sID = QStringLiteral("73717800000251");
    m.sPjId = HF::sPjId;
    m.sHKID = sC;
    m.sGeraet = QStringLiteral("3-Wege-Mischer");
    m.sKv = QStringLiteral("4");
    m.sVolStrAnteil = QStringLiteral("100");
    m.sPosition = QStringLiteral("nach");
    FuegeZeilenEin(sTemp, QList<TQOR_SonderEBZeile>{m});

    // Every branch calculated once, as the planner did before opening the scheme.
    for (const auto& [sHKID, sName] : {std::pair{sA, "A Nord"}, std::pair{sB, "B Süd"},
                                       std::pair{sC, "C Bad"}, std::pair{sD, "D Werkstatt"}})
        RechneStrang(sHKID, QString::fromUtf8(sName));
}

TQOR_VolumenZeile Kreis(const QString& sHKID) {
    return *LeseErsteZeile<TQOR_VolumenZeile>(
        sTemp, {{V::PjID, HF::sPjId}, {V::HKID, sHKID}, {V::RaumID, QString()}, {V::ID, QString()}});
}

// The eleven central columns of the project row, hashed.
QByteArray ZentralPruefsumme() {
    const TQOR_DatenZeile p = *LeseErsteZeile<TQOR_DatenZeile>(sTemp, {{D::ID, HF::sPjId}});
    QStringList sl{p.sVLTemp,
                   p.sRLTemp,
                   p.sVolStr,
                   p.sDiffDruck,
                   ZahlText(p.dZuschlProz),
                   ZahlText(p.dZuschlWert),
                   ZahlText(p.dLaengeZul),
                   p.sRohrDimZul,
                   ZahlText(p.dRohrWider),
                   ZahlText(p.dRohrInDZul),
                   ZahlText(p.dDruckVZul)};
    return QCryptographicHash::hash(sl.join(QLatin1Char('|')).toUtf8(), QCryptographicHash::Sha256);
}

// The next write of the central values into the project row fails, as on a full disk.
void ScheitertBeiDenZentralwerten() {
    platform::db::observeStatements([](const QString& sql) {
        if (sql.startsWith(QLatin1String("UPDATE")) && sql.contains(QLatin1String("QOR_Daten"))) {
            platform::db::observeStatements({});
            platform::db::injectFailureAfter(0);
        }
    });
}

// The scheme page of the editor window.
class SchemaSeite : public EditorFensterTest {
protected:
    THydraulik& h() { return *frm->Teil<THydraulik>(); }
    platform::Grid& g() { return *Kind<platform::Grid>(h(), "GrdZP"); }
    // The branch's column by its name; -1 when it is not shown.
    int Spalte(const QString& sName) {
        for (int c = 2; c < g().cols(); ++c)
            if (g().cell(c, 0) == sName)
                return c;
        return -1;
    }
};

class SchemaFenster : public SchemaSeite {
protected:
    SchemaFenster() {
        SchreibeAnlage();
        rec.sProjektID = HF::sPjId;
        rec.sProjektName = QStringLiteral("Anlage Musterhof");
        rec.dAussenTempNorm = -12;
        OeffneAnlage();
    }
    // The editor opened on the plant, the distribution pipe typed in.
    void OeffneAnlage() {
        Schliesse();
        Oeffne();
        Kind<QLineEdit>(h(), "EdLaengeZul")->setText(QStringLiteral("40"));
        Kind<QLineEdit>(h(), "EdInnenDZul")->setText(QStringLiteral("25"));
        Kind<QLineEdit>(h(), "EdZuschlag")->setText(QStringLiteral("50"));
    }
};

TEST_F(SchemaFenster, ShowsEveryBranchWithItsPicturesAndMarks) {
    h().BtnZentrPumpeClick();
    ASSERT_EQ(g().cols(), 6);
    EXPECT_TRUE(Kind<QWidget>(h(), "PnlKeineZP")->isHidden());
    EXPECT_EQ(g().cell(2, 0), QStringLiteral("A Nord"));
    EXPECT_EQ(g().cell(5, 0), QStringLiteral("D Werkstatt"));
    const int c = Spalte(QStringLiteral("C Bad"));
    EXPECT_EQ(g().cell(c, 2), QStringLiteral("FBH"));
    EXPECT_EQ(g().cell(c, 7), QStringLiteral("M"));
    EXPECT_EQ(g().cell(c, 8), QString());
    EXPECT_EQ(g().cell(Spalte(QStringLiteral("D Werkstatt")), 8), QStringLiteral("P"));
    EXPECT_EQ(g().cell(Spalte(QStringLiteral("A Nord")), 9), QStringLiteral("70"));
    for (int r = 2; r <= 8; ++r)
        EXPECT_FALSE(g().picture(2, r).isNull()) << r;
    EXPECT_FALSE(g().picture(1, 8).isNull());
    // Heat load: 2 × 0,8 kW of the radiator branches … summed in the plant column.
    EXPECT_FALSE(g().cell(1, 1).isEmpty());
}

TEST_F(SchemaFenster, BalancingRaisesBranchesCorrectsTheMixerAndStoresTheCentralValues) {
    // D's flow temperature was searched automatically: raised, it is set by hand.
    TQOR_VolumenZeile d = Kreis(sD);
    d.sVorlAuto = QStringLiteral("x");
    d.sVorlManu = QString();
    AendereZeile(sTemp, d, {V::PjID, V::HKID, V::RaumID, V::ID});
    h().BtnZentrPumpeClick();
    const TQOR_VolumenZeile c0 = Kreis(sC);
    const TQOR_VolumenZeile d0 = Kreis(sD);
    // B and D have a result at their own 60 and 55 °C; below A's 70 °C they are raised.
    ASSERT_TRUE(Kreis(sB).sVorlaufUngueltig.isEmpty());
    ASSERT_TRUE(d0.sVorlaufUngueltig.isEmpty());
    h().BtnBerechnenZPClick();
    ASSERT_TRUE(hook.shown().isEmpty()) << qPrintable(hook.captions().join(QLatin1Char('|')));
    ASSERT_TRUE(h().ZPAbgleich.bAbgeschlossen);
    EXPECT_FALSE(Kind<QLabel>(h(), "ImOKZP")->isHidden());
    EXPECT_TRUE(Kind<QWidget>(h(), "PnlBerechnung")->isHidden());

    // B (60 °C) and D (55 °C, own pump but no mixer) run at 70 °C now; the mixer branch C keeps
    // its temperature and gets its primary flow at 70 °C.
    EXPECT_EQ(Kreis(sB).sGewVorlaufTemp, QStringLiteral("70"));
    EXPECT_EQ(Kreis(sB).sVorlManu, QStringLiteral("x"));
    EXPECT_EQ(Kreis(sD).sGewVorlaufTemp, QStringLiteral("70"));
    EXPECT_EQ(Kreis(sD).sVorlManu + QLatin1Char('|') + Kreis(sD).sVorlAuto, QStringLiteral("x|"));
    EXPECT_TRUE(Kreis(sB).sVorlaufUngueltig.isEmpty());
    EXPECT_TRUE(Kreis(sD).sVorlaufUngueltig.isEmpty());
    EXPECT_EQ(g().cell(Spalte(QStringLiteral("B Süd")), 9), QStringLiteral("70"));
    EXPECT_EQ(Kreis(sC).sGewVorlaufTemp, c0.sGewVorlaufTemp);
    const double V = TBib::Text2Zahl(c0.sVolStrom);
    const double t = TBib::Text2Zahl(c0.sGewVorlaufTemp);
    const double tR = TBib::RundeN(0, TBib::Text2Zahl(c0.sRuecklaufTemp));
    const int c = Spalte(QStringLiteral("C Bad"));
    EXPECT_EQ(g().cell(c, 16), TBib::FloatToStr(TBib::RundeN(0, V * (t - tR) / (70 - tR))));
    EXPECT_TRUE(g().cell(Spalte(QStringLiteral("A Nord")), 16).isEmpty());

    // H_max comes from the centrally fed branches A and B only: neither the mixer branch nor the
    // own-pump branch D sizes the central pump, even with a higher head.
    const double dHMax =
        std::max(TBib::Text2Zahl(Kreis(sA).sFoerderhPumpeGew), TBib::Text2Zahl(Kreis(sB).sFoerderhPumpeGew));
    EXPECT_DOUBLE_EQ(h().ZPAbgleich.dHMaxMbar, dHMax);
    EXPECT_GT(TBib::Text2Zahl(Kreis(sD).sFoerderhPumpeGew), dHMax);
    EXPECT_EQ(Kreis(sD).sPMin, d0.sPMin); // never raised by head
    EXPECT_EQ(Kreis(sC).sPMin, c0.sPMin);

    const TQOR_DatenZeile p = *LeseErsteZeile<TQOR_DatenZeile>(sTemp, {{D::ID, HF::sPjId}});
    EXPECT_EQ(p.sVLTemp, QStringLiteral("70"));
    EXPECT_EQ(p.sDiffDruck, TBib::FloatToStr(dHMax + h().ZPAbgleich.dDruckVZulMbar));
    EXPECT_EQ(p.sDiffDruck, g().cell(1, 15));
    EXPECT_DOUBLE_EQ(p.dLaengeZul.value_or(0), 40);
    EXPECT_DOUBLE_EQ(p.dRohrInDZul.value_or(0), 25);
    EXPECT_DOUBLE_EQ(p.dZuschlProz.value_or(0), 50);
    EXPECT_EQ(g().cellFontColor(Spalte(QStringLiteral("A Nord")), 9), QColor(0x80, 0x00, 0x00));
}

TEST_F(SchemaFenster, CentralColumnsStayUntouchedWhenTheBalancingFailsAnywhere) {
    h().BtnZentrPumpeClick();
    // Statement n of the balancing fails, for n spread over the whole run: a balancing that did
    // not complete leaves the central columns as they were; one that completed met no error
    // before its save.
    int iAbgebrochen = 0, iFertig = 0;
    for (int n = 0; n < 150; n += n < 90 ? 2 : 20) {
        // B and D below the highest flow temperature again, so that every run raises them.
        for (const auto& [sHKID, sVL] : {std::pair{sB, "60"}, std::pair{sD, "55"}}) {
            TQOR_VolumenZeile k = Kreis(sHKID);
            k.sGewVorlaufTemp = QString::fromLatin1(sVL);
            AendereZeile(sTemp, k, {V::PjID, V::HKID, V::RaumID, V::ID});
        }
        const QByteArray vorher = ZentralPruefsumme();
        hook.clear();
        platform::db::injectFailureAfter(n);
        h().BtnBerechnenZPClick();
        platform::db::injectFailureAfter(-1);
        if (h().ZPAbgleich.bAbgeschlossen) {
            ++iFertig;
            // Completed: only the save of the central values itself may have failed, whole.
            if (hook.captions().contains(QStringLiteral("SQL Error"))) {
                EXPECT_EQ(hook.shown().first().text, QStringLiteral("Fehler beim Speichern in DB !")) << n;
                EXPECT_EQ(ZentralPruefsumme(), vorher) << n;
            }
            continue;
        }
        ++iAbgebrochen;
        EXPECT_TRUE(Kind<QLabel>(h(), "ImOKZP")->isHidden()) << n;
        ASSERT_EQ(ZentralPruefsumme(), vorher) << n << qPrintable(hook.captions().join(QLatin1Char('|')));
    }
    EXPECT_GT(iAbgebrochen, 20);
    EXPECT_GT(iFertig, 0);
}

// On a database that refuses every write (a read-only file), after the start has said so once, the
// balancing says on each click, once, that nothing was stored, however many branches it presses;
// it stores nothing and shows no completed mark.
TEST_F(SchemaFenster, OnAReadOnlyDatabaseTheBalancingSaysOncePerClickThatNothingWasStored) {
    const SchreibschutzVergessen vergessen{sTemp};
    h().BtnZentrPumpeClick();
    const QStringList vorher = databaseRows(sTemp);
    platform::db::Query(sTemp, QStringLiteral("PRAGMA query_only = 1")).execSql();
    platform::setReadOnlySaid(true);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        hook.clear();
        h().BtnBerechnenZPClick();
        const QList<platform::ShownMessage> boxen = hook.shown();
        EXPECT_EQ(std::count_if(boxen.cbegin(), boxen.cend(),
                                [](const platform::ShownMessage& m) {
                                    return m.text.contains(QStringLiteral("schreibgeschützt"));
                                }),
                  1)
            << qPrintable(hook.captions().join(QLatin1Char('|')));
        EXPECT_FALSE(hook.captions().contains(QStringLiteral("SQL Error")));
        EXPECT_FALSE(h().ZPAbgleich.bAbgeschlossen);
        EXPECT_TRUE(Kind<QLabel>(h(), "ImOKZP")->isHidden());
        EXPECT_EQ(databaseRows(sTemp), vorher);
    }
}

// The presses of the balancing commit only into its transaction. When the balancing's own commit
// fails, everything is rolled back and the current circuit shows what the database holds: its
// record in the model, its results page without finished mark, grid or progress, its hints, and
// the scheme as stored; its next save stores what the database held. A balancing that commits
// shows the current circuit's finished marks then, not before.
TEST_F(SchemaFenster, AFailedCommitOfTheBalancingShowsTheCurrentCircuitAsStored) {
    // Every circuit saved once from its pages, as a planner leaves them.
    for (const QString& s : {sA, sB, sC, sD}) {
        ASSERT_TRUE(frm->Dienst<TRaeumeDienst>().WaehleHeizkreis(s));
        h().HeizkreisFelderSpeichern();
    }
    h().BtnZentrPumpeClick();
    const QStringList vorher = databaseRows(sTemp);
    const QString sHinweis = Kind<QPlainTextEdit>(h(), "MemoHinweis")->toPlainText();
    // The end of the balancing's own transaction: the release of the first savepoint of the run.
    QString sEnde;
    bool bAmEnde = false;
    std::function<void()> amEnde;
    platform::db::observeStatements([&](const QString& sql) {
        if (sEnde.isEmpty() && sql.startsWith(QLatin1String("SAVEPOINT ")))
            sEnde = QStringLiteral("RELEASE ") + sql.mid(10);
        if (!sEnde.isEmpty() && sql == sEnde && !bAmEnde) {
            bAmEnde = true;
            amEnde();
        }
    });
    const auto haken = [&] { return !Kind<QLabel>(h(), "ImOK")->isHidden(); };
    const auto fortschritt = [&] { return !Kind<QProgressBar>(h(), "PB1")->isHidden(); };
    amEnde = [] { platform::db::injectFailureAfter(0); };
    // While each box is open: a transaction open, the finished mark shown.
    QList<std::pair<bool, bool>> beiBox;
    hook.whileShown([&](const platform::ShownMessage&) {
        beiBox << std::pair{platform::db::transactionOpen(sTemp), haken()};
    });
    h().BtnBerechnenZPClick();
    platform::db::injectFailureAfter(-1);
    hook.whileShown({});
    EXPECT_EQ(beiBox, (QList<std::pair<bool, bool>>(hook.shown().size(), {false, false})))
        << "the boxes come over the circuit as stored";
    ASSERT_TRUE(bAmEnde);
    EXPECT_FALSE(h().ZPAbgleich.bAbgeschlossen);
    ASSERT_EQ(hook.captions().mid(0, 2), (QStringList{QStringLiteral("DB-Fehler"), QStringLiteral("SQL Error")}));
    EXPECT_EQ(hook.shown().first().text, QStringLiteral("Fehler beim Speichern in DB !"));
    EXPECT_EQ(databaseRows(sTemp), vorher);
    const QString sHKID = frm->Modell().HKID();
    ASSERT_FALSE(sHKID.isEmpty());
    // The model's record is the one loading the circuit gives.
    const QStringList modell = Zeilenfelder(frm->Modell().Heizkreis());
    frm->Modell().HeizkreisLaden();
    EXPECT_EQ(modell, Zeilenfelder(frm->Modell().Heizkreis()));
    EXPECT_EQ(frm->Modell().Heizkreis().sGewVorlaufTemp, Kreis(sHKID).sGewVorlaufTemp);
    EXPECT_FALSE(haken());
    EXPECT_FALSE(fortschritt());
    EXPECT_TRUE(Kind<platform::Grid>(h(), "GrdErg")->isHidden());
    EXPECT_FALSE(h().Ergebnis.bGespeichert);
    EXPECT_EQ(Kind<QPlainTextEdit>(h(), "MemoHinweis")->toPlainText(), sHinweis);
    EXPECT_TRUE(Kind<QLabel>(h(), "ImOKZP")->isHidden());
    // B and D as stored: at 60 and 55 °C.
    EXPECT_EQ(g().cell(Spalte(QStringLiteral("B Süd")), 9), QStringLiteral("60"));
    EXPECT_EQ(g().cell(Spalte(QStringLiteral("D Werkstatt")), 9), QStringLiteral("55"));
    // The next save of the circuit stores what the database held.
    h().HeizkreisFelderSpeichern();
    EXPECT_EQ(databaseRows(sTemp), vorher);

    // Undisturbed: at the balancing's commit no press has shown its mark; after it the current
    // circuit's last press shows them.
    hook.clear();
    sEnde.clear();
    bAmEnde = false;
    bool bHakenVorher = true, bFortschrittVorher = true;
    amEnde = [&] {
        bHakenVorher = haken();
        bFortschrittVorher = fortschritt();
    };
    h().BtnBerechnenZPClick();
    platform::db::observeStatements({});
    ASSERT_TRUE(hook.shown().isEmpty()) << qPrintable(hook.captions().join(QLatin1Char('|')));
    ASSERT_TRUE(h().ZPAbgleich.bAbgeschlossen);
    EXPECT_FALSE(bHakenVorher);
    EXPECT_FALSE(bFortschrittVorher);
    EXPECT_TRUE(fortschritt());
    EXPECT_EQ(Kind<QProgressBar>(h(), "PB1")->value(), 100);
    EXPECT_EQ(haken(), h().ErgebnisHaelt());
}

// The central values' own save fails inside the balancing: the plant is not balanced — no mark,
// no central values in the plant column — and nothing of the balancing is stored, the recalculated
// circuits neither.
TEST_F(SchemaFenster, AFailedSaveOfTheCentralValuesInsideTheBalancingShowsNoMark) {
    h().BtnZentrPumpeClick();
    const QByteArray vorher = ZentralPruefsumme();
    const QStringList zeilenVorher = databaseRows(sTemp);
    ScheitertBeiDenZentralwerten();
    h().BtnBerechnenZPClick();
    platform::db::observeStatements({});
    platform::db::injectFailureAfter(-1);
    ASSERT_EQ(hook.captions().mid(0, 2), (QStringList{QStringLiteral("DB-Fehler"), QStringLiteral("SQL Error")}));
    EXPECT_EQ(hook.shown().first().text, QStringLiteral("Fehler beim Speichern in DB !"));
    EXPECT_FALSE(h().ZPAbgleich.bAbgeschlossen);
    EXPECT_TRUE(Kind<QLabel>(h(), "ImOKZP")->isHidden());
    EXPECT_EQ(ZentralPruefsumme(), vorher);
    // The plant column shows the central values stored (none), not the balancing's.
    EXPECT_EQ(g().cell(1, 9), QStringLiteral("....."));
    EXPECT_EQ(Kreis(sB).sGewVorlaufTemp, QStringLiteral("60")) << "the recalculated circuits as before";
    EXPECT_EQ(databaseRows(sTemp), zeilenVorher);
}

TEST_F(SchemaFenster, AFailedSaveOfTheCentralValuesShowsTheBoxesAndWritesNothing) {
    h().BtnZentrPumpeClick();
    h().BtnBerechnenZPClick();
    ASSERT_TRUE(h().ZPAbgleich.bAbgeschlossen);
    const QByteArray vorher = ZentralPruefsumme();
    h().ZPAbgleich.zentral.sVLTemp = QStringLiteral("99");
    for (int n : {0, 1}) {
        hook.clear();
        platform::db::injectFailureAfter(n);
        EXPECT_FALSE(h().ZentralDatenSpeichern());
        platform::db::injectFailureAfter(-1);
        EXPECT_EQ(hook.captions(), (QStringList{QStringLiteral("DB-Fehler"), QStringLiteral("SQL Error")}));
        EXPECT_EQ(hook.shown().first().text, QStringLiteral("Fehler beim Speichern in DB !"));
        EXPECT_EQ(ZentralPruefsumme(), vorher);
    }
}

// The branch's change (its flow temperature raised, manual mode) stands or falls with its
// recalculation: one that stores nothing leaves the circuit, its pages and the scheme as stored.
TEST_F(SchemaFenster, ABranchThatCannotBeRecalculatedStopsTheBalancing) {
    // B's longest branch is gone: its recalculation stops at the length check. Its flow temperature
    // is searched automatically.
    TQOR_VolumenZeile b = Kreis(sB);
    b.sMaxLaenge = QString();
    b.sVorlAuto = QStringLiteral("x");
    b.sVorlManu = QString();
    AendereZeile(sTemp, b, {V::PjID, V::HKID, V::RaumID, V::ID});
    // Saved once from its pages, as a planner leaves it.
    ASSERT_TRUE(frm->Dienst<TRaeumeDienst>().WaehleHeizkreis(sB));
    h().HeizkreisFelderSpeichern();
    h().BtnZentrPumpeClick();
    const QByteArray vorher = ZentralPruefsumme();
    const QStringList zeilenVorher = databaseRows(sTemp);
    const QStringList bVorher = Zeilenfelder(Kreis(sB));
    h().BtnBerechnenZPClick();
    EXPECT_FALSE(h().ZPAbgleich.bAbgeschlossen);
    EXPECT_EQ(h().ZPAbgleich.sAbbruchHKID, sB);
    ASSERT_EQ(hook.captions(), (QStringList{QStringLiteral("Hinweis"), QStringLiteral("Hinweis")}))
        << qPrintable(hook.shown().first().text);
    EXPECT_EQ(hook.shown().first().text,
              QStringLiteral("Länge von der Pumpe zum entferntesten Heizkörper bitte erfassen!"));
    EXPECT_TRUE(hook.shown().last().text.startsWith(QStringLiteral("Der Heizkreis 'B Süd' konnte nicht")));
    EXPECT_EQ(ZentralPruefsumme(), vorher);
    EXPECT_TRUE(Kind<QLabel>(h(), "ImOKZP")->isHidden());
    EXPECT_TRUE(Kind<QWidget>(h(), "PnlBerechnung")->isHidden());

    // B keeps its 60 °C, its automatic mode and its run: no branch before it was recalculated, so
    // nothing of the balancing is stored.
    EXPECT_EQ(Zeilenfelder(Kreis(sB)), bVorher);
    EXPECT_EQ(databaseRows(sTemp), zeilenVorher);
    // The current circuit B in the model and its pages as stored, at 60 °C.
    ASSERT_EQ(frm->Modell().HKID(), sB);
    const QStringList modell = Zeilenfelder(frm->Modell().Heizkreis());
    EXPECT_EQ(frm->Modell().Heizkreis().sGewVorlaufTemp, QStringLiteral("60"));
    EXPECT_TRUE(Kind<QRadioButton>(h(), "RBAuto")->isChecked());
    EXPECT_FALSE(Kind<QRadioButton>(h(), "RBManu")->isChecked());
    EXPECT_EQ(Kind<QLabel>(*frm->Teil<THeizkreisSeite>(), "LabVorlauf")->text(), QStringLiteral("60°C"));
    EXPECT_EQ(g().cell(Spalte(QStringLiteral("B Süd")), 9), QStringLiteral("60"));
    frm->Modell().HeizkreisLaden();
    EXPECT_EQ(modell, Zeilenfelder(frm->Modell().Heizkreis()));
    // Its next save stores what is stored.
    h().HeizkreisFelderSpeichern();
    EXPECT_EQ(Zeilenfelder(Kreis(sB)), bVorher);
}

// A balancing that does not complete stores nothing of itself, whatever ends it; a branch whose run
// is no result is refused before anything changes, whatever its temperature, and the box names each
// such branch with its own reason. Every table stays as it was, and the pages show what is stored.
TEST_F(SchemaFenster, ABalancingThatDoesNotCompleteStoresNothingOfItself) {
    Schliesse();
    const DatabaseCopy anlage(sTemp);
    const QString sE = QStringLiteral("73717800000206"); // "E Leer": a room with load, no radiator
    const auto aendere = [](const TQOR_VolumenZeile& z) {
        AendereZeile(sTemp, z, {V::PjID, V::HKID, V::RaumID, V::ID});
    };
    // B's room needs 3000 W, more than its radiator gives up to 90 °C: its run at sVorlauf failed.
    const auto bGescheitert = [&](const char* sVorlauf) {
        Raumlast(sB.left(12) + QStringLiteral("32"), "3000");
        TQOR_VolumenZeile b = Kreis(sB);
        b.sGewVorlaufTemp = QString::fromLatin1(sVorlauf);
        aendere(b);
        RechneStrang(sB, QStringLiteral("B Süd"));
        ASSERT_TRUE(VorlaufUngueltig(Kreis(sB)) && !OhneDurchfluss(Kreis(sB)));
    };
    // "E Leer" at 67 °C, below A's 70: pressed, its run gave no flow.
    const auto eLeer = [&] {
        Heizkoerperstrang(sE, "E Leer", "67", false, 6, nullptr);
        RechneStrang(sE, QStringLiteral("E Leer"));
        ASSERT_TRUE(OhneDurchfluss(Kreis(sE)));
    };
    const QString sB60 = QStringLiteral(
        "Der Heizkreis 'B Süd' hat keine gültige Vorlauftemperatur: Sie konnte nicht ermittelt werden oder "
        "reicht für seine Heizkörper nicht aus.");
    const QString sLeer = QStringLiteral(
        "Der Heizkreis 'E Leer' hat kein Ergebnis: Seine Berechnung ergab keinen Volumenstrom, der die Raumheizlast "
        "seiner Räume deckt (siehe „Wichtige Hinweise“ des Heizkreises).");
    const QString sNicht = QStringLiteral(
        "\n\nDer Abgleich auf die zentrale Pumpe wird nicht ausgeführt: Die zentralen Werte der Anlage "
        "hingen von Werten ab, die keine Auslegung sind. ");
    const QString sBerechnen = QStringLiteral("Bitte berechnen Sie den Heizkreis mit einer gültigen Vorlauftemperatur.");
    const QStringList slHinweis{QStringLiteral("Hinweis")};
    struct Fall {
        const char* sWas;
        std::function<void()> richte;
        bool bZentralScheitert; // the store of the central values fails
        QStringList slBoxen;    // their captions
        QString sText;          // the last box's text
    };
    const Fall faelle[] = {
        {"a branch without flow below the plant", eLeer, false, slHinweis,
         sLeer + sNicht +
             QStringLiteral("Bitte erfassen Sie, was dem Heizkreis fehlt (Heizflächen, Raumheizlast), und "
                            "berechnen Sie ihn erneut.")},
        {"a failed branch above the plant", [&] { bGescheitert("75"); }, false, slHinweis,
         sB60 + sNicht + sBerechnen},
        {"a failed branch below the plant", [&] { bGescheitert("60"); }, false, slHinweis,
         sB60 + sNicht + sBerechnen},
        {"both",
         [&] {
             bGescheitert("60");
             eLeer();
         },
         false, slHinweis,
         sB60 + QLatin1Char('\n') + sLeer + sNicht +
             QStringLiteral("Bitte berechnen Sie den Heizkreis 'B Süd' mit einer gültigen Vorlauftemperatur; "
                            "erfassen Sie, was dem Heizkreis 'E Leer' fehlt (Heizflächen, Raumheizlast), und "
                            "berechnen Sie ihn erneut.")},
        {"B raised, then D's recalculation stopped by its check",
         [&] {
             TQOR_VolumenZeile d = Kreis(sD);
             d.sMaxLaenge.clear();
             aendere(d);
         },
         false, {QStringLiteral("Hinweis"), QStringLiteral("Hinweis")},
         QStringLiteral("Der Heizkreis 'D Werkstatt' konnte nicht neu berechnet werden.\n\nDer Abgleich auf "
                        "die zentrale Pumpe wurde abgebrochen; die zentralen Werte wurden nicht gespeichert.")},
        {"every branch balanced, the central values refused", [] {}, true,
         {QStringLiteral("DB-Fehler"), QStringLiteral("SQL Error")}, QString()},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.sWas);
        Schliesse();
        anlage.restore();
        f.richte();
        OeffneAnlage();
        h().BtnZentrPumpeClick();
        const QStringList vorher = databaseRows(sTemp);
        hook.clear();
        if (f.bZentralScheitert)
            ScheitertBeiDenZentralwerten();
        h().BtnBerechnenZPClick();
        platform::db::observeStatements({});
        platform::db::injectFailureAfter(-1);
        EXPECT_EQ(hook.captions(), f.slBoxen);
        if (!f.sText.isEmpty() && !hook.shown().isEmpty()) {
            EXPECT_EQ(hook.shown().last().text, f.sText);
        }
        EXPECT_FALSE(h().ZPAbgleich.bAbgeschlossen);
        EXPECT_EQ(databaseRows(sTemp), vorher);
        EXPECT_TRUE(Kind<QLabel>(h(), "ImOKZP")->isHidden());
        EXPECT_TRUE(Kind<QWidget>(h(), "PnlBerechnung")->isHidden());
        // The scheme and the current circuit as stored.
        QStringList slGezeigt, slGespeichert;
        for (const QString& s : {sA, sB, sC, sD}) {
            const TQOR_VolumenZeile k = Kreis(s);
            slGezeigt << g().cell(Spalte(k.sHKName), 9);
            slGespeichert << (VorlaufUngueltig(k) ? QStringLiteral("xx") : k.sGewVorlaufTemp);
        }
        EXPECT_EQ(slGezeigt, slGespeichert);
        // The model's record is the one loading the circuit gives.
        const QStringList modell = Zeilenfelder(frm->Modell().Heizkreis());
        frm->Modell().HeizkreisLaden();
        EXPECT_EQ(modell, Zeilenfelder(frm->Modell().Heizkreis()));
    }
}

// The balancing while the database cannot store: the disk full from any statement of the run on,
// or another program holding the database. The routine that met it says so in one pair of boxes
// (a lock in the planner's words); the balancing adds no box of its own to it (the branch it was
// recalculating was not unfit, the disk was full). Nothing is stored and the page shows no mark.
TEST_F(SchemaFenster, ABalancingTheDatabaseRefusesGivesOnePairAndStoresNothing) {
    h().BtnZentrPumpeClick();
    const QStringList vorher = databaseRows(sTemp);
    struct Fall {
        std::string sWas;
        int iVoll = -1; // the disk full from this statement on
        std::optional<AnderesProgramm::Sperre> sperre;
    };
    std::vector<Fall> faelle;
    for (const auto e : {AnderesProgramm::Sperre::Schreiber, AnderesProgramm::Sperre::Exklusiv})
        faelle.push_back({AnderesProgramm::Name(e), -1, e});
    for (int n = 0; n < 200; n += 13)
        faelle.push_back({"full disk from statement " + std::to_string(n), n, std::nullopt});
    int iAbgebrochen = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.sWas);
        hook.clear();
        {
            std::optional<AnderesProgramm> anderes;
            if (f.sperre)
                anderes.emplace(tmp.file(QStringLiteral("database_qor/temp")), *f.sperre);
            platform::db::injectFailureAfter(f.iVoll, true);
            h().BtnBerechnenZPClick();
            platform::db::injectFailureAfter(-1);
        }
        if (h().ZPAbgleich.bAbgeschlossen && hook.shown().isEmpty())
            break; // the disk filled only after the balancing (and after every later start)
        ++iAbgebrochen;
        EXPECT_FALSE(h().ZPAbgleich.bAbgeschlossen);
        EXPECT_EQ(hook.captions().size(), 2) << qPrintable(hook.captions().join(QLatin1Char('|')));
        const QStringList ursachen = Ursachen(hook);
        ASSERT_EQ(ursachen.size(), 1) << qPrintable(hook.captions().join(QLatin1Char('|')));
        if (f.sperre) {
            EXPECT_TRUE(SagtSperre(ursachen.first())) << qPrintable(ursachen.first());
        }
        EXPECT_EQ(databaseRows(sTemp), vorher);
        EXPECT_TRUE(Kind<QLabel>(h(), "ImOKZP")->isHidden());
        EXPECT_EQ(g().cell(Spalte(QStringLiteral("B Süd")), 9), QStringLiteral("60"));
    }
    EXPECT_GT(iAbgebrochen, 8);
}

TEST_F(SchemaFenster, DimensionInputFilterAndOverviewPicture) {
    Kind<QComboBox>(h(), "CBRohrDimZul")->setCurrentText(QStringLiteral("76 x 2,0"));
    h().CBRohrDimZulChange();
    EXPECT_EQ(Kind<QLineEdit>(h(), "EdInnenDZul")->text(), QStringLiteral("72,1"));
    // Typed: a letter and a second separator do not get in.
    Kind<QLineEdit>(h(), "EdLaengeZul")->clear();
    QTest::keyClicks(Kind<QLineEdit>(h(), "EdLaengeZul"), QStringLiteral("12a,5,"));
    EXPECT_EQ(Kind<QLineEdit>(h(), "EdLaengeZul")->text(), QStringLiteral("12,5"));

    const EigenerDatenordner daten;
    QStringList geoeffnet;
    platform::setShellHook([&](const QString& s, const QStringList&) {
        geoeffnet << s;
        return true;
    });
    h().BtnZentrPumpeClick();
    QFile::remove(THydraulik::UebersichtDatei());
    h().BtnDruckeUebersichtClick();
    platform::setShellHook({});
    EXPECT_EQ(geoeffnet, QStringList{THydraulik::UebersichtDatei()});
    EXPECT_FALSE(THydraulik::UebersichtDatei().startsWith(tmp.path()));
    EXPECT_FALSE(QImage(THydraulik::UebersichtDatei()).isNull());
}

// The house of EinfamilienhausFixture.h with its second branch "HK Einlieger", whose room needs
// 3000 W now from a radiator of 1362 W: its run at 70 °C is no result (VorlaufUngueltig). The
// central values of an earlier balancing are stored with the project.
class SchemaUngueltigerStrang : public SchemaSeite {
protected:
    SchemaUngueltigerStrang() {
        P::Schreibe(sTemp);
        P::SchreibeEinlieger(sTemp);
        Raumlast(P::Id(28), "3000");
        TQOR_DatenZeile p = *LeseErsteZeile<TQOR_DatenZeile>(sTemp, {{D::ID, P::sPjId}});
        p.sVLTemp = QStringLiteral("70");
        p.sRLTemp = QStringLiteral("50");
        p.sVolStr = QStringLiteral("202");
        p.sDiffDruck = QStringLiteral("170");
        p.dZuschlWert = 1;
        p.dRohrWider = 9;
        p.dDruckVZul = 3;
        AendereZeile(sTemp, p, {D::ID});
        Rechne(P::sHK, P::sHKName);
        Rechne(P::sFBH, P::sFBHName);
        Rechne(P::sEinlieger, QStringLiteral("HK Einlieger"));
        EXPECT_EQ(Einlieger().sVorlaufUngueltig, QStringLiteral("x"));
        EXPECT_TRUE(Kreis(P::sHK).sVorlaufUngueltig.isEmpty());
        rec.sProjektID = P::sPjId;
        rec.sProjektName = QStringLiteral("Einfamilienhaus Lindenweg");
        rec.dAussenTempNorm = -12;
        Oeffne();
        Kind<QLineEdit>(h(), "EdLaengeZul")->setText(QStringLiteral("24"));
        Kind<QLineEdit>(h(), "EdInnenDZul")->setText(QStringLiteral("25"));
    }
    // The circuit calculated as stored, before the window opens.
    static void Rechne(const QString& sHKID, const QString& sName) { RechneStrang(sHKID, sName, P::sPjId); }
    static TQOR_VolumenZeile Kreis(const QString& sHKID) {
        return *LeseErsteZeile<TQOR_VolumenZeile>(
            sTemp, {{V::PjID, P::sPjId}, {V::HKID, sHKID}, {V::RaumID, QString()}, {V::ID, QString()}});
    }
    static TQOR_VolumenZeile Einlieger() { return Kreis(P::sEinlieger); }
    static QImage Pixel(const QImage& bild) { return bild.convertToFormat(QImage::Format_RGB32); }
};

// The failed branch's column shows "xx" in red for every value of its run, the plant column no
// central values, and a red line over the grid names the circuit; the saved picture and the
// clipboard's are the grid under that line. A result again brings the values back.
TEST_F(SchemaUngueltigerStrang, AFailedBranchShowsThatItFailedOnThePageAndInItsPicture) {
    h().BtnZentrPumpeClick();
    const int e = Spalte(QStringLiteral("HK Einlieger"));
    const int w = Spalte(P::sHKName);
    ASSERT_GE(e, 2);
    ASSERT_GE(w, 2);
    ASSERT_FALSE(Einlieger().sGewVorlaufTemp.isEmpty()) << "the failed run's numbers are stored";
    ASSERT_FALSE(Einlieger().sVolStrom.isEmpty());
    for (int r = 9; r <= 15; ++r) {
        EXPECT_EQ(g().cell(e, r), QStringLiteral("xx")) << r;
        EXPECT_EQ(g().cellFontColor(e, r), QColor(Qt::red)) << r;
    }
    // What is not of the run stays: its heat load, pictures and the hints' mark.
    EXPECT_EQ(g().cell(e, 1), QStringLiteral("3,4"));
    EXPECT_FALSE(g().picture(e, 2).isNull());
    EXPECT_EQ(g().cell(e, 17), Einlieger().sHinweise);
    // The branch with a result shows it.
    EXPECT_EQ(g().cell(w, 9), QStringLiteral("70"));
    EXPECT_EQ(g().cell(w, 11), Kreis(P::sHK).sVolStrom);
    EXPECT_NE(g().cellFontColor(w, 11), QColor(Qt::red));
    // The plant's central values depend on every branch: none while one has no result.
    for (int r : {9, 10, 11, 13, 15})
        EXPECT_EQ(g().cell(1, r), QStringLiteral("xx")) << r;
    EXPECT_EQ(Kind<QLabel>(h(), "LabRohrWid")->text(), QStringLiteral("xx"));
    EXPECT_EQ(Kind<QLabel>(h(), "LabDruckVZul")->text(), QStringLiteral("xx"));
    const QLabel* zeile = Kind<QLabel>(h(), "LabZPVorlaufUngueltig");
    EXPECT_FALSE(zeile->isHidden());
    EXPECT_EQ(zeile->text(),
              QStringLiteral("Vorlauftemperatur ungültig! Heizkreis 'HK Einlieger': Seine Werte und "
                             "die zentralen Werte der Anlage sind keine Auslegungswerte (xx)."));

    // The picture: saved and on the clipboard, the grid as shown under the same line.
    platform::GridPrintOptions o;
    o.headerText = zeile->text();
    const QImage erwartet = Pixel(g().renderImage(o));
    ASSERT_NE(erwartet, Pixel(g().renderImage()));
    {
        const EigenerDatenordner daten;
        platform::setShellHook([](const QString&, const QStringList&) { return true; });
        h().BtnDruckeUebersichtClick();
        platform::setShellHook({});
        EXPECT_EQ(Pixel(QImage(THydraulik::UebersichtDatei())), erwartet);
    }
    QGuiApplication::clipboard()->clear();
    Kind<QToolButton>(h(), "BtnUebersicht2ClpB")->click();
    EXPECT_EQ(Pixel(QGuiApplication::clipboard()->image()), erwartet);

    // A radiator large enough: the branch has a result again, the plant its stored values.
    auto hk = *LeseErsteZeile<TQOR_HK_VentileZeile>(sTemp, {{Spalten::QOR_HK_Ventile::ID, P::Id(38)}});
    hk.sLeistung = QStringLiteral("4000");
    AendereZeile(sTemp, hk, {Spalten::QOR_HK_Ventile::ID, Spalten::QOR_HK_Ventile::PjId});
    Rechne(P::sEinlieger, QStringLiteral("HK Einlieger"));
    ASSERT_TRUE(Einlieger().sVorlaufUngueltig.isEmpty());
    h().BtnZentrPumpeClick();
    EXPECT_EQ(g().cell(e, 9), QStringLiteral("70"));
    EXPECT_EQ(g().cell(e, 11), Einlieger().sVolStrom);
    EXPECT_NE(g().cellFontColor(e, 9), QColor(Qt::red));
    EXPECT_EQ(
        (QStringList{g().cell(1, 9), g().cell(1, 10), g().cell(1, 11), g().cell(1, 13), g().cell(1, 15)}),
        (QStringList{QStringLiteral("70"), QStringLiteral("50"), QStringLiteral("202"), QStringLiteral("1"),
                     QStringLiteral("170")}));
    EXPECT_EQ(Kind<QLabel>(h(), "LabRohrWid")->text(), QStringLiteral("9"));
    EXPECT_TRUE(zeile->isHidden());
}

// The central pump is sized from every branch's flow, return and head: with a branch that has no
// result the balancing is refused with a box naming it, and nothing is recalculated or stored.
TEST_F(SchemaUngueltigerStrang, TheBalancingRefusesAPlantWithAFailedBranchAndNamesIt) {
    h().BtnZentrPumpeClick();
    const QStringList vorher = databaseRows(sTemp);
    h().BtnBerechnenZPClick();
    ASSERT_EQ(hook.shown().size(), 1) << qPrintable(hook.captions().join(QLatin1Char('|')));
    EXPECT_EQ(hook.shown().first().caption, QStringLiteral("Hinweis"));
    EXPECT_EQ(
        hook.shown().first().text,
        QStringLiteral("Der Heizkreis 'HK Einlieger' hat keine gültige Vorlauftemperatur: Sie konnte nicht "
                       "ermittelt werden oder reicht für seine Heizkörper nicht aus.\n\n"
                       "Der Abgleich auf die zentrale Pumpe wird nicht ausgeführt: Die zentralen Werte der "
                       "Anlage hingen von Werten ab, die keine Auslegung sind. Bitte berechnen Sie den "
                       "Heizkreis mit einer gültigen Vorlauftemperatur."));
    EXPECT_EQ(databaseRows(sTemp), vorher);
    EXPECT_FALSE(h().ZPAbgleich.bAbgeschlossen);
    EXPECT_TRUE(h().ZPAbgleich.slVorlaufAngehoben.isEmpty());
    EXPECT_TRUE(h().ZPAbgleich.slPMinAngehoben.isEmpty());
    EXPECT_TRUE(Kind<QLabel>(h(), "ImOKZP")->isHidden());
    EXPECT_TRUE(Kind<QWidget>(h(), "PnlBerechnung")->isHidden());
    EXPECT_EQ(g().cell(Spalte(QStringLiteral("HK Einlieger")), 9), QStringLiteral("xx"));
    EXPECT_EQ(g().cell(1, 15), QStringLiteral("xx"));
}

// A branch not calculated yet shows the flow temperature the planner set, as its circuit page does,
// and no return temperature: none was worked out, none of 0 °C. Calculated, it shows its return.
using SchemaNeuerStrang = SchemaSeite;

TEST_F(SchemaNeuerStrang, ABranchNotCalculatedYetShowsNoReturnTemperature) {
    SchreibeAnlage();
    const QString sE = QStringLiteral("73717800000205");
    TQOR_VolumenZeile k = FF::Kreis(); // 35 °C chosen, nothing calculated
    k.sPjID = HF::sPjId;
    k.sHKID = sE;
    k.sHKName = QStringLiteral("E Neubau");
    k.sStrang = QStringLiteral("x");
    TQOR_VolumenZeile r = FF::Raum();
    r.sPjID = HF::sPjId;
    r.sHKID = sE;
    r.sRaumID = QStringLiteral("73717800000235");
    FuegeZeilenEin(sTemp, QList<TQOR_VolumenZeile>{k, r});
    rec.sProjektID = HF::sPjId;
    rec.sProjektName = QStringLiteral("Anlage Musterhof");
    rec.dAussenTempNorm = -12;
    Oeffne();
    h().BtnZentrPumpeClick();
    const int e = Spalte(QStringLiteral("E Neubau"));
    ASSERT_GE(e, 2);
    EXPECT_EQ(g().cell(e, 9), QStringLiteral("35"));
    EXPECT_EQ(g().cell(e, 10), QStringLiteral("xx"));
    for (int z = 11; z <= 15; ++z)
        EXPECT_EQ(g().cell(e, z), QString()) << z;
    // The calculated branches show theirs.
    const int a = Spalte(QStringLiteral("A Nord"));
    EXPECT_EQ(g().cell(a, 10), TBib::FloatToStr(TBib::RundeN(0, TBib::Text2Zahl(Kreis(sA).sRuecklaufTemp))));
    EXPECT_NE(g().cell(a, 10), QStringLiteral("xx"));
}

using SchemaOhneStraenge = EditorFensterTest;

TEST_F(SchemaOhneStraenge, ShowsOnlyThePanel) {
    HF::Schreibe(sTemp);
    rec.sProjektID = HF::sPjId;
    THydraulik& h = *Oeffne().Teil<THydraulik>();
    h.BtnZentrPumpeClick();
    EXPECT_EQ(Kind<platform::Grid>(h, "GrdZP")->cols(), 2);
    EXPECT_FALSE(Kind<QWidget>(h, "PnlKeineZP")->isHidden());
    // Nothing to balance: nothing is saved and the mark stays hidden.
    h.BtnBerechnenZPClick();
    EXPECT_FALSE(h.ZPAbgleich.bAbgeschlossen);
    EXPECT_TRUE(Kind<QLabel>(h, "ImOKZP")->isHidden());
    EXPECT_TRUE(hook.shown().isEmpty());
}

} // namespace
