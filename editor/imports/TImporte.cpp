// The imports' menu entries, logs, dialogs and the rooms they create.

#include "editor/imports/TImporte.h"

#include "common/KorMastdatSaetze.h"
#include "common/Logdatei.h"
#include "common/TBib.h"
#include "common/TQorEinstellungen.h"
#include "common/Tabellenzeilen.h"
#include "common/VolumenSaetze.h"
#include "editor/frame/Steuerelemente.h"
#include "editor/imports/CADImport.h"
#include "editor/imports/TFrmCADImport.h"
#include "editor/imports/TFrmImport.h"
#include "editor/imports/TFrmRaumImport.h"
#include "editor/rooms/RaeumeDienst.h"
#include "editor/rooms/Raumtexte.h"
#include "outside/tamber/Tamber.h"

#include "platform/db/Database.h"
#include "platform/sys/Library.h"
#include "platform/sys/Messages.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/sys/TextCodec.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Tree.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QSet>

#include <algorithm>
#include <optional>

namespace {

const QString sLogDatei = QStringLiteral("Qor_Import.log");
const QString sLogDateiCAD = QStringLiteral("Qor_ImportCAD.log");
const QString sFehlerRaeume = QStringLiteral("Fehler beim Speichern der Räume in DB !");
// Below these sizes the logs are read on; from there they start afresh with what the window holds.
constexpr int iLogGrenzeKB = 50;
constexpr int iLogGrenzeCADKB = 100;

// The tree text of an imported room: storey prefix (orders the storeys), storey, ": ", flat and
// room number when there are any, the name.
QString ImportKnotenText(const QString& sGeschoss, const QString& sWNr, const QString& sRNr, const QString& sName) {
    QString s = GeschossPraefix(sGeschoss) + sGeschoss + QStringLiteral(": ");
    if (!sWNr.isEmpty() || !sRNr.isEmpty())
        s += sWNr + QLatin1Char('.') + sRNr + QStringLiteral("  ");
    return s + sName;
}

} // namespace

TImporte::TImporte(TEditorKontext& k) : TTeilsystem(k) {
    Import1 = Element<QMenu>(frm.MainMenu, "Import1", QStringLiteral("&Import"));
    if (frm.Hilfe1) {
        frm.MainMenu->removeAction(Import1->menuAction());
        frm.MainMenu->insertMenu(frm.Hilfe1->menuAction(), Import1);
    }
    CAD1 = Element<QAction>(Import1, "CAD1", QStringLiteral("Import CAD aus XML-Datei"));
    CAD1->setVisible(false);
    CopyPaste = Element<QAction>(Import1, "CopyPaste",
                                 QStringLiteral("Import von extern berechneten Raumheizlasten"));
    QObject::connect(CopyPaste, &QAction::triggered, CopyPaste, [this] { CopyPasteClick(); });
    QObject::connect(CAD1, &QAction::triggered, CAD1, [this] { CAD1Click(); });
}

void TImporte::EinstellungenGelesen() {
    // Without a readable file the entry keeps its design state.
    if (frm.bEinstellungenGelesen)
        CAD1->setVisible(TQorEinstellungen::LeseEditorEinstellungen().bShowCADImport);
}

TImporte::~TImporte() = default;

void TImporte::CopyPasteClick() {
    ImportDialogAnzeigen();
}

void TImporte::Log(const QString& sText) {
    slLogImport.append(LogZeitzeile(sText));
}

void TImporte::LogSpeichern() const {
    platform::writeTextLines(platform::programPath(sLogDatei), slLogImport);
}

void TImporte::ImportDialogAnzeigen() {
    slLogImport = LogFortsetzen(platform::programPath(sLogDatei), iLogGrenzeKB, slLogImport);
    slLogImport.append(LogStartzeile());
    Log(sLogDatei);
    Log(QStringLiteral("Projekt: ") + frm.Modell().ProjektName());

    TFrmImport dlg(&frm.Fenster());
    dlg.DialogVorbelegen(frm.pBib.get(), &slLogImport);
    dlg.dMaxLuftwechsel = frm.Modell().MaxLuftwechsel();
    LadeCBHeizkreise(dlg, true);
    platform::execModal(dlg);
    if (dlg.iErgebnis == 1) {
        const int n = ImportiereRaeume(dlg);
        const QString sMeldung = QStringLiteral("Es wurden ") + QString::number(n) + QStringLiteral(" Räume importiert.");
        platform::showMessage(sMeldung, QStringLiteral("Import"));
        slLogImport.append(QString());
        Log(sMeldung);
    }
    slLogImport.append(LogEndzeile());
    LogSpeichern();
}

int TImporte::ImportiereRaeume(const TFrmImport& dlg) {
    // A read-only database is said once in each import, also when the run has said so before.
    const platform::ReadOnlySaidPerAction einmal;
    const double dTe = frm.Modell().AussenTempNorm();
    QList<TQOR_VolumenZeile> raeume;
    for (const TImportZeile& z : dlg.Zeilen())
        if (WirdImportiert(z))
            raeume.append(RaumSatz(z, frm.Modell().ProjektID(), TBib::NeueID(), dTe));
    // All rooms or none: a failure leaves no half import behind.
    const bool ok = platform::db::runInTransaction(frm.sAliasTemp, {sFehlerRaeume}, [&] {
        for (const TQOR_VolumenZeile& r : raeume)
            FuegeVolumenSatzEin(frm.sAliasTemp, r, TQOR_VolumenZeile::Spalten());
    });
    if (!ok) {
        Log(sFehlerRaeume);
        LogSpeichern();
        return 0;
    }
    for (const TQOR_VolumenZeile& r : raeume) {
        Log(QStringLiteral("Raum importieren: ***") + r.sRaumName + QStringLiteral("***"));
        FuegeRaumKnotenEin(ImportKnotenText(r.sGeschoss, r.sWNr, r.sRNr, r.sRaumName), r.sRaumID, r.sHKID);
    }
    SortiereBaum();
    LogSpeichern();
    return int(raeume.size());
}

// ---- CAD import ------------------------------------------------------------------------------------

void TImporte::LogCAD(const QString& sText) {
    slLogImportCAD.append(LogZeitzeile(sText));
}

void TImporte::LogCADSpeichern() const {
    platform::writeTextLines(platform::programPath(sLogDateiCAD), slLogImportCAD);
}

void TImporte::SortiereBaum() {
    if (auto* r = frm.FindeDienst<TRaeumeDienst>())
        r->SortiereBaum();
}

void TImporte::CAD1Click() {
    const QString sOrdner = platform::programFolder();
    slLogImportCAD = LogFortsetzen(platform::programPath(sLogDateiCAD), iLogGrenzeCADKB, slLogImportCAD);
    slLogImportCAD.append(LogStartzeile());
    LogCAD(sLogDateiCAD);
    LogCAD(QStringLiteral("Starte tamber.dll"));
    const auto beenden = [this] {
        slLogImportCAD.append(LogEndzeile());
        LogCADSpeichern();
    };

    // The component takes the folder in a text of fixed size: a longer one is refused, never cut.
    const std::optional<QByteArray> ordner = CADOrdnerText(sOrdner, TAMBER_ORDNER_BYTES);
    if (!ordner) {
        const QString sText = QStringLiteral("Der Programmordner\n%1\nist für die CAD-Schnittstelle zu lang "
                                             "(höchstens %2 Bytes).\n\nDer CAD-Import ist nicht möglich.")
                                  .arg(sOrdner)
                                  .arg(TAMBER_ORDNER_BYTES - 1);
        platform::showMessage(sText, QStringLiteral("Fehler"), platform::Buttons::Ok, platform::Icon::Error);
        LogCAD(QStringLiteral("Programmordner zu lang für die CAD-Schnittstelle"));
        beenden();
        return;
    }
    QByteArray modus(TAMBER_MODUS_BYTES, '\0');
    modus.replace(0, int(qstrlen(TAMBER_MODUS_GBXML)), TAMBER_MODUS_GBXML);

    // Without the component (or its export) the import passes over silently.
    platform::Library lib;
    if (!lib.loadFromProgramFolder(QStringLiteral("tamber.so"))) {
        LogCAD(QStringLiteral("tamber.so nicht geladen: ") + lib.errorText());
        beenden();
        return;
    }
    const auto fnExecute = lib.function<TamberExecute2FileFn>("_Execute2File");
    if (!fnExecute) {
        LogCAD(QStringLiteral("_Execute2File nicht gefunden"));
        beenden();
        return;
    }
    // Files of an earlier drawing are never taken for this one.
    if (!EntferneCADAustausch(sOrdner))
        LogCAD(QStringLiteral("Alte Austauschdateien konnten nicht entfernt werden"));
    fnExecute(modus.constData(), ordner->constData(), 0);
    lib.unload();

    QStringList slFlaechen, slGlobal, slRaeume;
    QStringList* listen[] = {&slFlaechen, &slGlobal, &slRaeume};
    const QStringList dateien = CADAustauschdateien();
    // A component that wrote nothing (the planner cancelled, or it showed its own message).
    if (std::none_of(dateien.begin(), dateien.end(),
                     [&](const QString& s) { return QFileInfo::exists(QDir(sOrdner).filePath(s)); })) {
        LogCAD(QStringLiteral("Keine Austauschdateien erhalten"));
        beenden();
        return;
    }
    for (qsizetype i = 0; i < dateien.size(); ++i) {
        QString sFehler;
        const std::optional<QStringList> zeilen = LeseAustauschdatei(QDir(sOrdner).filePath(dateien.at(i)), sFehler);
        if (!zeilen) {
            platform::showMessage(sFehler + QStringLiteral("\n\nEs wurde nichts importiert."), QStringLiteral("Fehler"),
                                  platform::Buttons::Ok, platform::Icon::Error);
            LogCAD(sFehler);
            beenden();
            return;
        }
        *listen[i] = *zeilen;
    }
    CADImportDialogAnzeigen(slRaeume, slFlaechen, slGlobal);
    beenden();
}

void TImporte::LadeCBHeizkreise(TFrmRaumImport& dlg, bool bLeer) const {
    std::pair<QStringList, QStringList> kreise;
    if (auto* r = frm.FindeDienst<TRaeumeDienst>())
        kreise = r->Heizkreise();
    dlg.LadeCBHeizkreise(kreise.first, kreise.second, bLeer);
}

void TImporte::CADImportDialogAnzeigen(const QStringList& slRaeume, const QStringList& slFlaechen,
                                       const QStringList& slGlobal) {
    TFrmCADImport dlg(&frm.Fenster());
    dlg.DialogVorbelegen(frm.pBib.get(), &slRaeume, &slFlaechen, &slGlobal);
    LadeCBHeizkreise(dlg, true);
    LogCAD(QStringLiteral("Importierte Datei: ") + GlobalWert(slGlobal, QStringLiteral("xml")));
    LogCAD(QStringLiteral("Projekt: ") + frm.Modell().ProjektName());
    LogCAD(QStringLiteral("CADImportDialogAnzeigen"));
    platform::execModal(dlg);
    if (dlg.iErgebnis != 1)
        return;
    QString sMeldung;
    {
        const platform::HourglassCursor sanduhr;
        sMeldung = ImportiereCADRaeume(dlg);
    }
    // Told once the take-over is stored whole (or not at all): nothing of it waits for the box.
    platform::showMessage(sMeldung, QStringLiteral("Import"));
    slLogImportCAD.append(QString());
    LogCAD(sMeldung);
}

QString TImporte::ImportiereCADRaeume(const TFrmCADImport& dlg) {
    const QList<TCADImportRaum> plan =
        PlaneCADImport(dlg.Raeume(), dlg.Flaechen(), frm.Modell().ProjektID(), frm.Modell().AussenTempNorm(),
                       dlg.AbzugFA(), [] { return TBib::NeueID(); });
    int iBauteile = 0;
    QSet<QString> importiert;
    for (const TCADImportRaum& r : plan)
        importiert.insert(r.satz.sRaumID);
    // Rooms, surfaces and their loads together or nothing: a failure or a crash leaves no room
    // without its envelope or without the heat load opening it would store.
    const bool ok = platform::db::runAsOneAction(frm.sAliasTemp, {sFehlerRaeume}, [&] {
        TKorZeilenEinfueger einfueger(frm.sAliasTemp);
        for (const TCADImportRaum& r : plan) {
            LogCAD(QStringLiteral("Raum importieren: ***") + r.satz.sRaumName + QStringLiteral("***"));
            FuegeVolumenSatzEin(frm.sAliasTemp, r.satz, TQOR_VolumenZeile::Spalten());
            iBauteile += ImportiereCADBauteile(einfueger, r);
        }
        // The new rooms' ventilation, transmission and heat loads, and the circuits' totals with
        // them: stored as opening each room would store them, for every reader of the records.
        auto* raeume = frm.FindeDienst<TRaeumeDienst>();
        return !raeume || (raeume->BerechneImportierteRaeume(importiert) && raeume->BerechneRHzLast4Projekt());
    });
    if (!ok) {
        LogCAD(sFehlerRaeume);
        return CADSchlussmeldung(0, 0);
    }
    for (const TCADImportRaum& r : plan)
        FuegeRaumKnotenEin(ImportKnotenText(r.zeile.sGeschoss, r.zeile.sWoNr, r.zeile.sRaNr, r.satz.sRaumName),
                           r.satz.sRaumID, r.satz.sHKID);
    SortiereBaum();
    QCoreApplication::processEvents(); // the tree shows the new rooms
    return CADSchlussmeldung(int(plan.size()), iBauteile);
}

int TImporte::ImportiereCADBauteile(TKorZeilenEinfueger& einfueger, const TCADImportRaum& raum) {
    for (qsizetype i = 0; i < raum.bauteile.size(); ++i) {
        const TQOR_Kor_MastdatZeile& z = raum.bauteile.at(i);
        LogCAD(QStringLiteral("Bauteil importieren: ***") + z.sKZ_Neu + QStringLiteral("-sRef/Pos:") + z.sBeschreibung +
               QStringLiteral("-Fläche:") + z.sBruttoflaeche + QStringLiteral("m²***"));
        einfueger.FuegeEin(z);
    }
    return int(raum.bauteile.size());
}

void TImporte::FuegeRaumKnotenEin(const QString& sText, const QString& sRaumID, const QString& sHKID) {
    if (auto* r = frm.FindeDienst<TRaeumeDienst>())
        r->FuegeRaumKnotenEin(sHKID, sRaumID, sText);
}
