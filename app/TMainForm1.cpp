#include "app/TMainForm1.h"

#include "app/TDokumentAblage.h"
#include "common/Logdatei.h"

#include "platform/sys/Clock.h"
#include "platform/db/Database.h"
#include "platform/sys/Files.h"
#include "platform/sys/FileLookup.h"
#include "platform/sys/Library.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/sys/WorkFolder.h"
#include "platform/ui/DateButton.h"
#include "platform/ui/Screen.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>

namespace {

// Design size of the window.
constexpr int iBreite = 773;
constexpr int iHoehe = 746;

} // namespace

TMainForm1::TMainForm1(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("MainForm1"));
    BaueFenster();
    VerbindeSignale();

    pIoDataMev = std::make_unique<TIoDataMev>();
    pIoData = std::make_unique<TIoDataQor>();
    pBib = std::make_unique<TBib>();
    iAnzahlDokumente = 0;
    bVersionGleich = true;

    DtpDatum->setDate(platform::now().date());

    resize(iBreite, iHoehe);
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen)
        move(FensterPosition(screen->size(), QSize(iBreite, iHoehe)));
    // On a low screen the buttons at the bottom ("Neu", "Projekt bearbeiten") stay within reach.
    platform::fitOnScreen(*this);

    pIoDataMev->Initialisieren();
    // Key preview: the window sees every key released in one of its controls.
    qApp->installEventFilter(this);
    PnlStart->show();
    PnlStart->raise();
    PGProjekt->setCurrentWidget(TabSheet1);
    PageControl1->setCurrentWidget(TabSheet5);

    // The program's own version is the one built into it; the file in the program folder may be
    // absent when the program folder is not the folder of the executable.
    const QString sVersion = QStringLiteral(QOR_FILE_VERSION);
    LabVersion->setText(QStringLiteral("( ") + sVersion + QStringLiteral(" )"));
    // Only two known versions are compared: a missing or unversioned library is no version
    // conflict (opening a project reports it).
    // The library that opening a project would load.
    const QString sDll = platform::findLibraryFile(QStringLiteral("qor_dll.so"));
    const QString sDllVersion = sDll.isEmpty() ? QString() : TBib::DateiVersion(sDll);
    if (!sDllVersion.isEmpty() && sDllVersion != sVersion)
        bVersionGleich = false;

    ErmittleDatenbankVarianten();
    sStichtagDIN = QStringLiteral("29.04.2019");

    Timer1->start();
    FormCreate();
}

TMainForm1::~TMainForm1() {
    qApp->removeEventFilter(this);
    platform::db::setSessionPassword(QString());
}

QPoint TMainForm1::FensterPosition(const QSize& bildschirm, const QSize& fenster) {
    int iLeft = 550 - fenster.width() / 2;
    int iTop = 0;
    if (bildschirm.height() > fenster.height() + 200) {
        iTop = 100;
    } else {
        iTop = (bildschirm.height() - fenster.height()) / 2;
        if (iTop < 0)
            iTop = 0;
    }
    if (bildschirm.width() > 1280)
        iLeft += 300;
    return {iLeft, iTop};
}

void TMainForm1::ErmittleDatenbankVarianten() {
    sAktiveDB = QStringLiteral("DB1");
    sInaktiveDB.clear();
    const QString sOrdner = platform::programFolder();
    const bool bTemp2 =
        !platform::findPathCaseInsensitive(sOrdner, QStringLiteral("DATABASE_QOR/TEMP2")).isEmpty();
    const bool bTemp1 =
        !platform::findPathCaseInsensitive(sOrdner, QStringLiteral("DATABASE_QOR/TEMP1")).isEmpty();
    QString sTitel = QStringLiteral("Velqor -> Projektverwaltung");
    if (bTemp1 || bTemp2) {
        DBWechsel->setVisible(true);
        // TEMP is always the active database; the parked one tells which of the two it is.
        if (bTemp2) {
            sTitel += QStringLiteral(" (DB1)");
            sAktiveDB = QStringLiteral("DB1");
            sInaktiveDB = QStringLiteral("DB2");
        }
        if (bTemp1) {
            sTitel += QStringLiteral(" (DB2)");
            sAktiveDB = QStringLiteral("DB2");
            sInaktiveDB = QStringLiteral("DB1");
        }
    }
    setWindowTitle(sTitel);
}

void TMainForm1::RaeumeArbeitsordnerAuf() {
    platform::removeStaleWorkFolders(QDir::tempPath(), sExportArbeit);
    platform::removeStaleWorkFolders(QDir::tempPath(), sImportArbeit);
    platform::removeStaleWorkFolders(platform::programPath(QStringLiteral("PDFArchiv")), TDokumentAblage::Praefix());
    for (const QString& sOrdner : {QStringLiteral("PDFDrucke"), QStringLiteral("PDFArchiv")})
        platform::removeLeftoverTempFiles(platform::programPath(sOrdner), QStringLiteral(".pdf"));
}

void TMainForm1::FormCreate() {
    RaeumeArbeitsordnerAuf();
    DatenbankEinrichten();
    if (!PruefeDatenbanken()) {
        bStartAbgebrochen = true;
        return;
    }
    PruefeSchreibrecht();
    ErgaenzeFehlendeTabellen();
    PruefeInstallation();
    AktualisiereDatenbankSchema();
    ProjektListeLaden();
    if (Tree1->topLevelItemCount() > 0 && Tree1->topLevelItem(0)->childCount() > 0) {
        QTreeWidgetItem* pWurzel = Tree1->topLevelItem(0);
        Tree1->setCurrentItem(pWurzel->child(0));
        const QString sLetztes = LeseLetztesProjekt();
        if (!sLetztes.isEmpty()) {
            for (int i = 0; i < pWurzel->childCount(); ++i)
                if (pWurzel->child(i)->data(0, Qt::UserRole).toString() == sLetztes)
                    Tree1->setCurrentItem(pWurzel->child(i));
        }
        Tree1Click();
    }
    LabAnz->setText(QString::number(AnzahlProjekte()));
}

QString TMainForm1::ZeitZeile(const QString& sText) const {
    return LogZeitzeile(sText);
}

void TMainForm1::SpeichereStarterLog() const {
    SpeichereLog(slStarterLog, QStringLiteral("QOR_Starter.log"));
}

void TMainForm1::PnlStartClick() {
    PnlStart->hide();
}

void TMainForm1::Timer1Timer() {
    PnlStart->hide();
}

void TMainForm1::Info1Click() {
    Timer1->stop();
    PnlStart->show();
    PnlStart->raise();
    Timer1->start();
}

void TMainForm1::Beenden1Click() {
    close();
}

void TMainForm1::closeEvent(QCloseEvent* event) {
    // Closing reports no leave of the field being typed in. After a database switch the folders
    // hold the other database: nothing is written any more.
    if (!bDatenbankGewechselt)
        SpeichereOffeneEingabe();
    QMainWindow::closeEvent(event);
}

void TMainForm1::FormKeyUp(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        // Only the tree's selection moves with these keys; in a field they move the caret or the
        // choice, and reloading the project there would throw away what was typed.
        if (Tree1->hasFocus())
            Tree1Click();
        break;
    case Qt::Key_Delete:
        // While a node's text is edited the editor has the focus, not the tree.
        if (Tree1->hasFocus())
            BtnDeleteClick();
        break;
    default:
        break;
    }
}

bool TMainForm1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress && (watched == PnlStart || watched == Image1)) {
        PnlStartClick();
        return true;
    }
    if (event->type() == QEvent::KeyRelease && watched->isWidgetType()) {
        auto* pWidget = static_cast<QWidget*>(watched);
        auto* pKey = static_cast<QKeyEvent*>(event);
        // A key travels up through the parents while nobody takes it: handle it once, at the
        // control that had the focus, and only for this window's own controls.
        if (!pKey->isAutoRepeat() && (pWidget == this || isAncestorOf(pWidget)) &&
            (pWidget == QApplication::focusWidget() || (!QApplication::focusWidget() && pWidget == this))) {
            FormKeyUp(pKey);
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TMainForm1::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (PnlStart && centralWidget())
        PnlStart->setGeometry(centralWidget()->geometry());
}

void TMainForm1::HoleFensterNachVorne() {
    // While the editor runs, this window is hidden and the editor's window is the one to show.
    QWidget* pFenster = QApplication::activeModalWidget();
    if (!pFenster) {
        if (isHidden())
            return;
        pFenster = this;
    }
    if (pFenster->isMinimized())
        pFenster->showNormal();
    pFenster->raise();
    pFenster->activateWindow();
}
