/*
 * Runs the documents side of the editor: it builds the tab of archived PDFs and prints the circuit
 * reports. A report handler builds the file name, reads its rows through SetzeDruckAbfragen or
 * SetzeDruckAbfragenEinkauf, has ErstelleProjektbericht make the report and passes it to
 * DruckeBericht. That prints it or writes it into PDFDrucke, and ArchiviereDokument may copy the
 * file into PDFArchiv. The tab's handlers work on the current row of GrdDok, which BtnDoksClick
 * fills from the current project. Project, circuit and database alias come from the editor window
 * at the time of each call.
 */
#include "editor/documents/TDokumente.h"

#include "common/ProjektDokumente.h"
#include "common/TBib.h"
#include "editor/documents/Dokumentname.h"
#include "editor/documents/TProjektberichte.h"
#include "editor/frame/Steuerelemente.h"
#include "editor/rooms/HeizkreisAnzeige.h"
#include "editor/rooms/HeizkreisDienst.h"
#include "editor/rooms/RaeumeDienst.h"
#include "editor/rooms/Heizkreissummen.h"
#include "platform/db/Database.h"
#include "platform/report/PreparedReport.h"
#include "platform/report/ReportOutput.h"
#include "platform/sys/Files.h"
#include "platform/sys/Memory.h"
#include "platform/sys/Messages.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/sys/Shell.h"
#include "platform/ui/Grid.h"

#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QPushButton>

namespace {

// The folder of the program folder, created when missing (one level; a failure is not reported:
// the export or copy that follows tells it).
QString Ordner(const QString& sName) {
    const QString s = platform::programPath(sName);
    if (!QDir(s).exists())
        QDir().mkdir(s);
    return s;
}

// A failure here has already been shown by DruckeBericht, so callers need no box of their own.
TDruckErgebnis Ergebnis(bool bGedruckt) {
    return bGedruckt ? TDruckErgebnis::Gedruckt : TDruckErgebnis::Fehlgeschlagen;
}

} // namespace

TDokumente::TDokumente(TEditorKontext& k) : TTeilsystem(k) {
    // This already fills the grid at its end, so the window's project model must be usable when
    // this object is constructed.
    AufbauDokSeite();
    AufbauDruckknoepfe();
}

TDokumente::~TDokumente() = default;

void TDokumente::AufbauDokSeite() {
    QWidget* s = frm.TabDok;
    GrdDok = Element<platform::Grid>(s, "GrdDok");
    GrdDok->setCols(2);
    GrdDok->setRows(1);
    GrdDok->setColWidth(0, 449);
    GrdDok->setColWidth(1, 151);
    SeitenLayout(s)->addWidget(GrdDok, 1);
    auto* knoepfe = new QHBoxLayout;
    BtnOpen = Element<QPushButton>(s, "BtnOpen", QStringLiteral("Öffnen"));
    BtnOpen->setDefault(true);
    BtnDoks = Element<QPushButton>(s, "BtnDoks", QStringLiteral("Aktualisieren"));
    BtnLoescheDok = Element<QPushButton>(s, "BtnLoescheDok", QStringLiteral("Löschen"));
    // Named for what it does on this desktop: the archive's folder in the file manager.
    BtnExplorer = Element<QPushButton>(s, "BtnExplorer", QStringLiteral("Ordner öffnen"));
    BtnExplorer->setToolTip(QStringLiteral("Den Ordner der archivierten Dokumente öffnen"));
    for (QPushButton* b : {BtnOpen, BtnDoks, BtnLoescheDok, BtnExplorer})
        knoepfe->addWidget(b);
    knoepfe->addStretch(1);
    SeitenLayout(s)->addLayout(knoepfe);
    // The lambdas use this object, but each connection ends with its button, which is the context.
    // The object therefore has to live for as long as the buttons can still be clicked.
    QObject::connect(BtnOpen, &QPushButton::clicked, BtnOpen, [this] { BtnOpenClick(); });
    QObject::connect(BtnDoks, &QPushButton::clicked, BtnDoks, [this] { BtnDoksClick(); });
    QObject::connect(BtnLoescheDok, &QPushButton::clicked, BtnLoescheDok, [this] { BtnLoescheDokClick(); });
    QObject::connect(BtnExplorer, &QPushButton::clicked, BtnExplorer, [this] { BtnExplorerClick(); });
    QObject::connect(GrdDok, &platform::Grid::cellDoubleClicked, GrdDok, [this] { GrdDokDblClick(); });
    // The page is compared as a widget, not by a fixed index, so tabs may be added or moved. Each
    // change to this tab reads the list again and so picks up documents archived in the meantime.
    QObject::connect(frm.PageControl1, &QTabWidget::currentChanged, GrdDok, [this](int i) {
        if (frm.PageControl1->widget(i) == frm.TabDok)
            TabDokShow();
    });
    BtnDoksClick();
}

// The results page's buttons of the circuit reports are the hydraulics' (they stand on its panel
// beside "Neubau"/"Sanierung") and print through DruckeKreisbericht; the room heat-load preview
// stands in a row of its own.
void TDokumente::AufbauDruckknoepfe() {
    BtnDruckRHzLAlone = Element<QPushButton>(frm.TabHKErg, "BtnDruckRHzLAlone", QStringLiteral("Raumheizlast anzeigen"));
    auto* allein = new QHBoxLayout;
    allein->addWidget(BtnDruckRHzLAlone);
    allein->addStretch(1);
    SeitenLayout(frm.TabHKErg)->addLayout(allein);
    QObject::connect(BtnDruckRHzLAlone, &QPushButton::clicked, BtnDruckRHzLAlone, [this] { BtnDruckRHzLAloneClick(); });
    AufbauVdzKnoepfe();
}

void TDokumente::DruckeKreisbericht(TKreisbericht eBericht) {
    // Reports started here are always interactive. The result codes are dropped because the
    // handlers show their own boxes. There is no default branch: a new TKreisbericht value needs
    // its own case, or its button does nothing.
    switch (eBericht) {
    case TKreisbericht::Einstellwerte:
        BtnDruckEinstellClick(TDruckModus::Interaktiv);
        break;
    case TKreisbericht::Raumheizlast:
        BtnDruckRHzLClick(TDruckModus::Interaktiv);
        break;
    case TKreisbericht::VdzEinzel:
        BtnDruckVDZEinzelClick();
        break;
    case TKreisbericht::VdzEffizienz:
        BtnDruckVDZEffClick();
        break;
    case TKreisbericht::Einkaufsliste:
        BtnDruckEinkaufClick(TDruckModus::Interaktiv);
        break;
    }
}

void TDokumente::Erstellen() {
    // Fills the list again at the window's hook, after the first filling in the constructor.
    BtnDoksClick();
}

// ---- The report road ------------------------------------------------------------------------------

QString TDokumente::PDFDruckeOrdner() {
    return Ordner(QStringLiteral("PDFDrucke"));
}

bool TDokumente::DruckeBericht(const platform::report::Report& bericht, const QString& sDokument, TDruckModus eModus) {
    const QString sOrdner = PDFDruckeOrdner();
    const QString sPfad = QDir(sOrdner).filePath(sDokument);
    QString sGrund;
    bool ok = false;
    {
        // The pages live only inside this block. Declared outside it, they would still hold their
        // memory when returnFreedMemory runs.
        const platform::report::PreparedReport seiten = platform::report::prepareReport(bericht);
        // Just one output is made per call, and both give their reason for a failure in sGrund,
        // which the boxes below append.
        ok = eModus == TDruckModus::Papier ? platform::report::printReport(seiten, &sGrund)
                                           : platform::report::exportPdf(seiten, sPfad, &sGrund);
    }
    // The laid-out pages of a long report are gone: their memory goes back to the system.
    platform::returnFreedMemory();
    if (eModus == TDruckModus::Papier) {
        if (!ok)
            platform::showMessage(QStringLiteral("Der Bericht konnte nicht gedruckt werden.\n\n") + sGrund,
                                  QStringLiteral("Fehler"), platform::Buttons::Ok, platform::Icon::Error);
        // For paper this neither asks nor copies; its only effect is that PDFArchiv is created
        // when missing.
        ArchiviereDokument(sOrdner + QLatin1Char('/'), sDokument, eModus);
        return ok;
    }
    // A PDF that could not be written is neither opened nor archived: an earlier file of that
    // name would pass for the new one.
    if (!ok) {
        platform::showMessage(QStringLiteral("Das PDF-Dokument konnte nicht geschrieben werden:\n") + sPfad +
                                  QStringLiteral("\n\n") + sGrund,
                              QStringLiteral("Fehler"), platform::Buttons::Ok, platform::Icon::Error);
        return false;
    }
    // The PDF is opened before the archive question, so that the user can look at it before
    // deciding. The batch print opens nothing.
    if (eModus == TDruckModus::Interaktiv)
        TBib::DateiOeffnen(sPfad);
    ArchiviereDokument(sOrdner + QLatin1Char('/'), sDokument, eModus);
    // True means that the PDF was written; a declined question or a failed archive copy does not
    // change it.
    return true;
}

void TDokumente::ArchiviereDokument(const QString& sOrdner, const QString& sDateiname, TDruckModus eModus) {
    // Joined without a separator, so sOrdner has to end with a slash; DruckeBericht appends one
    // for this reason. The target path below gets its separator from filePath.
    const QString sQuelle = sOrdner + sDateiname;
    const QString sArchiv = Ordner(QStringLiteral("PDFArchiv"));
    const QString sZiel = QDir(sArchiv).filePath(sDateiname);
    if (eModus == TDruckModus::Papier)
        return;
    // The mode is tested first, so the batch print never shows the question. Any answer but Yes
    // leaves the archive as it was.
    if (eModus == TDruckModus::Interaktiv &&
        platform::showMessage(
            QStringLiteral("Möchten Sie diesen Ausdruck als finales Dokument speichern?  \n\nSie können es dann "
                           "jederzeit unter 'Erstellte Dokumente' öffnen.\nEine eventuell vorhandene Vorversion "
                           "wird überschrieben!\n"),
            QStringLiteral("Information"), platform::Buttons::YesNo, platform::Icon::Question) != platform::Answer::Yes)
        return;
    // The copy keeps the file name, so a report printed again for the same project, circuit and
    // kind takes the place of its archived predecessor.
    if (!platform::copyFileReplacing(sQuelle, sZiel))
        platform::showMessage(QStringLiteral("Datei konnte nicht archiviert werden!"), QStringLiteral("Fehler"),
                              platform::Buttons::Ok, platform::Icon::Error);
}

QString TDokumente::HeizkurveDokument(const QString& sEintrag) const {
    return HeizkurveDokumentName(frm.Modell().ProjektName(), frm.Modell().ProjektID(), sEintrag);
}

QString TDokumente::HeizlastrechnerPfad() const {
    return QDir(PDFDruckeOrdner())
        .filePath(DokumentName(frm.Modell().ProjektName(), QStringLiteral("Gebäude"),
                               QStringLiteral("Heizlastrechner"), frm.Modell().ProjektID()));
}

// ---- Documents tab -----------------------------------------------------------------------------------

void TDokumente::TabDokShow() {
    BtnDoksClick();
}

void TDokumente::BtnDoksClick() {
    // The grid takes the column first and then the row. Row 0 holds the headings, so document i
    // stands in row i + 1.
    GrdDok->setRows(1);
    GrdDok->setCell(0, 0, QStringLiteral(" Dateiname des erstellten Dokumentes"));
    GrdDok->setCell(1, 0, QStringLiteral(" Datum"));
    GrdDok->setColReadOnly(0, true);
    GrdDok->setColReadOnly(1, true);
    const QString sID = frm.Modell().ProjektID();
    const QList<TDokumentEintrag> liste = ListeDokumente(sID);
    GrdDok->setRows(int(liste.size()) + 1);
    for (int i = 0; i < liste.size(); ++i) {
        GrdDok->setCell(0, i + 1, liste.at(i).sDatei);
        GrdDok->setCell(1, i + 1, liste.at(i).sDatum);
    }
    // Selects the last document: with three entries the grid has four rows and row 3 becomes
    // current. With an empty list nothing is selected here.
    if (!liste.isEmpty())
        GrdDok->selectCell(0, int(liste.size()));
}

void TDokumente::BtnOpenClick() {
    const int iZeile = GrdDok->currentGridRow();
    // Row 0 is the heading and no document; this also covers a negative row number.
    if (iZeile < 1)
        return;
    // The path is built from the text of the cell, so column 0 must hold the plain file name,
    // without padding or folder.
    TBib::DateiOeffnen(QDir(PDFArchivOrdner()).filePath(GrdDok->cell(0, iZeile)));
}

void TDokumente::GrdDokDblClick() {
    BtnOpenClick();
}

void TDokumente::BtnLoescheDokClick() {
    const int iZeile = GrdDok->currentGridRow();
    if (iZeile < 1)
        return;
    // The name is taken before the questions, so the file deleted is the one named in the first
    // box.
    const QString sDatei = GrdDok->cell(0, iZeile);
    const QString sFrage = QStringLiteral("Wollen Sie das Dokument?\n\n") + sDatei + QStringLiteral("\n") +
                           QStringLiteral("vom ") + GrdDok->cell(1, iZeile) + QStringLiteral("\n\n") +
                           QStringLiteral("wirklich löschen?\n\n") +
                           QStringLiteral("Sie sollten das Dokument nur löschen, wenn Sie es nicht\n") +
                           QStringLiteral("für Dokumentations- und Nachweispflichten benötigen bzw.\n") +
                           QStringLiteral("bereits anderweitig gesichert haben.\n");
    const QString sSicherheit = QStringLiteral("Sicherheitsabfrage");
    // Both questions must be answered with Yes; any other answer to either one ends the operation
    // with the file untouched.
    if (platform::showMessage(sFrage, sSicherheit, platform::Buttons::YesNo, platform::Icon::Question) !=
        platform::Answer::Yes)
        return;
    if (platform::showMessage(QStringLiteral("Sind sie sicher, dass Sie Dokument wirklich löschen wollen???"),
                              sSicherheit, platform::Buttons::YesNo, platform::Icon::Question) != platform::Answer::Yes)
        return;
    // QFile::remove deletes the file outright instead of moving it to a recycle bin. The list is
    // then built anew, and its last row becomes current.
    QFile::remove(QDir(PDFArchivOrdner()).filePath(sDatei));
    BtnDoksClick();
}

void TDokumente::BtnExplorerClick() {
    // Only the folder is opened, but a document row has to be current, so with an empty list the
    // button does nothing.
    if (GrdDok->currentGridRow() < 1)
        return;
    platform::openDocument(PDFArchivOrdner());
}

// ---- Circuit reports -------------------------------------------------------------------------------

bool TDokumente::IstFBH() const {
    const auto* hk = frm.FindeDienst<THeizkreisDienst>();
    // Without the circuit service the circuit counts as not underfloor, and the radiator variant
    // of the report is chosen.
    return hk && hk->IstFBH();
}

QString TDokumente::Dokument(const QString& sWort) const {
    // For project "Haus", circuit "OG", word "Raumheizlast" and ID 7 this gives
    // "Haus-OG-Raumheizlast-ID7.pdf".
    return DokumentName(frm.Modell().ProjektName(), frm.Modell().HKName(), sWort, frm.Modell().ProjektID());
}

std::optional<TDruckDaten> TDokumente::SetzeDruckAbfragen(TDruckZeilen eZeilen) {
    std::optional<TDruckDaten> d;
    const bool bFBH = IstFBH();
    platform::db::runShowingErrors({QStringLiteral("Fehler beim DB-Zugriff! \nSetzeDruckAbfragen")}, [&] {
        // The leading :: is required: the member of the same name hides the free function. If the
        // query throws, the assignment is never reached and d stays empty, which callers treat as
        // a database error.
        d = ::SetzeDruckAbfragen(frm.sAliasTemp, frm.Modell().ProjektID(), frm.Modell().HKID(), bFBH,
                                 eZeilen);
    });
    return d;
}

std::optional<TDruckDaten> TDokumente::SetzeDruckAbfragenEinkauf() {
    std::optional<TDruckDaten> d;
    platform::db::runShowingErrors(
        {QStringLiteral("Fehler beim DB-Zugriff! \nSetzeDruckAbfragenEinkauf")}, [&] {
            // Calls the free function, as above. No underfloor flag is passed, since the shopping
            // list leaves those rows out itself.
            d = ::SetzeDruckAbfragenEinkauf(frm.sAliasTemp, frm.Modell().ProjektID(), frm.Modell().HKID());
        });
    return d;
}

bool TDokumente::DruckVerweigert(const QStringList& slUngueltigeKreise, const QStringList& slOhneDurchfluss,
                                 const QString& sDokument) {
    // Only the first list decides. A circuit named in slOhneDurchfluss alone does not cause a
    // refusal, so it has to be in both lists.
    if (slUngueltigeKreise.isEmpty())
        return false;
    platform::showMessage(KeinErgebnisDruckText(slUngueltigeKreise, slOhneDurchfluss, sDokument),
                          QStringLiteral("Hinweis"), platform::Buttons::Ok, platform::Icon::Information);
    return true;
}

bool TDokumente::DruckVerweigert(const TQOR_VolumenZeile& kreis, const QString& sDokument) {
    if (!VorlaufUngueltig(kreis))
        return false;
    // Passes the circuit's name as a list of one and repeats it in the second list only when its
    // run gave no flow, which selects the reason in the text.
    return DruckVerweigert({kreis.sHKName}, OhneDurchfluss(kreis) ? QStringList{kreis.sHKName} : QStringList{},
                           sDokument);
}

TDruckErgebnis TDokumente::BtnDruckEinstellClick(TDruckModus eModus) {
    // The same flag picks the file name and the report below, and SetzeDruckAbfragen asks IstFBH
    // again for the rows. All three have to agree, or a report would get rows of the other kind.
    const bool bFBH = IstFBH();
    const QString sDokument = Dokument(bFBH ? Berichtswort::EinstellwerteFBH : Berichtswort::Einstellwerte);
    // Read before the refusal test, because that test needs the circuit record. Without a record
    // there is nothing to test, and the report is made.
    const auto d = SetzeDruckAbfragen(TDruckZeilen::Heizflaechen);
    if (!d)
        return TDruckErgebnis::DbFehler;
    // Setting values are what the installer sets: none of a run that serves no design.
    if (d->kreis && DruckVerweigert(*d->kreis, QStringLiteral("Einstellwerte")))
        return TDruckErgebnis::Verweigert;
    return Ergebnis(DruckeBericht(
        ErstelleProjektbericht(bFBH ? TProjektbericht::EinstellwerteFBH : TProjektbericht::Einstellwerte, *d),
        sDokument, eModus));
}

TDruckErgebnis TDokumente::BtnDruckRHzLClick(TDruckModus eModus) {
    // Must run before the query, so that the rows are read after the calculation. Without the
    // rooms service the report uses the values as they are stored.
    if (auto* r = frm.FindeDienst<TRaeumeDienst>())
        r->BerechneRHzLast(frm.Modell().HKID());
    // The actual and the renovated state share this file name, so a report of one state takes the
    // place of the other's PDF.
    const QString sDokument = Dokument(Berichtswort::Raumheizlast);
    const auto d = SetzeDruckAbfragen(TDruckZeilen::Raeume);
    if (!d)
        return TDruckErgebnis::DbFehler;
    // The current state of the model only chooses the report here; the rows are queried in the
    // same way for both. Unlike the setting values, this report is not refused for an invalid flow
    // temperature.
    return Ergebnis(DruckeBericht(
        ErstelleProjektbericht(frm.Modell().Istzustand() ? TProjektbericht::RaumheizlastIst : TProjektbericht::RaumheizlastSan, *d),
        sDokument, eModus));
}

void TDokumente::BtnDruckRHzLAloneClick() {
    // Prints the same report as the Raumheizlast case of DruckeKreisbericht, including the new
    // calculation and the archive question.
    BtnDruckRHzLClick(TDruckModus::Interaktiv);
}

TDruckErgebnis TDokumente::BtnDruckEinkaufClick(TDruckModus eModus) {
    const QString sDokument = Dokument(Berichtswort::Einkaufsliste);
    const auto d = SetzeDruckAbfragenEinkauf();
    if (!d)
        return TDruckErgebnis::DbFehler;
    // There is no test for an empty list: a circuit with nothing to buy still gets its document.
    // The flow temperature is not tested either.
    return Ergebnis(DruckeBericht(ErstelleProjektbericht(TProjektbericht::Einkaufsliste, *d), sDokument, eModus));
}
