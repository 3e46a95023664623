// The room temperature list of the project: order, colours, marking, steps, range checks and the
// save of changed rooms with their ventilation loss.

#include "editor/insulation/TDaemmung.h"
#include "editor/rooms/TFrmRaumTemp.h"
#include "common/Zeilenschreiber.h"
#include "common/TBib.h"

#include "platform/db/Database.h"
#include "platform/sys/Messages.h"
#include "platform/ui/Grid.h"
#include "platform/ui/GridFit.h"
#include "platform/ui/Dialogs.h"
#include "tests/editor/rooms/RaeumeFixture.h"
#include "tests/support/DatabaseRows.h"
#include "tests/support/TempProgramFolder.h"
#include "tests/support/Kind.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <set>

namespace {

using S = TFrmRaumTemp::Spalte;

TEST(RaumTempRegeln, GeschossSortWert) {
    const std::pair<const char*, int> faelle[] = {
        {"KG", -1}, {"EG", 0}, {"OG1", 1},    {"OG9", 9},   {"OG", 10},   {"DG1", 97},  {"DG2", 98},
        {"DG", 99}, {"", 100}, {"OG10", 100}, {"DG3", 100}, {"og1", 100}, {"OG0", 100}, {"Keller", 100}};
    for (const auto& [s, w] : faelle)
        EXPECT_EQ(GeschossSortWert(QString::fromUtf8(s)), w) << s;
}

TEST(RaumTempRegeln, FarbeNachTemperatur) {
    const std::pair<double, QColor> faelle[] = {{0, QColor(0, 255, 255)},      {19, QColor(0, 255, 255)},
                                                {19.5, QColor(255, 255, 255)}, {20, QColor(255, 255, 255)},
                                                {20.1, QColor(255, 255, 0)},   {23, QColor(255, 255, 0)},
                                                {23.5, QColor(255, 0, 0)},     {25, QColor(255, 0, 0)}};
    for (const auto& [t, farbe] : faelle)
        EXPECT_EQ(RaumTempFarbe(t), farbe) << t;
}

TEST(RaumTempRegeln, SchritteBleibenImBereich) {
    struct Fall {
        double t;
        int richtung;
        double erwartet;
    };
    const Fall faelle[] = {{21, +1, 22}, {24, +1, 25}, {25, +1, 25}, {24.5, +1, 25}, {30, +1, 30},
                           {21, -1, 20}, {1, -1, 0},   {0, -1, 0},   {0.5, -1, 0},   {-2, -1, -2}};
    for (const Fall& f : faelle)
        EXPECT_DOUBLE_EQ(RaumTempSchritt(f.t, f.richtung), f.erwartet) << f.t << " " << f.richtung;
}

TEST(RaumTempRegeln, EingabeWirdBegrenzt) {
    struct Fall {
        const char* text;
        const char* erwartet;
        bool meldung;
    };
    const Fall faelle[] = {{"30", "25", true}, {"-3", "0", true},       {"25", "25", false},
                           {"0", "0", false},  {"21,5", "21,5", false}, {"25,1", "25", true},
                           {"", "22", true},   {"  ", "22", true}};
    for (const Fall& f : faelle) {
        const TRaumTempEingabe e = PruefeRaumTempEingabe(QString::fromUtf8(f.text), QStringLiteral("22"));
        EXPECT_EQ(e.sText, QString::fromUtf8(f.erwartet)) << f.text;
        EXPECT_EQ(e.bMeldung, f.meldung) << f.text;
    }
}

// The dialog on a project of two circuits in a temporary program folder.
class RaumTempTest : public ::testing::Test {
protected:
    RaumTempTest() : tmp(TempProgramFolder::Databases::SchemaOnly) {
        tmp.declareAliases();
        QList<TQOR_VolumenZeile> z;
        z << Kreis(sHK1, "Wohnung") << Kreis(sHK2, "Anbau");
        z << Raum(sHK1, "R01", "Keller", "KG", "20", "50", "0,5", "-12");
        z << Raum(sHK1, "R02", "Bad", "DG", "24", "20", "1", "-12");
        z << Raum(sHK1, "R03", "Studio", "OG10", "21", "", "0,5", "-12");
        z << Raum(sHK1, "R04", "Wohnen", "EG", "21", "60", "0,5", "-10");
        z << Raum(sHK2, "R05", "Werkstatt", "EG", "18", "0", "0,5", "-12");
        FuegeZeilenEin(sAlias, z);
        TQOR_HK_VentileZeile hk;
        hk.sPjId = sPj;
        hk.sHKID = sHK1;
        hk.sRaumID = QStringLiteral("R04");
        hk.sLfdNr = QStringLiteral("001");
        hk.sUeberdim = QStringLiteral("1,3");
        TQOR_HK_VentileZeile hk2 = hk;
        hk2.sLfdNr = QStringLiteral("002");
        hk2.sUeberdim = QStringLiteral("0,7");
        FuegeZeilenEin(sAlias, QList<TQOR_HK_VentileZeile>{hk2, hk});
        dlg = std::make_unique<TFrmRaumTemp>(nullptr, QStringLiteral("qor_main"), sAlias);
        dlg->dAussenTempNorm = -12;
        dlg->InitRaumTempDialog(&bib, sPj);
    }
    ~RaumTempTest() override { platform::db::injectFailureAfter(-1); }

    TQOR_VolumenZeile Kreis(const QString& sHKID, const char* sName) const {
        TQOR_VolumenZeile k;
        k.sPjID = sPj;
        k.sHKID = sHKID;
        k.sHKName = QString::fromUtf8(sName);
        k.sGeschoss = QStringLiteral("OG"); // sorts after most rooms: still read first in its circuit
        return k;
    }
    TQOR_VolumenZeile Raum(const QString& sHKID, const char* sRaumID, const char* sName,
                           const char* sGeschoss, const char* sTemp, const char* sVolumen,
                           const char* sLuftwechsel, const char* sAussen) const {
        TQOR_VolumenZeile r;
        r.sPjID = sPj;
        r.sHKID = sHKID;
        r.sRaumID = QString::fromUtf8(sRaumID);
        r.sRaumName = QString::fromUtf8(sName);
        r.sGeschoss = QString::fromUtf8(sGeschoss);
        r.sWNr = QStringLiteral("1");
        r.sRNr = QStringLiteral("01");
        r.sRaumtemperatur = QString::fromUtf8(sTemp);
        r.sVolumen = QString::fromUtf8(sVolumen);
        r.sLuftwechselrate = QString::fromUtf8(sLuftwechsel);
        r.sAussentemperatur = QString::fromUtf8(sAussen);
        r.sHeizlastLuefV = QStringLiteral("111");
        return r;
    }
    TQOR_VolumenZeile Gespeichert(const char* sRaumID) const {
        return *LeseErsteZeile<TQOR_VolumenZeile>(
            sAlias, {{QStringLiteral("PjID"), sPj}, {QStringLiteral("RaumID"), QString::fromUtf8(sRaumID)}});
    }
    platform::Grid& G() { return *Kind<platform::Grid>(*dlg, "Grd"); }
    int Zeile(const char* sRaumID) { return G().findRow(S::RaumID, QString::fromUtf8(sRaumID)); }
    QStringList Spalte(int c) {
        QStringList l;
        for (int r = 1; r < G().rows(); ++r)
            l << G().cell(c, r);
        return l;
    }
    void Tippe(const char* sRaumID, const char* sText) {
        const int r = Zeile(sRaumID);
        G().setCell(S::Temperatur, r, QString::fromUtf8(sText));
        dlg->GrdCellExit(S::Temperatur, r);
    }

    EditorFormate formate;
    TempProgramFolder tmp;
    platform::MessageHook boxen;
    TBib bib;
    const QString sAlias = QStringLiteral("qor_temp");
    const QString sPj = QStringLiteral("73717845296789");
    const QString sHK1 = QStringLiteral("73717800000101");
    const QString sHK2 = QStringLiteral("73717800000102");
    std::unique_ptr<TFrmRaumTemp> dlg;
};

TEST_F(RaumTempTest, ListeNachKreisUndGeschossVonObenNachUnten) {
    // "Anbau" before "Wohnung" by name; within a circuit storeys outside the table first, then DG … KG.
    EXPECT_EQ(Spalte(S::RaumID), (QStringList{"R05", "R03", "R02", "R04", "R01"}));
    EXPECT_EQ(Spalte(S::Heizkreis), (QStringList{"Anbau", "Wohnung", "Wohnung", "Wohnung", "Wohnung"}));
    EXPECT_EQ(G().cell(S::Raum, 1), QStringLiteral("1.01.Werkstatt"));
    EXPECT_EQ(Kind<QLabel>(*dlg, "PnlStatus")->text(), QStringLiteral("Anzahl der Datensätze: 5"));
    // Only the first row of each circuit shows its name.
    const QColor schwarz(0, 0, 0), weiss(255, 255, 255);
    EXPECT_EQ(G().cellFontColor(S::Heizkreis, 1), schwarz);
    EXPECT_EQ(G().cellFontColor(S::Heizkreis, 2), schwarz);
    EXPECT_EQ(G().cellFontColor(S::Heizkreis, 3), weiss);
    // The ratio of the room's first heating surface; empty without one; hidden until asked for.
    EXPECT_EQ(G().cell(S::UeberDim, Zeile("R04")), QStringLiteral("1,3"));
    EXPECT_EQ(G().cell(S::UeberDim, Zeile("R01")), QString());
    EXPECT_EQ(G().colWidth(S::UeberDim), 0);
    Kind<QCheckBox>(*dlg, "CBUeberDim")->setChecked(true);
    dlg->CBUeberDimClick();
    // 60 pixels, or as wide as its caption needs in our font.
    EXPECT_EQ(G().colWidth(S::UeberDim), std::max(60, platform::captionWidth(G(), S::UeberDim)));
    EXPECT_EQ(G().cellColor(S::Temperatur, Zeile("R05")), QColor(0, 255, 255));
    EXPECT_EQ(G().cellColor(S::Temperatur, Zeile("R02")), QColor(255, 0, 0));
    EXPECT_EQ(Kind<QComboBox>(*dlg, "CBFilter")->currentText(), QStringLiteral("20"));
}

TEST_F(RaumTempTest, FilterMarkiertUndSchritteHebenDieMarkierten) {
    Kind<QComboBox>(*dlg, "CBFilter")->setEditText(QStringLiteral("21")); // marks on every change of the filter
    for (int r = 1; r < G().rows(); ++r)
        EXPECT_EQ(G().checked(S::Markierung, r), G().cell(S::Temperatur, r) == QStringLiteral("21")) << r;
    dlg->BtnHochClick();
    EXPECT_EQ(G().cell(S::Temperatur, Zeile("R03")), QStringLiteral("22"));
    EXPECT_EQ(G().cell(S::Temperatur, Zeile("R04")), QStringLiteral("22"));
    EXPECT_EQ(G().cell(S::Temperatur, Zeile("R01")), QStringLiteral("20"));
    QStringList liste;
    for (int i = 0; i < Kind<QComboBox>(*dlg, "CBFilter")->count(); ++i)
        liste << Kind<QComboBox>(*dlg, "CBFilter")->itemText(i);
    EXPECT_EQ(liste, (QStringList{"18", "20", "22", "24"}));
    // A room at the top stays there; one at 0 stays at 0.
    Kind<QComboBox>(*dlg, "CBFilter")->setEditText(QStringLiteral("24"));
    dlg->BtnHochClick();
    dlg->BtnHochClick();
    EXPECT_EQ(G().cell(S::Temperatur, Zeile("R02")), QStringLiteral("25"));
    Tippe("R05", "0");
    Kind<QComboBox>(*dlg, "CBFilter")->setEditText(QStringLiteral("0"));
    dlg->BtnRunterClick();
    EXPECT_EQ(G().cell(S::Temperatur, Zeile("R05")), QStringLiteral("0"));
    EXPECT_TRUE(boxen.shown().isEmpty());
}

TEST_F(RaumTempTest, GetippteTemperaturWirdBegrenzt) {
    Tippe("R01", "30");
    EXPECT_EQ(G().cell(S::Temperatur, Zeile("R01")), QStringLiteral("25"));
    Tippe("R04", "-3");
    EXPECT_EQ(G().cell(S::Temperatur, Zeile("R04")), QStringLiteral("0"));
    Tippe("R03", "");
    EXPECT_EQ(G().cell(S::Temperatur, Zeile("R03")), QStringLiteral("21"));
    ASSERT_EQ(boxen.shown().size(), 3);
    EXPECT_EQ(boxen.shown().at(0).caption, QStringLiteral("Hinweis"));
    EXPECT_EQ(boxen.shown().at(0).text,
              QStringLiteral("Der Wertebereich für die Raumtemperatur ist 0-25 Grad !"));
    Tippe("R02", "22,5");
    EXPECT_EQ(boxen.shown().size(), 3);
    EXPECT_EQ(G().cellColor(S::Temperatur, Zeile("R02")), QColor(255, 255, 0));
    // Only digits, comma, minus, point and slash reach the cell; a point becomes a comma.
    QChar k = QLatin1Char('a');
    dlg->GrdKeyPress(S::Temperatur, k);
    EXPECT_EQ(k, QLatin1Char('\r'));
    k = QLatin1Char('.');
    dlg->GrdKeyPress(S::Temperatur, k);
    EXPECT_EQ(k, QLatin1Char(','));
    k = QLatin1Char('7');
    dlg->GrdKeyPress(S::Temperatur, k);
    EXPECT_EQ(k, QLatin1Char('7'));
}

TEST_F(RaumTempTest, SpeichertNurGeaenderteRaeumeMitLueftungsverlust) {
    Tippe("R01", "22");   // 50 m³ · 0,34 · 0,5 · (22 + 12) = 289 W
    Tippe("R04", "21,0"); // numerically unchanged: not written
    Tippe("R05", "20");   // volume 0: loss 0
    Tippe("R03", "23,5"); // empty volume: loss 0
    dlg->BtnOkClick();
    EXPECT_EQ(dlg->iErgebnis, 1);
    EXPECT_EQ(dlg->result(), int(QDialog::Accepted));
    EXPECT_EQ(Gespeichert("R01").sRaumtemperatur, QStringLiteral("22"));
    EXPECT_EQ(Gespeichert("R01").sHeizlastLuefV, QStringLiteral("289"));
    EXPECT_EQ(Gespeichert("R04").sRaumtemperatur, QStringLiteral("21"));
    EXPECT_EQ(Gespeichert("R04").sHeizlastLuefV, QStringLiteral("111"));
    EXPECT_EQ(Gespeichert("R05").sHeizlastLuefV, QStringLiteral("0"));
    EXPECT_EQ(Gespeichert("R03").sRaumtemperatur, QStringLiteral("23,5"));
    EXPECT_EQ(Gespeichert("R03").sHeizlastLuefV, QStringLiteral("0"));
    EXPECT_EQ(Gespeichert("R02").sHeizlastLuefV, QStringLiteral("111"));
    // The circuit records are left alone.
    const auto kreis = LeseErsteZeile<TQOR_VolumenZeile>(sAlias, {{QStringLiteral("PjID"), sPj},
                                                                  {QStringLiteral("HKID"), sHK1},
                                                                  {QStringLiteral("RaumID"), QString()}});
    ASSERT_TRUE(kreis);
    EXPECT_EQ(kreis->sRaumtemperatur, QString());
}

// The ventilation loss of a changed room is taken against the project's design outside temperature,
// as the room page takes it, not against the value the room record kept from an earlier project
// setting (R04 holds -10).
TEST_F(RaumTempTest, LueftungsverlustGegenDieAussentemperaturDesProjekts) {
    struct Fall {
        const char* raum;
        const char* temp;
        double aussen;
        const char* verlust;
    } const faelle[] = {
        {"R01", "22", -14, "306"}, // 50 m³ · 0,34 · 0,5 · 36 = 306
        {"R04", "22", -14, "367"}, // 60 · 0,34 · 0,5 · 36 = 367,2 (the record's -10 would give 326)
        {"R02", "25", -14, "265"}, // 20 · 0,34 · 1 · 39 = 265,2
        {"R04", "23", -12, "357"}, // 60 · 0,34 · 0,5 · 35 = 357
    };
    for (const Fall& f : faelle) {
        dlg = std::make_unique<TFrmRaumTemp>(nullptr, QStringLiteral("qor_main"), sAlias);
        dlg->dAussenTempNorm = f.aussen;
        dlg->InitRaumTempDialog(&bib, sPj);
        Tippe(f.raum, f.temp);
        dlg->BtnOkClick();
        ASSERT_EQ(dlg->iErgebnis, 1);
        EXPECT_EQ(Gespeichert(f.raum).sHeizlastLuefV, QString::fromUtf8(f.verlust))
            << f.raum << " " << f.temp;
    }
}

// A room whose air change is stored empty gets the ventilation loss the room page gives it, with
// its 0,5 1/h, not 0 W.
TEST_F(RaumTempTest, LeererLuftwechselIstDerDerRaumseite) {
    FuegeZeilenEin(sAlias, QList<TQOR_VolumenZeile>{Raum(sHK2, "R06", "Lager", "EG", "20", "50", "", "-12")});
    dlg = std::make_unique<TFrmRaumTemp>(nullptr, QStringLiteral("qor_main"), sAlias);
    dlg->dAussenTempNorm = -12;
    dlg->InitRaumTempDialog(&bib, sPj);
    Tippe("R06", "22");
    dlg->BtnOkClick();
    ASSERT_EQ(dlg->iErgebnis, 1);
    EXPECT_EQ(Gespeichert("R06").sHeizlastLuefV, QStringLiteral("289")); // 50 · 0,34 · 0,5 · 34
}

TEST_F(RaumTempTest, FehlgeschlagenesSpeichernMeldetKeinenErfolg) {
    Tippe("R01", "22");
    Tippe("R05", "20");
    platform::db::injectFailureAfter(3); // begin, read and the first row pass; the second row fails
    dlg->BtnOkClick();
    platform::db::injectFailureAfter(-1);
    EXPECT_EQ(dlg->iErgebnis, 0);
    EXPECT_NE(dlg->result(), int(QDialog::Accepted));
    EXPECT_EQ(boxen.captions(), (QStringList{"DB-Fehler", "SQL Error"}));
    EXPECT_EQ(boxen.shown().at(0).text, QStringLiteral("Fehler beim DB-Zugriff! RaumTempSpeichern\n"));
    // Nothing of the save stays: the first room was rolled back with the second.
    EXPECT_EQ(Gespeichert("R01").sRaumtemperatur, QStringLiteral("20"));
    EXPECT_EQ(Gespeichert("R01").sHeizlastLuefV, QStringLiteral("111"));
    EXPECT_EQ(Gespeichert("R05").sRaumtemperatur, QStringLiteral("18"));
    // The edits stay in the list; a second try stores them.
    EXPECT_EQ(G().cell(S::Temperatur, Zeile("R01")), QStringLiteral("22"));
    dlg->BtnOkClick();
    EXPECT_EQ(dlg->iErgebnis, 1);
    EXPECT_EQ(Gespeichert("R01").sHeizlastLuefV, QStringLiteral("289"));
}

TEST_F(RaumTempTest, ProjektOhneRaeume) {
    TFrmRaumTemp leer(nullptr, QStringLiteral("qor_main"), sAlias);
    leer.InitRaumTempDialog(&bib, QStringLiteral("00000000000000"));
    EXPECT_EQ(Kind<platform::Grid>(leer, "Grd")->rows(), 1);
    EXPECT_EQ(Kind<QLabel>(leer, "PnlStatus")->text(), QStringLiteral("Anzahl der Datensätze: 0"));
    leer.BtnOkClick();
    EXPECT_EQ(leer.iErgebnis, 1);
    EXPECT_TRUE(boxen.shown().isEmpty());
}

// The insulation page's button: once the temperatures are stored, every room's heat load is
// computed again from its stored ventilation loss.
class RaumTempSeiteTest : public RaeumeTest {};

TEST_F(RaumTempSeiteTest, UebernommeneTemperaturenWerdenNeuBerechnet) {
    rec.dAussenTempNorm = -14; // the project's value now; the room still holds an earlier one
    auto raum = Raum(sPj, sHK1, sR1, "Wohnen");
    raum.sRaumtemperatur = QStringLiteral("20");
    raum.sVolumen = QStringLiteral("50");
    raum.sLuftwechselrate = QStringLiteral("0,5");
    raum.sAussentemperatur = QStringLiteral("-12");
    FuegeZeilenEin(QStringLiteral("qor_temp"), QList<TQOR_VolumenZeile>{Kreis(sPj, sHK1, "Wohnung"), raum});
    Oeffne();
    TDaemmung& daemmung = *frm->Teil<TDaemmung>();
    int iAufrufe = 0;
    for (const bool bUebernehmen : {false, true}) {
        platform::DialogHookGuard dialog([&](QDialog& d) -> std::optional<int> {
            auto* rt = qobject_cast<TFrmRaumTemp*>(&d);
            if (!rt)
                return std::nullopt;
            ++iAufrufe;
            Kind<platform::Grid>(*rt, "Grd")->setCell(S::Temperatur, 1, QStringLiteral("22"));
            if (bUebernehmen)
                rt->BtnOkClick();
            else
                rt->BtnExitClick();
            return rt->result();
        });
        daemmung.BtnRaumTempClick();
        if (!bUebernehmen) {
            EXPECT_EQ(Kind<QPlainTextEdit>(daemmung, "MemoDaemmInfo")->toPlainText(), QString());
            EXPECT_EQ(Satz(sHK1, sR1)->sRaumtemperatur, QStringLiteral("20"));
        }
    }
    EXPECT_EQ(iAufrufe, 2);
    EXPECT_TRUE(Kind<QPlainTextEdit>(daemmung, "MemoDaemmInfo")->toPlainText().contains(
        QStringLiteral("->Raumtemperaturen wurden gespeichert.")));
    EXPECT_TRUE(
        Kind<QPlainTextEdit>(daemmung, "MemoDaemmInfo")->toPlainText().endsWith(QStringLiteral("->Wärmebedarf wurde neu berechnet.")));
    // 50 m³ · 0,34 · 0,5 · (22 + 14) = 306 W
    EXPECT_EQ(Satz(sHK1, sR1)->sHeizlastLuefV, QStringLiteral("306"));
    EXPECT_EQ(Satz(sHK1, sR1)->sBerechnRaumHeizL, QStringLiteral("306"));
}

// The temperatures and the heat loads that follow from them are one action: a failure at any of
// its statements, once or from there on (a full disk), leaves every table as it was with one pair
// of boxes, the dialog open with the typed temperature and the memo as before; the next try stores
// exactly what an undisturbed one stores.
TEST_F(RaumTempSeiteTest, StoringAndRecalculatingIsOneAction) {
    const QString sAlias = QStringLiteral("qor_temp");
    rec.dAussenTempNorm = -14;
    auto raum = Raum(sPj, sHK1, sR1, "Wohnen");
    raum.sRaumtemperatur = QStringLiteral("20");
    raum.sVolumen = QStringLiteral("50");
    raum.sLuftwechselrate = QStringLiteral("0,5");
    FuegeZeilenEin(sAlias, QList<TQOR_VolumenZeile>{Kreis(sPj, sHK1, "Wohnung"), raum});
    const DatabaseCopy kopie(sAlias);
    const QStringList vorher = databaseRows(sAlias);
    const auto memo = [&] { return Kind<QPlainTextEdit>(*frm->Teil<TDaemmung>(), "MemoDaemmInfo")->toPlainText(); };
    const QString sMemoVorher = QStringLiteral("Massnahme 1");

    // The click with the dialog's confirmation, tried once per failure point until it stores.
    const auto klick = [&](const std::function<void(TFrmRaumTemp&)>& bestaetige) {
        Oeffne();
        Kind<QPlainTextEdit>(*frm->Teil<TDaemmung>(), "MemoDaemmInfo")->setPlainText(sMemoVorher);
        platform::DialogHookGuard dialog([&](QDialog& d) -> std::optional<int> {
            auto* rt = qobject_cast<TFrmRaumTemp*>(&d);
            if (!rt)
                return std::nullopt;
            Kind<platform::Grid>(*rt, "Grd")->setCell(S::Temperatur, 1, QStringLiteral("22"));
            bestaetige(*rt);
            return rt->result();
        });
        hook.clear();
        frm->Teil<TDaemmung>()->BtnRaumTempClick();
    };
    klick([](TFrmRaumTemp& rt) { rt.BtnOkClick(); });
    ASSERT_TRUE(hook.shown().isEmpty()) << qPrintable(hook.captions().join(QLatin1Char('|')));
    const QStringList nachher = databaseRows(sAlias);
    ASSERT_NE(nachher, vorher);
    // 50 m³ · 0,34 · 0,5 · (22 + 14) = 306 W
    ASSERT_EQ(Satz(sHK1, sR1)->sBerechnRaumHeizL, QStringLiteral("306"));
    const QString sMemoNachher = memo();

    for (const bool bVollePlatte : {false, true}) {
        SCOPED_TRACE(bVollePlatte ? "full disk" : "one failure");
        Schliesse();
        kopie.restore();
        std::set<QString> getroffen;
        klick([&](TFrmRaumTemp& rt) {
            for (int n = 0;; ++n) {
                SCOPED_TRACE(n);
                ASSERT_LT(n, 500);
                hook.clear();
                platform::db::injectFailureAfter(n, bVollePlatte);
                rt.BtnOkClick();
                platform::db::injectFailureAfter(-1);
                if (databaseRows(sAlias) != vorher) {
                    EXPECT_EQ(databaseRows(sAlias), nachher);
                    EXPECT_TRUE(hook.shown().isEmpty()) << qPrintable(hook.captions().join(QLatin1Char('|')));
                    EXPECT_EQ(rt.iErgebnis, 1);
                    return;
                }
                ASSERT_EQ(hook.captions().size(), 2) << qPrintable(hook.captions().join(QLatin1Char('|')));
                EXPECT_EQ(hook.captions().at(1), QStringLiteral("SQL Error"));
                getroffen.insert(hook.shown().at(0).text);
                EXPECT_EQ(rt.iErgebnis, 0);
                EXPECT_NE(rt.result(), int(QDialog::Accepted));
                EXPECT_EQ(Kind<platform::Grid>(rt, "Grd")->cell(S::Temperatur, 1), QStringLiteral("22"));
                EXPECT_EQ(memo(), sMemoVorher);
            }
        });
        EXPECT_EQ(memo(), sMemoNachher);
        for (const char* s : {"Fehler beim DB-Zugriff! RaumTempSpeichern\n",
                              "Fehler beim DB-Zugriff! \nBerechneTransmission4Projekt"})
            EXPECT_TRUE(getroffen.count(QString::fromUtf8(s))) << s;
    }
    // Given up after a failure: nothing stored, the memo as before.
    Schliesse();
    kopie.restore();
    klick([](TFrmRaumTemp& rt) {
        platform::db::injectFailureAfter(5);
        rt.BtnOkClick();
        platform::db::injectFailureAfter(-1);
        rt.BtnExitClick();
    });
    EXPECT_EQ(databaseRows(sAlias), vorher);
    EXPECT_EQ(memo(), sMemoVorher);
}

} // namespace

// Every shown caption line fits its column, also the ratio column once it is shown; the grid is
// as wide as its columns.
TEST_F(RaumTempTest, CaptionsShowWhole) {
    const auto pruefe = [this] {
        int iSumme = 0;
        for (int c = 0; c < G().cols(); ++c) {
            if (G().column(c).hidden || G().colWidth(c) <= 0)
                continue;
            EXPECT_GE(G().colWidth(c), platform::captionWidth(G(), c)) << c;
            iSumme += G().colWidth(c);
        }
        EXPECT_GE(G().width(), iSumme);
    };
    pruefe();
    Kind<QCheckBox>(*dlg, "CBUeberDim")->click();
    EXPECT_GT(G().colWidth(S::UeberDim), 0);
    pruefe();
}

// Junk pasted into a temperature cell, or put into the cell's editor and ended with Enter, is
// refused with the dialog's own range message: the cell keeps its temperature and no room gets
// the text. A typed temperature outside 0-25 is still set to the limit.
TEST_F(RaumTempTest, JunkInATemperatureCellIsRefusedWithTheRangeMessage) {
    dlg->show();
    dlg->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dlg.get()));
    const int r = Zeile("R03"); // a row below it: "12\n34" would reach two rooms
    for (const QString& s : {QStringLiteral("abc"), QStringLiteral("NaN"), QStringLiteral("inf"),
                             QStringLiteral("2,5e1"), QStringLiteral("12\n34"), QStringLiteral("1e308"),
                             QString(40, QLatin1Char('9')), QString(QChar(0x2212)) + QLatin1Char('0'),
                             QString()}) {
        SCOPED_TRACE(s.toStdString());
        boxen.clear();
        G().setFocus();
        G().selectCell(S::Temperatur, r);
        QApplication::clipboard()->setText(s);
        QTest::keySequence(&G(), QKeySequence::Paste);
        EXPECT_EQ(boxen.captions(), QStringList{QStringLiteral("Hinweis")});
        EXPECT_EQ(boxen.shown().value(0).text, QStringLiteral("Der Wertebereich für die Raumtemperatur ist 0-25 Grad !"));
        EXPECT_EQ(G().cell(S::Temperatur, r), QStringLiteral("21"));

        boxen.clear();
        QTest::keyClick(&G(), Qt::Key_F2);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        editor->insert(s);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents(); // the editor commits Return through the event queue
        EXPECT_EQ(boxen.captions(), QStringList{QStringLiteral("Hinweis")});
        EXPECT_EQ(G().cell(S::Temperatur, r), QStringLiteral("21"));
    }
    dlg->BtnOkClick();
    EXPECT_EQ(Gespeichert("R03").sRaumtemperatur, QStringLiteral("21"));
    EXPECT_EQ(Gespeichert("R02").sRaumtemperatur, QStringLiteral("24"));
}
