// Stand-in of the CAD import component: the planner picks a gbXML file, and its rooms and
// envelope become the three exchange files the editor reads.
#include "outside/tamber/Tamber.h"

#include "outside/tamber/Austauschdateien.h"
#include "platform/sys/Messages.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Language.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include <cstring>

namespace {

// Copies of the texts, never the library's constant data: a box that was recorded (a test's
// message hook) is read after the library has been unloaded.
void zeigeFehler(const QString& sText) {
    platform::showMessage(QString(sText.constData(), sText.size()), QString::fromUtf8("Fehler"),
                          platform::Buttons::Ok, platform::Icon::Error);
}

// The caller's text, read no further than its buffer even without a terminating zero.
QString argumentText(const char* s, int iBytes) {
    return QString::fromUtf8(s, qsizetype(strnlen(s, size_t(iBytes))));
}

// The file dialog lives on the stack: it is gone before the library is unloaded.
QString waehleGbxmlDatei() {
    QFileDialog ODialog(QApplication::activeWindow(), QStringLiteral("CAD-Modell (gbXML) öffnen"), QDir::homePath());
    ODialog.setObjectName(QStringLiteral("ODialog"));
    ODialog.setAcceptMode(QFileDialog::AcceptOpen);
    ODialog.setFileMode(QFileDialog::ExistingFile);
    ODialog.setNameFilters({QStringLiteral("gbXML-Dateien (*.xml *.XML *.gbxml *.GBXML)"),
                            QStringLiteral("Alle Dateien (*)")});
    if (platform::execModal(ODialog) != QDialog::Accepted || ODialog.selectedFiles().isEmpty())
        return QString();
    return ODialog.selectedFiles().constFirst();
}

} // namespace

extern "C" int _Execute2File(const char* sModus, const char* sOrdner, int) {
    // Widgets need the program's application object; the library never makes its own.
    if (!sModus || !sOrdner || !qobject_cast<QApplication*>(QCoreApplication::instance()))
        return 0;
    platform::installGermanTranslations(); // the file dialog's own texts; nothing when the caller did
    const QString sMod = argumentText(sModus, TAMBER_MODUS_BYTES);
    const QString sOrd = argumentText(sOrdner, TAMBER_ORDNER_BYTES);
    if (sMod != QLatin1String(TAMBER_MODUS_GBXML)) {
        zeigeFehler(QStringLiteral("Die CAD-Schnittstelle kennt die Betriebsart „%1“ nicht.").arg(sMod));
        return 0;
    }
    if (sOrd.isEmpty() || !QFileInfo(sOrd).isDir()) {
        zeigeFehler(QStringLiteral("Der Ordner „%1“ für die Austauschdateien existiert nicht.")
                        .arg(QDir::toNativeSeparators(sOrd)));
        return 0;
    }
    // Files of an earlier drawing must not be taken for this one, whatever happens next.
    tamber::entferneAustausch(sOrd);
    const QString sDatei = waehleGbxmlDatei();
    if (sDatei.isEmpty())
        return 0;
    QString sMeldung;
    bool ok = false;
    {
        const platform::HourglassCursor sanduhr;
        ok = tamber::wandleGbxml(sDatei, sOrd, tamber::LeseGrenzen{}, sMeldung);
    }
    if (!ok)
        zeigeFehler(sMeldung);
    return ok ? 1 : 0;
}
