// The radiator selection dialog on the shipped catalogue, and its take-over into the radiator page.

#include "tests/editor/frame/FrmVolFixture.h"
#include "tests/editor/surfaces/Raumlast.h"

#include "editor/surfaces/TFrmHKAuswahl.h"
#include "editor/surfaces/THeizflaechen.h"
#include "common/TBib.h"

#include "platform/db/Statement.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/GridFit.h"
#include "tests/support/Kind.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

namespace {

using A = TFrmHKAuswahl;

// Checks the radiator selection dialog alone first and then through the page that opens it. Each
// test builds its state through the fixture, operates the real widgets found by object name, and
// reads the result back from the grid, the labels and the dialog's public fields. Grid row 0 holds
// the captions, so rows() is one more than the number of listed radiators, and a value of 1 means
// an empty list. The take-over test also reads the stored row from the qor_temp database.
class HKAuswahlSeite : public FrmVolTest {
protected:
    HKAuswahlSeite() : FrmVolTest(TempProgramFolder::Databases::WithMasterData) {}

    // The inputs are set before InitHKAuswahlDialog, because the filter presets the tests expect
    // right after it depend on them: bWP alone moves the upper spread preset from 25 to 10.
    std::unique_ptr<TFrmHKAuswahl> Dialog(const QString& sBauart, bool bWP = false, double dLast = 800) {
        auto d =
            std::make_unique<TFrmHKAuswahl>(nullptr, QStringLiteral("qor_main"), QStringLiteral("qor_temp"));
        d->bWaermepumpe = bWP;
        d->dVorlaufTemperatur = 60;
        d->dZuDeckendeHeizlast = dLast;
        d->dRaumTemperatur = 20;
        d->InitHKAuswahlDialog(&bib, sBauart);
        return d;
    }
    // Collects the cells of column c below the caption row. An empty list gives an empty result,
    // so a caller must rule that out before first() or before a loop that is meant to check
    // something.
    static QStringList Spalte(const TFrmHKAuswahl& d, int c) {
        QStringList l;
        for (int r = 1; r < Kind<platform::Grid>(d, "GrdHK")->rows(); ++r)
            l << Kind<platform::Grid>(d, "GrdHK")->cell(c, r);
        return l;
    }

    // The dialogs get the address of this member. It outlives them, since the tests hold each
    // dialog in a local that is gone before the fixture is destroyed.
    TBib bib;
};

TEST_F(HKAuswahlSeite, BauartVorschlagUndSpreizungsfilter) {
    struct Fall {
        const char* sVorgabe;
        bool bWP;
        const char* sBauart;
        const char* sSpreizMax;
    };
    // The shipped catalogue has fewer constructions than the fourth: without a match the last one.
    const Fall faelle[] = {{"Flachheizkörper", false, "Flachheizkörper (Beispiel)", "25"},
                           {"Stahl-Radiator (Beispiel)", true, "Stahl-Radiator (Beispiel)", "10"},
                           {"Konvektor", false, "Stahl-Radiator (Beispiel)", "25"},
                           {"", false, "Stahl-Radiator (Beispiel)", "25"}};
    for (const Fall& f : faelle) {
        // "Flachheizkörper" finds "Flachheizkörper (Beispiel)", so the given name need not be the
        // whole catalogue name. "Konvektor" and the empty name match nothing and end at the last
        // entry.
        const auto d = Dialog(QString::fromUtf8(f.sVorgabe), f.bWP);
        EXPECT_EQ(Kind<QComboBox>(*d, "CBBauart")->currentText(), QString::fromUtf8(f.sBauart)) << f.sVorgabe;
        EXPECT_EQ(Kind<QComboBox>(*d, "CBSpreizMinFilter")->currentText(), QStringLiteral("3"));
        EXPECT_EQ(Kind<QComboBox>(*d, "CBSpreizMaxFilter")->currentText(), QString::fromUtf8(f.sSpreizMax));
        EXPECT_GT(Kind<platform::Grid>(*d, "GrdHK")->rows(), 1) << f.sVorgabe;
        EXPECT_EQ(Kind<QLabel>(*d, "PnlStatus")->text(),
                  QStringLiteral("Anzahl der Datensätze: ") +
                      QString::number(Kind<platform::Grid>(*d, "GrdHK")->rows() - 1));
    }
    // Flat panels for 800 W: lengths 400 to 2000 preset; another construction empties every filter.
    const auto d = Dialog(QStringLiteral("Flachheizkörper"));
    EXPECT_EQ(Kind<QComboBox>(*d, "CBL1Filter")->currentText(), QStringLiteral("400"));
    EXPECT_EQ(Kind<QComboBox>(*d, "CBL2Filter")->currentText(), QStringLiteral("2000"));
    // The cells are text, so they are converted before comparing; as strings "1000" would sort
    // below "400".
    for (const QString& s : Spalte(*d, A::Laenge)) {
        EXPECT_GE(TBib::Text2Zahl(s), 400);
        EXPECT_LE(TBib::Text2Zahl(s), 2000);
    }
    Kind<QComboBox>(*d, "CBBauart")
        ->setCurrentIndex(
            Kind<QComboBox>(*d, "CBBauart")->findText(QStringLiteral("Stahl-Radiator (Beispiel)")));
    EXPECT_EQ(Kind<QComboBox>(*d, "CBSpreizMinFilter")->currentText(), QString());
    EXPECT_EQ(Kind<QComboBox>(*d, "CBSpreizMaxFilter")->currentText(), QString());
    EXPECT_EQ(Kind<QComboBox>(*d, "CBL2Filter")->currentText(), QString());
    EXPECT_EQ(Spalte(*d, A::Bauart).first(), QStringLiteral("Stahl-Radiator (Beispiel)"));
    // A share: the labels show it unless it is 100 %.
    Kind<QComboBox>(*d, "CBAnteil")->setEditText(QStringLiteral("50"));
    // 50 % of the 800 W passed by Dialog() is 400, with no further call after the edit: the text
    // change alone recalculates the share.
    EXPECT_EQ(d->dAnteilHeizlast, 400);
    // The dialog is never shown here, so isVisible() would be false for every label. isHidden()
    // tells only whether the label itself was hidden.
    EXPECT_FALSE(Kind<QLabel>(*d, "LabRHzLAnteil")->isHidden());
    Kind<QComboBox>(*d, "CBAnteil")->setEditText(QStringLiteral("100"));
    EXPECT_TRUE(Kind<QLabel>(*d, "LabRHzLAnteil")->isHidden());
}

TEST_F(HKAuswahlSeite, UebernahmeNurMitMarkierterZeile) {
    const auto d = Dialog(QStringLiteral("Flachheizkörper"));
    // More than two rows means at least two radiators, which the selection of row 2 further down
    // needs.
    ASSERT_GT(Kind<platform::Grid>(*d, "GrdHK")->rows(), 2);
    // The list has rows but none is marked yet, so OK must leave the result at 0, keep the dialog
    // unaccepted and show one notice.
    d->BtnOkClick();
    EXPECT_EQ(d->iAuswahlErgebnis, 0);
    EXPECT_NE(d->result(), int(QDialog::Accepted));
    ASSERT_EQ(hook.shown().size(), 1);
    EXPECT_EQ(hook.shown().at(0).caption, QStringLiteral("Hinweis"));
    EXPECT_EQ(d->AuswahlText(A::Bauart), QString());
    // A list without rows cannot be taken either.
    Kind<QComboBox>(*d, "CBTypFilter")->setEditText(QStringLiteral("99"));
    EXPECT_EQ(Kind<platform::Grid>(*d, "GrdHK")->rows(), 1);
    d->BtnOkClick();
    EXPECT_EQ(d->iAuswahlErgebnis, 0);
    Kind<QComboBox>(*d, "CBTypFilter")->setEditText(QString());
    // Clearing the type filter brings the rows back; a row is then marked explicitly, and the same
    // OK click now succeeds.
    Kind<platform::Grid>(*d, "GrdHK")->selectCell(A::Typ, 2);
    d->BtnOkClick();
    EXPECT_EQ(d->iAuswahlErgebnis, 1);
    EXPECT_EQ(d->AuswahlText(A::Bauart), QStringLiteral("Flachheizkörper (Beispiel)"));
}

TEST_F(HKAuswahlSeite, EinFilterWaehrendDerListeWirdDanachAngewandt) {
    const auto d = Dialog(QStringLiteral("Flachheizkörper"));
    bool bWaehrendDerListe = false;
    // The listing yields to the window after each record; a filter typed then must not start a
    // second listing inside the first.
    QTimer::singleShot(0, d.get(), [&] {
        bWaehrendDerListe = d->ListeLaeuft();
        Kind<QComboBox>(*d, "CBTypFilter")->setEditText(QStringLiteral("22"));
    });
    // The test runs no event loop of its own, so the timer's lambda can fire only while this call
    // yields. The column is read right after it returns, so the late filter must be applied by
    // then.
    d->DatenAnzeigen();
    EXPECT_TRUE(bWaehrendDerListe);
    EXPECT_FALSE(d->ListeLaeuft());
    const QStringList typen = Spalte(*d, A::Typ);
    // Without this check an empty list would pass the loop below without a single comparison.
    ASSERT_FALSE(typen.isEmpty());
    for (const QString& s : typen)
        EXPECT_EQ(s, QStringLiteral("22"));
}

TEST_F(HKAuswahlSeite, UebernahmeInDieLeereHeizkoerperliste) {
    ProjektZeile({});
    Oeffne();
    SetzeRaumwerte(*frm, QStringLiteral("20"));
    SetzeBerechneteRaumlast(*frm, QStringLiteral("900"));
    // The circuit gives no highest flow temperature.
    TQOR_VolumenZeile k = frm->Modell().Heizkreis();
    // k is a copy, so the emptied value takes effect only through SetzeHeizkreis. The dialog is
    // then expected to open with 60.
    k.sMaxTV.clear();
    frm->Modell().SetzeHeizkreis(k);
    THeizflaechen& hz = *frm->Teil<THeizflaechen>();
    frm->Modell().SetzeHeizkreisAuswahl(QStringLiteral("HK1"), QString());
    frm->Modell().SetzeRaumAuswahl(QStringLiteral("R1"), QString());
    hz.AuswahlRaum(TRaumSchritt::Heizflaechen);
    ASSERT_EQ(Kind<platform::Grid>(hz, "GrdHK")->rows(), 1);

    QString sGewaehlt;
    double dVorlauf = 0;
    // The first pass leaves by the exit button and must add nothing; the second takes the same row
    // over. One added row at the end therefore belongs to the second pass.
    for (const bool bUebernehmen : {false, true}) {
        // The hook operates the dialog while BtnHKFindenClick is running. It returns nullopt for
        // other dialogs, and what is checked later goes into locals outside the loop.
        platform::DialogHookGuard dialog([&](QDialog& dlg) -> std::optional<int> {
            auto* d = qobject_cast<TFrmHKAuswahl*>(&dlg);
            if (!d)
                return std::nullopt;
            dVorlauf = d->dVorlaufTemperatur;
            EXPECT_EQ(Kind<QComboBox>(*d, "CBBauart")->currentText(),
                      QStringLiteral("Flachheizkörper (Beispiel)"));
            EXPECT_DOUBLE_EQ(d->dZuDeckendeHeizlast, 900);
            // Needs at least three listed radiators. Choosing a row other than the first lets a
            // wrongly taken first row show up when its length differs.
            Kind<platform::Grid>(*d, "GrdHK")->selectCell(A::Typ, 3);
            sGewaehlt = d->AuswahlText(A::Laenge);
            if (bUebernehmen)
                d->BtnOkClick();
            else
                d->BtnExitClick();
            return d->result();
        });
        hz.BtnHKFindenClick(Kind<QPushButton>(hz, "BtnHKFinden"));
        if (!bUebernehmen) {
            EXPECT_EQ(Kind<platform::Grid>(hz, "GrdHK")->rows(), 1);
        }
    }
    EXPECT_DOUBLE_EQ(dVorlauf, 60);
    ASSERT_EQ(Kind<platform::Grid>(hz, "GrdHK")->rows(), 2);
    EXPECT_EQ(Kind<platform::Grid>(hz, "GrdHK")->cell(HKSpalte::Bauart, 1), QStringLiteral("Flachheizkörper (Beispiel)"));
    EXPECT_EQ(Kind<platform::Grid>(hz, "GrdHK")->cell(HKSpalte::Laenge, 1), sGewaehlt);
    EXPECT_FALSE(Kind<platform::Grid>(hz, "GrdHK")->cell(HKSpalte::Leistung, 1).isEmpty());
    platform::db::Statement st(
        QStringLiteral("qor_temp"),
        QStringLiteral("SELECT Bauart, Baulaenge FROM QOR_HK_Ventile WHERE RaumID = 'R1'"));
    st.exec();
    ASSERT_TRUE(st.next());
    EXPECT_EQ(st.text(0), QStringLiteral("Flachheizkörper (Beispiel)"));
    EXPECT_EQ(st.text(1), sGewaehlt);
    // A second record would mean that the cancelled pass was stored too or that the take-over
    // wrote twice.
    EXPECT_FALSE(st.next());
}

} // namespace

// Every shown caption line fits its column (the exponent's included), the listed numbers stay on
// one line, every label beside the grid shows its text whole, and the dialog fits the screen.
TEST_F(HKAuswahlSeite, CaptionsLabelsAndNumbersShowWhole) {
    const auto d = Dialog(QStringLiteral("Stahl-Radiator"));
    // Widths and visibility are measured below, so the dialog has to be shown and its pending
    // layout events handled first.
    d->show();
    QCoreApplication::processEvents();
    ASSERT_GT(Kind<platform::Grid>(*d, "GrdHK")->rows(), 1);
    int iSumme = 0;
    for (int c = 0; c < Kind<platform::Grid>(*d, "GrdHK")->cols(); ++c) {
        if (Kind<platform::Grid>(*d, "GrdHK")->column(c).hidden ||
            Kind<platform::Grid>(*d, "GrdHK")->colWidth(c) <= 0)
            continue;
        EXPECT_GE(Kind<platform::Grid>(*d, "GrdHK")->colWidth(c),
                  platform::captionWidth(*Kind<platform::Grid>(*d, "GrdHK"), c))
            << c;
        if (c != A::Bauart) { // names wrap at blanks
            // Rows 1 to rows() - 1 are the data rows; the caption row is covered by the
            // captionWidth check above.
            EXPECT_GE(Kind<platform::Grid>(*d, "GrdHK")->colWidth(c),
                      Kind<platform::Grid>(*d, "GrdHK")
                          ->contentWidth(c, 1, Kind<platform::Grid>(*d, "GrdHK")->rows() - 1))
                << c;
        }
        iSumme += Kind<platform::Grid>(*d, "GrdHK")->colWidth(c);
    }
    EXPECT_GE(d->width(), 874);
    // The shown columns together must be narrower than the window, so that they fit side by side.
    EXPECT_GT(d->width(), iSumme);
    EXPECT_LE(d->frameGeometry().width(), 1280);
    EXPECT_LE(d->frameGeometry().height(), 1000);
    int iLabels = 0;
    for (const QLabel* l : d->findChildren<QLabel*>()) {
        if (!l->isVisible() || l->text().isEmpty())
            continue;
        ++iLabels;
        // horizontalAdvance measures one line of text, so a label with line breaks is split and
        // each line compared with the label's inner width.
        for (const QString& sZeile : l->text().split(QLatin1Char('\n')))
            EXPECT_LE(l->fontMetrics().horizontalAdvance(sZeile), l->contentsRect().width())
                << qPrintable(sZeile);
    }
    // Guards the loop above: if labels were hidden or empty, it would skip them and prove nothing.
    EXPECT_GE(iLabels, 15);
}
