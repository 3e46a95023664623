// Row operations and function keys through the envelope editor window, offscreen over a real
// project database: insert, copy a window with its box and niche, delete, move, search, turn,
// export, F2 and F8.
#include "editor/envelope/TFrmMain.h"
#include "editor/envelope/TFrmKZ.h"
#include "editor/envelope/THuellDialoge.h"

#include "common/TIoDataQor.h"
#include "common/Zeilenschreiber.h"
#include "platform/sys/Shell.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Widgets.h"
#include "tests/editor/envelope/Huellfenster.h"
#include "tests/support/QtAusgabe.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSlider>

namespace {

// Shared by the seeding in Oeffne and the reading back after Speichern, so both look at the same
// table.
const QString kTemp = QStringLiteral("qor_temp");

// Fixture for the row tests. A test fills the project table and opens the window with Oeffne,
// picks a cell with Waehle, triggers an action and then compares the grid, the rows behind it in
// Zeilen() and the messages collected by the hook.
class FrmMainZeilenTest : public HuellFensterTest {
protected:
    // The room's stored rows: code, orientation, gross and net area, description.
    TFrmMain& Oeffne(const QStringList& kz, const QStringList& hr = {}) {
        // The rows go into the table before the base class opens the window, so the window starts
        // with them. The position in kz gives both the row order and the ID: the first entry gets
        // "id0" and is later found in grid row 1.
        QList<TQOR_Kor_MastdatZeile> zeilen;
        for (int i = 0; i < kz.size(); ++i) {
            TQOR_Kor_MastdatZeile z = Huellsatz("P1", "R1", QStringLiteral("id%1").arg(i).toUtf8().constData());
            z.sKZ_Neu = kz.at(i);
            // value() gives an empty string past the end of the list, so a test may pass fewer
            // orientations than codes, or none.
            z.sHR = hr.value(i);
            z.sBruttoflaeche = QStringLiteral("12,75");
            z.sNettoflaeche = QStringLiteral("12,75");
            z.sBeschreibung = kz.at(i) + QStringLiteral(" Bestand");
            z.sAZ = QStringLiteral("1");
            zeilen << z;
        }
        FuegeZeilenEin(kTemp, zeilen);
        return HuellFensterTest::Oeffne();
    }
    // Reads one grid column from top to bottom. Row 0 is the header and is skipped, so list index
    // 0 is grid row 1; a grid without data rows gives an empty list.
    QStringList Spalte(int c) const {
        QStringList l;
        for (int r = 1; r < G().rows(); ++r)
            l << G().cell(c, r);
        return l;
    }
    // A key released over the window, as the keyboard sends it; its action runs once the release
    // has been delivered.
    void Taste(int iTaste) {
        // sendEvent delivers the release at once, but the window only queues the action for it.
        // Sending the posted MetaCall events runs that queued call here; without this step the
        // expectations after Taste would see the state before the action.
        QKeyEvent e(QEvent::KeyRelease, iTaste, Qt::NoModifier);
        QApplication::sendEvent(frm.get(), &e);
        QCoreApplication::sendPostedEvents(frm.get(), QEvent::MetaCall);
    }
};

TEST_F(FrmMainZeilenTest, NeueZeileUnterDerAktuellenUndDarunterNeuNummeriert) {
    TFrmMain& f = Oeffne({"WA", "FA", "DA"});
    // The starting column matters as well as the row: the new row must become current with the
    // description column still selected.
    Waehle(SpBezeichnung, 1);
    f.BtnNewClick();
    EXPECT_EQ(Spalte(SpKZ), QStringList({"WA", "", "FA", "DA"}));
    EXPECT_EQ(Spalte(SpNr), QStringList({"001", "002", "003", "004"}));
    EXPECT_EQ(G().currentGridRow(), 2);
    EXPECT_EQ(G().currentGridCol(), SpBezeichnung);
    // The inserted row has no code yet but already carries defaults: the kind "HH", the count "1"
    // and an ID of 14 characters.
    EXPECT_EQ(G().cell(SpArt, 2), "HH");
    EXPECT_EQ(G().cell(SpAZ, 2), "1");
    EXPECT_EQ(G().cell(SpID, 2).size(), 14);
    EXPECT_EQ(Teil<QLabel>("PnlStatus")->text(), " Anzahl der Datensätze: 4");
    EXPECT_EQ(f.Zeilen().size(), 4);
    // The last row current: appended with the next number.
    Waehle(SpKZ, 4);
    f.BtnNewClick();
    EXPECT_EQ(Spalte(SpNr).last(), "005");
    EXPECT_EQ(G().currentGridRow(), 5);
}

TEST_F(FrmMainZeilenTest, FensterKopieMitKastenUndNischeUndGespeichert) {
    TFrmMain& f = Oeffne({"FA", "RO", "HK"}, {"S", "S", "S"});
    int iFragen = 0;
    // Answers just the copy question. Returning nullopt leaves a different dialog to the normal
    // handling, and the counter shows later whether the question was put again.
    platform::DialogHookGuard g([&](QDialog& d) -> std::optional<int> {
        auto* frage = qobject_cast<TFrmFrage*>(&d);
        if (!frage)
            return std::nullopt;
        ++iFragen;
        // The table has a box and a niche: both offered ticked.
        EXPECT_TRUE(frage->bRO);
        EXPECT_TRUE(frage->bHK);
        Kind<QCheckBox>(d, "CB_RO")->setChecked(true);
        Kind<QCheckBox>(d, "CB_HK")->setChecked(true);
        return QDialog::Accepted;
    });
    Waehle(SpKZ, 1);
    f.Menu_KopierenClick();
    EXPECT_EQ(iFragen, 1);
    // With box and niche ticked, the window is copied as a group of three behind the last row
    // rather than directly below its source. The numbers run on from 004 to 006 and the last
    // copied row becomes current.
    EXPECT_EQ(Spalte(SpKZ), QStringList({"FA", "RO", "HK", "FA", "RO", "HK"}));
    EXPECT_EQ(Spalte(SpNr), QStringList({"001", "002", "003", "004", "005", "006"}));
    EXPECT_EQ(G().cell(SpBezeichnung, 4), "FA Bestand");
    EXPECT_EQ(G().cell(SpHR, 4), "S");
    EXPECT_NE(G().cell(SpID, 4), "id0");
    EXPECT_EQ(G().currentGridRow(), 6);
    // A set drops duplicates, so six entries left from six rows prove that each copy got an ID of
    // its own.
    const QStringList ids = Spalte(SpID);
    EXPECT_EQ(QSet<QString>(ids.begin(), ids.end()).size(), 6);

    // Stored as shown: six rows of the room in this order.
    ASSERT_TRUE(f.Speichern());
    QStringList gespeichert;
    for (const auto& z : LeseZeilen<TQOR_Kor_MastdatZeile>(kTemp, {}))
        gespeichert << z.sKZ_Neu + QLatin1Char('/') + z.sLfdNr0;
    // The comparison must not depend on the order in which the table returns its rows. Each entry
    // joins code and number, for example "FA/004" for the copied window, so the stored order is
    // still checked after sorting.
    gespeichert.sort();
    EXPECT_EQ(gespeichert, QStringList({"FA/001", "FA/004", "HK/003", "HK/006", "RO/002", "RO/005"}));

    // A wall is copied directly below, nothing asked, nothing moved.
    Waehle(SpKZ, 2);
    // The code is changed in the grid and in the row data, so the two agree when the copy starts.
    // Grid row 2 is index 1 in Zeilen(), because the list has no header.
    G().setCell(SpKZ, 2, QStringLiteral("WA"));
    f.Zeilen()[1].Text(SpKZ) = QStringLiteral("WA");
    f.Menu_KopierenClick();
    EXPECT_EQ(iFragen, 1);
    EXPECT_EQ(Spalte(SpKZ).mid(0, 4), QStringList({"FA", "WA", "WA", "HK"}));
    EXPECT_EQ(G().currentGridRow(), 3);
}

TEST_F(FrmMainZeilenTest, LoeschenFragtUndNummeriertNeu) {
    TFrmMain& f = Oeffne({"WA", "FA", "DA"});
    Waehle(SpKZ, 2);
    // The answer has to be set before the click, since the question is put and answered inside
    // BtnDeleteClick.
    hook->answer(platform::Answer::No);
    f.BtnDeleteClick();
    ASSERT_EQ(hook->shown().size(), 1);
    EXPECT_EQ(hook->shown()[0].text, "Möchten Sie das Bauteil löschen ?\n");
    EXPECT_EQ(hook->shown()[0].caption, "Sicherheitsabfrage");
    EXPECT_EQ(Spalte(SpKZ), QStringList({"WA", "FA", "DA"}));
    hook->answer(platform::Answer::Yes);
    f.BtnDeleteClick();
    EXPECT_EQ(Spalte(SpKZ), QStringList({"WA", "DA"}));
    EXPECT_EQ(Spalte(SpNr), QStringList({"001", "002"}));
    // The row number stays at 2 after the deletion, so the row that moved up, "DA", is now
    // current.
    EXPECT_EQ(G().currentGridRow(), 2);
    EXPECT_EQ(Teil<QLabel>("PnlStatus")->text(), " Anzahl der Datensätze: 2");
    // The last row deleted: its neighbour above becomes current.
    hook->answer(platform::Answer::Yes);
    f.BtnDeleteClick();
    EXPECT_EQ(Spalte(SpKZ), QStringList({"WA"}));
    EXPECT_EQ(G().currentGridRow(), 1);

    // Emptying asks once; "no" keeps the rows, "yes" removes all, the status follows both.
    hook->clear();
    hook->answer(platform::Answer::No);
    f.DelAllClick();
    EXPECT_EQ(f.Zeilen().size(), 1);
    hook->answer(platform::Answer::Yes);
    f.DelAllClick();
    ASSERT_EQ(hook->shown().size(), 2);
    EXPECT_EQ(hook->shown()[1].text, "Wollen Sie alle Einträge löschen ?");
    // One grid row is left, the header, so an empty list still has rows() equal to 1.
    EXPECT_EQ(G().rows(), 1);
    EXPECT_EQ(Teil<QLabel>("PnlStatus")->text(), " Anzahl der Datensätze: 0");
    // Nothing to delete or copy: no question.
    f.BtnDeleteClick();
    f.DelAllClick();
    f.Menu_KopierenClick();
    EXPECT_EQ(hook->shown().size(), 2);
    EXPECT_EQ(G().rows(), 1);
}

TEST_F(FrmMainZeilenTest, VerschiebenMitDerAuswahl) {
    TFrmMain& f = Oeffne({"WA", "FA", "DA"});
    Waehle(SpBezeichnung, 1);
    // The first row cannot move further up; the call must leave order and selection as they are.
    f.BtnHochClick();
    EXPECT_EQ(Spalte(SpKZ), QStringList({"WA", "FA", "DA"}));
    f.BtnRunterClick();
    EXPECT_EQ(Spalte(SpKZ), QStringList({"FA", "WA", "DA"}));
    EXPECT_EQ(Spalte(SpNr), QStringList({"001", "002", "003"}));
    EXPECT_EQ(G().currentGridRow(), 2);
    EXPECT_EQ(G().currentGridCol(), SpBezeichnung);
    // Two calls, but one move: "WA" goes from row 2 to row 3, and the second call finds it at the
    // end and changes nothing.
    f.BtnRunterClick();
    f.BtnRunterClick();
    EXPECT_EQ(Spalte(SpKZ), QStringList({"FA", "DA", "WA"}));
    EXPECT_EQ(G().currentGridRow(), 3);
    f.BtnHochClick();
    EXPECT_EQ(Spalte(SpKZ), QStringList({"FA", "WA", "DA"}));
    EXPECT_EQ(G().cell(SpBezeichnung, 2), "WA Bestand");
    // The code pictures move with their rows.
    EXPECT_EQ(G().picture(SpKZBild, 2), Teil<TFrmKZ>("FrmKZ")->BildFuerKZ(QStringLiteral("WA")));
}

TEST_F(FrmMainZeilenTest, SucheLaeuftUmUndMeldetFehlendeKZ) {
    TFrmMain& f = Oeffne({"WA", "FA", "WA", "DA"});
    auto* such = Teil<QComboBox>("CBSearch");
    auto* lab = Teil<QLabel>("LabSearch");
    // The search starts behind the current row. From row 3 it passes "DA" in row 4, wraps round
    // and finds "WA" in row 1; the next call goes on to row 3. The selected column is kept
    // throughout.
    Waehle(SpHR, 3);
    such->setCurrentText(QStringLiteral("WA"));
    f.BitBtn1Click();
    EXPECT_EQ(G().currentGridRow(), 1);
    EXPECT_EQ(G().currentGridCol(), SpHR);
    f.BitBtn1Click();
    EXPECT_EQ(G().currentGridRow(), 3);
    EXPECT_EQ(lab->text(), "");
    such->setCurrentText(QStringLiteral("KE"));
    f.BitBtn1Click();
    EXPECT_EQ(lab->text(), "KE nicht gefunden !");
    // A failed search leaves the selection where it was, and the next successful one empties the
    // message again.
    EXPECT_EQ(G().currentGridRow(), 3);
    such->setCurrentText(QStringLiteral("DA"));
    Teil<QPushButton>("BitBtn1")->click();
    EXPECT_EQ(G().currentGridRow(), 4);
    EXPECT_EQ(lab->text(), "");
}

TEST_F(FrmMainZeilenTest, HimmelsrichtungenDrehen) {
    TFrmMain& f = Oeffne({"WA", "WA", "DA", "FA"}, {"N", "NW", "", "S"});
    // Sets the slider and calls the dialog's own button handler before returning the result,
    // because the hook answers in place of a user. The guard lives inside the lambda, so each turn
    // has its own answer.
    auto drehe = [&](int iSchritte, bool bOk) {
        platform::DialogHookGuard g([&](QDialog& d) -> std::optional<int> {
            auto& hiri = static_cast<TFrmHiRi&>(d);
            Kind<QSlider>(d, "TB1")->setValue(iSchritte);
            bOk ? hiri.BtnOkClick() : hiri.BtnExitClick();
            return bOk ? QDialog::Accepted : QDialog::Rejected;
        });
        f.HiRiClick();
    };
    rec.bHiRiHaupt = 0;
    drehe(2, true);
    // One step is an eighth of a circle clockwise, with "O" for east. Two steps take N over NO to
    // O, NW over N to NO, and S over SW to W. The row without an orientation stays empty.
    EXPECT_EQ(Spalte(SpHR), QStringList({"O", "NO", "", "W"}));
    EXPECT_EQ(rec.bHiRiHaupt, 0);
    ASSERT_EQ(hook->shown().size(), 1);
    EXPECT_EQ(hook->shown()[0].text, "Himmelsrichtungen wurden angepasst !");
    EXPECT_EQ(hook->shown()[0].caption, "Hinweis");
    drehe(1, true);
    EXPECT_EQ(Spalte(SpHR), QStringList({"SO", "O", "", "NW"}));
    // The flag was still 0 after two steps and is 1 after one more, so it depends on how far the
    // orientations were turned, not on the mere fact of a turn.
    EXPECT_EQ(rec.bHiRiHaupt, 1);
    drehe(3, false); // cancelled
    drehe(0, true);  // no step
    EXPECT_EQ(Spalte(SpHR), QStringList({"SO", "O", "", "NW"}));
    // Two messages for four calls: the cancelled turn and the one with zero steps change nothing
    // and report nothing.
    EXPECT_EQ(hook->shown().size(), 2);
    EXPECT_EQ(f.Zeilen().at(0).Text(SpHR), "SO");
}

TEST_F(FrmMainZeilenTest, FunktionstastenAuchImAnsichtsmodus) {
    rec.sProjektDatum = QStringLiteral("15.12.2026");
    rec.dAN = 123.5;
    TFrmMain& f = Oeffne({"WA", "FA"});
    Waehle(SpKZ, 1);
    // The box waits until the release is delivered: it may close the control that had the key.
    QKeyEvent los(QEvent::KeyRelease, Qt::Key_F2, Qt::NoModifier);
    // Sent to the grid instead of the window, so the test also covers a key released while a child
    // control has it.
    QApplication::sendEvent(&G(), &los);
    EXPECT_TRUE(hook->shown().isEmpty());
    QCoreApplication::sendPostedEvents(frm.get(), QEvent::MetaCall);
    ASSERT_EQ(hook->shown().size(), 1);
    EXPECT_EQ(hook->shown()[0].caption, "Information");
    const QStringList zeilen = hook->shown()[0].text.split(QLatin1Char('\n'));
    ASSERT_EQ(zeilen.size(), 26); // 25 lines, each ending in a line break
    EXPECT_EQ(zeilen.at(1), "Übergabe-Werte:  ");
    EXPECT_EQ(zeilen.at(3), "Projektnummer    :  P1");
    EXPECT_EQ(zeilen.at(4), "Projektdatum     :  15.12.2026");
    EXPECT_EQ(zeilen.at(16), "AN               :  123,5");
    EXPECT_EQ(zeilen.at(24), "------------------------------");

    // F8 inserts, F10 copies, also in view mode; F5 frees the move buttons there.
    hook->answer(platform::Answer::No);
    f.PnlEditClick();
    ASSERT_TRUE(f.Ansichtsmodus());
    Waehle(SpKZ, 2);
    Taste(Qt::Key_F8);
    EXPECT_EQ(Spalte(SpKZ), QStringList({"WA", "FA", ""}));
    Waehle(SpKZ, 1);
    Taste(Qt::Key_F10);
    EXPECT_EQ(Spalte(SpKZ), QStringList({"WA", "WA", "FA", ""}));
    EXPECT_FALSE(Teil<QPushButton>("BtnHoch")->isEnabled());
    Taste(Qt::Key_F5);
    EXPECT_TRUE(Teil<QPushButton>("BtnHoch")->isEnabled());
    EXPECT_TRUE(Teil<QPushButton>("BtnRunter")->isEnabled());
    // Choosing a cell again locks the move buttons once more, so the release by F5 lasts until the
    // next selection.
    Waehle(SpKZ, 1);
    EXPECT_FALSE(Teil<QPushButton>("BtnHoch")->isEnabled());
    // A key held down acts once, on its release.
    QKeyEvent wiederholt(QEvent::KeyRelease, Qt::Key_F8, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(frm.get(), &wiederholt);
    QCoreApplication::sendPostedEvents(frm.get(), QEvent::MetaCall);
    EXPECT_EQ(f.Zeilen().size(), 4);
}

TEST_F(FrmMainZeilenTest, ExportAlsCsvMitDezimalkommas) {
    rec.sRaumName = QStringLiteral("Wohnen/Essen"); // the file name proposed must not hold the '/'
    Oeffne({"WA", "FA"}, {"N", "S"});
    const QString pfad = tmp.file(QStringLiteral("export.csv"));
    QString sVorschlag;
    platform::DialogHookGuard g([&](QDialog& d) -> std::optional<int> {
        auto* fd = qobject_cast<QFileDialog*>(&d);
        if (!fd)
            return std::nullopt;
        // The proposal is read before selectFile replaces it with the path in the test's own
        // folder.
        sVorschlag = fd->selectedFiles().value(0);
        fd->selectFile(pfad);
        return QDialog::Accepted;
    });
    QStringList geoeffnet;
    // Records what would be handed to the shell, so no outside program is started for the exported
    // file.
    platform::setShellHook([&](const QString& what, const QStringList&) {
        geoeffnet << what;
        return true;
    });
    Teil<QPushButton>("BtnExport")->click();
    // The hook holds references to local variables of this test and outlives them unless it is
    // removed here.
    platform::setShellHook({});
    EXPECT_TRUE(sVorschlag.endsWith(QStringLiteral("/Hüllflächen Wohnen_Essen.xlsx"))) << sVorschlag.toStdString();
    EXPECT_EQ(geoeffnet, QStringList{pfad});
    const QByteArray b = tmp.readFile(QStringLiteral("export.csv"));
    ASSERT_TRUE(b.startsWith("\xEF\xBB\xBF")) << "UTF-8 with its mark, for spreadsheets";
    // The first three bytes are the mark and are cut off before decoding. The empty part behind
    // the last line break is dropped, which leaves the titles and two rows.
    const QStringList zeilen = QString::fromUtf8(b.mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(zeilen.size(), 3);
    const QStringList titel = zeilen.at(0).split(QLatin1Char(';'));
    const QStringList wand = zeilen.at(1).split(QLatin1Char(';'));
    // Both lines must have equally many fields, because wert takes a position from the titles and
    // uses it in a row.
    ASSERT_EQ(wand.size(), titel.size());
    // Looks a value up by its column title, so the test does not depend on the column order. An
    // unknown title gives a readable text in the failure message instead of an access at index -1.
    auto wert = [&](const QStringList& z, const char* sTitel) {
        const qsizetype i = titel.indexOf(QString::fromUtf8(sTitel));
        return i < 0 ? QStringLiteral("<keine Spalte %1>").arg(QString::fromUtf8(sTitel)) : z.at(i);
    };
    EXPECT_EQ(wert(wand, "KZ"), "WA");
    EXPECT_EQ(wert(wand, " Nr"), "001");
    EXPECT_EQ(wert(zeilen.at(2).split(QLatin1Char(';')), "KZ"), "FA");
    // The decimal comma needs no quoting, as the fields are separated by semicolons.
    EXPECT_TRUE(wand.contains(QStringLiteral("12,75"))) << zeilen.at(1).toStdString();
    EXPECT_FALSE(titel.contains(QStringLiteral("ID"))) << "hidden columns stay out";
    EXPECT_TRUE(hook->shown().isEmpty());
}

TEST_F(FrmMainZeilenTest, ZellwahlZeigtKommentarUndStelltBreiten) {
    TFrmMain& f = Oeffne({"WA", "FA"});
    f.Zeilen()[1].Text(SpKommentar) = QStringLiteral("Altbaufenster");
    struct Fall {
        int c, r;
        int iBreite4, iBreite8;
        const char* sKomm;
    };
    // The two columns share a fixed width of 265: 125 + 140 while SpGrenztAn is selected, 85 + 180
    // otherwise. The order counts: the second case must undo the widths of the first and empty the
    // comment field, since row 1 has no comment.
    const Fall faelle[] = {
        {SpGrenztAn, 2, 125, 140, "Altbaufenster"},
        {SpKZ, 1, 85, 180, ""},
        {SpBezeichnung, 2, 85, 180, "Altbaufenster"},
    };
    for (const Fall& c : faelle) {
        Waehle(c.c, c.r);
        EXPECT_EQ(G().colWidth(SpGrenztAn), c.iBreite4) << c.c;
        EXPECT_EQ(G().colWidth(SpBezeichnung), c.iBreite8) << c.c;
        EXPECT_EQ(Teil<QLineEdit>("EdKomm")->text(), c.sKomm) << c.c;
        EXPECT_TRUE(Teil<QLabel>("PnlStatus")->text().startsWith(" Spalte ")) << c.c;
    }
}

// A comment stored longer than the field lets anyone type is shown and kept whole: leaving the
// field must not cut what the row holds.
TEST_F(FrmMainZeilenTest, EinLangerGespeicherterKommentarBleibtGanz) {
    TFrmMain& f = Oeffne({"WA", "FA"});
    // A widget can take the keyboard focus only in a visible window, and the focus is what this
    // test is about.
    f.show();
    const QString sLang = QString(300, QLatin1Char('k'));
    f.Zeilen()[1].Text(SpKommentar) = sLang;
    Waehle(SpBezeichnung, 2);
    auto* ed = Teil<QLineEdit>("EdKomm");
    EXPECT_EQ(ed->text(), sLang);
    ed->setFocus();
    QApplication::processEvents();
    // Ends the input in the focused field as leaving it would; the row must still hold the 300
    // characters afterwards.
    platform::finishFocusedInput(&f);
    EXPECT_EQ(f.Zeilen()[1].Text(SpKommentar), sLang);
}

TEST_F(FrmMainZeilenTest, MitKostenoptionZeigtDerSummenknopfNurDasMenue) {
    // Written before the window opens, so the option is already in place when it is read.
    tmp.writeFile(QStringLiteral("FEM_Optionen.txt"), "KostenDialog=1\n");
    TFrmMain& f = Oeffne({"WA"});
    f.show();
    int iDialoge = 0;
    // Counts and rejects whatever dialog appears; the count must stay 0, because F4 is to open the
    // menu and not the summary.
    platform::DialogHookGuard g([&](QDialog&) -> std::optional<int> {
        ++iDialoge;
        return QDialog::Rejected;
    });
    Taste(Qt::Key_F4);
    auto* pop = Teil<QMenu>("PopAuswahl");
    EXPECT_TRUE(pop->isVisible());
    EXPECT_FALSE(Teil<QAction>("A2")->isEnabled());
    pop->hide();
    EXPECT_EQ(iDialoge, 0);
}

TEST_F(FrmMainZeilenTest, AuswahlUndSummeUeberKnopfTastenUndDoppelklick) {
    TFrmMain& f = Oeffne({"WA"});
    f.Zeilen()[0].Text(SpKZ).clear(); // a row without code: the choice only asks for one
    // The code was removed from the row data only; this brings the grid into line with it.
    f.ZeigeZeilen();
    const QString sOhneKZ = QStringLiteral("Bitte erst Spalte KZ auswählen !");
    // Counts the messages with exactly this text, so other messages do not disturb the result. The
    // comparison adds 1 for a match and 0 otherwise.
    auto hinweise = [&] {
        int n = 0;
        for (const auto& m : hook->shown())
            n += m.text == sOhneKZ;
        return n;
    };
    Waehle(SpBezeichnung, 1);
    emit G().cellDoubleClicked();
    Taste(Qt::Key_F7);
    Teil<QPushButton>("BtnAuswahl")->click();
    Teil<QAction>("Menu_Auswahl")->trigger();
    // One message for each way to the choice: double click, F7, button and menu item.
    EXPECT_EQ(hinweise(), 4);
    Waehle(SpKZ, 1);
    emit G().cellDoubleClicked(); // only the description column chooses
    EXPECT_EQ(hinweise(), 4);
    EXPECT_EQ(Teil<QAction>("Menu_Auswahl")->text(), "Bauteil auswählen     F7");

    // The summary by button and F4, each with the row count afterwards.
    QStringList dialoge;
    {
        platform::DialogHookGuard g([&](QDialog& d) -> std::optional<int> {
            // The class name tells which dialog came up, so the two ways can be compared by name
            // and order.
            dialoge << QString::fromLatin1(d.metaObject()->className());
            return QDialog::Rejected;
        });
        Teil<QPushButton>("BtnSummen")->click();
        Taste(Qt::Key_F4);
    }
    EXPECT_EQ(dialoge, QStringList({"TFrmSummen", "TFrmSummen"}));
    EXPECT_EQ(Teil<QLabel>("PnlStatus")->text(), " Anzahl der Datensätze: 1");

    // In view mode F7 chooses nothing, as its menu item.
    hook->answer(platform::Answer::No);
    f.PnlEditClick();
    Taste(Qt::Key_F7);
    // Still four: the key press in view mode added no further message.
    EXPECT_EQ(hinweise(), 4);
}

} // namespace
