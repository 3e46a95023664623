#pragma once

#include <QDialog>
#include <QString>

#include <memory>

class QFileDialog;
class QKeyEvent;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class TBib;

// Writing a longer explanation text (at most 1500 characters) with text modules: text files in
// the folder FEMTxt of the program folder that can be loaded into the text and saved from it.
// The caller takes the text back only when bUebernommen is true.
class TFrmMemo1 : public QDialog {
    Q_OBJECT
public:
    static constexpr int iMaxZeichen = 1500;
    // Design size; the window's place is computed from it.
    static constexpr int iBreite = 712;
    static constexpr int iHoehe = 474;

    explicit TFrmMemo1(QWidget* parent = nullptr);
    ~TFrmMemo1() override;

    // Resets bUebernommen and finds (or creates) the folder of the text modules.
    void InitMemoDialog();

    void BtnOpenClick();
    void BtnSaveClick();
    void BitBtn2Click();

    // The first of Textbaustein_Erläuterung_1.txt .. _99.txt that the folder lacks (without regard
    // to case); empty when all 99 exist.
    static QString FreierTextbausteinName(const QString& sOrdner);

    // The text being written (SetzeText keeps at most iMaxZeichen characters).
    void SetzeText(const QString& sText);
    QString Text() const;

    bool bUebernommen = false;
    QString sTextbausteinPfad; // ends with '/'
    std::unique_ptr<TBib> pBib;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Controls (design names; tests reach them with Kind<>).
    QPlainTextEdit* Memo1 = nullptr;
    QLabel* Label5 = nullptr;
    QToolButton* BtnOpen = nullptr;
    QToolButton* BtnSave = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QFileDialog* OPDialog1 = nullptr;
    QFileDialog* SD1 = nullptr;

    void BegrenzeText();
    bool bBegrenzung = false;
};
