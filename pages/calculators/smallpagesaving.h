#pragma once
#include "app/base/guard.h"

#include <QString>

#include <functional>

class QExtWidget;
class QTextStream;

// What the two small pages share when saving: the save dialog, and appending one record under
// the "Saving file..." progress dialog. Each page brings its own message titles.
namespace SmallPageSaving {

struct Titles {
    GuardTexts saveGuard;   // guard of SaveToFile
    GuardTexts appendGuard; // guard of AppendToFile
    QString writeFailed;    // title of "Cannot write file: ..."
};

// Asks for a file name ("Save to file", the application's folder, "Saving files (*.txt)");
// on a name, makes it the page's path and appends.
void saveToFile(QExtWidget* page, const Titles& titles);

// Appends one record to the page's path (nothing when the path is empty). `write` gets the
// stream and a progress callback to call after each of the three lines.
void appendToFile(QExtWidget* page, const Titles& titles,
                  const std::function<void(QTextStream&, const std::function<void(int)>&)>& write);

} // namespace SmallPageSaving
