#pragma once

#include <QDialog>
#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

// Folder choice for the export of all projects. The drive box lists the mount points of the
// system (Linux has no drive letters); the folder list shows the path from the root down to the
// current folder and its subfolders, a double click moves into a folder.
class TFrmDirAuswahl : public QDialog {
    Q_OBJECT
public:
    explicit TFrmDirAuswahl(QWidget* parent = nullptr);

    // 1 when closed by "&Start", else 0.
    int iErgebnis = 0;

    QString Verzeichnis() const { return sVerzeichnis; }
    // Moves the folder list (and the drive box) to a folder; a missing folder is ignored.
    void SetzeVerzeichnis(const QString& sOrdner);
    // The two lines of information under the folder list.
    void SetzeHinweise(const QString& sInfo, const QString& sInfo1);

    void DriveComboBox1Change();
    void DirListBoxDblClick(QListWidgetItem* pEintrag);
    void BitBtnUVClick();
    void BitBtn2Click();
    void BtnExitClick();

private:
    // Controls (tests reach them by their design names).
    QComboBox* DriveComboBox1 = nullptr;
    QListWidget* DirListBox = nullptr;
    QLineEdit* EditUV = nullptr;
    QPushButton* BitBtnUV = nullptr;
    QLabel* LabInfo = nullptr;
    QLabel* LabInfo1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QPushButton* BtnExit = nullptr;

    void FuelleLaufwerke();
    void FuelleListe();

    QString sVerzeichnis;
};
