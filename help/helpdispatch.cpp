#include "helpdispatch.h"

namespace HelpDispatch {
void showTutorial(QWidget*) {}
} // namespace HelpDispatch
