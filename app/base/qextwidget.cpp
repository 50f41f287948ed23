/*
 * Gives every calculator page a stored results file path and the manual's first page as its
 * default help chapter; an exception while setting the path shows a warning.
 */
#include "app/base/qextwidget.h"

#include "app/base/messagebox.h"

#include <new>

QExtWidget::QExtWidget(QWidget* parent) : QWidget(parent, Qt::WindowFlags()) {}

void QExtWidget::SetFilePath(const QString& InFilePath) {
    try {
        filePath = InFilePath;
    } catch (...) {
        MessageBox::warning(this, QStringLiteral("Vexora Punnett Square Calculator"),
                            QStringLiteral("Unexpected error"));
    }
}

QString QExtWidget::helpChapter() const { return QStringLiteral("The calculator.html"); }

QString QExtWidget::GetFilePath() { return filePath; }
