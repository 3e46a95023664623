// The import of external room heat loads: menu entry, log, dialog and the rooms it creates.

#include "editor/imports/TImporte.h"

#include "common/TBib.h"
#include "common/TIoDataQor.h"
#include "common/Tabellenzeilen.h"
#include "editor/frame/Steuerelemente.h"
#include "editor/imports/TFrmImport.h"
#include "editor/rooms/RaeumeDienst.h"

#include "platform/db/Database.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Messages.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/sys/TextCodec.h"
#include "platform/ui/Dialogs.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>

namespace {

const QString sLogDatei = QStringLiteral("Qor_Import.log");
const QString sFehlerRaeume = QStringLiteral("Fehler beim Speichern der Räume in DB !");

} // namespace

TImporte::TImporte(TEditorKontext& k) : TTeilsystem(k) {
    if (frm.Import1) {
        CopyPaste = Element<QAction>(frm.Import1, "CopyPaste",
                                     QStringLiteral("Import von extern berechneten Raumheizlasten"));
        QObject::connect(CopyPaste, &QAction::triggered, CopyPaste, [this] { CopyPasteClick(); });
    }
}

TImporte::~TImporte() = default;

void TImporte::CopyPasteClick() {
    ImportDialogAnzeigen();
}

void TImporte::Log(const QString& sText) {
    slLogImport.append(TBib::DateTimeToStr(platform::now()) + QStringLiteral(": ") + sText);
}

void TImporte::LogSpeichern() const {
    platform::writeTextLines(platform::programPath(sLogDatei), slLogImport);
}

void TImporte::ImportDialogAnzeigen() {
    const QString sPfad = platform::programPath(sLogDatei);
    // Below 50 KB the file is read on; from there the log starts afresh with what the window holds.
    if (QFile::exists(sPfad) && TBib::DateiGroesseKB(sPfad) < 50) {
        QFile f(sPfad);
        if (f.open(QIODevice::ReadOnly))
            slLogImport = platform::splitTextLines(platform::decodeExternalText(f.readAll()));
    }
    slLogImport.append(QStringLiteral("START") + QString(55, QLatin1Char('-')));
    Log(sLogDatei);
    Log(QStringLiteral("Projekt: ") + frm.pIoData->sProjektName);

    TFrmImport dlg(&frm.Fenster());
    dlg.DialogVorbelegen(frm.pBib.get(), &slLogImport);
    QStringList slNamen, slIDs;
    if (auto* r = frm.FindeDienst<TRaeumeDienst>()) {
        const auto kreise = r->Heizkreise();
        slNamen = kreise.first;
        slIDs = kreise.second;
    }
    dlg.SetzeHeizkreise(slNamen, slIDs);
    platform::execModal(dlg);
    if (dlg.iErgebnis == 1) {
        const int n = ImportiereRaeume(dlg);
        const QString sMeldung = QStringLiteral("Es wurden ") + QString::number(n) + QStringLiteral(" Räume importiert.");
        platform::showMessage(sMeldung, QStringLiteral("Import"));
        slLogImport.append(QString());
        Log(sMeldung);
    }
    slLogImport.append(QStringLiteral("ENDE") + QString(55, QLatin1Char('-')) + QLatin1Char('\n'));
    LogSpeichern();
}

int TImporte::ImportiereRaeume(const TFrmImport& dlg) {
    const double dTe = frm.pIoData->dAussenTempNorm;
    QList<TQOR_VolumenZeile> raeume;
    for (const TImportZeile& z : dlg.Zeilen())
        if (WirdImportiert(z))
            raeume.append(RaumSatz(z, frm.pIoData->sProjektID, TBib::NeueID(), dTe));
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
    auto* dienst = frm.FindeDienst<TRaeumeDienst>();
    for (const TQOR_VolumenZeile& r : raeume) {
        Log(QStringLiteral("Raum importieren: ***") + r.sRaumName + QStringLiteral("***"));
        QString sText = GeschossPraefix(r.sGeschoss) + r.sGeschoss + QStringLiteral(": ");
        if (!r.sWNr.isEmpty() || !r.sRNr.isEmpty())
            sText += r.sWNr + QLatin1Char('.') + r.sRNr + QStringLiteral("  ");
        sText += r.sRaumName;
        if (dienst)
            dienst->FuegeRaumKnotenEin(r.sHKID, r.sRaumID, sText);
    }
    LogSpeichern();
    return int(raeume.size());
}
