#pragma once

#include <functional>

class QWidget;

// Events the windows of the program take from their controls.

// Key preview: the window sees every key released in one of its controls (those it has now), once,
// at the control that has the focus, before the control itself.
void TastenVorschau(QWidget* pFenster, std::function<void(int iTaste)> fnKeyUp);

// A left click on a control that has no click of its own (a label used as a link).
void BeiKlick(QWidget* pControl, std::function<void()> fnKlick);
