#pragma once

#include <QDialog>
#include <QString>

class QPlainTextEdit;

// The code help window "Bauteil-Kennzeichen": the overview picture of the codes and the two
// columns of codes with their descriptions. Esc closes it.
class TFrmInfo : public QDialog {
    Q_OBJECT
public:
    TFrmInfo(QWidget* pOwner, const QString& sAliasMain);

private:
    QPlainTextEdit* MemoKZ1 = nullptr;
    QPlainTextEdit* MemoKZ2 = nullptr;
};
