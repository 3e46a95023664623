#pragma once

#include <QDialog>
#include <QString>

class QPlainTextEdit;
class QPushButton;

// The service tool's window: the check's report of the program folder's databases, and the
// repair of the damaged ones.
class TFrmServiceTool : public QDialog {
    Q_OBJECT
public:
    explicit TFrmServiceTool(const QString& sOrdner, QWidget* parent = nullptr);

    void Pruefen();
    void BtnReparierenClick();
    void BtnAnleitungClick();

private:
    // Controls (tests reach them by their design names).
    QPlainTextEdit* MemoBericht = nullptr;
    QPushButton* BtnPruefen = nullptr;
    QPushButton* BtnReparieren = nullptr;
    QPushButton* BtnAnleitung = nullptr;
    QPushButton* BtnSchliessen = nullptr;

    QString sOrdner;
    QStringList slBeschaedigt;
};
