// Stand-in of the own-component editor: the six exports over the own-component table of the
// program folder, with a small window of its own.
#include "outside/zyr/Zyr.h"

#include "outside/zyr/TDlgZyrBauteil.h"
#include "outside/zyr/ZyrBauteile.h"
#include "outside/zyr/ZyrDruck.h"
#include "outside/zyr/ZyrUebergabe.h"

#include "platform/report/Report.h"
#include "platform/sys/Messages.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Language.h"

#include <QApplication>

#include <cstring>

namespace {

// The code handed back lives here until the next call or the unloading of the library.
char sRueckgabe[64];

const char* Rueckgabe(const QString& sCode) {
    const QByteArray b = sCode.toLatin1().left(qsizetype(sizeof sRueckgabe) - 1);
    std::memset(sRueckgabe, 0, sizeof sRueckgabe);
    std::memcpy(sRueckgabe, b.constData(), size_t(b.size()));
    return sRueckgabe;
}

QString Code(const char* p) {
    return zyr::LiesText(p, zyr::kCode);
}

void Fehler(const QString& sText) {
    platform::showMessage(sText, QStringLiteral("Fehler"), platform::Buttons::Ok, platform::Icon::Error);
}

void Drucke(const char* p, const TZYR_IstbZeile& z) {
    QString sUrsache;
    if (zyr::LiesFlag(p, zyr::kSanDrucken)) {
        const QString sSan = zyr::LiesText(p, zyr::kSanCode);
        const std::optional<TZYR_SollbZeile> san = zyr::LiesSanierung(sSan);
        if (!san) {
            Fehler(QStringLiteral("Die Sanierungsvariante \"%1\" wurde nicht gefunden.").arg(sSan));
            return;
        }
        if (!zyr::Drucke(zyr::Sanierungsblatt(z, *san), sUrsache))
            Fehler(QStringLiteral("Die Sanierung konnte nicht gedruckt werden.\n\n") + sUrsache);
        return;
    }
    if (!zyr::Drucke(zyr::Bauteilblatt(z), sUrsache))
        Fehler(QStringLiteral("Das Bauteil konnte nicht gedruckt werden.\n\n") + sUrsache);
}

} // namespace

extern "C" {

void _ShowDialog(char* p) {
    // The window needs the caller's application; the library never makes its own.
    if (!p || !qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    const std::optional<TZYR_IstbZeile> z = zyr::LiesBauteil(Code(p));
    if (!z) {
        Fehler(QStringLiteral("Das Bauteil \"%1\" wurde nicht gefunden.").arg(Code(p)));
        return;
    }
    // Printing is a command of its own: the sheet goes to the printer without the window.
    if (zyr::LiesFlag(p, zyr::kDrucken)) {
        Drucke(p, *z);
        return;
    }
    platform::installGermanTranslations();
    const platform::KeepRunningOnLastWindowClose sperre;
    // On the stack: the window is gone before the library can be unloaded.
    TDlgZyrBauteil dlg(*z, zyr::LiesFlag(p, zyr::kNurAnzeigen), QApplication::activeWindow());
    platform::execModal(dlg);
}

const char* _BtAnlegen(char* p) {
    if (!p)
        return Rueckgabe(QString());
    return Rueckgabe(zyr::Anlegen(zyr::LiesText(p, zyr::kBauteil), zyr::LiesText(p, zyr::kTypologie)));
}

const char* _BtKopieren(char* p) {
    if (!p || Code(p).isEmpty())
        return Rueckgabe(QString());
    return Rueckgabe(zyr::Kopieren(Code(p)));
}

std::uint8_t _BtAusblenden(char* p) {
    return p && !Code(p).isEmpty() && zyr::Ausblenden(Code(p)) ? 1 : 0;
}

std::uint8_t _BtLoeschen(char* p) {
    return p && !Code(p).isEmpty() && zyr::Loeschen(Code(p)) ? 1 : 0;
}

std::int32_t _BtCountRefCount(char* p) {
    if (!p || Code(p).isEmpty())
        return -1;
    return zyr::ZaehleVerwendungen(Code(p));
}

} // extern "C"
