#pragma once

#include <QString>

class QLineEdit;

/// What a text must look like for its field to be framed green.
enum class VREditType {
    AllText,
    TextFarsi,   ///< No Latin letter.
    TextEnglish, ///< Latin letters, digits and _ , - . ;
    Number,
    Amount, ///< When required, not 0.
    Tel,    ///< 7, 8 or 11 characters.
    Mobile, ///< 11 characters.
    Date,   ///< A Solar date that is not in the future.
    Codemeli,
    Decimal,
    email,
    Sheba,
};

namespace TLib {

/// Whether a field of that kind may hold the text. An empty one passes unless it is required.
bool CheckEdit(const QString& text, VREditType EditType, bool Requier);

// The live editors shape a box after each change by the user, and keep the caret where it was.

/// Digits only.
void NumberEdit(QLineEdit& Edit);
/// Thousands separators; a blank types three zeros.
void PriceEdit(QLineEdit& Edit);
/// Digits and one point, which may not come first.
void DecimalEdit(QLineEdit& Edit);
/// 14030512 as 1403/05/12.
void DateEdit(QLineEdit& Edit);
/// 0930 as 09:30.
void TimeEdit(QLineEdit& Edit);
/// 093015 as 09:30:15.
void ExactTimeEdit(QLineEdit& Edit);

} // namespace TLib
