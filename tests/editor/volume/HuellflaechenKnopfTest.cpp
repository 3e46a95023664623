// The room's envelope button through the real editor window: bodies checked, saved and turned
// into envelope rows, the envelope editor opened on them, its answer written into the bodies,
// the room recomputed and the page of the answer shown.
#include "tests/editor/rooms/RaeumeFixture.h"
#include "tests/editor/volume/Koerperbeispiel.h"

#include "common/KorMastdatSaetze.h"
#include "common/TBib.h"
#include "editor/envelope/Flaechenspalten.h"
#include "editor/envelope/TFrmMain.h"
#include "editor/envelope/TFrmZurueck.h"
#include "editor/volume/KoerperSaetze.h"
#include "editor/volume/TVolumen.h"
#include "tests/support/DatabaseRows.h"
#include "tests/support/Kind.h"
#include "tests/support/QtAusgabe.h"
#include "tests/support/Systemaufruf.h"
#include "tests/support/Schreibschutz.h"

#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Widgets.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <QFile>

#include <functional>
#include <set>

#include <unistd.h>

namespace Sp = KoerperSpalte;

namespace {

namespace M = Spalten::QOR_Kor_Mastdat;
const QString sAlias = QStringLiteral("qor_temp");

class HuellflaechenKnopf : public RaeumeTest {
protected:
    HuellflaechenKnopf() { rec.dAussenTempNorm = -12; }

    TVolumen& V() { return *frm->Teil<TVolumen>(); }
    platform::Grid& G() { return *Kind<platform::Grid>(V(), "GrdVolumen"); }

    // The room at 20 °C with its bodies stored (ventilation from 50 m³ at 0,5/h: 272 W), the
    // editor open on its page "Abmessungen".
    // Each case of a table takes a circuit and room of its own (iFall), in the same project.
    // satz: what else the room's record holds.
    void OeffneRaum(const std::vector<TKoerperZeile>& koerper, const char* sFBH = "", int iFall = 0,
                    const std::function<void(TQOR_VolumenZeile&)>& satz = {}) {
        m_sHK = sHK1 + QString::number(iFall);
        m_sR = sR1 + QString::number(iFall);
        TQOR_VolumenZeile r = Raum(sPj, m_sHK, m_sR, "Wohnen");
        r.sRaumtemperatur = QStringLiteral("20");
        r.sLuftwechselrate = QStringLiteral("0,5");
        if (satz)
            satz(r);
        FuegeZeilenEin(sAlias, QList<TQOR_VolumenZeile>{Kreis(sPj, m_sHK, "Nord", sFBH), r});
        ASSERT_TRUE(SpeichereKoerperZeilen(sAlias, {sPj, m_sHK, m_sR}, koerper));
        Oeffne();
        Klicke(m_sR);
        platform::activatePage(frm->TabFlaechen);
        frm->Timer1Timer();
    }
    TKoerperZeile Koerper(const char* sID, const char* sLfdNr, const char* sCode,
                          std::initializer_list<const char*> masse, const char* sHiRi = "N") {
        return KoerperBeispiel(sPj, sID, sLfdNr, sCode, masse, sHiRi, "1");
    }
    // A rectangular room of 4 × 5 m, 2,5 m high.
    TKoerperZeile Rechteck() { return Koerper("K1", "001", "40", {"4", "5", "", "", "", "", "2,5"}); }

    QList<TQOR_Kor_MastdatZeile> Huelle() {
        return LeseKorZeilen(sAlias, {{M::Nummer, sPj}, {M::HKID, m_sHK}, {M::RaumID, m_sR}});
    }
    QStringList Flags() {
        QStringList l;
        for (const TKoerperZeile& k : LiesKoerperZeilen(sAlias, {sPj, m_sHK, m_sR}))
            l << k.sReadOnly;
        return l;
    }
    QStringList GitterFlags() {
        QStringList l;
        for (int r = 1; r < G().rows(); ++r)
            l << G().cell(Sp::ReadOnly, r);
        return l;
    }
    QString Label(const char* sName) { return Kind<QLabel>(R(), sName)->text(); }
    QPushButton& Knopf() { return *Kind<QPushButton>(V(), "BtnFlaeche"); }

    QString m_sHK, m_sR;

    // What the checked save asks of the generated rows: every row a description and a U-value of
    // 0,3 typed by hand, the wall of 4 m facing north against outside air. Returns that wall's
    // grid row (0 when there is none).
    static int FuelleZeilenAus(TFrmMain& f) {
        platform::Grid& gitter = *FensterKind<platform::Grid>(f, "GrdFlaeche");
        for (int r = 1; r < gitter.rows(); ++r) {
            gitter.setCell(SpBezeichnung, r, QStringLiteral("Bauteil"));
            f.GrdFlaecheCellChanged(SpBezeichnung, r);
            // A U-value typed by hand (the tick keeps it from the catalogue's).
            gitter.setChecked(SpManUWert, r, true);
            f.GrdFlaecheCheckBoxChanged(SpManUWert, r, true);
            gitter.setCell(SpUWert, r, QStringLiteral("0,3"));
            f.GrdFlaecheCellChanged(SpUWert, r);
        }
        int iWand = 0;
        for (int r = 1; r < gitter.rows(); ++r)
            if (f.Zeilen().at(r - 1).Text(SpHR) == QLatin1String("N") &&
                f.Zeilen().at(r - 1).Text(SpKZ) == QLatin1String("WA"))
                iWand = r;
        if (iWand == 0)
            return 0;
        gitter.selectCell(SpGrenztAn, iWand);
        gitter.setCell(SpGrenztAn, iWand, QString::fromUtf8("Außenluft"));
        f.GrdFlaecheCellChanged(SpGrenztAn, iWand);
        f.Timer1Timer();
        return iWand;
    }

    // What the envelope editor was given when it opened.
    struct TGeoeffnet {
        int iAnzahl = 0;
        QString sVolumenID;
        int iKorrekturmodus = 0;
        QString sLueftung, sWBR;
        double dFlaechenfaktor = 0;
        int iZeilen = 0;
        bool bFortschrittSichtbar = false;
        bool bKnopfGesperrt = false;
    };
    // Answers the envelope editor with a result code (what its ways out write into the record).
    platform::DialogHookGuard Antworte(int iErgebnis, TGeoeffnet& g) {
        return platform::DialogHookGuard([this, iErgebnis, &g](QDialog& d) -> std::optional<int> {
            auto& f = dynamic_cast<TFrmMain&>(d);
            ++g.iAnzahl;
            g.sVolumenID = rec.sVolumenID.str();
            g.iKorrekturmodus = rec.bKorrekturmodus;
            g.sLueftung = FensterKind<QLabel>(f, "LabLueftungGes")->text();
            g.sWBR = FensterKind<QLabel>(f, "LabWBRGes")->text();
            g.dFlaechenfaktor = f.dFlaechenfaktor;
            g.iZeilen = f.Zeilen().size();
            g.bFortschrittSichtbar = !Kind<QProgressBar>(V(), "PB2")->isHidden();
            g.bKnopfGesperrt = !Knopf().isEnabled();
            rec.iErgebnisFlaechen = iErgebnis;
            return QDialog::Accepted;
        });
    }
};

} // namespace

TEST_F(HuellflaechenKnopf, TheAnswerLocksOrUnlocksEveryBodyAndChoosesThePage) {
    struct Fall {
        const char* sWas;
        bool bKoerper;
        int iErgebnis;
        const char* sFBH;
        int iZeilen;       // generated envelope rows
        QStringList flags; // stored ReadOnly of the two bodies afterwards
        bool bNurLesen;    // the bodies' measure cells
        QWidget* TEditorKontext::*seite;
    };
    const Fall faelle[] = {
        {"no bodies: nothing generated, the editor opens on the room's rows", false, 1, "", 0, {}, false,
         &TEditorKontext::TabHKV},
        {"cancelled: the bodies stay as they were", true, 0, "", 13, {"", ""}, false, &TEditorKontext::TabHKV},
        {"taken over: every body locked", true, 1, "", 13, {"1", "1"}, true, &TEditorKontext::TabHKV},
        {"taken over in an underfloor circuit", true, 1, "x", 13, {"1", "1"}, true, &TEditorKontext::TabFBH},
        {"back to the dimensions: every body editable again (the locked one kept its rows, none here)", true,
         2, "", 7, {"2", "2"}, false,
         &TEditorKontext::TabLueftung},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.sWas);
        std::vector<TKoerperZeile> koerper;
        if (f.bKoerper)
            koerper = {Rechteck(), Koerper("K2", "002", "11", {"4", "1,5", "2,75"}, "S")};
        if (f.iErgebnis == 2)
            koerper[1].sReadOnly = QStringLiteral("1"); // a locked body is unlocked too
        OeffneRaum(koerper, f.sFBH, int(&f - faelle));
        TGeoeffnet g;
        {
            auto antwort = Antworte(f.iErgebnis, g);
            Knopf().click();
        }
        EXPECT_TRUE(hook.shown().isEmpty()) << hook.shown().value(0).text.toStdString();
        ASSERT_EQ(g.iAnzahl, 1);
        EXPECT_EQ(g.sVolumenID, QStringLiteral("0000"));
        EXPECT_EQ(g.iKorrekturmodus, 1);
        EXPECT_DOUBLE_EQ(g.dFlaechenfaktor, 1.25);
        EXPECT_TRUE(g.bFortschrittSichtbar);
        EXPECT_TRUE(g.bKnopfGesperrt);
        // 7 rows of the room's walls, ceiling and floor, 6 of the projection (one row of an
        // empty room: the editor's first row).
        EXPECT_EQ(Huelle().size(), f.iZeilen);
        EXPECT_EQ(g.iZeilen, std::max(f.iZeilen, 1));
        EXPECT_EQ(Flags(), f.flags);
        EXPECT_EQ(GitterFlags(), f.flags);
        if (f.bKoerper) {
            EXPECT_EQ(G().cellReadOnly(Sp::A, 1), f.bNurLesen);
        }
        EXPECT_TRUE(platform::isActivePage(frm.get()->*f.seite));
        EXPECT_TRUE(Kind<QProgressBar>(V(), "PB2")->isHidden());
        EXPECT_TRUE(Kind<QLabel>(V(), "LabH2")->isHidden());
        EXPECT_TRUE(Knopf().isEnabled());
        hook.clear();
        Schliesse();
    }
}

TEST_F(HuellflaechenKnopf, AFailedBodyCheckSavesNothingAndKeepsTheDimensionsShown) {
    OeffneRaum({Rechteck()});
    // The projection has no orientation.
    TKoerperZeile neu = Koerper("K2", "002", "11", {"4", "1,5", "2,75"}, "");
    G().setRows(3);
    V().SchreibeZeile(2, neu);
    V().SetzeZellenStatus();
    hook.answer(platform::Answer::Ok);
    TGeoeffnet g;
    {
        auto antwort = Antworte(1, g);
        Knopf().click();
    }
    EXPECT_EQ(g.iAnzahl, 0) << "the editor does not open";
    ASSERT_EQ(hook.shown().size(), 1);
    EXPECT_EQ(hook.shown()[0].caption, QStringLiteral("Warnung"));
    EXPECT_TRUE(hook.shown()[0].text.startsWith(QStringLiteral("Fehlender Wert in Zeile: 2")));
    EXPECT_EQ(LiesKoerperZeilen(sAlias, {sPj, m_sHK, m_sR}).size(), 1u) << "the body table is not saved";
    EXPECT_TRUE(Huelle().isEmpty()) << "no envelope row generated";
    EXPECT_TRUE(platform::isActivePage(frm->TabLueftung));
    EXPECT_TRUE(Kind<QProgressBar>(V(), "PB2")->isHidden());
    EXPECT_TRUE(Knopf().isEnabled());
}

// The planner takes over in the real envelope editor: the rows are generated, one wall gets an
// outside adjacency and a U-value, every row a U-value and a description (what the checked save
// asks for); after the take-over the room page shows the heat load from the saved rows.
TEST_F(HuellflaechenKnopf, TakingOverShowsTheHeatLoadOfTheSavedRowsAndLocksTheBodies) {
    OeffneRaum({Rechteck()});
    ASSERT_EQ(Label("LabBerRHL"), QStringLiteral("272")) << "50 m³ · 0,5/h · 0,34 · 32 K";
    int iGenerierteZeilen = 0;
    QString sWandTran, sEditorSumme;
    {
        platform::DialogHookGuard g([&](QDialog& d) -> std::optional<int> {
            if (auto* z = dynamic_cast<TFrmZurueck*>(&d)) {
                z->BtnOkClick(); // "übernehmen"
                return QDialog::Accepted;
            }
            auto& f = dynamic_cast<TFrmMain&>(d);
            platform::Grid& gitter = *FensterKind<platform::Grid>(f, "GrdFlaeche");
            iGenerierteZeilen = gitter.rows() - 1;
            const int iWand = FuelleZeilenAus(f);
            if (iWand == 0)
                return QDialog::Rejected;
            sWandTran = gitter.cell(SpTran, iWand);
            sEditorSumme = FensterKind<QLabel>(f, "LabTransmissionGes")->text();
            f.show();
            f.BtnOkClick();
            return QDialog::Accepted;
        });
        Knopf().click();
    }
    // The generated window placeholder of 1 × 1 m is questioned once (answered yes).
    ASSERT_EQ(hook.shown().size(), 1);
    EXPECT_EQ(hook.shown()[0].text, QStringLiteral("Sind die Fenstermaße korrekt?"));
    EXPECT_EQ(iGenerierteZeilen, 7);
    EXPECT_EQ(rec.iErgebnisFlaechen, 1);
    // (12,5 m² − 1 m² window) · 0,3 W/m²K · 32 K = 110,4 W; with the window (9,6), the walls of
    // 15,625 and 12,5 m² (150, 120, 150), the floor against 10,4 °C (72) and the ceiling (240):
    // 852 W, and 852 + 272 W ventilation = 1124 W.
    EXPECT_EQ(sWandTran, QStringLiteral("110"));
    EXPECT_EQ(sEditorSumme, QStringLiteral("852"));
    EXPECT_EQ(Label("LabTransVerl"), QStringLiteral("852"));
    EXPECT_EQ(Label("LabBerRHL"), QStringLiteral("1124"));
    const TQOR_VolumenZeile satz = Satz(m_sHK, m_sR).value_or(TQOR_VolumenZeile{});
    EXPECT_EQ(satz.sHeizlastTransV, QStringLiteral("852"));
    EXPECT_EQ(satz.sBerechnRaumHeizL, QStringLiteral("1124"));
    EXPECT_EQ(frm->Modell().Raum().sBerechnRaumHeizL, QStringLiteral("1124")) << "the model holds the saved room";
    EXPECT_EQ(Flags(), QStringList{"1"});
    EXPECT_TRUE(G().cellReadOnly(Sp::A, 1));
    EXPECT_TRUE(platform::isActivePage(frm->TabHKV));

    // A locked body keeps its rows: the next run does not rebuild them.
    const QString sID = Huelle().value(0).sID;
    TGeoeffnet g;
    {
        auto antwort = Antworte(0, g);
        Knopf().click();
    }
    EXPECT_EQ(Huelle().size(), 7);
    EXPECT_EQ(Huelle().value(0).sID, sID);
    EXPECT_EQ(Label("LabBerRHL"), QStringLiteral("1124"));
}

// The room named and numbered on its page: the editor window's caption and the envelope editor's
// caption name it as its node does at once, without the room node being selected again.
TEST_F(HuellflaechenKnopf, CaptionsFollowTheRoomsNameAndNumberAtOnce) {
    OeffneRaum({Rechteck()});
    Kind<QLineEdit>(R(), "EdRNr")->setText(QStringLiteral("02"));
    R().EdWNrExit();
    Kind<QComboBox>(R(), "CBRaumBez")->setEditText(QStringLiteral("Küche"));
    R().EdRaumBezExit();
    const auto huellTitel = [&] {
        QString sTitel;
        const platform::DialogHookGuard guard([&](QDialog& d) -> std::optional<int> {
            sTitel = d.windowTitle();
            rec.iErgebnisFlaechen = 0;
            return QDialog::Rejected;
        });
        Knopf().click();
        return sTitel;
    };
    const QString sPunkte(4, QChar(0x00B7));
    struct Fall {
        const char* sWas;
        std::function<void()> aendern;
        QString sKnoten;
    };
    const Fall faelle[] = {
        {"named and numbered by typing", [] {}, sPunkte + QStringLiteral("EG: 1.02  Küche")},
        {"numbered by the step button", [&] { R().SchalteRaumNr(QStringLiteral("hoch")); },
         sPunkte + QStringLiteral("EG: 1.03  Küche")},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.sWas);
        f.aendern();
        EXPECT_EQ(Knoten(m_sR)->text(0), f.sKnoten);
        EXPECT_EQ(rec.sRaumName.str(), f.sKnoten);
        EXPECT_TRUE(frm->windowTitle().endsWith(QStringLiteral(" - Nord  ") + f.sKnoten +
                                                QStringLiteral(" - Variante: Ist-Zustand")))
            << frm->windowTitle().toStdString();
        const QString sHuelle = huellTitel();
        EXPECT_TRUE(sHuelle.endsWith(QStringLiteral(", Nord, ") + f.sKnoten + QStringLiteral(", Variante: Ist-Zustand")))
            << sHuelle.toStdString();
    }
}

// Before the envelope editor opens, the bodies, the room and the bodies' envelope rows are stored
// as one transaction: a failure at any of its statements, once or from there on (a full disk),
// leaves every table as it was with one pair of boxes, the editor stays closed, the page stays
// where it was, "Abmessungen" shows the typed bodies and the room its stored figures. Undisturbed, the editor
// opens on the rows stored whole.
TEST_F(HuellflaechenKnopf, TheSaveBeforeTheEditorIsStoredWholeOrNotAtAll) {
    for (const bool bVollePlatte : {false, true}) {
        SCOPED_TRACE(bVollePlatte ? "full disk" : "one failure");
        OeffneRaum({Rechteck(), Koerper("K2", "002", "11", {"4", "1,5", "2,75"}, "S")}, "", bVollePlatte ? 1 : 0);
        G().setCell(Sp::A, 1, QStringLiteral("5"));
        frm->Timer1Timer();
        const QStringList vorher = databaseRows(sAlias);
        int iGeoeffnet = 0;
        // The editor's own work is not the save's: nothing fails once it has opened.
        const platform::DialogHookGuard guard([&](QDialog&) -> std::optional<int> {
            platform::db::injectFailureAfter(-1);
            ++iGeoeffnet;
            rec.iErgebnisFlaechen = 0;
            return QDialog::Rejected;
        });
        for (int n = 0;; ++n) {
            SCOPED_TRACE(n);
            ASSERT_LT(n, 3000);
            hook.clear();
            platform::db::injectFailureAfter(n, bVollePlatte);
            Knopf().click();
            platform::db::injectFailureAfter(-1);
            // Opened: the save was stored whole (a failure from here on is the editor's own).
            if (iGeoeffnet > 0) {
                EXPECT_EQ(Huelle().size(), 13);
                ASSERT_EQ(LiesKoerperZeilen(sAlias, {sPj, m_sHK, m_sR}).size(), 2u);
                EXPECT_EQ(LiesKoerperZeilen(sAlias, {sPj, m_sHK, m_sR})[0].sA, QStringLiteral("5"));
                break;
            }
            ASSERT_EQ(hook.captions().size(), 2) << qPrintable(hook.captions().join(QLatin1Char('|')));
            EXPECT_EQ(hook.captions().at(1), QStringLiteral("SQL Error"));
            ASSERT_EQ(databaseRows(sAlias), vorher);
            EXPECT_TRUE(platform::isActivePage(frm->TabFlaechen)) << "the page stays where it was";
            EXPECT_TRUE(Knopf().isEnabled());
            EXPECT_EQ(G().cell(Sp::A, 1), QStringLiteral("5"));
            const TQOR_VolumenZeile gespeichert = *Satz(m_sHK, m_sR);
            EXPECT_EQ(Label("LabLuefVerl"), gespeichert.sHeizlastLuefV);
            EXPECT_EQ(Label("LabBerRHL"), gespeichert.sBerechnRaumHeizL);
        }
        Schliesse();
    }
}

// "Abbrechen und schließen" answered "Ja" stores nothing: after the run every table is as it was
// (the editor's delete marks given back), the room's area and heat load as stored. Rows saved in
// the editor before the cancel were stored with the figures they give.
TEST_F(HuellflaechenKnopf, ACancelInTheEnvelopeEditorLeavesEveryTableAsItWas) {
    struct Fall {
        const char* sWas;
        bool bKoerper;   // the room described by a body, its rows generated and taken over
        bool bSpeichern; // the editor's own save before the cancel
    };
    const Fall faelle[] = {
        {"a room with area and heat load stored, without bodies or envelope rows", false, false},
        {"a room of a body with its generated rows", true, false},
        {"rows saved in the editor, then cancelled", true, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.sWas);
        const int iFall = int(&f - faelle);
        m_sHK = sHK1 + QString::number(iFall);
        m_sR = sR1 + QString::number(iFall);
        // The room as an import leaves it: area 7,5 m², volume and heat load stored; beside it
        // another room of the project with a row of its own (its delete mark as a save left it).
        TQOR_VolumenZeile r = Raum(sPj, m_sHK, m_sR, "Wohnen");
        r.sRaumtemperatur = QStringLiteral("20");
        r.sLuftwechselrate = QStringLiteral("0,5");
        r.sFlaeche = QStringLiteral("7,5");
        r.sVolumen = QStringLiteral("95,59");
        FuegeZeilenEin(sAlias, QList<TQOR_VolumenZeile>{Kreis(sPj, m_sHK, "Nord"), r,
                                                        Raum(sPj, m_sHK, sR3 + QString::number(iFall), "Flur")});
        TQOR_Kor_MastdatZeile nachbar = RaeumeTest::Huelle(sPj, m_sHK, sR3 + QString::number(iFall),
                                                           QStringLiteral("N%1").arg(iFall), "Außenluft", "10", "0,3");
        nachbar.sLfdNr0 = nachbar.sLfdNr2 = nachbar.sLfdNr3 = QStringLiteral("001");
        FuegeZeilenEin(sAlias, QList<TQOR_Kor_MastdatZeile>{nachbar});
        if (f.bKoerper) {
            ASSERT_TRUE(SpeichereKoerperZeilen(sAlias, {sPj, m_sHK, m_sR}, {Rechteck()}));
        }
        Oeffne();
        Klicke(m_sR);
        frm->Timer1Timer();
        if (f.bKoerper)
            V().BtnSaveClick(); // "übernehm.": the body's rows generated, the room's figures after them
        platform::activatePage(frm->TabFlaechen);
        frm->Timer1Timer();
        ASSERT_EQ(Satz(m_sHK, m_sR)->sFlaeche, f.bKoerper ? QStringLiteral("20") : QStringLiteral("7,5"));
        const QString sLast = Satz(m_sHK, m_sR)->sBerechnRaumHeizL;
        ASSERT_EQ(sLast, f.bKoerper ? QStringLiteral("272") : QStringLiteral("520"));
        const QStringList vorher = databaseRows(sAlias);
        QStringList geschrieben;
        hook.clear();
        hook.answer(platform::Answer::Yes);
        {
            platform::DialogHookGuard g([&](QDialog& d) -> std::optional<int> {
                auto& fenster = dynamic_cast<TFrmMain&>(d);
                fenster.show();
                if (f.bSpeichern) {
                    EXPECT_GT(FuelleZeilenAus(fenster), 0);
                    fenster.BtnSaveClick();
                }
                fenster.BtnNewClick();
                platform::Grid& gitter = *FensterKind<platform::Grid>(fenster, "GrdFlaeche");
                gitter.setCell(SpBezeichnung, gitter.currentGridRow(), QStringLiteral("Nische"));
                fenster.GrdFlaecheCellChanged(SpBezeichnung, gitter.currentGridRow());
                fenster.Timer1Timer();
                fenster.BtnExitClick();
                // What is written once the editor has closed.
                platform::db::observeStatements([&](const QString& sql) {
                    if (!sql.startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive))
                        geschrieben << sql.left(40);
                });
                return QDialog::Rejected;
            });
            Knopf().click();
            platform::db::observeStatements({});
        }
        EXPECT_EQ(hook.captions(), QStringList{QStringLiteral("Sicherheitsabfrage")});
        EXPECT_EQ(rec.iErgebnisFlaechen, 0);
        const TQOR_VolumenZeile satz = *Satz(m_sHK, m_sR);
        if (!f.bSpeichern) {
            EXPECT_EQ(databaseRows(sAlias), vorher);
            EXPECT_EQ(Label("LabBerRHL"), sLast);
            // Nothing recomputed: the rows are those the figures were computed from.
            EXPECT_TRUE(geschrieben.isEmpty()) << qPrintable(geschrieben.join(QLatin1Char('|')));
        } else {
            // 272 W ventilation and the transmission of the rows saved in the editor.
            EXPECT_NE(satz.sBerechnRaumHeizL, sLast);
            EXPECT_EQ(satz.sBerechnRaumHeizL, QStringLiteral("1124"));
            EXPECT_EQ(Label("LabBerRHL"), QStringLiteral("1124"));
        }
        EXPECT_EQ(satz.sFlaeche, f.bKoerper ? QStringLiteral("20") : QStringLiteral("7,5"));
        Schliesse();
    }
}

// However a run of the envelope editor ends once rows of the room are stored (closed; a close on
// a full disk, then, with space freed, another run cancelled; a kill before the close), the
// room's stored figures are those its stored rows give: recomputing them from the rows changes
// nothing.
TEST_F(HuellflaechenKnopf, TheRoomsStoredFiguresFollowItsStoredRowsWhateverEndsTheRun) {
    enum class Ende { Schliessen, VollePlatteDannNochmal, GetoetetVorDemSchliessen };
    struct Fall {
        const char* sWas;
        bool bKoerper; // the room of a body (its rows generated as the editor opens), else of one row typed in
        bool bBreiter; // the body a metre wider after a run that stored its rows filled in: rebuilt as it opens
        // In the editor: the body's rows filled in, or the typed row's "Breite" 1 → 6 m, then "Speichern".
        bool bSpeichern;
        Ende eEnde;
        const char* sTransmission; // the stored transmission and heat load afterwards (nullptr: not
        const char* sHeizlast;     // worked out here, only what the rows give)
    };
    // A body's rows filled in: 852 W transmission (see the take-over above) and 272 W ventilation.
    // The typed wall of 6 m · 2,5 m with the area factor 1,25 at 0,3 W/m²K over 32 K: 180 W (30 W
    // at 1 m), the room without a volume no ventilation. The body a metre wider (5 × 5 m), its rows
    // rebuilt with their window deducted: the north wall 15,625 − 1 m² (140 W), the window (10), the
    // other walls of 15,625 m² (3 · 150), the floor (90) and the ceiling (300) of 31,25 m²: 990 W,
    // and 990 + 340 W ventilation from 62,5 m³ = 1330 W.
    const Fall faelle[] = {
        {"a body's rows saved, then closed", true, false, true, Ende::Schliessen, "852", "1124"},
        {"the typed row saved, the close on a full disk, then opened again and cancelled", false, false, true,
         Ende::VollePlatteDannNochmal, "180", "180"},
        {"a body's rows saved, killed before the close", true, false, true, Ende::GetoetetVorDemSchliessen,
         "852", "1124"},
        {"a wider body's rows rebuilt as it opened, killed before the close", true, true, false,
         Ende::GetoetetVorDemSchliessen, "990", "1330"},
    };
    // The room's figures as its record holds them.
    const auto zahlen = [](const TQOR_VolumenZeile& r) {
        return QStringList{r.sHeizlastTransV, TBib::FloatToStr(r.dTranWBR.value_or(-1)), r.sHeizlastLuefV,
                           r.sBerechnRaumHeizL, r.sSpezRaumHeizL};
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.sWas);
        const int iFall = int(&f - faelle);
        if (f.bKoerper) {
            OeffneRaum({Rechteck()}, "", iFall);
        } else {
            // One outer wall typed in, 1 m × 2,5 m, and the figures it gives stored with it.
            OeffneRaum({}, "", iFall, [](TQOR_VolumenZeile& r) {
                r.sFlaeche = QStringLiteral("20");
                r.sHeizlastTransV = QStringLiteral("30");
                r.sBerechnRaumHeizL = QStringLiteral("30");
            });
            TQOR_Kor_MastdatZeile z = RaeumeTest::Huelle(sPj, m_sHK, m_sR, QStringLiteral("W%1").arg(iFall),
                                                         "Außenluft", "2,5", "0,3");
            z.iIndexVar = 0;
            z.sKZ_Neu = QStringLiteral("WA");
            z.sHR = QStringLiteral("N");
            z.sBeschreibung = QStringLiteral("Außenwand");
            z.sManUWert = QStringLiteral("x");
            z.sAZ = QStringLiteral("1");
            z.sBreite = QStringLiteral("1");
            z.sHoehe = QStringLiteral("2,5");
            z.sBruttoflaeche = QStringLiteral("2,5");
            z.sLfdNr0 = QStringLiteral("001");
            FuegeZeilenEin(sAlias, QList<TQOR_Kor_MastdatZeile>{z});
        }
        // One run: the rows saved or not, then what comes before the close, then "Abbrechen und
        // schließen" answered "Ja".
        const auto lauf = [&](bool bSpeichern, const std::function<void()>& vorDemSchliessen) {
            hook.clear();
            hook.answer(platform::Answer::Yes);
            const platform::DialogHookGuard g([&](QDialog& d) -> std::optional<int> {
                auto& fenster = dynamic_cast<TFrmMain&>(d);
                fenster.show();
                if (bSpeichern) {
                    if (f.bKoerper) {
                        EXPECT_GT(FuelleZeilenAus(fenster), 0);
                    } else {
                        platform::Grid& gitter = *FensterKind<platform::Grid>(fenster, "GrdFlaeche");
                        gitter.selectCell(SpBreite, 1);
                        gitter.setCell(SpBreite, 1, QStringLiteral("6"));
                        fenster.GrdFlaecheCellChanged(SpBreite, 1);
                        fenster.Timer1Timer();
                    }
                    fenster.BtnSaveClick();
                    EXPECT_TRUE(hook.shown().isEmpty()) << qPrintable(hook.captions().join(QLatin1Char('|')));
                }
                if (vorDemSchliessen)
                    vorDemSchliessen();
                fenster.BtnExitClick();
                return QDialog::Rejected;
            });
            Knopf().click();
        };
        if (f.bBreiter) {
            lauf(true, {});
            ASSERT_EQ(Satz(m_sHK, m_sR)->sHeizlastTransV, QStringLiteral("852"));
            platform::activatePage(frm->TabLueftung);
            G().setCell(Sp::A, 1, QStringLiteral("5"));
            frm->Timer1Timer();
        }
        switch (f.eEnde) {
        case Ende::Schliessen:
            lauf(f.bSpeichern, {});
            break;
        case Ende::VollePlatteDannNochmal:
            lauf(f.bSpeichern, [] { platform::db::injectFailureAfter(0, true); });
            platform::db::injectFailureAfter(-1);
            lauf(false, {});
            break;
        case Ende::GetoetetVorDemSchliessen: {
            // The child's kill falls on a call of its own right before the close.
            const QString sMarke = tmp.file(QStringLiteral("vor-dem-schliessen"));
            platform::db::closeConnections();
            const QString sGrund = ImKindGetoetet({QStringLiteral("unlink"), 1, {sMarke}}, [&] {
                lauf(f.bSpeichern, [&] { ::unlink(QFile::encodeName(sMarke).constData()); });
            });
            ASSERT_TRUE(sGrund.isEmpty()) << sGrund.toStdString();
            break;
        }
        }
        const TQOR_VolumenZeile gespeichert = *Satz(m_sHK, m_sR);
        if (f.sTransmission) {
            EXPECT_EQ(gespeichert.sHeizlastTransV, QLatin1String(f.sTransmission));
            EXPECT_EQ(gespeichert.sBerechnRaumHeizL, QLatin1String(f.sHeizlast));
        }
        // What the stored rows give, as the room page computes and stores it.
        Schliesse();
        Oeffne();
        Klicke(m_sR);
        frm->Timer1Timer();
        hook.clear();
        ASSERT_TRUE(R().RaumNeuBerechnen());
        EXPECT_EQ(zahlen(gespeichert), zahlen(*Satz(m_sHK, m_sR)));
        if (f.bBreiter) {
            EXPECT_NE(gespeichert.sHeizlastTransV, QStringLiteral("852")) << "the rebuilt rows give another";
        }
        Schliesse();
    }
}

// Rows rebuilt from bodies the envelope editor has not locked carry the deduction of their windows,
// as the editor computes it: after a run that stored the body's rows filled in (852 W, the window
// deducted from its wall), rebuilding them leaves the north wall at 12,5 − 1 m² and the room's
// stored figures at 852 W and 1124 W, not 862 W with the window counted in the wall too.
TEST_F(HuellflaechenKnopf, RowsRebuiltFromTheBodiesKeepTheirWindowsDeducted) {
    struct Fall {
        const char* sWas;
        std::function<void()> neuAufbauen;
    };
    // The envelope editor opened on the room: its rows filled in and saved, or only cancelled.
    const auto imEditor = [&](bool bSpeichern) {
        hook.clear();
        hook.answer(platform::Answer::Yes);
        const platform::DialogHookGuard g([&](QDialog& d) -> std::optional<int> {
            auto& fenster = dynamic_cast<TFrmMain&>(d);
            fenster.show();
            if (bSpeichern) {
                EXPECT_GT(FuelleZeilenAus(fenster), 0);
                fenster.BtnSaveClick();
            }
            fenster.BtnExitClick();
            return QDialog::Rejected;
        });
        Knopf().click();
    };
    const Fall faelle[] = {
        {"\"übernehm.\" of the page \"Abmessungen\"",
         [&] {
             platform::activatePage(frm->TabLueftung);
             V().BtnSaveClick();
         }},
        {"\"Speichern und zurück\"", [&] { frm->BtnOkClick(); }},
        {"the envelope editor opened and cancelled", [&] { imEditor(false); }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.sWas);
        OeffneRaum({Rechteck()}, "", int(&f - faelle));
        imEditor(true);
        ASSERT_EQ(Satz(m_sHK, m_sR)->sHeizlastTransV, QStringLiteral("852"));
        const auto nordwand = [&] {
            for (const TQOR_Kor_MastdatZeile& z : Huelle())
                if (z.sKZ_Neu == QLatin1String("WA") && z.sHR == QLatin1String("N"))
                    return TBib::Text2Zahl(z.sNettoflaeche);
            return -1.0;
        };
        ASSERT_DOUBLE_EQ(nordwand(), 11.5);
        f.neuAufbauen();
        EXPECT_DOUBLE_EQ(nordwand(), 11.5);
        const TQOR_VolumenZeile satz = *Satz(m_sHK, m_sR);
        EXPECT_EQ(satz.sHeizlastTransV, QStringLiteral("852"));
        EXPECT_EQ(satz.sBerechnRaumHeizL, QStringLiteral("1124"));
        Schliesse();
    }
}

// On a database that refuses every write (a read-only file), every button of the envelope run
// that stores says once per click that nothing was stored, also after the start has said it: the
// envelope editor's "Speichern" and "übernehmen" (the editor stays open with the typed rows) and
// "übernehm." of the page "Abmessungen". Nothing is stored; the room page and the model show the
// figures stored.
TEST_F(HuellflaechenKnopf, EveryStoreOnAReadOnlyDatabaseSaysOncePerClickThatNothingWasStored) {
    const SchreibschutzVergessen vergessen;
    // Three clicks with every write refused: one box each, nothing stored, the room as stored.
    const auto pruefe = [&](const std::function<void()>& klick) {
        platform::db::Query(sAlias, QStringLiteral("PRAGMA query_only = 1")).execSql();
        platform::setReadOnlySaid(true);
        const QStringList vorher = databaseRows(sAlias);
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            hook.clear();
            klick();
            ASSERT_EQ(hook.shown().size(), 1) << qPrintable(hook.captions().join(QLatin1Char('|')));
            EXPECT_EQ(hook.shown().at(0).caption, QStringLiteral("Hinweis"));
            EXPECT_TRUE(hook.shown().at(0).text.contains(QString::fromUtf8("nicht gespeichert")));
            EXPECT_TRUE(hook.shown().at(0).text.contains(QString::fromUtf8("schreibgeschützt")));
            EXPECT_EQ(databaseRows(sAlias), vorher);
            const TQOR_VolumenZeile satz = *Satz(m_sHK, m_sR);
            EXPECT_EQ(Label("LabTransVerl"), satz.sHeizlastTransV);
            EXPECT_EQ(Label("LabLuefVerl"), satz.sHeizlastLuefV);
            EXPECT_EQ(Label("LabBerRHL"), satz.sBerechnRaumHeizL);
            EXPECT_EQ(frm->Modell().Raum().sBerechnRaumHeizL, satz.sBerechnRaumHeizL);
        }
        platform::db::Query(sAlias, QStringLiteral("PRAGMA query_only = 0")).execSql();
        platform::setReadOnlySaid(false);
    };
    // The click in the envelope editor on its rows filled in; then cancelled.
    const auto imEditor = [&](const std::function<void(TFrmMain&)>& klick) {
        const platform::DialogHookGuard g([&](QDialog& d) -> std::optional<int> {
            if (auto* z = dynamic_cast<TFrmZurueck*>(&d)) {
                z->BtnOkClick(); // "übernehmen"
                return QDialog::Accepted;
            }
            auto& f = dynamic_cast<TFrmMain&>(d);
            f.show();
            EXPECT_GT(FuelleZeilenAus(f), 0);
            pruefe([&] {
                klick(f);
                EXPECT_TRUE(f.isVisible()) << "the editor stays open";
            });
            hook.answer(platform::Answer::Yes);
            f.BtnExitClick();
            return QDialog::Rejected;
        });
        Knopf().click();
    };
    struct Fall {
        const char* sWas;
        std::function<void()> aktion;
    };
    const Fall faelle[] = {
        {"\"Speichern\" in the envelope editor", [&] { imEditor([](TFrmMain& f) { f.BtnSaveClick(); }); }},
        {"\"übernehmen\" in the envelope editor", [&] { imEditor([](TFrmMain& f) { f.BtnOkClick(); }); }},
        {"\"übernehm.\" of the page \"Abmessungen\" with a body made wider",
         [&] {
             platform::activatePage(frm->TabLueftung);
             G().setCell(Sp::A, 1, QStringLiteral("5"));
             frm->Timer1Timer();
             pruefe([&] { V().BtnSaveClick(); });
         }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.sWas);
        // The room's rows generated and its figures stored ("übernehm.").
        OeffneRaum({Rechteck()}, "", int(&f - faelle));
        platform::activatePage(frm->TabLueftung);
        hook.clear();
        V().BtnSaveClick();
        ASSERT_TRUE(hook.shown().isEmpty()) << qPrintable(hook.captions().join(QLatin1Char('|')));
        ASSERT_EQ(Satz(m_sHK, m_sR)->sBerechnRaumHeizL, QStringLiteral("272"));
        f.aktion();
        Schliesse();
    }
}

// "Speichern" in the envelope editor stores the rows and the room's figures as one transaction: a
// failure at any of its statements, once or from there on (a full disk), leaves every table as it
// was with one pair of boxes, the room page and the model showing the stored room and the editor
// open with its rows; undisturbed, the figures the rows give are stored with them.
TEST_F(HuellflaechenKnopf, TheEditorsSaveStoresItsRowsAndTheRoomsFiguresWholeOrNotAtAll) {
    for (const bool bVollePlatte : {false, true}) {
        SCOPED_TRACE(bVollePlatte ? "full disk" : "one failure");
        OeffneRaum({Rechteck()}, "", bVollePlatte ? 1 : 0);
        hook.clear();
        hook.answer(platform::Answer::Yes);
        std::set<QString> getroffen;
        const platform::DialogHookGuard g([&](QDialog& d) -> std::optional<int> {
            auto& f = dynamic_cast<TFrmMain&>(d);
            f.show();
            EXPECT_GT(FuelleZeilenAus(f), 0);
            const QStringList vorher = databaseRows(sAlias);
            for (int n = 0;; ++n) {
                SCOPED_TRACE(n);
                if (n >= 3000) {
                    ADD_FAILURE() << "never stored";
                    break;
                }
                hook.clear();
                platform::db::injectFailureAfter(n, bVollePlatte);
                f.BtnSaveClick();
                platform::db::injectFailureAfter(-1);
                const TQOR_VolumenZeile satz = *Satz(m_sHK, m_sR);
                // Stored: all of it, and from here on the failure falls after the save (the
                // components offered for re-use are read once it is stored).
                if (databaseRows(sAlias) != vorher) {
                    EXPECT_TRUE(hook.shown().isEmpty() ||
                                hook.shown().at(0).text == QLatin1String("Fehler beim Lesen der Bauteile !"))
                        << qPrintable(hook.shown().value(0).text);
                    EXPECT_EQ(satz.sHeizlastTransV, QStringLiteral("852"));
                    EXPECT_EQ(satz.sBerechnRaumHeizL, QStringLiteral("1124"));
                    EXPECT_EQ(Label("LabBerRHL"), QStringLiteral("1124"));
                    break;
                }
                EXPECT_EQ(hook.captions().size(), 2) << qPrintable(hook.captions().join(QLatin1Char('|')));
                EXPECT_EQ(hook.captions().value(1), QStringLiteral("SQL Error"));
                getroffen.insert(hook.shown().value(0).text);
                EXPECT_EQ(Label("LabTransVerl"), satz.sHeizlastTransV);
                EXPECT_EQ(Label("LabBerRHL"), satz.sBerechnRaumHeizL);
                EXPECT_EQ(frm->Modell().Raum().sBerechnRaumHeizL, satz.sBerechnRaumHeizL);
                EXPECT_EQ(frm->Modell().Raumlast().dHeizlastW, TBib::Text2Zahl(satz.sBerechnRaumHeizL));
                EXPECT_TRUE(f.isVisible());
            }
            hook.clear();
            hook.answer(platform::Answer::Yes);
            f.BtnExitClick();
            return QDialog::Rejected;
        });
        Knopf().click();
        // Failures fell on the rows and on the figures.
        for (const char* s : {"Fehler beim Speichern in DB !", "Fehler beim Datenbank-Zugriff \nBerechneTransmissionGesamt !",
                              "Fehler beim DB-Zugriff: RaumdatenSpeichern !"})
            EXPECT_TRUE(getroffen.count(QString::fromUtf8(s))) << s;
        EXPECT_EQ(Satz(m_sHK, m_sR)->sBerechnRaumHeizL, QStringLiteral("1124"));
        Schliesse();
    }
}

// One set of envelope rows gives one room load: after "übernehm." the room page, the stored room
// and the envelope editor's footer as it opens on the same rows (and, where the rows pass its
// checks, after its "Speichern") show the same transmission, thermal bridges and room load.
// The room of 4 × 5 × 2,5 m at 20 °C and −10 °C: ventilation 50 m³ · 0,5/h · 0,34 · 30 K = 255 W.
// Its generated rows have no factor of their own; each counts with its code's: the walls and the
// ceiling 1 (30 K), the floor against unheated space 0,3 (T = 11 °C, 9 K). In DIN EN/TS 12831 mode
// the walls are 1,25 times their measure: north 12,5 − 1 m² window = 11,5, east and west 15,625,
// south 12,5 m²; floor and ceiling 20 m², the window 1 m². Φ_WB = A · ΔU_WB · Δθ per row in whole
// watts, whether or not the row has a U-value yet.
TEST_F(HuellflaechenKnopf, OneSetOfRowsGivesOneRoomLoadOnThePageInTheStoreAndInTheEditor) {
    struct Fall {
        const char* sWas;
        bool bDIN;
        const char* sZuschlag; // the project's thermal-bridge surcharge, W/(m²K)
        // The stored rows after "übernehm.": U-values (window 1,3, every other row 0,25, typed by
        // hand) and descriptions, so that the editor's checked save takes them unchanged.
        bool bUWerte;
        // The ceiling against an unheated attic with its own factor 0,8 (T = −4 °C, 24 K) and the
        // south wall against a heated room (factor 0, no loss).
        bool bEigeneFaktoren;
        const char* sTransmission;
        const char* sWBR;
        const char* sHeizlast;
    };
    const Fall faelle[] = {
        // 35 + 3 + 47 + 47 + 38 (walls, window) + 18 (floor) + 60 (ceiling) = 248; 255 + 248 = 503.
        {"no U-values yet, surcharge 0,10", true, "0,10", false, false, "0", "248", "503"},
        // 17 + 2 + 23 + 23 + 19 + 9 + 30 = 123; 255 + 123 = 378.
        {"no U-values yet, surcharge 0,05", true, "0,05", false, false, "0", "123", "378"},
        {"no U-values yet, no thermal bridges outside DIN EN/TS 12831", false, "0,10", false, false, "0", "0",
         "255"},
        // Φ_T = A · U · Δθ: 86 (11,5 · 0,25 · 30 = 86,25) + 39 (window) + 117 + 117 + 94 + 45 + 150
        // = 648; 255 + 648 + 248 = 1151.
        {"U-values, surcharge 0,10", true, "0,10", true, false, "648", "248", "1151"},
        // Φ_T: 86 + 39 + 117 + 117 + 0 (south) + 45 + 120 (20 · 0,25 · 24) = 524; Φ_WB: 35 + 3 + 47
        // + 47 + 0 + 18 + 48 = 198; 255 + 524 + 198 = 977.
        {"U-values, own factors of the ceiling and the south wall", true, "0,10", true, true, "524", "198", "977"},
    };
    ProjektZeile({});
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.sWas);
        rec.bDIN = f.bDIN;
        rec.dAussenTempNorm = -10;
        platform::db::updateRows(sAlias, Spalten::QOR_Daten::Tabelle,
                                 {{Spalten::QOR_Daten::WBRZuschlag, QString::fromUtf8(f.sZuschlag)}},
                                 {{Spalten::QOR_Daten::ID, sPj}});
        OeffneRaum({Rechteck()}, "", int(&f - faelle));
        platform::activatePage(frm->TabLueftung);
        hook.clear();
        V().BtnSaveClick(); // "übernehm.": the rows generated, the room's figures after them
        ASSERT_TRUE(hook.shown().isEmpty()) << qPrintable(hook.captions().join(QLatin1Char('|')));
        ASSERT_EQ(Huelle().size(), 7);
        if (f.bUWerte) {
            for (const TQOR_Kor_MastdatZeile& z : Huelle()) {
                platform::db::ColumnValues werte{
                    {M::KMittel, z.sKZ_Neu == QLatin1String("FA") ? QStringLiteral("1,3") : QStringLiteral("0,25")},
                    {M::ManUWert, QStringLiteral("x")},
                    {M::Beschreibung, QStringLiteral("Bauteil")}};
                if (f.bEigeneFaktoren && z.sKZ_Neu == QLatin1String("DN"))
                    werte << qMakePair(M::GrenztAn, QVariant(QStringLiteral("unbeh. Dachboden")))
                          << qMakePair(M::FX, QVariant(QStringLiteral("0,8")));
                if (f.bEigeneFaktoren && z.sKZ_Neu == QLatin1String("WA") && z.sHR == QLatin1String("S"))
                    werte << qMakePair(M::GrenztAn, QVariant(QStringLiteral("beheizt")));
                ASSERT_EQ(platform::db::updateRows(sAlias, M::Tabelle, werte, {{M::Nummer, sPj}, {M::ID, z.sID}}),
                          1);
            }
            Klicke(m_sR); // the room selected again computes and stores its figures
        }
        const auto zahlen = [](const QString& sTransmission, const QString& sWBR, const QString& sHeizlast) {
            return QStringList{sTransmission, sWBR, sHeizlast};
        };
        const QStringList erwartet = zahlen(f.sTransmission, f.sWBR, f.sHeizlast);
        EXPECT_EQ(zahlen(Label("LabTransVerl"), Label("LabWBRVerl"), Label("LabBerRHL")), erwartet) << "room page";
        const TQOR_VolumenZeile satz = *Satz(m_sHK, m_sR);
        EXPECT_EQ(zahlen(satz.sHeizlastTransV, TBib::FloatToStr(satz.dTranWBR.value_or(-1)), satz.sBerechnRaumHeizL),
                  erwartet)
            << "stored room";
        EXPECT_EQ(satz.sHeizlastLuefV, QStringLiteral("255"));

        QStringList imEditor, nachDemSpeichern;
        hook.clear();
        {
            const platform::DialogHookGuard g([&](QDialog& d) -> std::optional<int> {
                auto& fenster = dynamic_cast<TFrmMain&>(d);
                fenster.show();
                fenster.Timer1Timer();
                const auto fuss = [&] {
                    return zahlen(FensterKind<QLabel>(fenster, "LabTransmissionGes")->text(),
                                  FensterKind<QLabel>(fenster, "LabWBRGes")->text(),
                                  FensterKind<QLabel>(fenster, "LabRHzLastGes")->text());
                };
                imEditor = fuss();
                if (f.bUWerte) {
                    hook.answer(platform::Answer::Yes); // the window's measures are right
                    fenster.BtnSaveClick();
                    nachDemSpeichern = fuss();
                }
                hook.answer(platform::Answer::Yes);
                fenster.BtnExitClick();
                return QDialog::Rejected;
            });
            Knopf().click();
        }
        EXPECT_EQ(imEditor, erwartet) << "the envelope editor's footer as it opens";
        if (f.bUWerte) {
            EXPECT_EQ(nachDemSpeichern, erwartet) << "the envelope editor's footer after its save";
            const TQOR_VolumenZeile gespeichert = *Satz(m_sHK, m_sR);
            EXPECT_EQ(zahlen(gespeichert.sHeizlastTransV, TBib::FloatToStr(gespeichert.dTranWBR.value_or(-1)),
                             gespeichert.sBerechnRaumHeizL),
                      erwartet)
                << "stored with the editor's save";
        }
        EXPECT_EQ(zahlen(Label("LabTransVerl"), Label("LabWBRVerl"), Label("LabBerRHL")), erwartet)
            << "room page after the editor";
        Schliesse();
    }
}

// On a read-only database the envelope button's store is refused with one "Hinweis" per click,
// and the room page stays as the planner left it: the page "Hüllflächen" in front, scrolled as
// it was, the button where it was, so that the next click lands where it was aimed.
TEST_F(HuellflaechenKnopf, ARefusedEnvelopeButtonLeavesTheRoomPageWhereItWas) {
    const SchreibschutzVergessen vergessen{sAlias};
    platform::setScreenSizeOverride(QSize(1024, 700));
    OeffneRaum({Rechteck()});
    frm->show(); // the window opens on the project node
    QApplication::processEvents();
    Klicke(m_sR);
    platform::activatePage(frm->TabRaumdaten);
    platform::activatePage(frm->TabFlaechen);
    QApplication::processEvents();
    // The room page scrolled as far as it goes (on this screen the button may lie below the view).
    auto* bereich = qobject_cast<QScrollArea*>(frm->TabRaumdaten->parentWidget()->parentWidget());
    ASSERT_NE(bereich, nullptr);
    bereich->verticalScrollBar()->setValue(bereich->verticalScrollBar()->maximum());
    QApplication::processEvents();
    const int iRollen = bereich->verticalScrollBar()->value();
    // Where the planner clicked: the button's middle in the window.
    const QPoint knopf = Knopf().mapTo(frm.get(), Knopf().rect().center());
    ASSERT_EQ(frm->childAt(knopf), &Knopf());
    const QStringList vorher = databaseRows(sAlias);
    platform::db::Query(sAlias, QStringLiteral("PRAGMA query_only = 1")).execSql();
    TGeoeffnet g;
    const auto antwort = Antworte(1, g);
    KlickeMitUndOhneStarthinweis([&] {
        hook.clear();
        Knopf().click();
        QApplication::processEvents();
        ASSERT_EQ(hook.shown().size(), 1) << qPrintable(hook.captions().join(QLatin1Char('|')));
        EXPECT_EQ(hook.shown().at(0).caption, QStringLiteral("Hinweis"));
        EXPECT_EQ(g.iAnzahl, 0) << "the editor does not open";
        EXPECT_EQ(databaseRows(sAlias), vorher);
        EXPECT_TRUE(platform::isActivePage(frm->TabRaumdaten));
        EXPECT_TRUE(platform::isActivePage(frm->TabFlaechen));
        EXPECT_EQ(bereich->verticalScrollBar()->value(), iRollen);
        EXPECT_EQ(frm->childAt(knopf), &Knopf()) << "the next click lands on the button again";
        EXPECT_TRUE(Knopf().isEnabled());
        EXPECT_TRUE(Kind<QProgressBar>(V(), "PB2")->isHidden());
    });
}

// On a database that cannot store, the envelope button never opens the envelope editor for
// editing without a word: each click says once that nothing can be stored and leaves the editor
// closed, also the second, and also for a room whose store before the editor would change nothing
// (a room without bodies, its rows and figures as stored).
TEST_F(HuellflaechenKnopf, OnAReadOnlyDatabaseEveryClickOfTheButtonIsRefusedAlike) {
    const SchreibschutzVergessen vergessen{sAlias};
    struct Fall {
        const char* sWas;
        std::vector<TKoerperZeile> koerper;
        bool bVorher; // the editor opened and left once on the writable database before
    };
    const Fall faelle[] = {
        {"a body, its rows not generated yet", {Rechteck()}, false},
        {"a body, everything stored", {Rechteck()}, true},
        {"no body, everything stored", {}, true},
        {"no body, the editor not opened before", {}, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.sWas);
        OeffneRaum(f.koerper, "", int(&f - faelle));
        if (f.koerper.empty())
            FuegeZeilenEin(sAlias, QList<TQOR_Kor_MastdatZeile>{RaeumeTest::Huelle(
                                       sPj, m_sHK, m_sR, QStringLiteral("W1"), "Außenluft", "12", "0,3")});
        frm->show();
        platform::activatePage(frm->TabFlaechen);
        QApplication::processEvents();
        TGeoeffnet g;
        const auto antwort = Antworte(0, g);
        if (f.bVorher) {
            QTest::mouseClick(&Knopf(), Qt::LeftButton);
            ASSERT_EQ(g.iAnzahl, 1);
            g.iAnzahl = 0;
            platform::activatePage(frm->TabFlaechen);
            QApplication::processEvents();
        }
        const QStringList vorher = databaseRows(sAlias);
        platform::db::Query(sAlias, QStringLiteral("PRAGMA query_only = 1")).execSql();
        KlickeMitUndOhneStarthinweis([&] {
            hook.clear();
            QTest::mouseClick(&Knopf(), Qt::LeftButton);
            QApplication::processEvents();
            ASSERT_EQ(Schreibschutzhinweise(hook), 1) << qPrintable(hook.captions().join(QLatin1Char('|')));
            EXPECT_EQ(hook.shown().size(), 1) << qPrintable(hook.captions().join(QLatin1Char('|')));
            EXPECT_EQ(g.iAnzahl, 0) << "the editor does not open";
            EXPECT_EQ(databaseRows(sAlias), vorher);
            EXPECT_TRUE(platform::isActivePage(frm->TabFlaechen));
        });
        platform::db::Query(sAlias, QStringLiteral("PRAGMA query_only = 0")).execSql();
        platform::setReadOnlySaid(false);
        Schliesse();
    }
}
