#include "tests/editor/frame/FrmVolFixture.h"

#include "editor/frame/TTeilsystem.h"
#include "editor/hydraulics/THydraulik.h"
#include "editor/insulation/TDaemmung.h"
#include "editor/rooms/THeizkreiseRaeume.h"
#include "editor/surfaces/THeizflaechen.h"
#include "editor/volume/TVolumen.h"

#include <QTreeWidget>

namespace {

// A subsystem that records which hooks the window calls, in order.
class TProtokoll : public TTeilsystem {
public:
    TProtokoll(TEditorKontext& k, QStringList& log, bool bPruefungOk)
        : TTeilsystem(k), l(log), bOk(bPruefungOk) {}
    void AuswahlProjekt() override { l << QStringLiteral("AuswahlProjekt"); }
    void AuswahlHeizkreis() override { l << QStringLiteral("AuswahlHeizkreis"); }
    void AuswahlRaum(TRaumSchritt e) override { l << QStringLiteral("AuswahlRaum%1").arg(int(e)); }
    void TimerSchritt(int iSchritt, TTimerTick&) override { l << QStringLiteral("Schritt%1").arg(iSchritt); }
    void Taste(int iTaste) override { l << QStringLiteral("Taste%1").arg(iTaste == Qt::Key_F3 ? "F3" : "?"); }
    void ProjektSammeln(TQOR_DatenZeile& p) const override {
        l << QStringLiteral("Sammeln");
        p.sBjGebaeude = QStringLiteral("1911");
    }
    bool PruefeVorSpeichern() override {
        l << QStringLiteral("Pruefen");
        return bOk;
    }
    void Speichern() override { l << QStringLiteral("Speichern"); }
    void NachSpeichern() override { l << QStringLiteral("NachSpeichern"); }
    void Schliessen() override { l << QStringLiteral("Schliessen"); }

private:
    QStringList& l;
    bool bOk;
};

TEST_F(FrmVolTest, SubsystemsAreCalledInTheirListOrder) {
    TFrmVol& f = Oeffne();
    QStringList klassen;
    for (const auto& t : f.Teilsysteme())
        klassen
            << QString::fromLatin1(typeid(*t).name()).remove(QRegularExpression(QStringLiteral("^[0-9]+")));
    EXPECT_EQ(klassen, (QStringList{QStringLiteral("TVolumen"), QStringLiteral("THeizflaechen"),
                                    QStringLiteral("THeizkreiseRaeume"), QStringLiteral("TRaumKopieren"),
                                    QStringLiteral("THeizkreisSeite"), QStringLiteral("TVerteilerSeite"),
                                    QStringLiteral("TSonderEinbauten"), QStringLiteral("THydraulik"),
                                    QStringLiteral("TDaemmung")}));
    EXPECT_NE(f.Teil<TDaemmung>(), nullptr);
}

TEST_F(FrmVolTest, AnAddedSubsystemGetsTheHooksOfTheWindowInTheDocumentedOrder) {
    ProjektZeile({{"BjGebaeude", QStringLiteral("1960")}});
    TFrmVol& f = Oeffne();
    QStringList log;
    f.FuegeTeilsystemHinzu(std::make_unique<TProtokoll>(f, log, false));

    f.Tree1->setCurrentItem(f.Tree1->topLevelItem(0));
    emit f.Tree1->nodeClicked();
    EXPECT_EQ(log, QStringList{QStringLiteral("AuswahlProjekt")});

    log.clear();
    f.Timer1Timer();
    QStringList schritte;
    for (int i = 0; i < 10; ++i)
        schritte << QStringLiteral("Schritt%1").arg(i);
    EXPECT_EQ(log, schritte);

    log.clear();
    f.FormKeyUp(Qt::Key_F3);
    EXPECT_EQ(log, QStringList{QStringLiteral("TasteF3")});

    // Its edits reach the saved master row.
    log.clear();
    f.ProjektDatenSpeichern();
    EXPECT_EQ(log, QStringList{QStringLiteral("Sammeln")});
    EXPECT_EQ(Spalte("BjGebaeude"), QStringLiteral("1911"));

    // A refused check stops "Speichern und zurück" before anything is written.
    log.clear();
    f.BtnOkClick();
    EXPECT_EQ(log, QStringList{QStringLiteral("Pruefen")});
    EXPECT_EQ(rec.iSpeicherStatus, 7);
}

TEST_F(FrmVolTest, SavingRunsEveryCheckThenEverySaveThenWhatFollows) {
    TFrmVol& f = Oeffne();
    QStringList log;
    f.FuegeTeilsystemHinzu(std::make_unique<TProtokoll>(f, log, true));
    f.BtnOkClick();
    EXPECT_EQ(log, (QStringList{QStringLiteral("Pruefen"), QStringLiteral("Speichern"),
                                QStringLiteral("NachSpeichern"), QStringLiteral("Schliessen")}));
    EXPECT_EQ(rec.iSpeicherStatus, 1);
}

} // namespace
