#pragma once
#include <QString>

// Texts and numbers in the machine-readable forms of the `punnett` tool.

// A CSV field: quoted (with doubled quotes) when it holds a comma, a quote or a line end.
QString CsvField(const QString& text);
// A JSON string with its quotes and escapes.
QString JsonString(const QString& text);
// A JSON number in the stream's notation of six significant digits; null for infinities and
// NaN, which JSON cannot write.
QString JsonNumber(double value);
