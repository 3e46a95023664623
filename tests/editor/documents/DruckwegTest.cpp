// The report road and the tab "Erstellte Dokumente" in the real editor window: the three modes,
// a failed export, a failed archive copy, listing, opening and deleting archived documents.

#include "editor/documents/TDokumente.h"

#include "common/TIoDataQor.h"
#include "editor/documents/Dokumentname.h"
#include "platform/report/Report.h"
#include "platform/report/ReportOutput.h"
#include "platform/sys/Files.h"
#include "platform/sys/Shell.h"
#include "platform/ui/Grid.h"

#include "tests/support/EditorFenster.h"
#include "tests/support/PdfText.h"
#include "tests/support/QtAusgabe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>

#include <gtest/gtest.h>

using platform::Answer;
using namespace platform::report;

namespace {

const QString sID = QStringLiteral("73717800000001");

// The text is the only thing that differs between the reports of a test, so finding it in a PDF
// tells which version the file holds.
Report Probebericht(const QString& sText) {
    Report r;
    r.title = QStringLiteral("Probe");
    r.addPage().addBand(BandKind::ReportTitle, 20).addText({0, 0, 400, 16}, sText).literal();
    return r;
}

// Opens the editor for one project and replaces the shell by a list of the paths it was asked to
// open. The hooks are global and outlive a test that stops at a failed assertion, so the
// destructor resets all three, including those only some tests set.
class Druckweg : public EditorFensterTest {
protected:
    Druckweg() {
        rec.sProjektID = sID;
        rec.sProjektName = QStringLiteral("Haus Linde");
        Oeffne();
        // The circuit keeps its identifier and only gets a name. The slash in it has to become an
        // underscore in the file name, as sDok shows.
        frm->Modell().SetzeHeizkreisAuswahl(frm->Modell().HKID(), QStringLiteral("HK 1/OG"));
        platform::setShellHook([this](const QString& s, const QStringList&) {
            geoeffnet << s;
            return true;
        });
    }
    ~Druckweg() override {
        platform::setShellHook({});
        platform::setWritableCheck({});
        platform::setRenameHook({});
    }
    TDokumente& d() { return *frm->Teil<TDokumente>(); }
    platform::Grid& grid() { return *frm->findChild<platform::Grid*>(QStringLiteral("GrdDok")); }
    QString drucke(const QString& s) const { return tmp.file(QStringLiteral("PDFDrucke/") + s); }
    QString archiv(const QString& s) const { return tmp.file(QStringLiteral("PDFArchiv/") + s); }
    // A missing folder gives an empty list just as an empty folder does, so a test that cares
    // about the difference has to check the folder itself.
    QStringList dateien(const char* sOrdner) const {
        return QDir(tmp.file(QString::fromLatin1(sOrdner))).entryList(QDir::Files);
    }

    QStringList geoeffnet;
    const QString sDok = DokumentName(QStringLiteral("Haus Linde"), QStringLiteral("HK 1/OG"),
                                      Berichtswort::Einstellwerte, sID);
};

TEST_F(Druckweg, AClickWritesOpensAndArchivesAfterYes) {
    EXPECT_EQ(sDok, QStringLiteral("Haus Linde-HK 1_OG-Einstellwerte-ID") + sID + QStringLiteral(".pdf"));
    // Answers are set before the call, since the question is asked and answered inside it.
    hook.answer(Answer::Yes);
    ASSERT_TRUE(d().DruckeBericht(Probebericht(QStringLiteral("Erste Fassung")), sDok, TDruckModus::Interaktiv));
    EXPECT_EQ(geoeffnet, QStringList{drucke(sDok)});
    ASSERT_EQ(hook.shown().size(), 1);
    EXPECT_EQ(hook.shown().at(0).caption, QStringLiteral("Information"));
    EXPECT_EQ(hook.shown().at(0).text,
              QStringLiteral("Möchten Sie diesen Ausdruck als finales Dokument speichern?  \n\nSie können es dann "
                             "jederzeit unter 'Erstellte Dokumente' öffnen.\nEine eventuell vorhandene Vorversion "
                             "wird überschrieben!\n"));
    EXPECT_TRUE(pdfText(archiv(sDok)).contains(QStringLiteral("Erste Fassung")));
    // Masks out the read permission of group and others and expects neither to be set on the
    // archived file.
    EXPECT_EQ(QFile(archiv(sDok)).permissions() & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());

    // Again with Yes: the archived file is replaced without a further question; No keeps it.
    hook.clear();
    hook.answer(Answer::Yes);
    d().DruckeBericht(Probebericht(QStringLiteral("Zweite Fassung")), sDok, TDruckModus::Interaktiv);
    // The hook was cleared before this round, so a count of 1 means the question about archiving
    // came alone, with none about overwriting.
    EXPECT_EQ(hook.shown().size(), 1);
    EXPECT_TRUE(pdfText(archiv(sDok)).contains(QStringLiteral("Zweite Fassung")));
    hook.answer(Answer::No);
    // No only spares the archive: the working PDF is overwritten all the same. Afterwards the two
    // folders hold different versions, the third in PDFDrucke and the second in PDFArchiv.
    d().DruckeBericht(Probebericht(QStringLiteral("Dritte Fassung")), sDok, TDruckModus::Interaktiv);
    EXPECT_TRUE(pdfText(drucke(sDok)).contains(QStringLiteral("Dritte Fassung")));
    EXPECT_TRUE(pdfText(archiv(sDok)).contains(QStringLiteral("Zweite Fassung")));
}

TEST_F(Druckweg, BatchArchivesSilentlyAndPaperGoesToThePrinterOnly) {
    ASSERT_TRUE(d().DruckeBericht(Probebericht(QStringLiteral("Stapel")), sDok, TDruckModus::Archivieren));
    EXPECT_TRUE(hook.shown().isEmpty());
    EXPECT_TRUE(geoeffnet.isEmpty());
    EXPECT_TRUE(pdfText(drucke(sDok)).contains(QStringLiteral("Stapel")));
    EXPECT_TRUE(pdfText(archiv(sDok)).contains(QStringLiteral("Stapel")));

    // Takes away the PDFs of the batch run together with their folders. The folders found below
    // were thus created anew after this point, and a file in them could only come from the paper
    // run.
    QDir(tmp.path()).removeRecursively();
    QDir().mkpath(tmp.path());
    // Catches the print job as a file whose text can be read, so no real printer is needed.
    PrinterHook drucker(tmp.file(QStringLiteral("Drucker")));
    ASSERT_TRUE(d().DruckeBericht(Probebericht(QStringLiteral("Auf Papier")), sDok, TDruckModus::Papier));
    ASSERT_EQ(drucker.jobs().size(), 1);
    EXPECT_TRUE(pdfText(drucker.jobs().at(0).file).contains(QStringLiteral("Auf Papier")));
    EXPECT_TRUE(hook.shown().isEmpty());
    EXPECT_TRUE(geoeffnet.isEmpty());
    EXPECT_TRUE(QFileInfo(tmp.file(QStringLiteral("PDFDrucke"))).isDir());
    EXPECT_TRUE(QFileInfo(tmp.file(QStringLiteral("PDFArchiv"))).isDir());
    EXPECT_TRUE(dateien("PDFDrucke").isEmpty());
    EXPECT_TRUE(dateien("PDFArchiv").isEmpty());
}

TEST_F(Druckweg, AFailedExportOpensAndArchivesNothingAndKeepsTheEarlierFile) {
    // Both modes that write a PDF have to fail in the same way. Messages and opened paths are
    // cleared first, so the checks see this round only.
    for (TDruckModus m : {TDruckModus::Interaktiv, TDruckModus::Archivieren}) {
        hook.clear();
        geoeffnet.clear();
        QDir(tmp.file(QStringLiteral("PDFArchiv"))).removeRecursively();
        // A Yes stands ready although no question is expected. If one came, the caption check
        // would show it.
        hook.answer(Answer::Yes);
        // This run succeeds and leaves the earlier version in the working folder, which the
        // failing run must not touch. Its archive copy is removed next, so that an archived file
        // found afterwards could only come from the failure.
        ASSERT_TRUE(d().DruckeBericht(Probebericht(QStringLiteral("Vorversion")), sDok, TDruckModus::Archivieren));
        QFile::remove(archiv(sDok));
        // The working folder is write-protected (a viewer holds the file, the disk is read-only).
        platform::setWritableCheck([](const QString&) { return false; });
        // The result tells the caller of the failure in the silent mode too, and the error box
        // appears in both modes.
        EXPECT_FALSE(d().DruckeBericht(Probebericht(QStringLiteral("Neu")), sDok, m));
        platform::setWritableCheck({});
        ASSERT_EQ(hook.captions(), QStringList{QStringLiteral("Fehler")});
        EXPECT_TRUE(hook.shown().at(0).text.startsWith(QStringLiteral("Das PDF-Dokument konnte nicht geschrieben werden:")));
        EXPECT_TRUE(geoeffnet.isEmpty());
        EXPECT_FALSE(QFile::exists(archiv(sDok)));
        EXPECT_TRUE(pdfText(drucke(sDok)).contains(QStringLiteral("Vorversion")));
        EXPECT_EQ(dateien("PDFDrucke"), QStringList{sDok}); // no partial file beside it
    }
}

TEST_F(Druckweg, AFailedArchiveCopyIsToldAndKeepsTheWorkingPdf) {
    hook.answer(Answer::Yes);
    // Refuses only renames into the archive, so the export into PDFDrucke still goes through and
    // the failure hits the archive copy alone.
    platform::setRenameHook([](const QString&, const QString& to) { return !to.contains(QStringLiteral("PDFArchiv")); });
    // The result is still true: the report itself was written, and the failed copy is told by a
    // box only.
    ASSERT_TRUE(d().DruckeBericht(Probebericht(QStringLiteral("Gesperrt")), sDok, TDruckModus::Interaktiv));
    EXPECT_EQ(hook.captions(), (QStringList{QStringLiteral("Information"), QStringLiteral("Fehler")}));
    EXPECT_EQ(hook.shown().at(1).text, QStringLiteral("Datei konnte nicht archiviert werden!"));
    EXPECT_TRUE(QFile::exists(drucke(sDok)));
    // No partly copied file may stay in the archive, where it could be listed as a document.
    EXPECT_TRUE(dateien("PDFArchiv").isEmpty());
}

TEST_F(Druckweg, TheTabListsOpensAndDeletesOnlyTheProjectsDocuments) {
    // Nothing archived: only the header; open, delete and explorer do nothing.
    frm->PageControl1->setCurrentWidget(frm->TabDok);
    // Row 0 is the header, so one row means an empty list. The three buttons' handlers are called
    // in this state to show that they ask nothing and open nothing.
    EXPECT_EQ(grid().rows(), 1);
    EXPECT_EQ(grid().cell(0, 0), QStringLiteral(" Dateiname des erstellten Dokumentes"));
    EXPECT_EQ(grid().cell(1, 0), QStringLiteral(" Datum"));
    d().BtnOpenClick();
    d().BtnLoescheDokClick();
    d().BtnExplorerClick();
    EXPECT_TRUE(hook.shown().isEmpty());
    EXPECT_TRUE(geoeffnet.isEmpty());

    const QString sFremd = QStringLiteral("Anderes-HK-Einstellwerte-ID73717800000999.pdf");
    // This name lacks the usual "-ID" before the number. It is listed all the same, because the
    // project's identifier occurs in it, while the other project's file is left out.
    const QString sHand = QStringLiteral("von Hand ") + sID + QStringLiteral(".pdf");
    for (const QString& s : {sDok, sFremd, sHand})
        tmp.writeFile(QStringLiteral("PDFArchiv/") + s, "%PDF-1.4\n");
    // The tab is already showing its empty list, so the files written meanwhile appear only after
    // this click has it read again.
    frm->findChild<QPushButton*>(QStringLiteral("BtnDoks"))->click();
    ASSERT_EQ(grid().rows(), 3);
    QStringList gelistet{grid().cell(0, 1), grid().cell(0, 2)};
    EXPECT_EQ(gelistet, (QStringList{sDok, sHand}));
    EXPECT_EQ(grid().cell(1, 1),
              QFileInfo(archiv(sDok)).lastModified().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")));
    EXPECT_EQ(grid().currentGridRow(), 2); // the last row added

    // Nothing was selected by hand, so this opens the current row 2, which is sHand. The folder
    // button adds the second path expected below.
    d().BtnOpenClick();
    // The folder button says what it does on this desktop.
    auto* ordner = frm->findChild<QPushButton*>(QStringLiteral("BtnExplorer"));
    EXPECT_EQ(ordner->text(), QStringLiteral("Ordner öffnen"));
    ordner->click();
    EXPECT_EQ(geoeffnet, (QStringList{archiv(sHand), tmp.file(QStringLiteral("PDFArchiv"))}));

    // No at either question keeps the file; two Yes delete it.
    grid().selectCell(0, 1);
    // Deleting asks twice. No at the first question ends the first try after one box; Yes and then
    // No ends the second after two. That makes the 3 boxes counted below, the last being the
    // second question.
    hook.answer(Answer::No);
    d().BtnLoescheDokClick();
    hook.answer(Answer::Yes);
    hook.answer(Answer::No);
    d().BtnLoescheDokClick();
    EXPECT_TRUE(QFile::exists(archiv(sDok)));
    ASSERT_EQ(hook.shown().size(), 3);
    EXPECT_TRUE(hook.shown().at(0).text.startsWith(QStringLiteral("Wollen Sie das Dokument?\n\n") + sDok +
                                                   QStringLiteral("\nvom ")));
    EXPECT_TRUE(hook.shown().at(0).text.endsWith(QStringLiteral("bereits anderweitig gesichert haben.\n")));
    EXPECT_EQ(hook.shown().at(2).text, QStringLiteral("Sind sie sicher, dass Sie Dokument wirklich löschen wollen???"));
    EXPECT_EQ(hook.shown().at(2).caption, QStringLiteral("Sicherheitsabfrage"));
    // Row 1 is sDok. With both answers Yes the file goes and the list shrinks to the header and
    // sHand, which moves up to row 1.
    grid().selectCell(0, 1);
    hook.answer(Answer::Yes);
    hook.answer(Answer::Yes);
    d().BtnLoescheDokClick();
    EXPECT_FALSE(QFile::exists(archiv(sDok)));
    // The other project's document lies in the same folder and must outlast the deletion.
    EXPECT_TRUE(QFile::exists(archiv(sFremd)));
    ASSERT_EQ(grid().rows(), 2);
    EXPECT_EQ(grid().cell(0, 1), sHand);
}

} // namespace
