#include "genetics/numberformat.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace {

// Whether the value lies exactly halfway between two 6-digit numbers (1234565, 931384.5):
// a text stream rounds such a value up, to_chars and printf round it to even. A halfway
// value has 7 significant digits, so 17 of them show it as "5" followed by zeros.
bool HalfwayAtSixDigits(double value) {
    char digits[40];
    const std::to_chars_result result =
        std::to_chars(digits, digits + sizeof digits, value, std::chars_format::scientific, 16);
    const char* p = digits;
    if (*p == '-')
        ++p;
    // d.dddddddddddddddde+XX: the seventh significant digit is at p[7].
    if (result.ptr - p < 18 || p[7] != '5')
        return false;
    for (const char* q = p + 8; q < p + 18; ++q)
        if (*q != '0')
            return false;
    return true;
}

} // namespace

void AppendNumber(QString& out, double value) {
    if (std::isnan(value)) {
        out += QLatin1String("nan");
        return;
    }
    if (std::isinf(value)) {
        out += value < 0 ? QLatin1String("-inf") : QLatin1String("inf");
        return;
    }
    if (HalfwayAtSixDigits(value)) {
        out += QString::number(value, 'g', 6);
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
    Slot& slot = cache[(bits ^ (bits >> 29) ^ (bits >> 47)) & 255];
    if (!slot.used || slot.bits != bits) {
        slot.text.clear();
        AppendNumber(slot.text, value);
        slot.bits = bits;
        slot.used = true;
    }
    out += slot.text;
}
