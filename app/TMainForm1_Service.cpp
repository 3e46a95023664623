// Menus "Bearbeiten" (switching the project database) and "Hilfe" (service tool, update, manuals,
// remote support, renewing the chart tables).

#include "app/TMainForm1.h"

#include "app/TFrmHinweisST.h"
#include "outside/wenu/wenu_dll.h"

#include "platform/db/Database.h"
#include "platform/sys/FileLookup.h"
#include "platform/sys/Files.h"
#include "platform/sys/Library.h"
#include "platform/sys/Messages.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/sys/Shell.h"
#include "platform/ui/Dialogs.h"
#include "schema/Spalten.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <array>
#include <cstring>

namespace {

const QString sServiceTool = QStringLiteral("qor_service");

QString FehlerDBWechsel() {
    return QStringLiteral("DB-Wechsel im Moment nicht möglich.\n\n") +
           QStringLiteral("Bitte die Anwendung beenden, neu starten,\n") +
           QStringLiteral("und dann erneut versuchen.\n");
}

// The service tool: in the folder Service_Tool of the program folder, else in the program folder,
// else beside the executable (a program folder set apart by VELQOR_HOME holds only data).
QString FindeServiceTool() {
    const QString sOrdner = platform::programFolder();
    for (const QString& s : {QStringLiteral("Service_Tool/") + sServiceTool, sServiceTool}) {
        const QString sPfad = platform::findPathCaseInsensitive(sOrdner, s);
        if (!sPfad.isEmpty() && QFileInfo(sPfad).isFile())
            return sPfad;
    }
    const QString sPfad = platform::findPathCaseInsensitive(platform::executableFolder(), sServiceTool);
    return !sPfad.isEmpty() && QFileInfo(sPfad).isFile() ? sPfad : QString();
}

} // namespace

void TMainForm1::VerbindeService() {
    connect(DBWechsel, &QAction::triggered, this, &TMainForm1::DBWechselClick);
    connect(Fernwartungstarten1, &QAction::triggered, this, &TMainForm1::Fernwartungstarten1Click);
    connect(A1, &QAction::triggered, this, &TMainForm1::A1Click);
    connect(NeueUpdatefunktionen1, &QAction::triggered, this, &TMainForm1::NeueUpdatefunktionen1Click);
    connect(ServiceTool, &QAction::triggered, this, &TMainForm1::ServiceToolClick);
    connect(Selbsthilfe1, &QAction::triggered, this, &TMainForm1::Selbsthilfe1Click);
}

void TMainForm1::DBWechselClick() {
    const QString sProgramm = platform::programFolder();
    const auto Finde = [&sProgramm](const char* s) {
        return platform::findPathCaseInsensitive(sProgramm, QLatin1String(s));
    };
    const QString sTemp1 = Finde("DATABASE_QOR/TEMP1");
    const QString sTemp2 = Finde("DATABASE_QOR/TEMP2");
    if (sTemp1.isEmpty() && sTemp2.isEmpty())
        return;

    // TEMP2 wins when both exist; its parking target TEMP1 then exists and the first rename fails.
    QString sParkZiel, sQuelle, sNeuAktiv;
    if (!sTemp1.isEmpty()) {
        sParkZiel = QStringLiteral("DATABASE_QOR/TEMP2");
        sQuelle = sTemp1;
        sNeuAktiv = QStringLiteral("DB1");
    }
    if (!sTemp2.isEmpty()) {
        sParkZiel = QStringLiteral("DATABASE_QOR/TEMP1");
        sQuelle = sTemp2;
        sNeuAktiv = QStringLiteral("DB2");
    }

    // What is being typed belongs to the database that is still active.
    SpeichereOffeneEingabe();
    platform::db::closeConnections();

    const QString sTemp = Finde("DATABASE_QOR/TEMP");
    // Existing folders keep their spelling; the new names are spelt as here.
    const QString sParkPfad = platform::resolvePath(sProgramm, sParkZiel);
    const QString sTempNeu = QFileInfo(sQuelle).absolutePath() + QStringLiteral("/TEMP");
    // A folder of the target name in any letter case counts as existing.
    const bool bErsteFrei = !sTemp.isEmpty() && Finde(qPrintable(sParkZiel)).isEmpty();
    if (!bErsteFrei || !platform::renameNoReplace(sTemp, sParkPfad)) {
        platform::showMessage(FehlerDBWechsel(), QStringLiteral("Hinweis"));
        return;
    }
    if (!platform::renameNoReplace(sQuelle, sTempNeu)) {
        // The first rename is undone, so that the next start finds an active database again.
        QString sText = FehlerDBWechsel();
        if (!platform::renameNoReplace(sParkPfad, sTemp))
            sText += QStringLiteral("\nAchtung: Der Ordner\n") + QDir::toNativeSeparators(sParkPfad) +
                     QStringLiteral("\nkonnte nicht zurückbenannt werden. Bitte benennen Sie ihn vor dem ") +
                     QStringLiteral("nächsten Start in\n") + QDir::toNativeSeparators(sTemp) +
                     QStringLiteral("\num.\n");
        platform::showMessage(sText, QStringLiteral("Hinweis"));
        return;
    }

    bDatenbankGewechselt = true;
    platform::showMessage(QStringLiteral("Datenbank wurde erfolgreich gewechselt.\n\n") +
                              QStringLiteral("Nun aktiv: ") + sNeuAktiv + QStringLiteral(".\n\n") +
                              QStringLiteral("Bitte die Anwendung neu starten.\n\n"),
                          QStringLiteral("Hinweis"));
    close();
    QCoreApplication::quit();
}

void TMainForm1::ServiceToolClick() {
    TFrmHinweisST dlg(this);
    platform::execModal(dlg);
    if (dlg.iErgebnis != 1)
        return;
    const QString sTool = FindeServiceTool();
    if (sTool.isEmpty()) {
        platform::showMessage(QStringLiteral("Service-Tool nicht gefunden"), QStringLiteral("Hinweis"));
        return;
    }
    // The tool repairs databases that this program must have let go of: the program ends.
    platform::startProgram(sTool, {QStringLiteral("--window"), platform::programFolder()});
    close();
}

void TMainForm1::StarteServiceTool() {
    const QString sTool = FindeServiceTool();
    if (sTool.isEmpty())
        platform::showMessage(QStringLiteral("Service-Tool nicht gefunden"), QStringLiteral("Hinweis"));
    else
        platform::startProgram(sTool, {QStringLiteral("--window"), platform::programFolder()});
}

void TMainForm1::A1Click() {
    PruefeUpdate();
}

void TMainForm1::PruefeUpdate() {
    const QString sDll = platform::findLibraryFile(QStringLiteral("qor_dll.so"));
    const QByteArray sVersion = (sDll.isEmpty() ? QString() : TBib::DateiVersion(sDll)).toUtf8();

    platform::Library lib;
    if (!lib.loadFromProgramFolder(QStringLiteral("wenu_dll.so"))) {
        platform::showMessage(QStringLiteral("WENU_DLL.SO nicht gefunden !\n\nVerzeichnis: ") +
                                  QDir::toNativeSeparators(platform::programFolder()) +
                                  QStringLiteral("\n\nBitte Ihre Installation überprüfen."),
                              QStringLiteral("Fehler"), platform::Buttons::Ok, platform::Icon::Error);
        return;
    }
    std::array<char, WENU_PUFFERGROESSE> puffer{};
    const auto fn = lib.function<WenuShowDialogFn>("_ShowDialog");
    if (fn)
        fn("", sVersion.constData(), "QOR", puffer.data());
    else
        platform::showMessage(lib.errorText(), QStringLiteral("GetLastError"), platform::Buttons::Ok,
                              platform::Icon::Information);
    lib.unload();

    // Only a text that ends inside the buffer is a path; anything else offers nothing.
    const std::size_t iLaenge = strnlen(puffer.data(), puffer.size());
    if (iLaenge == 0 || iLaenge == puffer.size())
        return;
    const QString sSetup = QString::fromUtf8(puffer.data(), qsizetype(iLaenge));
    const platform::Answer a = platform::showMessage(
        QStringLiteral("Die Update-Installations-Datei wurde erfolgreich gespeichert.\n\n") +
            QStringLiteral("Setup befindet sich unter: ") + sSetup + QStringLiteral("\n\n") +
            QStringLiteral("Soll der Update nun automatisch gestartet werden?\n\n") +
            QStringLiteral("Wenn ja, beenden Sie bitte das laufende Programm und\n") +
            QStringLiteral("klicken dann auf \"Ja\", um die Installation zu starten.\n") +
            QStringLiteral("Nachdem die Installation abgeschlossen ist, können Sie dIe Anwendung\n") +
            QStringLiteral("wieder wie gewohnt starten."),
        QStringLiteral("Update starten??"), platform::Buttons::YesNo, platform::Icon::Question);
    if (a != platform::Answer::Yes)
        return;
    // A set-up that cannot be started is reported, and the program stays open.
    if (!QFileInfo(sSetup).isAbsolute() || !platform::openDocument(sSetup)) {
        TBib::DateiOeffnen(sSetup);
        return;
    }
    close();
}

void TMainForm1::NeueUpdatefunktionen1Click() {
    TBib::DateiOeffnen(QStringLiteral("QOR_Neue_Updatefunktionen.pdf"));
}

void TMainForm1::Fernwartungstarten1Click() {
    // The file manager on the program folder; its answer is not looked at.
    platform::openDocument(platform::programFolder());
}

void TMainForm1::Selbsthilfe1Click() {
    using namespace platform::db;
    const platform::HourglassCursor sanduhr;
    const QString sProgramm = platform::programFolder();
    const QString sZielOrdner = platform::resolvePath(sProgramm, QStringLiteral("DATABASE_QOR/Temp"));
    const auto Erneuere = [&] {
        for (QLatin1String sTabelle : {Spalten::QOR_Heizkurven::Tabelle, Spalten::QOR_Heizkurven1::Tabelle}) {
            if (!KopiereTabellenDateien(sProgramm + QStringLiteral("/DATABASE_QOR/DBLEER/") + sTabelle,
                                        sZielOrdner + QLatin1Char('/') + sTabelle, true))
                return false;
        }
        return true;
    };
    bool bErfolg = false;
    if (QFileInfo(databaseFile(sZielOrdner)).isFile()) {
        // Both tables are renewed or neither: one chart table without the other draws nonsense.
        try {
            Transaction t(sZielOrdner);
            bErfolg = Erneuere();
            if (bErfolg)
                t.commit();
        } catch (const DbError&) {
            bErfolg = false;
        }
    } else {
        // No active database: only a template without the tables counts as done.
        bErfolg = Erneuere();
    }
    if (bErfolg)
        platform::showMessage(QStringLiteral("Erneuern der Diagrammtabellen aus DBLeer wurde ausgeführt!"),
                              QStringLiteral("Hinweis"));
}
