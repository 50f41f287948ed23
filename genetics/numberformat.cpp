#include "numberformat.h"

#include <charconv>
#include <cmath>
#include <cstring>

void AppendNumber(QString& out, double value) {
    if (std::isnan(value)) {
        out += QLatin1String("nan");
        return;
    }
    if (std::isinf(value)) {
        out += value < 0 ? QLatin1String("-inf") : QLatin1String("inf");
        return;
    }
    // to_chars is the C locale's %.6g whatever the process locale is.
    char buffer[40];
    const std::to_chars_result result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6);
    out += QLatin1String(buffer, int(result.ptr - buffer));
}

QString FormatNumber(double value) {
    QString text;
    AppendNumber(text, value);
    return text;
}

void NumberFormatter::Append(QString& out, double value) {
    quint64 bits;
    std::memcpy(&bits, &value, sizeof bits);
    Slot& slot = slots[(bits ^ (bits >> 29) ^ (bits >> 47)) & 255];
    if (!slot.used || slot.bits != bits) {
        slot.text.clear();
        AppendNumber(slot.text, value);
        slot.bits = bits;
        slot.used = true;
    }
    out += slot.text;
}
