// The manifolds of an underfloor circuit in the real editor window: the grid on the circuit page,
// its defaults and save, the name carried into the underfloor rows, the refused delete of a
// manifold in use, and the manifold choice of the underfloor grid.

#include "tests/editor/frame/FrmVolFixture.h"
#include "tests/editor/surfaces/GridVerlassen.h"
#include "tests/editor/surfaces/Raumlast.h"

#include "editor/surfaces/TFrmVerteilerInfo.h"
#include "editor/surfaces/THeizflaechen.h"
#include "editor/surfaces/TVerteilerSeite.h"
#include "editor/surfaces/Verteiler.h"

#include "platform/db/Statement.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Widgets.h"
#include "tests/support/AnderesProgramm.h"
#include "tests/support/Kind.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QTest>

namespace {

namespace S = VerteilerSpalte;

// Each test starts with a stored project, an open editor window and circuit HK1 selected, with no
// manifolds yet. The constructor's order matters: the page is fetched from the opened window, and
// Kreis already uses it.
class VerteilerSeite : public FrmVolTest {
protected:
    VerteilerSeite() {
        ProjektZeile({});
        Oeffne();
        vs = frm->Teil<TVerteilerSeite>();
        Kreis(QStringLiteral("HK1"));
    }

    // AuswahlHeizkreis takes no argument, so the circuit has to be in the model before the page is
    // told of the change.
    void Kreis(const QString& sHKID) {
        frm->Modell().SetzeHeizkreisAuswahl(sHKID, QString());
        vs->AuswahlHeizkreis();
    }

    platform::Grid& G() { return *Kind<platform::Grid>(*vs, "GrdVerteiler"); }

    // A saved underfloor row of a circuit referring to a manifold.
    void FBHZeile(const QString& sID, const QString& sHKID, const QString& sVertID, const QString& sName) {
        // Written straight into the table, past the pages. The row holds the manifold's name
        // beside its identifier, which is why a rename has to be carried into it.
        platform::db::insertRow(QStringLiteral("qor_temp"), QStringLiteral("QOR_HK_Ventile"),
                                {{QStringLiteral("ID"), sID},
                                 {QStringLiteral("PjId"), rec.sProjektID},
                                 {QStringLiteral("HKID"), sHKID},
                                 {QStringLiteral("RaumID"), QStringLiteral("R1")},
                                 {QStringLiteral("Bauart"), QStringLiteral("Fußbodenheizung")},
                                 {QStringLiteral("VertID"), sVertID},
                                 {QStringLiteral("Verteiler"), sName}});
    }
    // The table name is joined into the text because SQL cannot bind it, while the identifier is
    // bound. A missing row gives a text of its own, so it cannot be mistaken for an empty field.
    QString Feld(const char* sTabelle, const QString& sID, const char* sSpalte) {
        platform::db::Statement st(QStringLiteral("qor_temp"), QStringLiteral("SELECT * FROM ") +
                                                                   QLatin1String(sTabelle) +
                                                                   QStringLiteral(" WHERE ID = :ID"));
        st.bind(QStringLiteral(":ID"), sID);
        st.exec();
        return st.next() ? st.text(QLatin1String(sSpalte)) : QStringLiteral("<keine Zeile>");
    }
    // Reads the table and not the grid, so it shows what has really been stored, as number and
    // name such as "001 Verteiler01".
    QStringList Gespeichert() {
        QStringList sl;
        for (const TQOR_VerteilerZeile& z :
             LeseVerteiler(QStringLiteral("qor_temp"), rec.sProjektID, rec.sHKID.str()))
            sl << z.sLfdNr + QLatin1Char(' ') + z.sBezeichnung;
        return sl;
    }
    // The user edits a cell and leaves it.
    void Tippe(int c, int r, const QString& s) {
        // Stands in for the editor without any key events: the text is set, the change is
        // signalled, then the exit handler is called, in that order. Real typing is covered by
        // NameTypedThenGridLeftIsStored.
        G().selectCell(c, r);
        G().setCell(c, r, s);
        emit G().cellChanged(c, r);
        vs->GrdVerteilerCellExit(c, r);
    }
    QStringList Zeile(int r) {
        QStringList sl;
        // Runs over the adjoining columns from features to inner diameter, both included. Number,
        // name and identifier stay out, so two rows can be compared although these differ.
        for (int c = S::Ausstattung; c <= S::InnenDurchm; ++c)
            sl << G().cell(c, r);
        return sl;
    }

    TVerteilerSeite* vs = nullptr;
};

TEST_F(VerteilerSeite, NewManifoldsGetDefaultsOrTheDataOfTheOneAbove) {
    EXPECT_EQ(G().cols(), S::Anzahl);
    EXPECT_EQ(G().cell(S::Bezeichnung, 0), QStringLiteral(" Bezeichnung"));
    vs->BtnNeuVerteilerClick();
    // Row 0 holds the captions, so one manifold makes two rows and the first manifold is row 1.
    ASSERT_EQ(G().rows(), 2);
    EXPECT_EQ(G().cell(S::Nr, 1), QStringLiteral("001"));
    EXPECT_EQ(G().cell(S::Bezeichnung, 1), QStringLiteral("Verteiler01"));
    EXPECT_EQ(Zeile(1),
              (QStringList{QStringLiteral("mit Durchflussanzeige"), QStringLiteral("anderer Hersteller"),
                           QString(), QString(), QStringLiteral("22 x 1,0"), QStringLiteral("20")}));
    EXPECT_EQ(G().cell(S::ID, 1).size(), 14);
    EXPECT_EQ(Gespeichert(), (QStringList{QStringLiteral("001 Verteiler01")})) << "stored at once";

    // Features, supply line and pipe of the first; the pipe sets the inner diameter.
    G().selectCell(S::Rohrabm, 1);
    Kind<QComboBox>(*vs, "CBRohrAbm")->setCurrentIndex(Kind<QComboBox>(*vs, "CBRohrAbm")->findText(QStringLiteral("76 x 2,0")));
    // 76 less twice 2,0 would be 72; the expected 72,1 shows that the diameter is looked up by the
    // pipe's name and not computed from it.
    EXPECT_EQ(G().cell(S::InnenDurchm, 1), QStringLiteral("72,1"));
    Kind<QComboBox>(*vs, "CBRohrAbm")->setCurrentIndex(Kind<QComboBox>(*vs, "CBRohrAbm")->findText(QStringLiteral("18 x 1,0")));
    EXPECT_EQ(G().cell(S::InnenDurchm, 1), QStringLiteral("16"));
    // A features change looks the row's own pipe up, whatever the pipe combo holds.
    G().setCell(S::Rohrabm, 1, QStringLiteral("18 x 1,0"));
    // This brings combo and cell apart: the combo stands on 54 x 2,0 while the row's text remains
    // 18 x 1,0. The 16 expected below can come from the cell's text alone.
    Kind<QComboBox>(*vs, "CBRohrAbm")->setCurrentIndex(Kind<QComboBox>(*vs, "CBRohrAbm")->findText(QStringLiteral("54 x 2,0")));
    // The mark makes sure that the diameter is written anew and is not a value left from an
    // earlier step.
    G().setCell(S::InnenDurchm, 1, QStringLiteral("?"));
    G().selectCell(S::Ausstattung, 1);
    // A combo box signals an index only when it changes, so the entry at 1 must not be the current
    // one already.
    Kind<QComboBox>(*vs, "CBAusstattung")->setCurrentIndex(1);
    EXPECT_EQ(G().cell(S::InnenDurchm, 1), QStringLiteral("16"));
    Tippe(S::Ausstattung, 1, QStringLiteral("ohne Durchflussanzeige"));
    Tippe(S::LaengeZul, 1, QStringLiteral("12,5"));
    // Still one row: the edits update the stored manifold and do not add another.
    EXPECT_EQ(Gespeichert(), (QStringList{QStringLiteral("001 Verteiler01")}));

    // The second takes them over; one inserted after the first of three is named after its row.
    vs->BtnNeuVerteilerClick();
    EXPECT_EQ(G().cell(S::Bezeichnung, 2), QStringLiteral("Verteiler02"));
    EXPECT_EQ(Zeile(2), Zeile(1));
    EXPECT_EQ(G().cell(S::LaengeZul, 2), QStringLiteral("12,5"));
    vs->BtnNeuVerteilerClick();
    // The new row goes in below the selected one. With row 1 selected it becomes row 2, and the
    // former rows 2 and 3 move down to 3 and 4.
    G().selectCell(S::Nr, 1);
    vs->BtnNeuVerteilerClick();
    ASSERT_EQ(G().rows(), 5);
    EXPECT_EQ(G().cell(S::Bezeichnung, 2), QStringLiteral("Verteiler02"));
    // The manifold pushed down keeps its name while its number follows the new position. Two
    // manifolds may therefore share a name, and the identifier is what tells them apart.
    EXPECT_EQ(G().cell(S::Bezeichnung, 3), QStringLiteral("Verteiler02"));
    EXPECT_EQ(G().cell(S::Nr, 4), QStringLiteral("004"));

    vs->BtnVerteilerSpeichernClick();
    const QString sID = G().cell(S::ID, 1);
    EXPECT_EQ(Gespeichert(),
              (QStringList{QStringLiteral("001 Verteiler01"), QStringLiteral("002 Verteiler02"),
                           QStringLiteral("003 Verteiler02"), QStringLiteral("004 Verteiler03")}));
    EXPECT_EQ(Feld("QOR_Verteiler", sID, "InnenDurchm"), QStringLiteral("16"));
    EXPECT_EQ(Feld("QOR_Verteiler", sID, "LaengeZul"), QStringLiteral("12,5"));
    EXPECT_EQ(Feld("QOR_Verteiler", sID, "HKID"), QStringLiteral("HK1"));

    // Up on the first and down on the last do nothing; down on the first moves it.
    G().selectCell(S::Nr, 1);
    vs->BtnVerteilerHochClick();
    G().selectCell(S::Nr, 4);
    vs->BtnVerteilerRunterClick();
    // Checked after both moves: had either gone past the end of the list, the first row would hold
    // another identifier or the caption row would have been swapped in.
    EXPECT_EQ(G().cell(S::ID, 1), sID);
    G().selectCell(S::Nr, 1);
    vs->BtnVerteilerRunterClick();
    EXPECT_EQ(G().cell(S::ID, 2), sID);
    // The new number is in the table without a click on save, so a move stores by itself.
    EXPECT_EQ(Feld("QOR_Verteiler", sID, "LfdNr"), QStringLiteral("002"));
    EXPECT_EQ(G().cell(S::Bezeichnung, 0), QStringLiteral(" Bezeichnung"));

    // Another circuit has its own manifolds; coming back shows these again.
    Kreis(QStringLiteral("HK2"));
    // Just the caption row, as HK2 has no manifolds.
    EXPECT_EQ(G().rows(), 1);
    Kreis(QStringLiteral("HK1"));
    EXPECT_EQ(G().rows(), 5);
    EXPECT_TRUE(hook.shown().isEmpty());
}

TEST_F(VerteilerSeite, NameIsCutToFiftyCharactersAndCarriedIntoTheUnderfloorRowsOfTheCircuit) {
    vs->BtnNeuVerteilerClick();
    vs->BtnVerteilerSpeichernClick();
    const QString sVert = G().cell(S::ID, 1);
    // The three rows differ in one point each: F1 has this circuit and this manifold, F2 another
    // manifold, F3 another circuit. A rename may reach F1 alone.
    FBHZeile(QStringLiteral("F1"), QStringLiteral("HK1"), sVert, QStringLiteral("Verteiler01"));
    FBHZeile(QStringLiteral("F2"), QStringLiteral("HK1"), QStringLiteral("99999999999999"),
             QStringLiteral("Anderer"));
    FBHZeile(QStringLiteral("F3"), QStringLiteral("HK2"), sVert, QStringLiteral("Verteiler01"));
    // The underfloor grid shows a row of this manifold.
    auto* fbh = frm->Teil<THeizflaechen>();
    // This row is put into the grid by hand and is not loaded from the table, so the grid's update
    // is checked apart from the table's.
    const int r = Kind<platform::Grid>(*fbh, "GrdFBH")->appendRow();
    Kind<platform::Grid>(*fbh, "GrdFBH")->setCell(FBHSpalte::VertID, r, sVert);
    Kind<platform::Grid>(*fbh, "GrdFBH")->setCell(FBHSpalte::Verteiler, r, QStringLiteral("Verteiler01"));

    const QString sLang =
        QStringLiteral("Verteiler Obergeschoss Nord mit sechs Heizkreisen und Zuleitung ab Keller");
    // Guards the test's own text: it has to be clearly longer than 50 characters, or nothing would
    // be cut and no message would appear.
    ASSERT_GT(sLang.size(), 60);
    Tippe(S::Bezeichnung, 1, sLang);
    ASSERT_EQ(hook.shown().size(), 1);
    EXPECT_EQ(hook.shown()[0].text, QStringLiteral("Die max. Feldlänge beträgt 50 Zeichen !"));
    EXPECT_EQ(hook.shown()[0].caption, QStringLiteral("Hinweis"));
    const QString sName = sLang.left(50);
    EXPECT_EQ(G().cell(S::Bezeichnung, 1), sName);
    // No save was clicked: leaving the name cell stores the cut name for the manifold and passes
    // the same cut name on to F1.
    EXPECT_EQ(Feld("QOR_Verteiler", sVert, "Bezeichnung"), sName);
    EXPECT_EQ(Feld("QOR_HK_Ventile", QStringLiteral("F1"), "Verteiler"), sName);
    EXPECT_EQ(Feld("QOR_HK_Ventile", QStringLiteral("F2"), "Verteiler"), QStringLiteral("Anderer"));
    EXPECT_EQ(Feld("QOR_HK_Ventile", QStringLiteral("F3"), "Verteiler"), QStringLiteral("Verteiler01"));
    EXPECT_EQ(Kind<platform::Grid>(*fbh, "GrdFBH")->cell(FBHSpalte::Verteiler, r), sName);
    // The flag is down again once the name has been carried, so a later exit from another cell
    // does not start the carrying anew.
    EXPECT_FALSE(frm->Teil<TVerteilerSeite>()->bVerteilerNameGeaendert);

    // A change of another column carries nothing.
    Tippe(S::LaengeZul, 1, QStringLiteral("8"));
    EXPECT_EQ(Feld("QOR_HK_Ventile", QStringLiteral("F1"), "Verteiler"), sName);
}

TEST_F(VerteilerSeite, AManifoldInUseIsNotDeletedAndAFailedCheckRefusesTheDelete) {
    vs->BtnNeuVerteilerClick();
    vs->BtnNeuVerteilerClick();
    vs->BtnVerteilerSpeichernClick();
    const QString sBenutzt = G().cell(S::ID, 1);
    const QString sFrei = G().cell(S::ID, 2);
    // Makes the first manifold a used one; the second has no row referring to it.
    FBHZeile(QStringLiteral("F1"), QStringLiteral("HK1"), sBenutzt, QStringLiteral("Verteiler01"));

    G().selectCell(S::Nr, 1);
    vs->BtnLoescheVerteilerClick();
    // A single box, the refusal: the use check runs before the question, so the planner is not
    // asked about a delete that cannot happen.
    ASSERT_EQ(hook.shown().size(), 1);
    EXPECT_EQ(hook.shown()[0].text,
              QStringLiteral("Der Verteiler wird verwendet und deshalb nicht gelöscht !"));
    EXPECT_EQ(hook.shown()[0].caption, QStringLiteral("Hinweis"));
    EXPECT_EQ(G().rows(), 3);

    // A failing check: its error boxes, no question, nothing deleted.
    hook.clear();
    G().selectCell(S::Nr, 2);
    // Lets the database access of the use check fail. It is switched off right after the click,
    // because Gespeichert below needs the database working again.
    platform::db::injectFailureAfter(0);
    vs->BtnLoescheVerteilerClick();
    platform::db::injectFailureAfter(-1);
    // The page's own message comes first, then the SQL error. A failed check must not count as
    // "not used", or the delete would go on to its question.
    ASSERT_EQ(hook.shown().size(), 2);
    EXPECT_EQ(hook.shown()[0].text, QStringLiteral("Fehler beim Datenbank-Zugriff-VerteilerVerwendet !"));
    EXPECT_EQ(hook.shown()[1].caption, QStringLiteral("SQL Error"));
    EXPECT_EQ(G().rows(), 3);
    EXPECT_EQ(Gespeichert().size(), 2);

    // An unused one: No keeps it, Yes deletes it from grid and table.
    hook.clear();
    // Row 2 is still selected from the failed attempt, so both answers concern the same unused
    // manifold.
    hook.answer(platform::Answer::No);
    vs->BtnLoescheVerteilerClick();
    EXPECT_EQ(G().rows(), 3);
    hook.answer(platform::Answer::Yes);
    vs->BtnLoescheVerteilerClick();
    EXPECT_EQ(hook.shown().last().caption, QStringLiteral("Sicherheitsabfrage"));
    EXPECT_EQ(G().rows(), 2);
    EXPECT_EQ(Gespeichert(), (QStringList{QStringLiteral("001 Verteiler01")}));
    EXPECT_EQ(Feld("QOR_Verteiler", sFrei, "ID"), QStringLiteral("<keine Zeile>"));
    EXPECT_EQ(Feld("QOR_Verteiler", sBenutzt, "ID"), sBenutzt);
}

// A move of a row while another program holds the database: the store the move makes at once is
// refused, and one pair of boxes says why in the planner's words, not the engine's "database is
// locked". Nothing is stored.
TEST_F(VerteilerSeite, AMoveWhileAnotherProgramHoldsTheDatabaseSaysSoInThePlannersWords) {
    vs->BtnNeuVerteilerClick();
    vs->BtnNeuVerteilerClick();
    vs->BtnVerteilerSpeichernClick();
    const QStringList gespeichert = Gespeichert();
    ASSERT_EQ(gespeichert.size(), 2);
    // The outcome has to be the same for both kinds of lock. The boxes are cleared for each, so
    // the counts below belong to one move.
    for (const auto e : {AnderesProgramm::Sperre::Schreiber, AnderesProgramm::Sperre::Exklusiv}) {
        SCOPED_TRACE(AnderesProgramm::Name(e));
        hook.clear();
        // Row 1 has a row below it; a move down from the last row would do nothing and so would
        // not try to store.
        G().selectCell(S::Nr, 1);
        {
            // The lock lasts as long as this object. The inner block ends it before Gespeichert
            // reads the table again.
            const AnderesProgramm anderes(tmp.file(QStringLiteral("database_qor/temp")), e);
            vs->BtnVerteilerRunterClick();
        }
        EXPECT_EQ(hook.captions().size(), 2) << qPrintable(hook.captions().join(QLatin1Char('|')));
        const QStringList ursachen = Ursachen(hook);
        // Asserted because first() on an empty list is not allowed.
        ASSERT_EQ(ursachen.size(), 1);
        EXPECT_TRUE(SagtSperre(ursachen.first())) << qPrintable(ursachen.first());
        EXPECT_EQ(Gespeichert(), gespeichert);
    }
}

TEST_F(VerteilerSeite, MakerOffersItsCatalogueTypesAndTheUnderfloorChoiceSetsTheIdentifier) {
    // The types go in as B before A, so the sorted list expected below cannot be the order of
    // insertion. Kermi's Typ K has to stay out of it.
    platform::db::insertRow(QStringLiteral("qor_main"), QStringLiteral("QOR_FBH_VE_Main"),
                            {{QStringLiteral("Hersteller"), QStringLiteral("Beispiel")},
                             {QStringLiteral("Typ"), QStringLiteral("Typ B")}});
    platform::db::insertRow(QStringLiteral("qor_main"), QStringLiteral("QOR_FBH_VE_Main"),
                            {{QStringLiteral("Hersteller"), QStringLiteral("Beispiel")},
                             {QStringLiteral("Typ"), QStringLiteral("Typ A")}});
    platform::db::insertRow(QStringLiteral("qor_main"), QStringLiteral("QOR_FBH_VE_Main"),
                            {{QStringLiteral("Hersteller"), QStringLiteral("Kermi")},
                             {QStringLiteral("Typ"), QStringLiteral("Typ K")}});
    // The window was opened before these catalogue rows existed, so the lists have to be loaded
    // again.
    vs->NachLaden();
    EXPECT_GE(Kind<QComboBox>(*vs, "CBHerst")->findText(QStringLiteral("Beispiel")), 0);
    EXPECT_EQ(Kind<QComboBox>(*vs, "CBHerst")->itemText(0), QStringLiteral("anderer Hersteller"));

    vs->BtnNeuVerteilerClick();
    // Gives the row a type of another maker, so that the change of maker below has something to
    // empty.
    G().setCell(S::VTyp, 1, QStringLiteral("Typ K"));
    G().selectCell(S::Hersteller, 1);
    Kind<QComboBox>(*vs, "CBHerst")->setCurrentIndex(Kind<QComboBox>(*vs, "CBHerst")->findText(QStringLiteral("Beispiel")));
    EXPECT_TRUE(G().cell(S::VTyp, 1).isEmpty());
    // The maker is put into the cell by hand, because the type list goes by the maker in the row.
    G().setCell(S::Hersteller, 1, QStringLiteral("Beispiel"));
    G().selectCell(S::VTyp, 1);
    EXPECT_EQ(vs->GrdVerteilerGetEditControl(S::VTyp, 1), Kind<QComboBox>(*vs, "CBVertTyp"));
    QStringList typen;
    for (int i = 0; i < Kind<QComboBox>(*vs, "CBVertTyp")->count(); ++i)
        typen << Kind<QComboBox>(*vs, "CBVertTyp")->itemText(i);
    EXPECT_EQ(typen, (QStringList{QStringLiteral("Typ A"), QStringLiteral("Typ B")}));

    // Two manifolds of one name: the underfloor row gets the later one's identifier.
    vs->BtnNeuVerteilerClick();
    vs->BtnNeuVerteilerClick();
    G().setCell(S::Bezeichnung, 3, QStringLiteral("Verteiler02"));
    vs->BtnVerteilerSpeichernClick();
    ASSERT_EQ(frm->Teil<TVerteilerSeite>()->slVerteiler.size(), 3);
    // Each entry is the identifier with the name directly behind it, without a separator; the
    // identifier's fixed 14 characters mark where the name begins.
    EXPECT_EQ(frm->Teil<TVerteilerSeite>()->slVerteiler[0], G().cell(S::ID, 1) + QStringLiteral("Verteiler01"));
    auto* fbh = frm->Teil<THeizflaechen>();
    EXPECT_EQ(Kind<QComboBox>(*fbh, "CBVerteiler")->count(), 3);
    const int r = Kind<platform::Grid>(*fbh, "GrdFBH")->appendRow();
    Kind<platform::Grid>(*fbh, "GrdFBH")->selectCell(FBHSpalte::Verteiler, r);
    // findText returns the first entry of that name, which belongs to the second manifold, yet the
    // row receives the third's identifier. The identifier is thus found by name, with the last
    // match winning, and not by the combo's index.
    Kind<QComboBox>(*fbh, "CBVerteiler")->setCurrentIndex(Kind<QComboBox>(*fbh, "CBVerteiler")->findText(QStringLiteral("Verteiler02")));
    EXPECT_EQ(Kind<platform::Grid>(*fbh, "GrdFBH")->cell(FBHSpalte::VertID, r), G().cell(S::ID, 3));
    Kind<QComboBox>(*fbh, "CBVerteiler")->setCurrentIndex(Kind<QComboBox>(*fbh, "CBVerteiler")->findText(QStringLiteral("Verteiler01")));
    EXPECT_EQ(Kind<platform::Grid>(*fbh, "GrdFBH")->cell(FBHSpalte::VertID, r), G().cell(S::ID, 1));
}

TEST_F(VerteilerSeite, GroupOnlyForUnderfloorCircuitsHintOnlyForFlowIndicators) {
    TTimerTick tick;
    vs->TimerSchritt(6, tick);
    // isHidden asks for the widget's own state, so the check holds whether or not the window is on
    // screen.
    EXPECT_TRUE(Kind<QGroupBox>(*vs, "GBVerteiler")->isHidden());
    EXPECT_TRUE(Kind<QWidget>(*vs, "PnlDFAnz")->isHidden());
    SetzeKreisart(*frm, true);
    // A new manifold starts with "mit Durchflussanzeige", which is what brings up the hint in the
    // next timer step.
    vs->BtnNeuVerteilerClick();
    vs->TimerSchritt(6, tick);
    EXPECT_FALSE(Kind<QGroupBox>(*vs, "GBVerteiler")->isHidden());
    EXPECT_FALSE(Kind<QWidget>(*vs, "PnlDFAnz")->isHidden());
    G().setCell(S::Ausstattung, 1, QStringLiteral("ohne Durchflussanzeige"));
    // The hint follows the cell's text in the timer step, not at the moment of the change.
    vs->TimerSchritt(6, tick);
    EXPECT_TRUE(Kind<QWidget>(*vs, "PnlDFAnz")->isHidden());
}

// Beside the circuit's groups of the editor window the manifold grid fits its group without
// scrolling sideways; no caption line and none of the fixed items is cut.
TEST_F(VerteilerSeite, GridFitsItsPageWithoutCuttingCaptions) {
    SetzeKreisart(*frm, true);
    vs->BtnNeuVerteilerClick();
    TTimerTick tick;
    // The timer step shows the group for an underfloor circuit; without it the grid would stay
    // hidden and the assertion below would fail.
    vs->TimerSchritt(6, tick);
    platform::activatePage(frm->TabHK);
    frm->Fenster().show();
    // Lets the pending layout and resize events run, since the widths measured below are settled
    // by them.
    QCoreApplication::processEvents();
    ASSERT_TRUE(G().isVisible());

    const QFontMetrics fmKopf(G().horizontalHeader()->font());
    const QFontMetrics fmZelle(G().font());
    // The style's header margin lies on both sides of a caption, hence twice.
    const int iKopfRand =
        2 * G().style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, G().horizontalHeader());
    const auto pruefe = [&](const char* sWo) {
        int iSumme = 0;
        QStringList slWoerter;
        for (int c = 0; c < G().cols(); ++c) {
            // A column of width 0 is not on show: its caption would fail the width check and add
            // words to the list below.
            if (G().colWidth(c) == 0)
                continue;
            iSumme += G().colWidth(c);
            for (const QString& sZeile : G().cell(c, 0).split(QLatin1Char('\n'))) {
                EXPECT_LE(fmKopf.horizontalAdvance(sZeile) + iKopfRand, G().colWidth(c))
                    << sWo << ": " << sZeile.toStdString();
                // Collecting words instead of lines makes the comparison below blind to where a
                // caption is broken, but a shortened or missing word still shows.
                slWoerter << sZeile.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            }
        }
        EXPECT_LE(iSumme, G().viewport()->width()) << sWo;
        EXPECT_FALSE(G().horizontalScrollBar()->isVisible()) << sWo;
        // The captions keep their words; only a line may be broken.
        EXPECT_EQ(slWoerter.join(QLatin1Char(' ')),
                  QStringLiteral("Nr. Bezeichnung Verteiler- Merkmale Verteiler- Hersteller Hersteller- "
                                 "Typenbezeichnung Länge der Verteilerzuleitung (Vor-u.Rücklauf) [m] Rohr- "
                                 "dimension (Zuleitung) Rohrinnen- Durchm. [mm]"))
            << sWo;
        // Fixed items are measured in the cell font, not the header font. The comparison is strict
        // because a text as wide as its column would leave no room for a margin.
        for (const auto& [c, s] :
             {std::pair{int(S::Ausstattung), "Durchflussanzeige"},
              std::pair{int(S::Hersteller), "Hersteller"}, std::pair{int(S::Rohrabm), "76 x 2,0"}})
            EXPECT_LT(fmZelle.horizontalAdvance(QString::fromUtf8(s)), G().colWidth(c)) << sWo << ": " << s;
    };
    pruefe("editor window");
    // In the narrow window the name column gives way and falls below its full width of 200.
    EXPECT_LT(G().colWidth(S::Bezeichnung), 200);
    // With room the columns have the page's widths again.
    frm->Fenster().resize(2400, frm->Fenster().height());
    QCoreApplication::processEvents();
    pruefe("wide window");
    EXPECT_EQ(G().colWidth(S::Bezeichnung), 200);
    EXPECT_EQ(G().colWidth(S::VTyp), 170);
}

// A manifold's name typed and then left for the tree, with the cell's editor still open or
// after ending it with Enter, is stored.
TEST_F(VerteilerSeite, NameTypedThenGridLeftIsStored) {
    SetzeKreisart(*frm, true);
    vs->BtnNeuVerteilerClick();
    TTimerTick tick;
    vs->TimerSchritt(6, tick);
    platform::activatePage(frm->TabHK);
    frm->show();
    frm->activateWindow();
    // Key input and focus changes need an active window; merely being visible is not enough.
    ASSERT_TRUE(QTest::qWaitForWindowActive(frm.get()));
    ASSERT_TRUE(G().isVisible());
    auto* baum = frm->findChild<QWidget*>(QStringLiteral("Tree1"));
    ASSERT_NE(baum, nullptr);

    const struct {
        const char* sEingabe;
        bool bEnter;
    } faelle[] = {{"Verteiler EG", false}, {"Verteiler OG", true}};
    for (const auto& f : faelle) {
        // The second case types over the name the first one stored, so its result cannot come from
        // the first.
        TippeUndVerlasse(G(), S::Bezeichnung, 1, QString::fromLatin1(f.sEingabe), f.bEnter, baum);
        EXPECT_EQ(Gespeichert(), QStringList{QStringLiteral("001 ") + QString::fromLatin1(f.sEingabe)});
    }
    EXPECT_TRUE(hook.shown().isEmpty());
}

TEST_F(VerteilerSeite, ExplanationClosesWithEnterOrEscape) {
    for (const int iTaste : {Qt::Key_Return, Qt::Key_Escape}) {
        // A new dialog for each key, as the one before has been closed.
        TFrmVerteilerInfo dlg(&frm->Fenster(), QStringLiteral("qor_main"));
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Erläuterung der Verteilermerkmale"));
        EXPECT_EQ(dlg.size(), QSize(445, 242));
        dlg.show();
        // Only the release is sent, without a press, so it is the release that closes the dialog.
        // sendEvent delivers at once, and the check needs no event loop.
        QKeyEvent los(QEvent::KeyRelease, iTaste, Qt::NoModifier);
        QCoreApplication::sendEvent(&dlg, &los);
        EXPECT_FALSE(dlg.isVisible()) << iTaste;
    }
}

} // namespace
