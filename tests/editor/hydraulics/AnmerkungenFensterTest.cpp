// The remark of a circuit and the remark templates in the real editor window.

#include "editor/hydraulics/THydraulik.h"

#include "common/TIoDataQor.h"
#include "common/Tabellenzeilen.h"
#include "editor/frame/TFrmVol.h"
#include "editor/rooms/THeizkreisSeite.h"

#include "platform/db/Database.h"
#include "platform/sys/Messages.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Widgets.h"

#include "tests/editor/hydraulics/HeizkreisFixture.h"
#include "tests/support/QtAusgabe.h"
#include "tests/support/EditorFenster.h"
#include "tests/support/Kind.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace F = HeizkreisFixture;
namespace V = Spalten::QOR_Volumen;
namespace VL = Spalten::QOR_Vorlagen;

namespace {

const QString sTemp = QStringLiteral("qor_temp");
const QString sID1 = QStringLiteral("11111111111111");
const QString sID2 = QStringLiteral("11111111111112");

class AnmerkungenFenster : public EditorFensterTest {
protected:
    AnmerkungenFenster() {
        F::Schreibe(sTemp);
        rec.sProjektID = F::sPjId;
        rec.sProjektName = QStringLiteral("Abgleich Musterstraße");
        Oeffne();
        frm->Modell().SetzeHeizkreisAuswahl(F::sHKID, F::sHKName);
        hk().HKDatenLaden();
    }
    THydraulik& h() { return *frm->Teil<THydraulik>(); }
    THeizkreisSeite& hk() { return *frm->Teil<THeizkreisSeite>(); }
    platform::Grid& g() { return *Kind<platform::Grid>(h(), "GrdAnm"); }
    QList<TQOR_VorlagenZeile> Vorlagen() const {
        return LeseZeilen<TQOR_VorlagenZeile>(sTemp, {{VL::Typ, QStringLiteral("Anmerkung")}}, {VL::LfdNr});
    }
    QString Anmerkung() const {
        return LeseErsteZeile<TQOR_VolumenZeile>(
                   sTemp,
                   {{V::PjID, F::sPjId}, {V::HKID, F::sHKID}, {V::RaumID, QString()}, {V::ID, QString()}})
            ->sAnmerkungen;
    }
    QStringList Texte() {
        QStringList l;
        for (int r = 1; r < g().rows(); ++r)
            l << g().cell(0, r).left(12) + QLatin1Char('|') + g().cell(3, r);
        return l;
    }

};

TEST_F(AnmerkungenFenster, TemplatePanelRoundTrip) {
    ASSERT_TRUE(Kind<QLabel>(h(), "ImageAnm")->isEnabled()); // the table exists in the working copy
    // First opening: the two built-in templates, numbered, nothing written yet.
    h().ImageAnmClick();
    ASSERT_FALSE(Kind<QWidget>(h(), "PnlAnm")->isHidden());
    ASSERT_EQ(g().rows(), 3);
    EXPECT_EQ(g().cell(1, 1), sID1);
    EXPECT_EQ(g().cell(0, 1).size(), 247);
    EXPECT_EQ(g().cell(0, 2).size(), 147);
    EXPECT_EQ(Texte(), (QStringList{QStringLiteral("Erläuterung |001"), QStringLiteral("Bitte beacht|002")}));
    EXPECT_TRUE(Vorlagen().isEmpty());

    // A new template typed in, moved up twice (the second move passes the first row: nothing).
    h().BitBtn5Click();
    EXPECT_EQ(g().currentGridRow(), 3);
    EXPECT_EQ(g().cell(3, 3), QStringLiteral("003"));
    EXPECT_EQ(g().cell(1, 3).size(), 14);
    g().cells().editCell(0, 3, QStringLiteral("Hydraulischer Abgleich nach Verfahren B."));
    h().BitBtn16Click();
    h().BitBtn16Click();
    h().BitBtn16Click();
    EXPECT_EQ(g().currentGridRow(), 1);
    EXPECT_EQ(Texte(), (QStringList{QStringLiteral("Hydraulische|001"), QStringLiteral("Erläuterung |002"),
                                    QStringLiteral("Bitte beacht|003")}));
    // The last one down does nothing.
    g().selectCell(0, 3);
    h().BitBtn14Click();
    EXPECT_EQ(g().cell(1, 3), sID2);

    // Closing stores all three in grid order; opening again neither doubles the built-in ones.
    h().ImageAnmClick();
    EXPECT_TRUE(Kind<QWidget>(h(), "PnlAnm")->isHidden());
    const QList<TQOR_VorlagenZeile> gespeichert = Vorlagen();
    ASSERT_EQ(gespeichert.size(), 3);
    EXPECT_EQ(gespeichert[0].sText, QStringLiteral("Hydraulischer Abgleich nach Verfahren B."));
    EXPECT_EQ(gespeichert[1].sID, sID1);
    EXPECT_EQ(gespeichert[2].sLfdNr, QStringLiteral("003"));
    h().ImageAnmClick();
    EXPECT_EQ(g().rows(), 4);
    EXPECT_EQ(g().cell(0, 1), gespeichert[0].sText);

    // Delete answered "No": nothing; "Yes": at once in the table, the selection moves up.
    g().selectCell(0, 2);
    hook.answer(platform::Answer::No);
    h().BitBtn11Click();
    EXPECT_EQ(g().rows(), 4);
    hook.answer(platform::Answer::Yes);
    h().BitBtn11Click();
    EXPECT_EQ(hook.captions().last(), QStringLiteral("Sicherheitsabfrage"));
    EXPECT_EQ(g().rows(), 3);
    EXPECT_EQ(g().currentGridRow(), 1);
    EXPECT_EQ(Vorlagen().size(), 2);
    // A delete the table refuses keeps the grid row, so that nothing disappears unseen.
    hook.clear();
    hook.answer(platform::Answer::Yes);
    platform::db::injectFailureAfter(0);
    h().BitBtn11Click();
    platform::db::injectFailureAfter(-1);
    EXPECT_EQ(hook.captions(), (QStringList{QStringLiteral("Sicherheitsabfrage"), QStringLiteral("DB-Fehler"),
                                            QStringLiteral("SQL Error")}));
    EXPECT_EQ(g().rows(), 3);
    EXPECT_EQ(Vorlagen().size(), 2);

    // Applying with "überschreiben" replaces the remark and stores it with the circuit.
    Kind<QRadioButton>(h(), "RBUe")->setChecked(true);
    g().selectCell(0, 1);
    h().BitBtn13Click();
    EXPECT_TRUE(Kind<QWidget>(h(), "PnlAnm")->isHidden());
    EXPECT_EQ(Anmerkung(), QStringLiteral("Hydraulischer Abgleich nach Verfahren B."));
    // The deleted built-in template comes back the next time.
    h().ImageAnmClick();
    EXPECT_EQ(g().rows(), 4);
    EXPECT_EQ(g().findRow(1, sID1), 3);
}

TEST_F(AnmerkungenFenster, AnAppendedRemarkIsCutTo255CharactersWithAHint) {
    QPlainTextEdit* memo = Kind<QPlainTextEdit>(hk(), "MemoAnmerkungen");
    // The memo itself takes 255 characters.
    memo->setPlainText(QString(300, QLatin1Char('a')));
    EXPECT_EQ(memo->toPlainText().size(), 255);

    // Appending to an empty remark begins with a blank.
    memo->clear();
    h().ImageAnmClick();
    Kind<QRadioButton>(h(), "RBAn")->setChecked(true);
    g().selectCell(0, 2);
    h().BitBtn13Click();
    EXPECT_TRUE(hook.shown().isEmpty());
    EXPECT_EQ(Anmerkung().size(), 148);
    EXPECT_TRUE(Anmerkung().startsWith(QStringLiteral(" Bitte beachten")));

    // 148 + 1 + 247 characters do not fit: cut to 255, and said so.
    h().ImageAnmClick();
    g().selectCell(0, 1);
    h().BitBtn13Click();
    EXPECT_EQ(hook.captions(), QStringList{QStringLiteral("Hinweis")});
    EXPECT_EQ(Anmerkung().size(), 255);
    EXPECT_EQ(memo->toPlainText(), Anmerkung());
}

// A pasted remark loses the control characters that came with it (a bell, a form feed), keeps
// its line breaks and tabs, and is stored so: the project's archive imports again.
TEST_F(AnmerkungenFenster, ControlCharactersPastedIntoTheRemarkAreDropped) {
    QPlainTextEdit* memo = Kind<QPlainTextEdit>(hk(), "MemoAnmerkungen");
    memo->clear();
    QApplication::clipboard()->setText(QStringLiteral("Pumpe\x07 auf\tStufe 2\x0c\nstellen."));
    memo->paste();
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("Pumpe auf\tStufe 2\nstellen."));
    hk().MemoAnmerkungenExit();
    EXPECT_EQ(Anmerkung(), QStringLiteral("Pumpe auf\tStufe 2\nstellen."));
}

TEST_F(AnmerkungenFenster, RemarkAsTemplateAndTheRemarkMemoIsSavedOnExit) {
    QPlainTextEdit* memo = Kind<QPlainTextEdit>(hk(), "MemoAnmerkungen");
    // An empty remark asks nothing.
    memo->clear();
    h().BitBtn18Click();
    EXPECT_TRUE(hook.shown().isEmpty());

    memo->setPlainText(QStringLiteral("Pumpe auf Stufe 2 stellen."));
    hk().MemoAnmerkungenExit();
    EXPECT_EQ(Anmerkung(), QStringLiteral("Pumpe auf Stufe 2 stellen."));
    hook.answer(platform::Answer::Yes);
    h().BitBtn18Click();
    EXPECT_EQ(hook.captions(), (QStringList{QStringLiteral("Frage"), QStringLiteral("Hinweis")}));
    EXPECT_EQ(hook.shown().last().text, QStringLiteral("Die Vorlage wurde gespeichert!"));
    const QList<TQOR_VorlagenZeile> v = Vorlagen();
    ASSERT_EQ(v.size(), 1);
    EXPECT_EQ(v[0].sLfdNr, QStringLiteral("999"));
    EXPECT_EQ(v[0].sID, v[0].sTimestamp);
    // The stored template comes first, the built-in ones after it; saving numbers it by its place.
    h().ImageAnmClick();
    EXPECT_EQ(g().cell(3, 1), QStringLiteral("001"));
    EXPECT_EQ(g().cell(0, 1), QStringLiteral("Pumpe auf Stufe 2 stellen."));
    h().BitBtn17Click();
    EXPECT_EQ(Vorlagen().first().sLfdNr, QStringLiteral("001"));
}

// The remark has its own page on the results tab; "Wichtige Hinweise" shows the hints alone.
TEST_F(AnmerkungenFenster, TheRemarkHasItsOwnPageBesideTheHints) {
    QWidget* seite = frm->findChild<QWidget*>(QStringLiteral("TabAnmerkung"));
    ASSERT_NE(seite, nullptr);
    QTabWidget* pc = platform::pageControlOf(seite);
    ASSERT_EQ(pc, frm->PageControl3);
    EXPECT_EQ(pc->tabText(platform::pageIndex(seite)), QStringLiteral("Anmerkungen des Beraters"));
    EXPECT_TRUE(pc->isTabVisible(platform::pageIndex(seite)));
    for (QWidget* w : std::initializer_list<QWidget*>{Kind<QPlainTextEdit>(hk(), "MemoAnmerkungen"), Kind<QLabel>(h(), "ImageAnm"), Kind<QPushButton>(h(), "BitBtn18"), Kind<QWidget>(h(), "PnlAnm")})
        EXPECT_TRUE(seite->isAncestorOf(w)) << qPrintable(w->objectName());
    EXPECT_EQ(Kind<QWidget>(*frm, "TabHinweis")->findChildren<QPlainTextEdit*>(),
              QList<QPlainTextEdit*>{Kind<QPlainTextEdit>(h(), "MemoHinweis")});
}

// Tab in the remark moves on to the next control, as in the project description: the remark
// never stores a tab character.
TEST_F(AnmerkungenFenster, TabInTheRemarkMovesOn) {
    frm->show();
    frm->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frm.get()));
    platform::activatePage(frm->TabHKErg);
    QWidget* seite = frm->findChild<QWidget*>(QStringLiteral("TabAnmerkung"));
    ASSERT_NE(seite, nullptr);
    platform::activatePage(seite);
    QPlainTextEdit* memo = Kind<QPlainTextEdit>(hk(), "MemoAnmerkungen");
    memo->setFocus();
    memo->clear();
    QTest::keyClicks(memo, QStringLiteral("Pumpe"));
    QTest::keyClick(memo, Qt::Key_Tab);
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("Pumpe"));
    EXPECT_EQ(Anmerkung(), QStringLiteral("Pumpe")) << "leaving the remark stores it";
}

} // namespace
