#include "ui/fields/Editors.h"

#include "core/Checks.h"
#include "core/Text.h"

#include <QLineEdit>

namespace {

void reshape(QLineEdit& edit, const QString& shaped)
{
    if (shaped == edit.text())
        return;
    const qsizetype afterCaret = edit.text().size() - edit.cursorPosition();
    edit.setText(shaped);
    edit.setCursorPosition(int(std::max<qsizetype>(shaped.size() - afterCaret, 0)));
}

/// The digits in groups of these sizes, with the separator after each full group but the last.
QString grouped(const QString& text, const QList<int>& sizes, QChar separator)
{
    QString digits = TLib::GetNumber(text);
    QStringList groups;
    for (const int size : sizes) {
        groups.append(digits.left(size));
        if (digits.size() < size)
            break;
        digits.remove(0, size);
    }
    return groups.join(separator);
}

} // namespace

bool TLib::CheckEdit(const QString& text, VREditType EditType, bool Requier)
{
    using enum VREditType;
    if (text.isEmpty())
        return !Requier;
    switch (EditType) {
    case TextFarsi:
        return CheckFarsi(text);
    case TextEnglish:
        return CheckEnglish(text);
    case Amount:
        return !Requier || text != "0";
    case Tel:
        return text.size() == 7 || text.size() == 8 || text.size() == 11;
    case Mobile:
        return text.size() == 11;
    case Date:
        return CheckDate(text) == DateAccepted;
    case Codemeli:
        return CheckCodemeli(text);
    default:
        return true;
    }
}

void TLib::NumberEdit(QLineEdit& Edit)
{
    reshape(Edit, GetNumber(Edit.text()));
}

void TLib::PriceEdit(QLineEdit& Edit)
{
    const QString digits = GetNumber(Edit.text());
    const auto amount = parseNumber(digits);
    reshape(Edit, amount ? StringToPrice(*amount) : digits);
}

void TLib::DecimalEdit(QLineEdit& Edit)
{
    const QString text = latinDigits(Edit.text()).replace(u'٫', '.');
    const QString whole = GetNumber(text.section('.', 0, 0));
    if (text.isEmpty() || !text.front().isDigit())
        reshape(Edit, {});
    else
        reshape(Edit, text.contains('.') ? whole + '.' + GetNumber(text.section('.', 1)) : whole);
}

void TLib::DateEdit(QLineEdit& Edit)
{
    reshape(Edit, grouped(Edit.text(), {4, 2, 2}, '/'));
}

void TLib::TimeEdit(QLineEdit& Edit)
{
    reshape(Edit, grouped(Edit.text(), {2, 2}, ':'));
}

void TLib::ExactTimeEdit(QLineEdit& Edit)
{
    reshape(Edit, grouped(Edit.text(), {2, 2, 2}, ':'));
}
