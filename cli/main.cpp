#include "cli/cli.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTextStream>
#include <QtGlobal>

#include <cstdio>
#include <memory>

int main(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // Pictures are painted with fonts, which need a QGuiApplication: an off-screen one, given
    // none of the arguments (it would take some of them as its own).
    std::unique_ptr<QCoreApplication> application;
    int guiArgc = 1;
    if (arguments.value(0) == QLatin1String("square") && Cli::squareDrawsPicture(arguments.mid(1))) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // Nothing runs at the desktop: its run-time folder is of no concern.
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (!message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR")))
                qt_message_output(type, context, message);
        });
        application = std::make_unique<QGuiApplication>(guiArgc, argv);
    } else {
        application = std::make_unique<QCoreApplication>(argc, argv);
        arguments = QCoreApplication::arguments();
        arguments.removeFirst();
    }
    QTextStream out(stdout);
    out.setCodec("UTF-8");
    QTextStream err(stderr);
    err.setCodec("UTF-8");
    const int status = Cli::run(arguments, out, err);
    out.flush();
    err.flush();
    return status;
}
