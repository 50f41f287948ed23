#pragma once
#include <QString>

// Numbers as a text stream writes them by default (and as QString::number(x, 'g', 6)):
// the shorter of fixed and scientific notation with 6 significant digits, a point as the
// decimal separator, a two-digit exponent at least ("0.25", "56.25", "1.67772e+07"); a value
// halfway between two 6-digit numbers is rounded up ("1.23457e+06" for 1234565).
QString FormatNumber(double value);
void AppendNumber(QString& out, double value);

// The same, with a small cache for loops that write the same few values many times.
class NumberFormatter {
public:
    void Append(QString& out, double value);

private:
    struct Slot {
        quint64 bits = 0;
        bool used = false;
        QString text;
    };
    Slot cache[256]; // not "slots", which Qt keeps as a keyword
};
