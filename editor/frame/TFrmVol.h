#pragma once

#include <QDialog>

class TIoDataQor;

// The project editor window. Holds what all editor subsystems share; each subsystem owns its
// pages in a class of its own.
class TFrmVol : public QDialog {
    Q_OBJECT
public:
    explicit TFrmVol(TIoDataQor* pIoData, QWidget* parent = nullptr);
    ~TFrmVol() override;

    TIoDataQor* pIoData = nullptr; // the caller's record, not owned

    QString sAliasMain;
    QString sAliasTemp;

    void FormCreate();
    void BtnOkClick();
    void BtnExitClick();
};
