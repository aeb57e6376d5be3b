#include "receipts/screens/delivery/ReceiptFilters.h"

#include "frame/records/Users.h"
#include "receipts/screens/delivery/DonorBox.h"

ReceiptFilters::ReceiptFilters(Form* form, Filters& filters, const DeliveryLine& line, Compared compared)
    : form(form), filters(filters), line(line), compared(compared)
{
}

Filter& ReceiptFilters::year()
{
    return filters.year("Year", "سال:", own("Year"));
}

Filter& ReceiptFilters::donor(const QString& caption)
{
    auto& box = *new DonorBox(form, {});
    const auto condition = [&box, column = own("PersonId")] { return equals(column, box.number()); };
    return filters.custom("Person", caption, {&box, &box.donorName}, condition).wide();
}

Filter& ReceiptFilters::agent(AgentRole role)
{
    constexpr Id nobody = -1;
    return filters.lookup("Mamor", "مامور :", own("MamorId"), {{{nobody, "بدون مامور"}}, lookups::agentsByName(role)})
        .except(nobody, equals(own("MamorId"), {}));
}

Filter& ReceiptFilters::state(const QString& caption)
{
    return filters.lookup("State", caption, own(line.stateColumn()), lookups::namesOf(line.stateTable()));
}

Filter& ReceiptFilters::issuer(const QString& caption)
{
    return filters.lookup("User", caption, own("UserId"), users::names());
}

Filter& ReceiptFilters::collector()
{
    return filters.lookup("VosoolUser", "وصول کننده :", own("VosoolUserId"), users::names());
}

Filter& ReceiptFilters::paymentMethod(const QString& caption)
{
    return filters.lookup("PardakhtType", caption, own("PardakhtTypeId"), lookups::paymentMethods());
}

Filter& ReceiptFilters::paymentComment()
{
    return filters.contains("PardakhtCmnt", "شرح پرداخت :", {own("PardakhtCmnt")});
}

Filter& ReceiptFilters::comment()
{
    return filters.contains("Cmnt", "شرح :", {own("Cmnt")});
}

Filter& ReceiptFilters::courier()
{
    return filters.yesNo("Peyk", "ارسال پیک:", own("Peyk"));
}

Filter& ReceiptFilters::number(const QString& caption)
{
    return filters.compare("No", caption, own(line.numberColumn()), Typed::Number, compared);
}

Filter& ReceiptFilters::amount(const QString& caption)
{
    return filters.compare("Amount", caption, own("Amount"), Typed::Money, compared);
}

Filter& ReceiptFilters::date(const QString& column, const QString& caption)
{
    return filters.compare(column, caption, own(column), Typed::Date, compared);
}

void ReceiptFilters::dates(const QStringList& captions)
{
    const QStringList columns{"Date", "PrintDate", "VosoolDate", "EbtalDate"};
    for (qsizetype place = 0; place < columns.size(); ++place)
        date(columns[place], captions[place]);
}

Filter& ReceiptFilters::days(const QString& name, const QString& caption, const QString& column)
{
    Filter& filter = filters.range(name, caption, column, Typed::Date);
    return filter.onlyIf([&first = filter.input(0), &last = filter.input(1)] {
        const bool inOrder = last.isEmpty() || first.text() <= last.text();
        if (!inOrder)
            showError("تاریخ شروع نمیتواند از تاریخ پایان بیشتر باشد");
        return inOrder;
    });
}
