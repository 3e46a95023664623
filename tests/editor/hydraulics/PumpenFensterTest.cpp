// The pump choice in the real editor window: the pump-table dialog with its stage mapping, chart
// and verdict, the take-over into the circuit record, the automatic choice of a calculation, the
// proposal list of the outside pump service and the two makers' pages.

#include "editor/hydraulics/THydraulik.h"
#include "editor/hydraulics/Pumpenwahl.h"
#include "editor/hydraulics/TFrmPAufruf.h"
#include "editor/hydraulics/TFrmPumpen.h"
#include "editor/hydraulics/TFrmPumpenDB.h"

#include "common/TBib.h"
#include "common/TQorEinstellungen.h"

#include "platform/chart/Chart.h"
#include "platform/db/Query.h"
#include "platform/sys/Shell.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"

#include "tests/editor/hydraulics/PumpenFixture.h"
#include "tests/support/QtAusgabe.h"
#include "tests/support/Kind.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace V = Spalten::QOR_Volumen;

namespace {

const QString sMain = QStringLiteral("qor_main");

class PumpenwahlFenster : public PumpenFenster {
protected:
    PumpenwahlFenster() {
        // A stage pump of five stages (stage 5 without a point at 1 m³/h) and one of three.
        Pumpe(QStringLiteral("Prüf"), QStringLiteral("Fünfstufig"), QStringLiteral("Stufen"),
              {{"0", "6", "5", "4", "3", "2"},
               {"0,5", "5", "4", "3", "2", "1"},
               {"1", "4", "3", "2", "1", "0"}});
        Pumpe(QStringLiteral("Prüf"), QStringLiteral("Dreistufig"), QStringLiteral("Stufen"),
              {{"0", "4", "3", "2", "0", "0"}, {"1", "2", "1", "0,5", "0", "0"}});
        // A stepless pump too weak for the fixture's circuit (100 mbar required).
        Pumpe(QStringLiteral("Prüf"), QStringLiteral("Schwach"), QStringLiteral("elektronisch"),
              {{"0", "0,2", "0,5", "0", "0", "0"}, {"1", "0,1", "0,3", "0", "0", "0"}});
    }
    static int Zeile(const platform::Grid& g, const QString& sModell) {
        for (int r = 1; r < g.rows(); ++r)
            if (g.cell(1, r) == sModell)
                return r;
        return 0;
    }
    static void Waehle(TFrmPumpenDB& d, const QString& sModell) {
        Kind<platform::Grid>(d, "GrdPumpen")
            ->selectCell(1, Zeile(*Kind<platform::Grid>(d, "GrdPumpen"), sModell));
        d.GrdPumpenClick();
    }
    static QStringList Felder(const TFrmPumpenDB& d) {
        return {Kind<QLineEdit>(d, "EdSt1")->text(), Kind<QLineEdit>(d, "EdSt2")->text(),
                Kind<QLineEdit>(d, "EdSt3")->text(), Kind<QLineEdit>(d, "EdSt4")->text(),
                Kind<QLineEdit>(d, "EdSt5")->text(), Kind<QLineEdit>(d, "EdPMin")->text(),
                Kind<QLineEdit>(d, "EdPMax")->text()};
    }
};

TEST_F(PumpenwahlFenster, PumpTableEvaluatesStagesChartAndVerdictPerSelectedRow) {
    TFrmPumpenDB d(frm.get(), sMain, sTemp);
    d.StartePumpenauswahl(frm->pBib.get(), QStringLiteral("Prüf; Fünfstufig"), false, 0.75, 2.0);
    EXPECT_TRUE(d.bGefunden);
    EXPECT_EQ(
        Kind<platform::Grid>(d, "GrdPumpen")->cell(1, Kind<platform::Grid>(d, "GrdPumpen")->currentGridRow()),
        QStringLiteral("Fünfstufig"));
    EXPECT_EQ(
        Kind<platform::Grid>(d, "GrdPumpen")->cell(3, Kind<platform::Grid>(d, "GrdPumpen")->currentGridRow()),
        QStringLiteral("DB"));
    EXPECT_TRUE(Kind<platform::Grid>(d, "GrdPumpen")->colHidden(3));

    struct Fall {
        const char* sModell;
        double dQ;
        QStringList felder; // EdSt1 … EdSt5, EdPMin, EdPMax
        bool bStufenPanel;
        bool bDritteKurve;
        bool bGeeignet;
    };
    const Fall faelle[] = {
        // Between 0,5 and 1: stage 5 holds 0 at 1 m³/h, so its result is 0; five fields, lowest first.
        {"Fünfstufig", 0.75, {"0", "150", "250", "350", "450", "", ""}, true, true, true},
        // Three stages: EdSt1 … EdSt3, lowest first; nothing of the five-stage pump stays.
        {"Dreistufig", 0.75, {"88", "150", "250", "", "", "", ""}, true, true, true},
        // On a point: its heads × 100.
        {"Dreistufig", 1.0, {"50", "100", "200", "", "", "", ""}, true, true, true},
        // Beyond the last point: no result (stages 4 and 5 then read as a three-stage pump), red cross.
        {"Fünfstufig", 1.5, {"0", "0", "0", "", "", "", ""}, true, true, false},
        // Stepless: minimum and maximum from Stufe1 and Stufe2, no third curve; 200 mbar > 40 mbar.
        {"Schwach", 0.5, {"", "", "", "", "", "15", "40"}, false, false, false},
    };
    for (const Fall& f : faelle) {
        TFrmPumpenDB e(frm.get(), sMain, sTemp);
        e.StartePumpenauswahl(frm->pBib.get(), QStringLiteral("Prüf; Fünfstufig"), true, f.dQ, 2.0);
        Waehle(e, QString::fromUtf8(f.sModell));
        EXPECT_EQ(Felder(e), f.felder) << f.sModell << " " << f.dQ;
        EXPECT_EQ(!Kind<QWidget>(e, "PnlA")->isHidden(), f.bStufenPanel) << f.sModell;
        EXPECT_EQ(Kind<QWidget>(e, "PnlB")->isHidden(), f.bStufenPanel) << f.sModell;
        EXPECT_EQ(Kind<platform::Chart>(e, "DBChart1")->isSeriesVisible(TFrmPumpenDB::iSerieStufe3),
                  f.bDritteKurve)
            << f.sModell;
        EXPECT_EQ(!Kind<QLabel>(e, "LabOK")->isHidden(), f.bGeeignet) << f.sModell << " " << f.dQ;
        EXPECT_EQ(Kind<QLabel>(e, "LabNotOK")->isHidden(), f.bGeeignet) << f.sModell << " " << f.dQ;
        EXPECT_EQ(e.Bewertung.sName, QStringLiteral("Prüf; ") + QString::fromUtf8(f.sModell));
    }

    // Clicking a five-stage pump and then a three-stage one in the same dialog.
    Waehle(d, QStringLiteral("Dreistufig"));
    EXPECT_EQ(Felder(d), (QStringList{"88", "150", "250", "", "", "", ""}));
    // The curves of the chart: the three stages over the flow, stage 5's zero left out; the
    // operating point from the working table.
    EXPECT_EQ(Kind<platform::Chart>(d, "DBChart1")->points(TFrmPumpenDB::iSerieStufe1),
              (QList<QPointF>{{0, 4}, {1, 2}}));
    EXPECT_EQ(Kind<platform::Chart>(d, "DBChart1")->points(TFrmPumpenDB::iSerieStufe3),
              (QList<QPointF>{{0, 2}, {1, 0.5}}));
    EXPECT_EQ(Kind<platform::Chart>(d, "DBChart1")->points(TFrmPumpenDB::iSerieArbeitspunkt),
              (QList<QPointF>{{0.75, 2}}));
    platform::db::Query q(sTemp, QStringLiteral("SELECT * FROM QOR_Arbeitspunkt"));
    q.open();
    ASSERT_EQ(q.recordCount(), 1); // the new project's empty table got its row
    EXPECT_EQ(q.fieldText(QStringLiteral("Volumenstrom")), QStringLiteral("0,75"));
    EXPECT_EQ(q.fieldText(QStringLiteral("Foerderhoehe")), QStringLiteral("2"));

    // "Ok" takes only a suitable pump.
    Waehle(d, QStringLiteral("Schwach"));
    Kind<QPushButton>(d, "BtnOk")->click();
    EXPECT_EQ(hook.captions(), QStringList{QStringLiteral("Hinweis")});
    EXPECT_EQ(hook.shown().front().text, QStringLiteral("Bitte eine geeignete Pumpe auswählen."));
    EXPECT_EQ(d.iErgebnis, 0);
    Waehle(d, QStringLiteral("Fünfstufig"));
    Kind<QPushButton>(d, "BtnOk")->click();
    EXPECT_EQ(d.iErgebnis, 1);
}

TEST_F(PumpenwahlFenster, TheListShowsMakersModelsAndTypesWhole) {
    TFrmPumpenDB d(frm.get(), sMain, sTemp);
    d.StartePumpenauswahl(frm->pBib.get(), QStringLiteral("Prüf; Fünfstufig"), false, 0.75, 2.0);
    d.show();
    QCoreApplication::processEvents();
    // The shipped models differ only at the end of their long names ("Pump_DN25_H1_4_V3 (AixLib)").
    const platform::Grid& g = *Kind<platform::Grid>(d, "GrdPumpen");
    const QFontMetrics fm(g.font());
    int iBreite = 0, iLang = 0;
    for (int c = 0; c < 3; ++c) {
        iBreite += g.colWidth(c);
        for (int r = 0; r < g.rows(); ++r)
            EXPECT_LE(fm.horizontalAdvance(g.cell(c, r)) + 6, g.colWidth(c)) << qPrintable(g.cell(c, r));
    }
    for (int r = 1; r < g.rows(); ++r)
        iLang += g.cell(1, r).endsWith(QStringLiteral("(AixLib)"));
    EXPECT_GT(iLang, 1);
    EXPECT_GE(g.viewport()->width(), iBreite);
    EXPECT_GE(Kind<platform::Chart>(d, "DBChart1")->width(), 460);
}

TEST_F(PumpenwahlFenster, AModelNameReachesSqlOnlyAsBoundValue) {
    const QString sModell = QStringLiteral("X\" OR \"1\"=\"1'; DROP TABLE QOR_Pumpen; --");
    Pumpe(QStringLiteral("Prüf"), sModell, QStringLiteral("Stufen"),
          {{"0", "3", "2", "1", "0", "0"}, {"1", "2", "1", "0,5", "0", "0"}});
    TFrmPumpenDB d(frm.get(), sMain, sTemp);
    d.StartePumpenauswahl(frm->pBib.get(), QStringLiteral("Prüf; ") + sModell, true, 0.5, 1.0);
    EXPECT_TRUE(d.bGefunden);
    EXPECT_TRUE(d.Bewertung.bAufKennlinie);
    EXPECT_EQ(Felder(d), (QStringList{"75", "150", "250", "", "", "", ""}));
    EXPECT_TRUE(hook.shown().isEmpty());
    // The automatic mode draws nothing and leaves the working table alone.
    platform::db::Query q(sTemp, QStringLiteral("SELECT * FROM QOR_Arbeitspunkt"));
    q.open();
    EXPECT_EQ(q.recordCount(), 0);
}

TEST_F(PumpenwahlFenster, APumpChosenFromTheTableGoesIntoTheCircuitRecord) {
    frm->show();
    QStringList gezeigt;
    bool bOptionenGesperrt = false;
    const platform::DialogHookGuard g([&](QDialog& dlg) -> std::optional<int> {
        if (auto* a = dynamic_cast<TFrmPAufruf*>(&dlg)) {
            EXPECT_EQ(a->windowTitle(), QStringLiteral("Erforderliche Daten für Pumpenauslegung"));
            EXPECT_EQ(a->y(), frm->y() + 200);
            EXPECT_EQ(a->x(), frm->x() + (frm->width() - a->width()) / 2);
            EXPECT_EQ(Kind<QLabel>(*a, "LabModell")->text(), HeizkreisFixture::Kreis().sPHersteller);
            // The required point as the plant page shows it after the recalculation.
            EXPECT_EQ(Kind<QLabel>(*a, "LabFoerderstrom")->text(),
                      TBib::FloatToStr(
                          TBib::Runde3(TBib::Text2Zahl(Kind<QLabel>(s(), "LabVolStrom")->text()) * 0.001)));
            EXPECT_EQ(Kind<QLabel>(*a, "LabFoerderhoehe")->text(),
                      TBib::FloatToStr(TBib::Text2Zahl(Kind<QLabel>(s(), "LabDpPumpeErf")->text()) * 0.01));
            bOptionenGesperrt = !Kind<QPushButton>(*a, "LabAuswahl")->isEnabled() &&
                                !Kind<QPushButton>(*a, "LabGrundfos")->isEnabled();
            a->FormKeyUp(Qt::Key_F3, Qt::NoModifier);
            EXPECT_FALSE(Kind<QPushButton>(*a, "LabAuswahl")->isEnabled());
            a->FormKeyUp(Qt::Key_F3, Qt::ControlModifier);
            EXPECT_TRUE(Kind<QPushButton>(*a, "LabGrundfos")->isEnabled());
            Kind<QPushButton>(*a, "LabAuswahl")->click();
            return a->result();
        }
        if (auto* d = dynamic_cast<TFrmPumpenDB*>(&dlg)) {
            Waehle(*d, QStringLiteral("Dreistufig"));
            gezeigt = Felder(*d);
            Kind<QPushButton>(*d, "BtnOk")->click();
            return d->result();
        }
        ADD_FAILURE() << "unexpected dialog " << qPrintable(dlg.objectName());
        return QDialog::Rejected;
    });
    ASSERT_TRUE(Kind<QCheckBox>(h(), "CB_Aktualisieren")->isChecked());
    AendereKreis({{V::FoerderhPumpeGew, QString()}});
    Kind<QPushButton>(h(), "BtnPumpenWerte")->click();
    ASSERT_TRUE(hook.shown().isEmpty()) << qPrintable(hook.captions().join(QLatin1Char('|')));
    EXPECT_TRUE(bOptionenGesperrt);
    ASSERT_EQ(gezeigt.size(), 7);

    const TQOR_VolumenZeile k = Kreis();
    EXPECT_EQ(k.sPHersteller, QStringLiteral("Prüf; Dreistufig"));
    EXPECT_EQ(k.sPTyp, QStringLiteral("nicht stufenlos einstellbar"));
    EXPECT_EQ(k.sPHerkunft, QStringLiteral("DB"));
    // The recalculation evaluates the pump again at its unrounded flow: within 1 mbar of the dialog.
    const QStringList gespeichert{k.sPStufe1, k.sPStufe2, k.sPStufe3, k.sPStufe4,
                                  k.sPStufe5, k.sPMin,    k.sPMax};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(gespeichert[i].isEmpty(), gezeigt[i].isEmpty()) << i;
        EXPECT_NEAR(TBib::Text2Zahl(gespeichert[i]), TBib::Text2Zahl(gezeigt[i]), 1.0) << i;
    }
    EXPECT_FALSE(gezeigt[2].isEmpty());
    EXPECT_EQ(k.sPEinheit, QStringLiteral("[mbar]"));
    // Recalculated with the chosen pump: its lowest stage that reaches the required head.
    EXPECT_FALSE(k.sFoerderhPumpeGew.isEmpty());
    EXPECT_TRUE(Kind<QPushButton>(h(), "BtnPumpenWerte")->isEnabled());
    EXPECT_EQ(Kind<QLabel>(s(), "EdPHerkunft")->text(), QStringLiteral("DB"));
}

TEST_F(PumpenwahlFenster, AutomaticChoiceKeepsTheCircuitsPumpAndTellsWhenItIsUnsuitable) {
    struct Fall {
        const char* sPumpe;
        bool bSuche; // inside the flow-temperature search
        const char* sErwartetName;
        bool bBox;
    };
    const Fall faelle[] = {
        {"Prüf; Schwach", false, "Prüf; Schwach", true}, // taken over although too weak, and said so
        {"Prüf; Schwach", true, "Prüf; Schwach", false}, // the search's many steps show no box
        {"Prüf; Dreistufig", false, "Prüf; Dreistufig", false},
        {"Prüf; Unbekannt", false, "Prüf; Unbekannt", false}, // not in the table: nothing taken
        {"Prüf Schwach", false, "Prüf Schwach", false},       // no "; ": nothing taken
    };
    for (const Fall& f : faelle) {
        hook.clear();
        AendereKreis({{V::PHerkunft, QStringLiteral("DB")},
                      {V::PHersteller, QString::fromUtf8(f.sPumpe)},
                      {V::PTyp, QStringLiteral("nicht stufenlos einstellbar")},
                      {V::PStufe1, QStringLiteral("150")},
                      {V::PMax, QString()}});
        frm->Teil<THydraulik>()->bVorlaufErmittlung = f.bSuche;
        h().BtnErgebnisseClick(nullptr);
        frm->Teil<THydraulik>()->bVorlaufErmittlung = false;
        const TQOR_VolumenZeile k = Kreis();
        EXPECT_EQ(k.sPHersteller, QString::fromUtf8(f.sErwartetName)) << f.sPumpe;
        EXPECT_EQ(hook.captions().contains(QStringLiteral("Hinweis")), f.bBox) << f.sPumpe;
        if (f.bBox) {
            EXPECT_EQ(hook.shown().front().text, sPumpeUngeeignetUebernommen);
        }
        const bool bUebernommen = QString::fromUtf8(f.sPumpe).contains(QStringLiteral("; ")) &&
                                  !QString::fromUtf8(f.sPumpe).contains(QStringLiteral("Unbekannt"));
        EXPECT_EQ(k.sPMax.isEmpty(), !bUebernommen || k.sPTyp.startsWith(QStringLiteral("nicht")))
            << f.sPumpe;
        if (QString::fromUtf8(f.sPumpe) == QStringLiteral("Prüf; Schwach")) {
            EXPECT_EQ(k.sPTyp, QStringLiteral("stufenlos einstellbar"));
            EXPECT_EQ(k.sPStufe1, QString());
        }
        EXPECT_EQ(k.sPHerkunft, QStringLiteral("DB"));
    }
}

// ---- The outside pump service -------------------------------------------------------------------

class Pumpendienst : public PumpenwahlFenster {
protected:
    // The proposal list as the user sees it: one text list per grid row after the header.
    std::vector<QStringList> Vorschlaege(const QString& sAnzahl, QStringList* pKopf = nullptr) {
        std::vector<QStringList> zeilen;
        const platform::DialogHookGuard g([&](QDialog& dlg) -> std::optional<int> {
            auto* p = dynamic_cast<TFrmPumpen*>(&dlg);
            EXPECT_NE(p, nullptr);
            if (!p)
                return QDialog::Rejected;
            for (int r = 1; r < Kind<platform::Grid>(*p, "GrdPumpen")->rows(); ++r) {
                QStringList z;
                for (int c = 0; c < Kind<platform::Grid>(*p, "GrdPumpen")->cols(); ++c)
                    z << Kind<platform::Grid>(*p, "GrdPumpen")->cell(c, r);
                zeilen.push_back(z);
            }
            if (pKopf)
                for (int c = 0; c < Kind<platform::Grid>(*p, "GrdPumpen")->cols(); ++c)
                    *pKopf << Kind<platform::Grid>(*p, "GrdPumpen")->cell(c, 0);
            return QDialog::Rejected;
        });
        TFrmPAufruf a(frm.get(), sMain, sTemp);
        a.SetzeBedarf(0.8, 1.25, QString());
        Kind<QComboBox>(a, "CBAnz")->setCurrentText(sAnzahl);
        a.LabGrundfosClick();
        sMemo = Kind<QPlainTextEdit>(a, "MemoErg")->toPlainText();
        return zeilen;
    }
    void Bibliothek(const char* sDatei) {
        QFile::remove(tmp.file(QStringLiteral("Quillon.so")));
        ASSERT_TRUE(QFile::copy(QString::fromUtf8(sDatei), tmp.file(QStringLiteral("Quillon.so"))));
    }
    QString sMemo;
};

TEST_F(Pumpendienst, ProposalLinesFillTheTenColumns) {
    Bibliothek(QOR_QUILLON_PROBE);
    QStringList kopf;
    const std::vector<QStringList> z = Vorschlaege(QStringLiteral("5"), &kopf);
    ASSERT_EQ(z.size(), 3u);
    EXPECT_EQ(kopf.value(2), QStringLiteral(" Förderhöhe\n  [m]"));
    // The request as the service got it: our buffer's size, the decimal point, the fixed texts.
    EXPECT_EQ(z[0], (QStringList{"Echo", "1000", "1,25", "0,8", "222", "0,30", "5", "", "", ""}));
    EXPECT_EQ(z[1], (QStringList{"UP 25-40", "96281375", "1,25", "0,8", "199,00", "10", "4,1 0,5 0,03",
                                 "3,2 0,7 0,04", "2,1 0,9 0,05", "1,0 1,1 0,06"}));
    // An empty second field leaves columns 1 to 5 empty; column 6 takes all up to the first "/".
    EXPECT_EQ(z[2], (QStringList{"UP 25-60", "", "", "", "", "", ";;;;;1,2", "2,3", "3,4", "4,5"}));
    EXPECT_TRUE(hook.shown().isEmpty());
}

TEST_F(Pumpendienst, AFullAnswerStaysWithinTheCallersBuffer) {
    Bibliothek(QOR_QUILLON_PROBE);
    const std::vector<QStringList> z = Vorschlaege(QStringLiteral("50"));
    ASSERT_GT(z.size(), 8u);
    EXPECT_LT(sMemo.toUtf8().size(), 1000);
    for (std::size_t i = 3; i < z.size(); ++i)
        EXPECT_EQ(z[i].value(9), QStringLiteral("1,0 1,1 0,06")) << i; // every line whole
}

TEST_F(Pumpendienst, StandInMissingLibraryAndMissingExportGiveAnEmptyList) {
    struct Fall {
        const char* sDatei; // copied as Quillon.so; empty: none
        QStringList boxen;
    };
    const Fall faelle[] = {
        {QOR_QUILLON, {}},                            // the shipped stand-in: no proposals
        {"", {}},                                     // no library: no message
        {QOR_WENU, {QStringLiteral("GetLastError")}}, // a library without the export
    };
    for (const Fall& f : faelle) {
        hook.clear();
        QFile::remove(tmp.file(QStringLiteral("Quillon.so")));
        if (*f.sDatei)
            Bibliothek(f.sDatei);
        EXPECT_TRUE(Vorschlaege(QStringLiteral("5")).empty()) << f.sDatei;
        EXPECT_EQ(hook.captions(), f.boxen) << f.sDatei;
    }
}

TEST_F(Pumpendienst, MakersPagesComeFromTheSettingsWithoutBuiltInCredentials) {
    QStringList geoeffnet;
    platform::setShellHook([&](const QString& s, const QStringList&) {
        geoeffnet << s;
        return true;
    });
    TFrmPAufruf a(frm.get(), sMain, sTemp);
    // Not set up: the user is told where to set it up; nothing opens.
    a.Label8Click();
    a.Label10Click();
    EXPECT_EQ(hook.captions(), (QStringList{QStringLiteral("Hinweis"), QStringLiteral("Hinweis")}));
    EXPECT_TRUE(geoeffnet.isEmpty());

    TQorEinstellungen::SpeichereWert(QStringLiteral("PumpenauswahlAdresse"),
                                     QStringLiteral("https://a.example"));
    TQorEinstellungen::SpeichereWert(QStringLiteral("PumpenproduktAdresse"),
                                     QStringLiteral("https://b.example/de/"));
    a.Label8Click();
    a.Label10Click();
    TQorEinstellungen::SpeichereWert(QStringLiteral("PumpenauswahlBenutzer"), QStringLiteral("buero"));
    TQorEinstellungen::SpeichereWert(QStringLiteral("PumpenauswahlPasswort"), QStringLiteral("g&heim"));
    a.Label8Click();
    // Only web addresses: a file address is refused.
    TQorEinstellungen::SpeichereWert(QStringLiteral("PumpenauswahlAdresse"), QStringLiteral("file:///etc"));
    a.Label8Click();
    platform::setShellHook({});
    EXPECT_EQ(geoeffnet, (QStringList{"https://a.example/pumpdeeplink.aspx?Startoption=S4P_PumpExchange",
                                      "https://b.example/de/front-page.html",
                                      "https://a.example/pumpdeeplink.aspx?Startoption=S4P_PumpExchange&"
                                      "UserName=buero&Password=g%26heim"}));
    EXPECT_EQ(hook.captions().size(), 3);
}

} // namespace
