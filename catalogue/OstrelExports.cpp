// The four selection dialogs the library exports. Each creates the dialog, shows it modally,
// copies the result into the caller's buffer and frees the dialog again before it returns.
#include "catalogue/Ostrel.h"

#include "catalogue/OstrelLog.h"
#include "catalogue/TDlgBtAuswahlGesamt.h"

#include "platform/sys/Messages.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Language.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>

#include <cstring>
#include <memory>
#include <optional>

namespace {

QString Text(const char* p) {
    return p ? QString::fromUtf8(p) : QString();
}

bool Flag(int b) {
    return (b & 0xFF) != 0;
}

struct TAufruf {
    int iKatalog = 0;
    int bFlag = 0;
    std::optional<int> bOhneEigene; // only _StartDialog3 and _StartDialogListe hide the own tab
    QString sBauteil;
    QString sTypologie;
    QString sTypologie2;
    QString sAlias;
    bool bListe = false;
    char* pPuffer = nullptr;
    int iPuffergroesse = 0;
};

int StarteDialog(const TAufruf& a) {
    // The library lives in the caller's application; without one there is nothing to show.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return 0;
    // Closing the dialog must not end the program while the caller's window is hidden behind it.
    const platform::KeepRunningOnLastWindowClose sperre;
    platform::installGermanTranslations();
    // The start code is read before the dialog exists; the list export takes none.
    // It ends at its terminator, and at the latest at the end of the buffer.
    const QString sStartCode =
        a.bListe || !a.pPuffer
            ? QString()
            : QString::fromUtf8(a.pPuffer, qsizetype(strnlen(a.pPuffer, size_t(a.iPuffergroesse))));

    int iErgebnis = 0;
    std::unique_ptr<TDlgBtAuswahlGesamt> dlg;
    try {
        dlg = std::make_unique<TDlgBtAuswahlGesamt>();
        dlg->SetzePuffergroesse(a.iPuffergroesse);
        dlg->InitDialog(a.iKatalog, Flag(a.bFlag), a.sBauteil, sStartCode, a.sTypologie, a.sTypologie2,
                        a.sAlias, a.bListe);
        if (a.bOhneEigene)
            dlg->HideEigeneBauteile(Flag(*a.bOhneEigene));
        const int iModal = platform::execModal(*dlg);
        dlg->FormClose();
        if (iModal == QDialog::Accepted && a.pPuffer) {
            const QByteArray ergebnis = (a.bListe ? dlg->GetProjektListe() : dlg->GetSelectedCode()).toUtf8();
            // The dialog refuses a longer result; the check here only guards the buffer.
            if (ergebnis.size() < a.iPuffergroesse) {
                std::memcpy(a.pPuffer, ergebnis.constData(), size_t(ergebnis.size()) + 1);
                iErgebnis = 1;
            }
        }
    } catch (const std::exception& e) {
        WriteLog(QStringLiteral("Fehler: ") + QString::fromUtf8(e.what()),
                 TDlgBtAuswahlGesamt::LogDateiName());
        platform::showMessage(QStringLiteral("Der Bauteilkatalog kann nicht angezeigt werden.\n\n") +
                                  QString::fromUtf8(e.what()),
                              QStringLiteral("Fehler"), platform::Buttons::Ok, platform::Icon::Error);
        iErgebnis = 0;
    }
    // Deleted here and now: a deferred delete would run after the library is unloaded.
    if (dlg) {
        dlg->hide();
        dlg.reset();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return iErgebnis;
}

// The arguments every export takes; a null text is the empty text.
TAufruf Aufruf(int iKatalog, int bFlag, const char* sBauteil, const char* sTypologie, const char* sTypologie2,
               const char* sAlias, char* pPuffer) {
    TAufruf a;
    a.iKatalog = iKatalog;
    a.bFlag = bFlag;
    a.sBauteil = Text(sBauteil);
    a.sTypologie = Text(sTypologie);
    a.sTypologie2 = Text(sTypologie2);
    a.sAlias = Text(sAlias);
    a.pPuffer = pPuffer;
    a.iPuffergroesse = OSTREL_CODE_PUFFER;
    return a;
}

} // namespace

extern "C" {

int _StartDialog(int iKatalog, int bFlag, const char* sBauteil, const char* sTypologie,
                 const char* sTypologie2, char* pCode) {
    return StarteDialog(Aufruf(iKatalog, bFlag, sBauteil, sTypologie, sTypologie2, nullptr, pCode));
}

int _StartDialog2(int iKatalog, int bFlag, const char* sBauteil, const char* sTypologie,
                  const char* sTypologie2, const char* sAlias, char* pCode) {
    return StarteDialog(Aufruf(iKatalog, bFlag, sBauteil, sTypologie, sTypologie2, sAlias, pCode));
}

int _StartDialog3(int iKatalog, int bFlag, int bOhneEigene, const char* sBauteil, const char* sTypologie,
                  const char* sTypologie2, const char* sAlias, char* pCode) {
    TAufruf a = Aufruf(iKatalog, bFlag, sBauteil, sTypologie, sTypologie2, sAlias, pCode);
    a.bOhneEigene = bOhneEigene;
    return StarteDialog(a);
}

int _StartDialogListe(int iKatalog, int bFlag, int bOhneEigene, const char* sTypologie,
                      const char* sTypologie2, const char* sAlias, char* pListe) {
    TAufruf a = Aufruf(iKatalog, bFlag, "Außenwand", sTypologie, sTypologie2, sAlias, pListe);
    a.bOhneEigene = bOhneEigene;
    a.bListe = true;
    a.iPuffergroesse = OSTREL_LISTE_PUFFER;
    return StarteDialog(a);
}

} // extern "C"
