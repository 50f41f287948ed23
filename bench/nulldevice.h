#pragma once
#include <QIODevice>

// Swallows what is written, so a benchmark measures the calculation and the formatting.
class NullDevice : public QIODevice {
public:
    NullDevice() { open(QIODevice::WriteOnly); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64 length) override { return length; }
};
