/*
 * Starts the program: its own options are answered first with no display opened, and only when
 * none ends the run are the application and its main window made and the event loop run.
 */
#include "app/commandline.h"
#include "app/vexorapunnettsquarecalculator.h"

#include <QApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char* argv[]) {
    {
        // The block closes the stdout stream before QApplication exists; arguments are decoded as
        // local 8-bit, while the printed text goes out as UTF-8.
        QStringList arguments;
        for (int i = 1; i < argc; ++i)
            arguments << QString::fromLocal8Bit(argv[i]);
        QTextStream out(stdout);
        out.setCodec("UTF-8");
        const int status = CommandLine::answer(arguments, out);
        if (status >= 0)
            return status;
    }
    QApplication application(argc, argv);
    auto* window = new VexoraPunnettSquareCalculator();
    window->setWindowIcon(VexoraPunnettSquareCalculator::applicationIcon());
    window->show();
    return application.exec();
}
