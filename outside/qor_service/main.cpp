// qor_service: checks and repairs the databases of Velqor's program folder.
//   qor_service --check [FOLDER]   report of every database; exit code 1 when something was found
//   qor_service --repair FILE      rebuilds a damaged database; the damaged file is kept beside it
//   qor_service [--window [FOLDER]] the same in a window (as Velqor's menu "Service-Tool" starts it)

#include "outside/qor_service/TFrmServiceTool.h"
#include "outside/qor_service/TServicePruefung.h"

#include "platform/sys/Files.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/Dialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <memory>

namespace {

void Ausgabe(const QString& s, FILE* f = stdout) {
    std::fputs(s.toUtf8().constData(), f);
}

// The program folder: given, else VELQOR_HOME or the executable's folder; a tool kept in the
// folder Service_Tool serves the folder above it.
QString Programmordner(const QStringList& args, int iIndex) {
    if (iIndex < args.size())
        return QDir::cleanPath(QFileInfo(args.at(iIndex)).absoluteFilePath());
    QString s = platform::programFolder();
    if (qEnvironmentVariableIsEmpty("VELQOR_HOME") &&
        QFileInfo(s).fileName().compare(QLatin1String("Service_Tool"), Qt::CaseInsensitive) == 0)
        s = QFileInfo(s).absolutePath();
    return s;
}

int Aufruf() {
    Ausgabe(QStringLiteral("Aufruf: qor_service --check [ORDNER] | --repair DATEI | --window [ORDNER]\n"),
            stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    platform::keepNewFilesPrivate();
    const QStringList args = [&] {
        QStringList l;
        for (int i = 0; i < argc; ++i)
            l << QString::fromLocal8Bit(argv[i]);
        return l;
    }();
    const QString sModus = args.value(1);

    if (sModus == QLatin1String("--check") || sModus == QLatin1String("--repair")) {
        QCoreApplication app(argc, argv);
        if (sModus == QLatin1String("--check")) {
            if (args.size() > 3)
                return Aufruf();
            const QString sOrdner = Programmordner(args, 2);
            if (!QFileInfo(sOrdner).isDir()) {
                Ausgabe(QStringLiteral("Das Verzeichnis %1 existiert nicht.\n").arg(sOrdner), stderr);
                return 2;
            }
            const TPruefErgebnis e = PruefeProgrammordner(sOrdner);
            Ausgabe(e.Bericht());
            return e.Befund() ? 1 : 0;
        }
        if (args.size() != 3)
            return Aufruf();
        const TReparaturErgebnis r = RepariereDatenbank(args.at(2));
        Ausgabe(r.sBericht, r.bErfolg ? stdout : stderr);
        return r.bErfolg ? 0 : 1;
    }
    if (!sModus.isEmpty() && sModus != QLatin1String("--window"))
        return Aufruf();

    QApplication app(argc, argv);
    TFrmServiceTool fenster(Programmordner(args, 2));
    platform::execModal(fenster);
    return 0;
}
