#pragma once
#include <QTextBrowser>

#include <functional>

class QHelpEngine;
class QPrintDialog;

// The page view of the help window. Pages of the collection ("qthelp" URLs) come from the
// help engine; anything else is loaded as a plain text browser would.
class HelpBrowser : public QTextBrowser {
    Q_OBJECT
public:
    explicit HelpBrowser(QHelpEngine* engine, QWidget* parent = nullptr);

    QVariant loadResource(int type, const QUrl& name) override;

    // Runs the print dialog and returns its result (QDialog::Accepted or Rejected).
    // Tests install a runner that answers at once instead of showing the dialog;
    // an empty runner restores the real one.
    using PrintDialogRunner = std::function<int(QPrintDialog&)>;
    static void setPrintDialogRunner(PrintDialogRunner runner);

public slots:
    void increaseFont();
    void reduceFont();
    void print();

private:
    QHelpEngine* helpEngine; // not owned
};
