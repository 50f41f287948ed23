#pragma once
#include <QString>
#include <QWidget>

// Base of every calculator page. The main window reaches a page only through these operations:
// it asks the shown page to save, and hands it the results file shared by all pages.
class QExtWidget : public QWidget {
    Q_OBJECT
public:
    explicit QExtWidget(QWidget* parent = nullptr);

    // The page stores its options in the settings store (only the Punnett page has any).
    virtual void WriteSettings() = 0;

    // The chapter of the manual about what the page shows now, a page of the help collection
    // ("The calculator.html", the manual's first page, unless the page says otherwise).
    virtual QString helpChapter() const;

public slots:
    virtual void SaveToFile() = 0;
    virtual void AppendToFile() = 0;
    void SetFilePath(const QString& InFilePath);
    QString GetFilePath();

private:
    QString filePath;
};
