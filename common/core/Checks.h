#pragma once

#include <QString>

namespace TLib {

/// No Latin letter.
bool CheckFarsi(const QString& Str);
/// Latin letters, digits and _ , - . ; only, with no blank inside.
bool CheckEnglish(const QString& Str);
/// What `CheckEnglish` refuses in the text, and what it takes; empty when it takes the text.
QString whyNotEnglish(const QString& Str);
/// 7, 8 or 11 digits.
bool CheckTelphone(const QString& Str);
/// The Iranian national code; its leading zeros may be left out.
bool CheckCodemeli(const QString& MelliCode);
/// A lower-case address whose domain has one dot.
bool checkEmail(const QString& Str);

inline constexpr auto DateAccepted = "ACCEPTED";
/// `DateAccepted` for a day from the year 1250 up to the working date, otherwise the reason.
/// Where the future is allowed, use `isSolarDate`.
QString CheckDate(const QString& InputDate);

/// The text itself if its number lies in the range, otherwise "~E".
QString AcceptRange(qint64 MinVal, qint64 MaxVal, const QString& InputVal);

} // namespace TLib
