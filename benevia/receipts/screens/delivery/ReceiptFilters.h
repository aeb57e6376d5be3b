#pragma once

#include "donors/records/Lookups.h"
#include "receipts/records/DeliveryLine.h"
#include "ui/patterns/Filters.h"

/// Declares the filters on the columns that the one-off, order and sacrifice receipts have in common. The query
/// must call the receipts' table by its own name. Each filter is named after its column, without the "Id".
class ReceiptFilters {
public:
    ReceiptFilters(Form* form, Filters& filters, const DeliveryLine& line, Compared compared = Compared::Strict);

    Filter& year();
    /// The donor's number, with the name beside it and a search button.
    Filter& donor(const QString& caption = "دهشمند:");
    /// Active agents in that role, after "بدون مامور".
    Filter& agent(AgentRole role = AgentRole::Any);
    Filter& state(const QString& caption = "وضعیت:");
    Filter& issuer(const QString& caption = "صادرکننده:");
    Filter& collector();
    Filter& paymentMethod(const QString& caption = "نحوه پرداخت:");
    Filter& paymentComment();
    Filter& comment();
    Filter& courier();

    // The comparisons.
    Filter& number(const QString& caption = "ش قبض:");
    Filter& amount(const QString& caption = "مبلغ:");
    /// A receipt that has no such date is never found.
    Filter& date(const QString& column, const QString& caption);
    /// Of issue, print, payment and cancellation.
    void dates(const QStringList& captions = {"تاریخ ثبت:", "تاریخ چاپ:", "تاریخ وصول:", "تاریخ ابطال:"});

    /// From one day to another, on any column. When the first is the later, it says so and does not count.
    Filter& days(const QString& name, const QString& caption, const QString& column);

private:
    QString own(const QString& column) const { return QString(line.table.name) + '.' + column; }

    Form* form;
    Filters& filters;
    const DeliveryLine& line;
    Compared compared;
};
