/*
 * Turns texts and numbers into CSV fields and JSON values for the machine-readable output.
 */
#include "genetics/textformat.h"

#include "genetics/numberformat.h"

#include <QtGlobal>

QString CsvField(const QString& text) {
    // Text without a comma, quote or line end is returned unchanged. a,b becomes "a,b".
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) &&
        !text.contains(QLatin1Char('\n')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString JsonString(const QString& text) {
    QString out = QStringLiteral("\"");
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '"':
            out += QLatin1String("\\\"");
            break;
        case '\\':
            out += QLatin1String("\\\\");
            break;
        case '\n':
            out += QLatin1String("\\n");
            break;
        case '\r':
            out += QLatin1String("\\r");
            break;
        case '\t':
            out += QLatin1String("\\t");
            break;
        default:
            if (c.unicode() < 0x20)
                out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    return out + QLatin1Char('"');
}

QString JsonNumber(double value) {
    // NaN and infinities become null because JSON has no way to write them.
    if (qIsNaN(value) || qIsInf(value))
        return QStringLiteral("null");
    return FormatNumber(value);
}
