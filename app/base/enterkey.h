#pragma once

class QAbstractButton;
class QWidget;

// Enter or Return pressed anywhere in `area` (a text field, a spin box, a radio button, a check
// box, a table that is not editing a cell) clicks `button`, as a dialog's default button would.
// A push button or tool button that has the focus is clicked itself instead. Where areas lie one
// inside the other, the innermost one around the focus decides. The filter lives as long as
// `area`.
void clickOnEnter(QWidget* area, QAbstractButton* button);
