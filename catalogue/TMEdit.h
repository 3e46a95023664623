#pragma once

#include "catalogue/OstrelExport.h"

#include <QLineEdit>
#include <QString>

#include <functional>
#include <stdexcept>

class QKeyEvent;

// A text that is not a number where one is asked for (GetAsFloat, GetAsInt).
class OSTREL_EXPORT EKonvertierungsfehler : public std::runtime_error {
public:
    explicit EKonvertierungsfehler(const QString& sText);
};

// The catalogue's numeric edit control, exported for its callers. In numeric mode (SumFormat) it
// holds the number it shows as dWert and shows it with the decimal comma every number of the
// system carries: a typed point becomes a comma, and leaving the field shows the number with
// Decimals decimals ("0,30"). Outside numeric mode it is a plain edit field.
//
// Texts typed or handed in through SetText may carry a decimal comma or a decimal point; the
// control shows them with the comma. GetText gives the number in the general format with the
// process's decimal separator.
class OSTREL_EXPORT TMEdit : public QLineEdit {
public:
    explicit TMEdit(QWidget* pOwner = nullptr);
    ~TMEdit() override;

    // The text that stands for no value (empty by default).
    QString NULL_Val;
    bool SumFormat = false;
    int Decimals = 2;
    double dWert = 0;
    // Called after the control's own handling when the user leaves the field.
    std::function<void(TMEdit*)> OnExit;

    QString GetText() const;
    void SetText(const QString& sText);
    // The control's text, or the null value when it is empty.
    QString GetTextNULL() const;
    // The number; an empty field gives 0. Throws EKonvertierungsfehler after focusing the control.
    double GetAsFloat();
    void SetAsFloat(double d);
    int GetAsInt();
    void SetAsInt(int i);
    void SetEnabled(bool bEnabled);

    // The control's handling of leaving the field.
    void OnMyExitIntern();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Change();
    // The number of the null value (0 when it is empty).
    double NullWert() const;
    QString FestesFormat(double d) const;
    // Set while the exit handling empties the field: the number stays.
    bool bLeereBeimVerlassen = false;
};
