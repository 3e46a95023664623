/*
 * Lets the user choose a folder by drive, by double click in an indented folder list, or by
 * creating a new subfolder. All three ways end in SetzeVerzeichnis, which alone changes
 * sVerzeichnis and then brings the drive box and the list into line with it. The list shows the
 * path from the root down to the current folder, followed by its subfolders. Closing with the
 * start button sets iErgebnis before the dialog is accepted; cancelling leaves it alone.
 */
#include "app/TFrmDirAuswahl.h"

#include "platform/sys/Messages.h"
#include "platform/ui/Widgets.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStorageInfo>
#include <QStyle>
#include <QVBoxLayout>

using platform::Element;

namespace {
constexpr int iBreite = 430;
constexpr int iHoehe = 420;
} // namespace

TFrmDirAuswahl::TFrmDirAuswahl(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmDirAuswahl"));
    setWindowTitle(QStringLiteral("Bitte Laufwerk und Verzeichnis auswählen..."));
    auto* v = new QVBoxLayout(this);

    auto* raster = new QGridLayout;
    raster->addWidget(new QLabel(QStringLiteral("Laufwerk:"), this), 0, 0);
    DriveComboBox1 = Element<QComboBox>(this, "DriveComboBox1");
    raster->addWidget(DriveComboBox1, 0, 1);
    v->addLayout(raster);

    DirListBox = Element<QListWidget>(this, "DirListBox");
    v->addWidget(DirListBox, 1);

    v->addWidget(new QLabel(QStringLiteral("neues Unterverzeichnis:"), this));
    auto* neu = new QHBoxLayout;
    EditUV = Element<QLineEdit>(this, "EditUV", QStringLiteral("Export"));
    neu->addWidget(EditUV, 1);
    BitBtnUV = Element<QPushButton>(this, "BitBtnUV", QStringLiteral("Anlegen !"));
    // Without this the button would take over the default role when it gets the focus, and Enter
    // would no longer press "&Start". The same holds for BtnExit below.
    BitBtnUV->setAutoDefault(false);
    neu->addWidget(BitBtnUV);
    v->addLayout(neu);

    LabInfo = Element<QLabel>(this, "LabInfo");
    LabInfo->setWordWrap(true);
    v->addWidget(LabInfo);
    LabInfo1 = Element<QLabel>(this, "LabInfo1");
    LabInfo1->setWordWrap(true);
    v->addWidget(LabInfo1);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    BitBtn2 = Element<QPushButton>(this, "BitBtn2", QStringLiteral("&Start"));
    BitBtn2->setDefault(true);
    knoepfe->addWidget(BitBtn2);
    BtnExit = Element<QPushButton>(this, "BtnExit", QStringLiteral("Abbrechen"));
    BtnExit->setAutoDefault(false);
    knoepfe->addWidget(BtnExit);
    v->addLayout(knoepfe);

    // The drives come first, because SetzeVerzeichnis looks for the matching entry among them.
    FuelleLaufwerke();
    SetzeVerzeichnis(QDir::homePath());

    // activated is sent only for a choice made by the user. The setCurrentIndex in
    // SetzeVerzeichnis therefore does not come back here and start another change of folder.
    connect(DriveComboBox1, &QComboBox::activated, this, [this] { DriveComboBox1Change(); });
    connect(DirListBox, &QListWidget::itemDoubleClicked, this, &TFrmDirAuswahl::DirListBoxDblClick);
    connect(BitBtnUV, &QPushButton::clicked, this, &TFrmDirAuswahl::BitBtnUVClick);
    connect(BitBtn2, &QPushButton::clicked, this, &TFrmDirAuswahl::BitBtn2Click);
    connect(BtnExit, &QPushButton::clicked, this, &TFrmDirAuswahl::BtnExitClick);

    // Centred on the point (550, 411) of the screen.
    resize(iBreite, iHoehe);
    // move() takes the top left corner, so half the size is subtracted: 550 - 215 = 335 and 411 -
    // 210 = 201.
    move(550 - iBreite / 2, 411 - iHoehe / 2);
}

void TFrmDirAuswahl::FuelleLaufwerke() {
    QStringList slWurzeln;
    // One root can be reported for several mounts; it is listed once, and volumes that are not
    // ready are left out.
    for (const QStorageInfo& s : QStorageInfo::mountedVolumes())
        if (s.isValid() && s.isReady() && !slWurzeln.contains(s.rootPath()))
            slWurzeln << s.rootPath();
    // The root folder is needed in any case, as the fallback that fits when no other mount point
    // does.
    if (!slWurzeln.contains(QDir::rootPath()))
        slWurzeln << QDir::rootPath();
    slWurzeln.sort();
    DriveComboBox1->clear();
    DriveComboBox1->addItems(slWurzeln);
}

void TFrmDirAuswahl::SetzeHinweise(const QString& sInfo, const QString& sInfo1) {
    LabInfo->setText(sInfo);
    LabInfo1->setText(sInfo1);
}

void TFrmDirAuswahl::SetzeVerzeichnis(const QString& sOrdner) {
    const QFileInfo fi(sOrdner);
    // For a path that is gone or is no folder, nothing changes: the current folder and the list
    // stay as they were.
    if (!fi.isDir())
        return;
    sVerzeichnis = QDir::cleanPath(fi.absoluteFilePath());
    // The drive box shows the mount point the folder lies on (the longest matching root).
    int iBeste = -1;
    qsizetype iLaenge = -1;
    for (int i = 0; i < DriveComboBox1->count(); ++i) {
        const QString sWurzel = DriveComboBox1->itemText(i);
        const bool bPasst = sWurzel == QDir::rootPath() || sVerzeichnis == sWurzel ||
                            sVerzeichnis.startsWith(sWurzel + QLatin1Char('/'));
        // With the roots "/" and "/media/usb", the folder "/media/usb/a" fits both; the second
        // wins with length 10 against 1. The slash added in the test above keeps "/media/usb2"
        // from matching "/media/usb".
        if (bPasst && sWurzel.size() > iLaenge) {
            iBeste = i;
            iLaenge = sWurzel.size();
        }
    }
    DriveComboBox1->setCurrentIndex(iBeste);
    FuelleListe();
}

void TFrmDirAuswahl::FuelleListe() {
    DirListBox->clear();
    const QIcon offen = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon zu = style()->standardIcon(QStyle::SP_DirClosedIcon);
    // The path from the root down to the current folder, then the current folder's subfolders.
    QStringList slTeile = sVerzeichnis.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString sPfad = QDir::rootPath();
    auto* pWurzel = new QListWidgetItem(offen, sPfad, DirListBox);
    // Each entry carries its full path as data, because the shown text is indented and holds only
    // the last part of the name.
    pWurzel->setData(Qt::UserRole, sPfad);
    int iTiefe = 0;
    // Each level is indented by two more spaces: "/a/b" gives "/", then "a" after two spaces and
    // "b" after four. sPfad grows along with it from "/" to "/a" and "/a/b".
    for (const QString& sTeil : slTeile) {
        sPfad = QDir::cleanPath(sPfad + QLatin1Char('/') + sTeil);
        auto* p = new QListWidgetItem(offen, QString(++iTiefe * 2, QLatin1Char(' ')) + sTeil, DirListBox);
        p->setData(Qt::UserRole, sPfad);
    }
    // At this point the last entry is the current folder. After the subfolders are added it would
    // be one of them, so the row is selected first.
    DirListBox->setCurrentRow(DirListBox->count() - 1);
    const QStringList slUnter =
        QDir(sVerzeichnis).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString& s : slUnter) {
        auto* p = new QListWidgetItem(zu, QString((iTiefe + 1) * 2, QLatin1Char(' ')) + s, DirListBox);
        p->setData(Qt::UserRole, QDir(sVerzeichnis).filePath(s));
    }
}

void TFrmDirAuswahl::DriveComboBox1Change() {
    SetzeVerzeichnis(DriveComboBox1->currentText());
}

void TFrmDirAuswahl::DirListBoxDblClick(QListWidgetItem* pEintrag) {
    // The path is read into a string of its own before the call. SetzeVerzeichnis refills the
    // list, which deletes the entry that was clicked.
    if (pEintrag)
        SetzeVerzeichnis(pEintrag->data(Qt::UserRole).toString());
}

void TFrmDirAuswahl::BitBtnUVClick() {
    const QString sName = EditUV->text().trimmed();
    // One new level below the current folder, never a path elsewhere.
    if (sName.isEmpty() || sName == QLatin1String(".") || sName == QLatin1String("..") ||
        sName.contains(QLatin1Char('/')) || sName.contains(QLatin1Char('\\'))) {
        platform::showMessage(QStringLiteral("Bitte einen gültigen Verzeichnisnamen eingeben."),
                              QStringLiteral("Info"));
        return;
    }
    QString sBasis = sVerzeichnis;
    // A trailing slash is cut off so that the joined path gets exactly one; the root "/" keeps its
    // own and is treated apart in the next step.
    while (sBasis.size() > 1 && sBasis.endsWith(QLatin1Char('/')))
        sBasis.chop(1);
    const QString sNeu = sBasis == QLatin1String("/") ? sBasis + sName : sBasis + QLatin1Char('/') + sName;
    // A folder that already exists is no error: it is simply opened, as a new one would be.
    if (!QFileInfo(sNeu).isDir() && !QDir().mkdir(sNeu)) {
        platform::showMessage(QStringLiteral("Das Verzeichnis '%1' konnte nicht angelegt werden.").arg(sNeu),
                              QStringLiteral("Info"));
        return;
    }
    // The new folder becomes the current one, so a further click creates the next level inside it.
    SetzeVerzeichnis(sNeu);
}

void TFrmDirAuswahl::BitBtn2Click() {
    // Set before accept(), so that the value is in place when the dialog has closed.
    iErgebnis = 1;
    accept();
}

void TFrmDirAuswahl::BtnExitClick() {
    reject();
}
