// The import of external room heat loads through the editor's menu: the file pair read into the
// dialog, rows marked and given a circuit, the rooms written with their manual heat load and put
// into the tree; the dialog's refusals.

#include "editor/imports/TFrmImport.h"
#include "editor/imports/TImporte.h"

#include "common/Tabellenzeilen.h"
#include "editor/frame/TFrmVol.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/sys/TextCodec.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Tree.h"

#include "tests/editor/heatcurve/HeizkurveFixture.h"
#include "tests/support/DatabaseRows.h"
#include "tests/support/EditorFenster.h"
#include "tests/support/Kind.h"
#include "tests/support/QtAusgabe.h"
#include "tests/support/Schreibschutz.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

#include <functional>

namespace F = HeizkurveFixture;
namespace V = Spalten::QOR_Volumen;

namespace {

// A data line follows these ten fields by position: 0 ID, 1 name, 2 room number, 3 storey, 4 area,
// 5 Ti, 6 air change, 8 heat load, 9 specific heat load. The same numbers are the grid's columns.
// Field 7 stays empty in the room lines because the grid's column 7, the ventilation loss, is
// filled from the second file.
const QString sKopfRaeume = QStringLiteral("ID;Raum;Raum-Nr.;Geschoss;Fläche;Ti;n;x;Heizlast;spez.");
// The ventilation file has seven fields, and the loss is the last of them. "17;Wohnen;;;900;0;340"
// therefore brings 340, while the 900 in the transmission field is not taken into the row.
const QString sKopfLueftung = QStringLiteral("ID;Raum;Raum-Nr.;Geschoss;Transmission;x;Lüftung");

// Takes raw bytes so that a test decides the encoding and the line ends itself. Opening with
// WriteOnly truncates, so a second call on the same path replaces the content. The ASSERT needs a
// void function and leaves this helper alone: on failure the calling test goes on without its
// file.
void Schreibe(const QString& sPfad, const QByteArray& inhalt) {
    QFile f(sPfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
}

// The background of a refused cell. The tests compare it with cellColor(column, row), in which row
// 0 is the header and the first data row is 1.
const QColor kMarkiert(0xff, 0xc8, 0xc8);

// Drives the import from the menu as a user would. A test writes its files into dir, sets sDatei,
// opens the editor and hands Importiere a function that presses the dialog's buttons. The message
// boxes end up in hook, and the stored rooms are read back with Raeume, so a test can compare the
// state before and after.
class ImportFenster : public EditorFensterTest {
protected:
    ImportFenster() {
        // The qualifier matters: this Schreibe belongs to HeizkurveFixture and takes the name of a
        // database, whereas the unqualified one above writes a file.
        F::Schreibe(QStringLiteral("qor_temp"));
        rec.sProjektID = F::sPjId;
        rec.sProjektName = QStringLiteral("Import Musterweg");
        // The outside temperature enters the volume of each imported room. With Ti 20 it gives the
        // 32 K that the expected volumes are worked out with, so changing it changes those
        // figures.
        rec.dAussenTempNorm = -12;
    }

    // The menu entry; fn acts in the open dialog; a file dialog picks sDatei.
    void Importiere(const std::function<void(TFrmImport&)>& fn) {
        // The guard lives until the end of Importiere, so the handler applies to this one import.
        // It is entered a second time while fn is still running, when fn presses the button that
        // opens the file dialog.
        platform::DialogHookGuard g([&](QDialog& d) -> std::optional<int> {
            // Must be told apart from the import dialog first, because both arrive at the same
            // handler. sDatei is read at this moment, so a test has to set it before it calls
            // Importiere.
            if (auto* fd = qobject_cast<QFileDialog*>(&d)) {
                fd->selectFile(sDatei);
                return QDialog::Accepted;
            }
            auto* i = dynamic_cast<TFrmImport*>(&d);
            // A dialog that is neither of the two is left undecided here, so that the boxes the
            // import shows still reach hook.
            if (!i)
                return std::nullopt;
            // An ASSERT that fails inside fn leaves fn alone. The handler then still returns, and
            // the test continues after Importiere.
            fn(*i);
            // Passes on what the dialog's own buttons have set. A refused "OK" leaves the result
            // unaccepted, so the import behind the dialog does not take place.
            return i->result();
        });
        // trigger() runs the connected slot before it returns. When Importiere ends, the dialog is
        // closed, the rooms are written and the closing message has been shown, which is why the
        // tests check these directly afterwards.
        Kind<QAction>(*frm, "CopyPaste")->trigger();
    }

    // Reads from the database at each call and not from the tree, so two calls around an import
    // show what was really stored. The rows come ordered by room name.
    QList<TQOR_VolumenZeile> Raeume(const QString& sHKID) {
        return LeseZeilen<TQOR_VolumenZeile>(QStringLiteral("qor_temp"), {{V::PjID, F::sPjId}, {V::HKID, sHKID}},
                                             {V::RaumName});
    }

    // Ticks every room, assigns "Strang Nord" to the ticked rows.
    static void WeiseNordZu(TFrmImport& d) {
        // The rows have to be ticked first, because the assignment below works on ticked rows. A
        // row without a room name is not ticked and so stays without a circuit.
        d.BtnMarkierenClick();
        auto* kreis = Kind<QComboBox>(d, "CBHeizkreis");
        // findText gives -1 for a missing entry, which would clear the selection. "Strang Nord"
        // must therefore exist among the circuits that the fixture has written.
        kreis->setCurrentIndex(kreis->findText(QStringLiteral("Strang Nord")));
        d.BitBtn1Click();
    }

    // Pastes a row whose column iSpalte holds sWert, and a valid second row; the refused value
    // alone is marked; taking them over into "Strang Nord" is refused with the range box. Its
    // text.
    QString FuegeEinUndUebernimm(int iSpalte, const QString& sWert) {
        // Ten cells for the grid's columns 0 to 9, valid as they stand. Since a single cell is
        // replaced, a mark or a message can come from that cell alone. iSpalte must lie between 0
        // and 9.
        QStringList werte{"17", "Wohnen", "01.02", "1", "25,5", "20", "0,5", "340", "1530", "60"};
        werte[iSpalte] = sWert;
        // Tabs part the cells and a line feed parts the rows, as in text copied from a table.
        // There is no header line, so "Wohnen" becomes row 1 and "Bad" row 2.
        QApplication::clipboard()->setText(werte.join(QLatin1Char('\t')) +
                                           QStringLiteral("\n18\tBad\t01.03\t1\t6\t24\t0,5\t80\t600\t100\n"));
        // The helper runs many times within one test. Without this, the caption check at its end
        // would also see the boxes of earlier rounds.
        hook.clear();
        Importiere([&](TFrmImport& d) {
            d.BitBtn2Click();
            auto* grd = Kind<platform::Grid>(d, "Grd");
            // The colours are read straight after pasting, before a circuit is assigned, so the
            // marking cannot depend on the assignment. The comparison works both ways: the refused
            // cell must be marked, and its nine neighbours must not be.
            for (int c = 0; c <= 9; ++c) {
                EXPECT_EQ(grd->cellColor(c, 1) == kMarkiert, c == iSpalte) << c;
                EXPECT_NE(grd->cellColor(c, 2), kMarkiert) << c;
            }
            WeiseNordZu(d);
            d.BtnOkClick();
            // iErgebnis stays 0 as long as nothing has been taken over, and becomes 1 after an
            // accepted "OK".
            EXPECT_EQ(d.iErgebnis, 0);
            // The refused "OK" has left the dialog open, so it is closed here by the exit button.
            d.BtnExitClick();
        });
        // Exactly one box: a closing message after it would mean that the import had gone on in
        // spite of the refusal.
        EXPECT_EQ(hook.captions(), QStringList{QStringLiteral("Wertebereichsprüfung")});
        // value(0) gives an empty entry when no box was shown, so the failed check above is
        // reported without an access beyond the list.
        return hook.shown().value(0).text;
    }

    // Google Test builds a new fixture object for each test, so the tests do not see each other's
    // files. The directory is removed together with the object.
    QTemporaryDir dir;
    // The first file of the pair. The second is looked for beside it under a derived name, for
    // example haus2.csv for haus1.csv.
    QString sDatei;
};

} // namespace

// Follows three lines from the files to the database, the tree and the log. Two of them become
// rooms. The third has no name, so it appears in the grid but is not ticked and is not imported.
TEST_F(ImportFenster, FilePairBecomesRoomsWithManualHeatLoadsInTheChosenCircuit) {
    sDatei = dir.filePath(QStringLiteral("haus1.csv"));
    // This file is in UTF-8 and its partner in Windows-1252, so the umlaut in "Gäste-WC" shows
    // that the encoding is found out per file.
    Schreibe(sDatei, (sKopfRaeume + QStringLiteral("\r\n17;Wohnen;01.02;1;25,5;20;0,5;;1530;60;\r\n"
                                                   "18;Gäste-WC;01.03;0;4;20;0,5;;300;75;\r\n"
                                                   "19;;;0;5;18;0;;200;40;\r\n"))
                         .toUtf8());
    // The ventilation file in Windows-1252, as older programs write it.
    Schreibe(dir.filePath(QStringLiteral("haus2.csv")),
             platform::encodeWindows1252(sKopfLueftung + QStringLiteral("\r\n17;Wohnen;;;900;0;340\r\n"
                                                                         "18;Gäste-WC;;;100;0;54,4\r\n"
                                                                         "19;;;;50;0;0\r\n")));
    TFrmVol& f = Oeffne();
    // The circuit may already hold rooms, so the test compares with this number plus two and not
    // with a fixed count.
    const auto vorher = Raeume(F::sNord).size();
    // Drops what opening the editor may have shown, because the boxes are compared as complete
    // lists below.
    hook.clear();
    Importiere([&](TFrmImport& d) {
        // Opens the file dialog, which the handler answers with sDatei, and reads both files of
        // the pair.
        d.BitBtn3Click();
        const QList<TImportZeile> z = d.Zeilen();
        ASSERT_EQ(z.size(), 3);
        EXPECT_EQ(z.at(1).sRaum, QStringLiteral("Gäste-WC"));
        EXPECT_EQ(z.at(0).sLWV, QStringLiteral("340"));
        // The ventilation values are matched to the rooms by the position of their lines. The
        // second line's 54,4 goes to the second room.
        EXPECT_EQ(z.at(1).sLWV, QStringLiteral("54,4"));
        // Nothing assigned yet: the hint, the dialog stays.
        d.BtnOkClick();
        // Without an assigned circuit no row is due for import. That is a hint to the user and not
        // an error, and the same dialog can be used further.
        EXPECT_EQ(hook.captions(), QStringList{QStringLiteral("Hinweis")});
        EXPECT_EQ(d.iErgebnis, 0);
        d.BtnMarkierenClick();
        auto* kreis = Kind<QComboBox>(d, "CBHeizkreis");
        kreis->setCurrentIndex(kreis->findText(QStringLiteral("Strang Nord")));
        d.BitBtn1Click();
        // The combo box shows the circuit's name, but the row keeps its ID, which the room record
        // needs.
        EXPECT_EQ(d.Zeilen().at(0).sHKID, F::sNord);
        EXPECT_EQ(d.Zeilen().at(2).sHKID, QString()) << "a row without a name is not marked";
        d.BtnOkClick();
        EXPECT_EQ(d.iErgebnis, 1);
    });
    // The hint from the first "OK" and the closing message. A range box or a database error would
    // make it more than two.
    ASSERT_EQ(hook.shown().size(), 2);
    EXPECT_EQ(hook.shown().at(1).caption, QStringLiteral("Import"));
    EXPECT_EQ(hook.shown().at(1).text, QStringLiteral("Es wurden 2 Räume importiert."));

    const QList<TQOR_VolumenZeile> raeume = Raeume(F::sNord);
    ASSERT_EQ(raeume.size(), vorher + 2);
    const auto wohnen = std::find_if(raeume.begin(), raeume.end(),
                                     [](const TQOR_VolumenZeile& r) { return r.sRaumName == u"Wohnen"; });
    // Stops here when the room is missing, since the iterator is dereferenced in the following
    // checks.
    ASSERT_NE(wohnen, raeume.end());
    // The volume is derived and stands in neither file: 340 W / (0,34 · 0,5 · (20 - (-12)) K) =
    // 340 / 5,44 = 62,5 m³.
    EXPECT_EQ(wohnen->sVolumen, QStringLiteral("62,5"));
    EXPECT_EQ(wohnen->sGeschoss, QStringLiteral("OG"));
    // The room number "01.02" is split at the point: the first part is stored in sWNr, the second
    // in sRNr.
    EXPECT_EQ(wohnen->sWNr, QStringLiteral("01"));
    EXPECT_EQ(wohnen->sRNr, QStringLiteral("02"));
    EXPECT_EQ(wohnen->sManHeizLast, QStringLiteral("1530"));
    // The "x" goes with the manual heat load above. The two have to be stored together for the
    // value to count as entered by hand.
    EXPECT_EQ(wohnen->sCBManEingabe, QStringLiteral("x"));
    // Taken from the project and not from the file, which has no outside temperature.
    EXPECT_EQ(wohnen->sAussentemperatur, QStringLiteral("-12"));
    // The ID that the other program gave the room is kept in this column. The room's own key is
    // the newly made sRaumID, by which the tree finds it below.
    EXPECT_EQ(wohnen->sNutzungsart, QStringLiteral("17"));
    // The room stands in the tree under its circuit.
    QTreeWidgetItem* k = Kind<platform::Tree>(f, "Tree1")->findNode(wohnen->sRaumID);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(platform::Tree::nodeId(k->parent()), F::sNord);
    // Only the end of the text is compared, so whatever the tree puts in front of storey, number
    // and name does not matter here.
    EXPECT_TRUE(k->text(0).endsWith(QStringLiteral("OG: 01.02  Wohnen"))) << qPrintable(k->text(0));
    // The circuit's rooms stand sorted as the tree sorts them.
    const auto texte = [&] {
        QStringList l;
        for (int i = 0; i < k->parent()->childCount(); ++i)
            l << k->parent()->child(i)->text(0);
        return l;
    };
    // Has to be taken before sortAll. Read afterwards, the list would be compared with itself and
    // a room put in at the wrong place would go unnoticed.
    const QStringList nachImport = texte();
    Kind<platform::Tree>(f, "Tree1")->sortAll();
    EXPECT_EQ(nachImport, texte());

    // The log lies in the program folder and not in dir. It must hold the start line, the room's
    // name and the same closing sentence as the message box.
    QFile log(platform::programPath(QStringLiteral("Qor_Import.log")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString sLog = QString::fromUtf8(log.readAll());
    EXPECT_TRUE(sLog.contains(QStringLiteral("START-------------------------------------------------------")));
    EXPECT_TRUE(sLog.contains(QStringLiteral("Raum importieren: ***Wohnen***")));
    EXPECT_TRUE(sLog.contains(QStringLiteral("Es wurden 2 Räume importiert.")));
}

// Three ways to end without an import: a file with an unknown header, a file that does not exist,
// and leaving the dialog with rows pasted and ticked but no "OK".
TEST_F(ImportFenster, UnknownFilesJunkPastesAndCancelImportNothing) {
    sDatei = dir.filePath(QStringLiteral("fremd.csv"));
    Schreibe(sDatei, QByteArray("Name;Wert\r\nx;1\r\n"));
    Oeffne();
    const auto vorher = Raeume(F::sNord).size();
    hook.clear();
    Importiere([&](TFrmImport& d) {
        d.BitBtn3Click();
        ASSERT_EQ(hook.shown().size(), 1);
        EXPECT_EQ(hook.shown().at(0).caption, QStringLiteral("Import"));
        EXPECT_TRUE(hook.shown().at(0).text.startsWith(QStringLiteral("Fehler beim Einlesen der CSV-Datei!\n\n")));
        // Called directly, without the file dialog, so the missing path reaches the reader itself.
        // It reports the failure both by a box and by its return value.
        EXPECT_EQ(d.LeseCSVDatei(dir.filePath(QStringLiteral("fehlt.csv"))), TImportArt::Unbekannt);
        EXPECT_TRUE(hook.shown().last().text.startsWith(QStringLiteral("Die Datei ")));
        // 25 pasted rows with tabs and quotes: the grid grows, the room numbers are cut.
        QString sText;
        // Quotes do not hold a cell together. The tab inside them parts "Raum 25" in two, so the
        // name is "Raum with its opening quote, the room number is 25 with the closing quote, and
        // the date moves on into the storey column.
        for (int i = 1; i <= 25; ++i)
            sText += QStringLiteral("%1\t\"Raum\t%1\"\t01.02.2020\n").arg(i);
        QApplication::clipboard()->setText(sText);
        d.BitBtn2Click();
        const QList<TImportZeile> z = d.Zeilen();
        ASSERT_EQ(z.size(), 25);
        EXPECT_EQ(z.at(24).sRaumNr, QStringLiteral("25\""));
        d.BtnMarkierenClick();
        d.BtnExitClick();
    });
    EXPECT_EQ(Raeume(F::sNord).size(), vorher);
    // The two boxes are the reading errors above. The closing message has the same caption, so it
    // would show up here as a third one.
    EXPECT_EQ(hook.captions().count(QStringLiteral("Import")), 2) << "no closing message";
}

// The first room can be stored and the second cannot. The import must then undo the first as well
// and leave the tree as it was.
TEST_F(ImportFenster, DatabaseErrorLeavesNoRoomOfTheImport) {
    sDatei = dir.filePath(QStringLiteral("haus1.csv"));
    // No haus2.csv is written here. A missing ventilation file does not stop the import and brings
    // no box of its own, as the exact list of captions below shows.
    Schreibe(sDatei, (sKopfRaeume + QStringLiteral("\r\n17;Wohnen;01.02;1;25,5;20;0,5;;1530;60;\r\n"
                                                   "18;Gäste-WC;01.03;0;4;20;0,5;;300;75;\r\n"))
                         .toUtf8());
    TFrmVol& f = Oeffne();
    const auto vorher = Raeume(F::sNord).size();
    const int iKnoten = Kind<platform::Tree>(f, "Tree1")->findNode(F::sNord)->childCount();
    // The second room cannot be stored.
    platform::db::Statement(QStringLiteral("qor_temp"),
                            QStringLiteral("CREATE TRIGGER sperre BEFORE INSERT ON QOR_Volumen WHEN NEW.RaumName = "
                                           "'Gäste-WC' BEGIN SELECT RAISE(ABORT, 'gesperrt'); END"))
        .exec();
    hook.clear();
    Importiere([&](TFrmImport& d) {
        d.BitBtn3Click();
        d.BtnMarkierenClick();
        auto* kreis = Kind<QComboBox>(d, "CBHeizkreis");
        kreis->setCurrentIndex(kreis->findText(QStringLiteral("Strang Nord")));
        d.BitBtn1Click();
        d.BtnOkClick();
    });
    // The closing message still comes after the two error boxes and then names 0 rooms. The
    // parentheses keep the macro from taking the commas in the braces as separators of its
    // arguments.
    EXPECT_EQ(hook.captions(), (QStringList{"DB-Fehler", "SQL Error", "Import"}));
    EXPECT_EQ(hook.shown().value(0).text, QStringLiteral("Fehler beim Speichern der Räume in DB !"));
    EXPECT_EQ(hook.shown().value(2).text, QStringLiteral("Es wurden 0 Räume importiert."));
    // RAISE(ABORT) takes back the failing INSERT alone and leaves earlier ones of the transaction
    // in place. The first room therefore disappears only because the import rolls the whole
    // transaction back.
    EXPECT_EQ(Raeume(F::sNord).size(), vorher) << "the first room went back with the second";
    // Rooms may enter the tree only after they are stored, otherwise a node without a record would
    // remain.
    EXPECT_EQ(Kind<platform::Tree>(f, "Tree1")->findNode(F::sNord)->childCount(), iKnoten);
    QFile log(platform::programPath(QStringLiteral("Qor_Import.log")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(log.readAll()).contains(QStringLiteral(": Fehler beim Speichern der Räume in DB !")));
}

// Tests both sides of the limit: a log of 50175 bytes is continued, one of 50176 bytes (49 · 1024)
// is replaced.
TEST_F(ImportFenster, LogGoesOnBelow50KBAndStartsAfreshFromThere) {
    Oeffne();
    const QString sPfad = platform::programPath(QStringLiteral("Qor_Import.log"));
    struct Fall {
        int iBytes;
        bool bFortgesetzt;
    } faelle[] = {{50175, true}, {50176, false}};
    for (const Fall& fall : faelle) {
        const QByteArray alt = "alte Zeile\n";
        // Fills up to the exact size: the old line has 11 bytes, so 50164 follow for the first
        // case. Schreibe truncates, so the second round does not build on the log of the first.
        Schreibe(sPfad, alt + QByteArray(fall.iBytes - alt.size(), 'x'));
        // Opening and leaving the dialog is enough, because the start line is written without an
        // import.
        Importiere([](TFrmImport& d) { d.BtnExitClick(); });
        QFile log(sPfad);
        ASSERT_TRUE(log.open(QIODevice::ReadOnly));
        const QString sLog = QString::fromUtf8(log.readAll());
        EXPECT_EQ(sLog.startsWith(QStringLiteral("alte Zeile\n")), fall.bFortgesetzt) << fall.iBytes;
        // The counterpart of the check above: a new log begins with the start line, so nothing of
        // the old text stands before it.
        EXPECT_EQ(sLog.startsWith(QStringLiteral("START---")), !fall.bFortgesetzt) << fall.iBytes;
    }
}

TEST_F(ImportFenster, TypedPointBecomesACommaExceptInTheRoomName) {
    TFrmImport d(nullptr);
    d.DialogVorbelegen(nullptr, nullptr);
    d.show();
    d.activateWindow();
    // Key events are sent to the widget with the focus, and there is none until the window is
    // active. Without this wait the typing below could meet a null pointer.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    auto* grd = Kind<platform::Grid>(d, "Grd");
    const auto tippe = [&](int iSpalte, const QString& sText) {
        grd->setFocus();
        grd->selectCell(iSpalte, 1);
        // The focus widget is asked for again with each key, because the first key can open a cell
        // editor that takes the focus from the grid. toLatin1 is enough for the plain ASCII texts
        // used here.
        for (QChar c : sText)
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCoreApplication::processEvents(); // the editor commits Enter queued
    };
    // Column 4 holds a number, so the typed point turns into the decimal comma. Column 1 holds the
    // room name, in which a point is ordinary text and has to stay.
    tippe(4, QStringLiteral("25.5"));
    EXPECT_EQ(grd->cell(4, 1), QStringLiteral("25,5"));
    tippe(1, QStringLiteral("Zi.1"));
    EXPECT_EQ(grd->cell(1, 1), QStringLiteral("Zi.1"));
}

// The hostile file pair: every number the room would not take is marked and named in one box, and
// "Übernehmen" stores nothing until the rows are corrected or lose their circuit. Lines cut short
// lack the heat load and are named as well.
TEST_F(ImportFenster, HostileFilePairIsMarkedNamedInOneBoxAndStoresNothing) {
    sDatei = dir.filePath(QStringLiteral("feind1.csv"));
    // The short lines "31;Kurz" and "32;Mittel;01.02;1;10" still become rows whose missing fields
    // are empty. "Abstell" is the one line without a fault: its empty Ti is permitted.
    Schreibe(sDatei, (sKopfRaeume + QStringLiteral("\r\n21;Wohnen;01.01;0;NaN;inf;1e308;;NaN;60;\r\n"
                                                   "22;Küche;01.02;0;1e308;-300;-1;;inf;70;\r\n"
                                                   "23;Bad;01.03;0;-5;xyz;0,5;;-1530;80;\r\n"
                                                   "24;Flur;01.04;0;abc;20;0,5;;Heizlast;40;\r\n"
                                                   "25;Gast;01.05;0;12;20;0,5;;500;40;\r\n"
                                                   "31;Kurz\r\n"
                                                   "32;Mittel;01.02;1;10\r\n"
                                                   "26;Abstell;01.06;0;4;;0,5;;300;75;\r\n"))
                         .toUtf8());
    // The lines keep the order of the room file, since the values are matched by position. The NaN
    // in the fifth line belongs to "Gast", whose room line is valid in itself.
    Schreibe(dir.filePath(QStringLiteral("feind2.csv")),
             (sKopfLueftung + QStringLiteral("\r\n21;;;;0;0;100\r\n22;;;;0;0;100\r\n23;;;;0;0;100\r\n"
                                             "24;;;;0;0;100\r\n25;;;;0;0;NaN\r\n31;;;;0;0;\r\n32;;;;0;0;\r\n"
                                             "26;;;;0;0;54,4\r\n"))
                 .toUtf8());
    // Grid row (from 1), column, what the box says of it.
    struct Fall {
        // Row 0 of the grid is its header, so the first line of the file is row 1 both in the grid
        // and in the message.
        int iZeile;
        int iSpalte;
        // The ranges contain no-break spaces and no-break hyphens, which keep a range together on
        // one line of the box. An ordinary space or hyphen here would not match.
        const char* sMeldung;
    } const faelle[] = {
        {1, 4, "Zeile 1 (Wohnen), Spalte Fläche [m²]: 'NaN' ist keine gültige Zahl; Wertebereich: 0\u00A0m²\u00A0\u2011\u00A0200\u00A0m²."},
        {1, 5, "Zeile 1 (Wohnen), Spalte Ti [°C]: 'inf' ist keine gültige Zahl; Wertebereich: -5\u00A0°\u00A0C\u00A0\u2011\u00A025\u00A0°\u00A0C."},
        {1, 6, "Zeile 1 (Wohnen), Spalte n: '1e308' ist keine gültige Zahl; Wertebereich: 0,1\u00A0\u2011\u00A010."},
        {1, 8, "Zeile 1 (Wohnen), Spalte Heizlast [W]: 'NaN' ist keine gültige Zahl; Wertebereich: 0\u00A0W\u00A0\u2011\u00A01000000\u00A0W."},
        {2, 4, "Zeile 2 (Küche), Spalte Fläche [m²]: '1e308' ist keine gültige Zahl; Wertebereich: 0\u00A0m²\u00A0\u2011\u00A0200\u00A0m²."},
        {2, 5, "Zeile 2 (Küche), Spalte Ti [°C]: '-300' liegt außerhalb; Wertebereich: -5\u00A0°\u00A0C\u00A0\u2011\u00A025\u00A0°\u00A0C."},
        {2, 6, "Zeile 2 (Küche), Spalte n: '-1' liegt außerhalb; Wertebereich: 0,1\u00A0\u2011\u00A010."},
        {2, 8, "Zeile 2 (Küche), Spalte Heizlast [W]: 'inf' ist keine gültige Zahl; Wertebereich: 0\u00A0W\u00A0\u2011\u00A01000000\u00A0W."},
        {3, 4, "Zeile 3 (Bad), Spalte Fläche [m²]: '-5' liegt außerhalb; Wertebereich: 0\u00A0m²\u00A0\u2011\u00A0200\u00A0m²."},
        {3, 5, "Zeile 3 (Bad), Spalte Ti [°C]: 'xyz' ist keine gültige Zahl; Wertebereich: -5\u00A0°\u00A0C\u00A0\u2011\u00A025\u00A0°\u00A0C."},
        {3, 8, "Zeile 3 (Bad), Spalte Heizlast [W]: '-1530' liegt außerhalb; Wertebereich: 0\u00A0W\u00A0\u2011\u00A01000000\u00A0W."},
        {4, 4, "Zeile 4 (Flur), Spalte Fläche [m²]: 'abc' ist keine gültige Zahl; Wertebereich: 0\u00A0m²\u00A0\u2011\u00A0200\u00A0m²."},
        {4, 8, "Zeile 4 (Flur), Spalte Heizlast [W]: 'Heizlast' ist keine gültige Zahl; Wertebereich: 0\u00A0W\u00A0\u2011\u00A01000000\u00A0W."},
        {5, 7, "Zeile 5 (Gast), Spalte LWV [W]: 'NaN' ist keine gültige Zahl; Wertebereich: 0\u00A0W\u00A0\u2011\u00A01000000\u00A0W."},
        {6, 8, "Zeile 6 (Kurz), Spalte Heizlast [W]: der Wert fehlt; Wertebereich: 0\u00A0W\u00A0\u2011\u00A01000000\u00A0W."},
        {7, 8, "Zeile 7 (Mittel), Spalte Heizlast [W]: der Wert fehlt; Wertebereich: 0\u00A0W\u00A0\u2011\u00A01000000\u00A0W."},
    };
    TFrmVol& f = Oeffne();
    const int iKnoten = Kind<platform::Tree>(f, "Tree1")->findNode(F::sNord)->childCount();
    // A picture of the whole database and not just of the rooms, so a change in another table
    // would be noticed too.
    const QStringList vorher = databaseRows(QStringLiteral("qor_temp"));
    hook.clear();
    Importiere([&](TFrmImport& d) {
        d.BitBtn3Click();
        auto* grd = Kind<platform::Grid>(d, "Grd");
        ASSERT_EQ(grd->rows(), 9);
        // Marked as soon as they are read, before any circuit is assigned.
        for (int r = 1; r < grd->rows(); ++r)
            for (int c = 4; c <= 9; ++c) {
                // The table above is the full list of faults. A cell must be marked exactly when
                // the table names it, which also covers the valid cells between the refused ones.
                const bool bFalsch = std::any_of(std::begin(faelle), std::end(faelle), [&](const Fall& fall) {
                    return fall.iZeile == r && fall.iSpalte == c;
                });
                EXPECT_EQ(grd->cellColor(c, r) == kMarkiert, bFalsch) << r << " " << c;
            }
        WeiseNordZu(d);
        d.BtnOkClick();
        ASSERT_EQ(hook.captions(), QStringList{QStringLiteral("Wertebereichsprüfung")});
        const QString sBox = hook.shown().first().text;
        for (const Fall& fall : faelle)
            EXPECT_TRUE(sBox.contains(QString::fromUtf8(fall.sMeldung))) << fall.sMeldung;
        // With every message already found, an equal count proves that the box names nothing
        // beyond the table, such as Abstell's empty Ti.
        EXPECT_EQ(sBox.count(QStringLiteral("Zeile ")), int(std::size(faelle)));
        EXPECT_EQ(d.iErgebnis, 0);
        EXPECT_NE(d.result(), int(QDialog::Accepted));
        EXPECT_EQ(databaseRows(QStringLiteral("qor_temp")), vorher);

        // Corrected: Gast's ventilation loss. Without a circuit: the rows still refused.
        hook.clear();
        // The arguments are column first, then row: column 7 is the ventilation loss, row 5 is
        // "Gast". With 68 W in place of NaN the whole row is valid.
        grd->setCell(7, 5, QStringLiteral("68"));
        d.BtnAufhebenClick();
        // Ticks the six rows that are still refused and leaves out the corrected row 5. Row 8 was
        // unticked by the button just before, so it keeps its circuit when the others lose theirs.
        for (int r = 1; r <= 7; ++r)
            grd->setChecked(10, r, r != 5);
        auto* kreis = Kind<QComboBox>(d, "CBHeizkreis");
        // The first entry stands for no circuit, so assigning it takes the ticked rows out of the
        // import. Their faults then no longer hold up the other rows.
        kreis->setCurrentIndex(0);
        d.BitBtn1Click();
        d.BtnOkClick();
        // Still empty at this point because the closing message appears after the dialog has
        // ended, not while "OK" is being handled.
        EXPECT_TRUE(hook.shown().isEmpty());
        EXPECT_EQ(d.iErgebnis, 1);
    });
    ASSERT_EQ(hook.captions(), QStringList{QStringLiteral("Import")});
    EXPECT_EQ(hook.shown().first().text, QStringLiteral("Es wurden 2 Räume importiert."));
    const QList<TQOR_VolumenZeile> raeume = Raeume(F::sNord);
    const auto abstell = std::find_if(raeume.begin(), raeume.end(),
                                      [](const TQOR_VolumenZeile& r) { return r.sRaumName == u"Abstell"; });
    ASSERT_NE(abstell, raeume.end());
    // Its empty Ti is the room page's 20 °C: 54,4 W / (0,34 · 0,5 · 32 K) = 10 m³.
    EXPECT_EQ(abstell->sRaumtemperatur, QStringLiteral("20"));
    EXPECT_EQ(abstell->sVolumen, QStringLiteral("10"));
    EXPECT_EQ(Kind<platform::Tree>(f, "Tree1")->findNode(F::sNord)->childCount(), iKnoten + 2);
}

// Pasted rows pass the same rules: each hostile value of the table alone in one row is marked and
// named with its line, column and range, and nothing is stored.
TEST_F(ImportFenster, HostilePastedValuesAreMarkedAndNamedAndStoreNothing) {
    // One case is one replaced cell in an otherwise valid row. The expected message leaves out the
    // line and room name, which are the same in each case and are added in the check.
    struct Fall {
        int iSpalte;
        const char* sWert;
        const char* sMeldung;
    } const faelle[] = {
        {4, "NaN", "Spalte Fläche [m²]: 'NaN' ist keine gültige Zahl; Wertebereich: 0\u00A0m²\u00A0\u2011\u00A0200\u00A0m²."},
        {4, "1e308", "Spalte Fläche [m²]: '1e308' ist keine gültige Zahl; Wertebereich: 0\u00A0m²\u00A0\u2011\u00A0200\u00A0m²."},
        {4, "-5", "Spalte Fläche [m²]: '-5' liegt außerhalb; Wertebereich: 0\u00A0m²\u00A0\u2011\u00A0200\u00A0m²."},
        {4, "abc", "Spalte Fläche [m²]: 'abc' ist keine gültige Zahl; Wertebereich: 0\u00A0m²\u00A0\u2011\u00A0200\u00A0m²."},
        {5, "inf", "Spalte Ti [°C]: 'inf' ist keine gültige Zahl; Wertebereich: -5\u00A0°\u00A0C\u00A0\u2011\u00A025\u00A0°\u00A0C."},
        {5, "-300", "Spalte Ti [°C]: '-300' liegt außerhalb; Wertebereich: -5\u00A0°\u00A0C\u00A0\u2011\u00A025\u00A0°\u00A0C."},
        {5, "xyz", "Spalte Ti [°C]: 'xyz' ist keine gültige Zahl; Wertebereich: -5\u00A0°\u00A0C\u00A0\u2011\u00A025\u00A0°\u00A0C."},
        {6, "1e308", "Spalte n: '1e308' ist keine gültige Zahl; Wertebereich: 0,1\u00A0\u2011\u00A010."},
        {6, "-1", "Spalte n: '-1' liegt außerhalb; Wertebereich: 0,1\u00A0\u2011\u00A010."},
        {7, "NaN", "Spalte LWV [W]: 'NaN' ist keine gültige Zahl; Wertebereich: 0\u00A0W\u00A0\u2011\u00A01000000\u00A0W."},
        {8, "NaN", "Spalte Heizlast [W]: 'NaN' ist keine gültige Zahl; Wertebereich: 0\u00A0W\u00A0\u2011\u00A01000000\u00A0W."},
        {8, "inf", "Spalte Heizlast [W]: 'inf' ist keine gültige Zahl; Wertebereich: 0\u00A0W\u00A0\u2011\u00A01000000\u00A0W."},
        {8, "-1530", "Spalte Heizlast [W]: '-1530' liegt außerhalb; Wertebereich: 0\u00A0W\u00A0\u2011\u00A01000000\u00A0W."},
        {8, "Heizlast", "Spalte Heizlast [W]: 'Heizlast' ist keine gültige Zahl; Wertebereich: 0\u00A0W\u00A0\u2011\u00A01000000\u00A0W."},
        {8, "", "Spalte Heizlast [W]: der Wert fehlt; Wertebereich: 0\u00A0W\u00A0\u2011\u00A01000000\u00A0W."},
        {9, "NaN", "Spalte Spez.HL [W/m²]: 'NaN' ist keine gültige Zahl; Wertebereich: 0\u00A0W/m²\u00A0\u2011\u00A01000000\u00A0W/m²."},
    };
    Oeffne();
    const QStringList vorher = databaseRows(QStringLiteral("qor_temp"));
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(std::to_string(fall.iSpalte) + " " + fall.sWert);
        // A valid second row: one refused value keeps the whole paste out.
        const QString sBox = FuegeEinUndUebernimm(fall.iSpalte, QString::fromUtf8(fall.sWert));
        // The blank line in front shows that this message comes first after the introduction of
        // the box.
        EXPECT_TRUE(sBox.contains(QStringLiteral("\n\nZeile 1 (Wohnen), ") + QString::fromUtf8(fall.sMeldung)))
            << qPrintable(sBox);
        EXPECT_EQ(sBox.count(QStringLiteral("Zeile ")), 1);
        // Since no round may store anything, the one picture taken before the loop holds for all
        // of them.
        EXPECT_EQ(databaseRows(QStringLiteral("qor_temp")), vorher);
    }
}

// The texts pass the room record's columns: a text longer than its column (the storey as it is
// stored, "OG" and the number) or with a control character is marked and named with its line,
// column and the field's length, and nothing is stored; the project's archive imports again.
TEST_F(ImportFenster, TextsTheRoomsColumnsCannotHoldAreMarkedAndNamedAndStoreNothing) {
    // One character more than the 50 that the columns for ID and name hold.
    const QString s51 = QString(51, QLatin1Char('W'));
    struct Fall {
        int iSpalte;
        QString sWert;
        // The name can itself be the refused text. The box then shows its first 30 characters with
        // an ellipsis, or a space in place of a control character.
        QString sRaum; // the row's name as the box shows it
        QString sMeldung;
    } const faelle[] = {
        {0, QString(51, QLatin1Char('7')), QStringLiteral("Wohnen"),
         QStringLiteral("Spalte ID: '777777777777777777777777777777…' hat 51 Zeichen; das Feld fasst höchstens 50 Zeichen.")},
        {1, s51, s51.left(30) + QStringLiteral("…"),
         QStringLiteral("Spalte Raum: '") + s51.left(30) + QStringLiteral("…' hat 51 Zeichen; das Feld fasst höchstens 50 Zeichen.")},
        {1, QStringLiteral("Wohn\x01zimmer"), QStringLiteral("Wohn zimmer"),
         QStringLiteral("Spalte Raum: der Text enthält Steuerzeichen.")},
        {2, QStringLiteral("01\x1b.02"), QStringLiteral("Wohnen"), QStringLiteral("Spalte Raum-Nr: der Text enthält Steuerzeichen.")},
        {3, QStringLiteral("123456789"), QStringLiteral("Wohnen"),
         QStringLiteral("Spalte Geschoss: 'OG123456789' hat 11 Zeichen; das Feld fasst höchstens 10 Zeichen.")},
        {3, QStringLiteral("1\x7f"), QStringLiteral("Wohnen"), QStringLiteral("Spalte Geschoss: der Text enthält Steuerzeichen.")},
    };
    Oeffne();
    const QStringList vorher = databaseRows(QStringLiteral("qor_temp"));
    // For the storey, the length that counts is that of the stored text: "123456789" has 9
    // characters, but with "OG" before it there are 11, one too many for a column of 10.
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(std::to_string(fall.iSpalte) + " " + fall.sMeldung.toStdString());
        const QString sBox = FuegeEinUndUebernimm(fall.iSpalte, fall.sWert);
        EXPECT_TRUE(sBox.contains(QStringLiteral("\n\nZeile 1 (%1), %2").arg(fall.sRaum, fall.sMeldung)))
            << qPrintable(sBox);
        EXPECT_EQ(sBox.count(QStringLiteral("Zeile ")), 1);
        EXPECT_EQ(databaseRows(QStringLiteral("qor_temp")), vorher);
    }
}

// A failure at any statement of a valid import stores none of its rooms: the rooms of one import
// are written in one transaction.
TEST_F(ImportFenster, FailureAtAnyStatementOfTheImportStoresNothing) {
    sDatei = dir.filePath(QStringLiteral("haus1.csv"));
    Schreibe(sDatei, (sKopfRaeume + QStringLiteral("\r\n17;Wohnen;01.02;1;25,5;20;0,5;;1530;60;\r\n"
                                                   "18;Gäste-WC;01.03;0;4;20;0,5;;300;75;\r\n"
                                                   "19;Kind;01.04;1;12;20;0,5;;900;75;\r\n"))
                         .toUtf8());
    TFrmVol& f = Oeffne();
    int iGescheitert = 0;
    // Each round lets the failure come one statement later. Six rounds are meant to reach beyond
    // the last statement, so both branches below have their turn.
    for (int n = 0; n < 6; ++n) {
        SCOPED_TRACE(n);
        // Taken anew in each round, because a round in which the import succeeds adds three rooms
        // and the next one starts from there.
        const QStringList vorher = databaseRows(QStringLiteral("qor_temp"));
        const int iKnoten = Kind<platform::Tree>(f, "Tree1")->findNode(F::sNord)->childCount();
        const auto iRaeume = Raeume(F::sNord).size();
        hook.clear();
        Importiere([&](TFrmImport& d) {
            d.BitBtn3Click();
            WeiseNordZu(d);
            // Armed directly before "OK", so that reading the file and assigning the circuit do
            // not use up statements of the count.
            platform::db::injectFailureAfter(n);
            d.BtnOkClick();
        });
        // Switched off before the checks, which read the database themselves and could otherwise
        // run into the failure.
        platform::db::injectFailureAfter(-1);
        // The outcome is taken from the box and not from n, so the test need not know at which
        // statement the import ends. Both outcomes are checked in full: no room at all, or all
        // three.
        if (hook.captions().contains(QStringLiteral("DB-Fehler"))) {
            ++iGescheitert;
            EXPECT_EQ(hook.shown().last().text, QStringLiteral("Es wurden 0 Räume importiert."));
            EXPECT_EQ(databaseRows(QStringLiteral("qor_temp")), vorher);
            EXPECT_EQ(Kind<platform::Tree>(f, "Tree1")->findNode(F::sNord)->childCount(), iKnoten);
        } else {
            EXPECT_EQ(hook.shown().last().text, QStringLiteral("Es wurden 3 Räume importiert."));
            EXPECT_EQ(Raeume(F::sNord).size(), iRaeume + 3);
        }
    }
    // The start, each of the three rooms and the commit could fail.
    EXPECT_GE(iGescheitert, 4);
}

// On a database that refuses every write (a read-only file), each import stores no room and says
// so once, also after the start has said it.
TEST_F(ImportFenster, OnAReadOnlyDatabaseEachImportSaysOnceThatNothingWasStored) {
    sDatei = dir.filePath(QStringLiteral("haus1.csv"));
    Schreibe(sDatei, (sKopfRaeume + QStringLiteral("\r\n17;Wohnen;01.02;1;25,5;20;0,5;;1530;60;\r\n")).toUtf8());
    TFrmVol& f = Oeffne();
    const SchreibschutzVergessen vergessen{QStringLiteral("qor_temp")};
    // SQLite then refuses writes on this connection but still reads, so the pictures of the
    // database below work. It is set after the editor has opened.
    platform::db::Statement(QStringLiteral("qor_temp"), QStringLiteral("PRAGMA query_only = 1")).exec();
    const QStringList vorher = databaseRows(QStringLiteral("qor_temp"));
    const int iKnoten = Kind<platform::Tree>(f, "Tree1")->findNode(F::sNord)->childCount();
    // The checks stand inside the function, so they apply to each import that the helper carries
    // out.
    KlickeMitUndOhneStarthinweis([&] {
        hook.clear();
        Importiere([&](TFrmImport& d) {
            d.BitBtn3Click();
            WeiseNordZu(d);
            d.BtnOkClick();
        });
        // The notice and the closing message, nothing else. A failed write that was reported again
        // for the room would add a box.
        ASSERT_EQ(hook.shown().size(), 2) << qPrintable(hook.captions().join(QLatin1Char('|')));
        EXPECT_EQ(hook.shown().at(0).caption, QStringLiteral("Hinweis"));
        EXPECT_TRUE(hook.shown().at(0).text.contains(QStringLiteral("schreibgeschützt")));
        EXPECT_EQ(hook.shown().at(1).text, QStringLiteral("Es wurden 0 Räume importiert."));
        EXPECT_EQ(databaseRows(QStringLiteral("qor_temp")), vorher);
        EXPECT_EQ(Kind<platform::Tree>(f, "Tree1")->findNode(F::sNord)->childCount(), iKnoten);
    });
}
