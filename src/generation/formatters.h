#pragma once

#include <QString>

#include "platform/value/decimal.h"

// The field formatters every annex record is built from.
namespace albor {

// Digits of a numeric text ("." and "," removed), zero-filled on the left to the width;
// a leading minus stays in front of the zeros. A text at least as long as the width is
// returned whole.
QString TamValor(const QString& text, int width);

// The text blank-filled on the right to the width; never cut.
QString TamString(const QString& text, int width);

// `count` zeros followed by the text.
QString zero(int count, const QString& text);

// `count` blanks.
QString Vazio(int count);

bool AnoBiSexto(int year);

// True when the text, up to its trimmed length, holds anything but ASCII letters and digits.
bool Verif_AlfaNum(const QString& text);

// A money field: the value in fixed notation with two decimals, then TamValor to width 14.
// The value is exact; the text equals the platform's floating formatting for amounts
// below 10^9 and keeps the cents above it.
QString moneyField(const Decimal& value);

}  // namespace albor
