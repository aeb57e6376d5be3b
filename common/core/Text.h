#pragma once

#include "core/Types.h"

#include <QString>

#include <optional>

/// Persian and Arabic digits as 0 to 9; everything else as it is.
QString latinDigits(QString text);
/// Persian yeh and keheh as Arabic yeh and kaf: the forms that are stored while `KafoYe` is on.
QString arabicLetters(QString text);
/// Arabic yeh and kaf as Persian yeh and keheh.
QString persianLetters(QString text);
/// What reaches a field when the text is typed: `arabicLetters` while `KafoYe` is on.
QString typedLetters(const QString& text);

/// Each run of Latin letters and digits in a Persian text, set apart between U+2066 and U+2069, so that it keeps its
/// own order and the separators around it read from the right: "نام | admin | UserId:1 | 05/10/03", "ساعت 14:00-16:00".
/// What is only shown goes through it; what is stored never does.
QString isolatedRuns(const QString& text);
/// The text without the marks that `isolatedRuns` puts in.
QString withoutIsolates(QString text);

/// A whole number as it was typed or shown: any kind of digits, thousands separators, a sign.
/// Nothing for an empty text, for other characters and for a number beyond 64 bits.
std::optional<qint64> parseNumber(const QString& text);

namespace TLib {

/// 4567890 as "4,567,890".
QString StringToPrice(Rials amount);
/// Throws unless the text is a number.
QString StringToPrice(const QString& Pstring);
/// "4,567,890" as "4567890".
QString PriceToString(const QString& Pstring);
/// The digits of the text, in order, as 0 to 9.
QString GetNumber(const QString& Str);
int CounterStr(const QString& Str);

/// Each character's code, written backwards, joined with "$".
QString CodeUnicode(const QString& S);
QString DecodeUnicode(const QString& S);

} // namespace TLib
