#include "receipts/screens/delivery/EntryFields.h"

#include "core/VRVar.h"

ReceiptNumberField::ReceiptNumberField(Form* form, const QString& name, const DeliveryLine& line, Unique unique)
    : NumberField(form, name, "ش قبض :", {.column = line.numberColumn(), .hint = "Insert یا F2 : شماره بعدی"}),
      line(line), unique(unique)
{
    onKey("Insert; F2", [this] { changeTo(this->line.nextNumber()); });
}

bool ReceiptNumberField::isTaken(Id own) const
{
    if (isEmpty())
        return false;
    if (unique == Unique::InBranch)
        return line.isNumberTaken(number(), own);
    return db::exists(line.table.name,
                      Sql(line.numberColumn() + " = ? AND " + line.keyColumn() + " <> ?", number(), own));
}

std::optional<Id> ReceiptNumberField::settle(Id own)
{
    if (!isTaken(own))
        return number();
    const bool takesNext = confirm("شماره قبض وارد شده تکراری می باشد مایلید شماره به صورت خودکار تغییر کند؟");
    clear();
    if (takesNext)
        return 0;
    focus();
    return std::nullopt;
}

ReceiptDateField::ReceiptDateField(Form* form, const QString& name, const QString& caption, const QString& column)
    : DateField(form, name, caption, {.column = column, .required = true})
{
    setValue(TodaySolarDate);
    onLeave([this] { verify(); });
}

bool ReceiptDateField::verify()
{
    if (check())
        return true;
    warn("تاریخ وارد شده صحیح نمی باشد");
    focus();
    return false;
}
