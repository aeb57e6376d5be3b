#include "donors/screens/account/AccountPrints.h"

#include "donors/records/Donors.h"
#include "report/windows/Output.h"

using enum report::Column::Kind;

namespace {

QString numberAndName(const db::Row& donor)
{
    return donor.text("PersonId") + ' ' + donors::fullName(donor);
}

} // namespace

void printAccountReceipts(const db::Row& donor, const db::Table& receipts)
{
    const report::List list{.title = "لیست قبوض دهشمند",
                            .columns = {{"GhabzID", "سریال قبض", Number},
                                        {"GhabzNo", "ش قبض", Number},
                                        {"Date", "تاریخ", Date},
                                        {"Babat", "بابت"},
                                        {"Amount", "مبلغ", Money, true},
                                        {"HesabName", "حساب"},
                                        {"GhabzState", "وضعیت"},
                                        {"VosoolDate", "تاریخ وصول", Date}},
                            .sumLabel = "مجموع به ریال :",
                            .pageNumber = "صفحه [Page#]"};
    report::preview(report::Report::list(list, receipts).title(list.title + ' ' + numberAndName(donor)));
}

void printCredit(const db::Row& donor, const db::Table& movements, const QString& year)
{
    const report::List list{.title = "حساب اعتباری",
                            .columns = {{"EtebaryId", "شماره", Number},
                                        {"Babat", "بابت"},
                                        {"Date", "تاريخ", Date},
                                        {"AccTypeName", "نوع"},
                                        {"GroupID", "ش مرجع", Number, false, 17},
                                        {"ID", "ش قبض", Number, false, 30},
                                        {"BesStr", "بستانکار", Money, true},
                                        {"BedStr", "بدهکار", Money, true}},
                            .totals = {"مانده : [SUM(Amount):money]"}};
    const QString whose = " مربوط به دهشمند " + numberAndName(donor) + (year.isEmpty() ? "" : " در سال " + year);
    report::preview(report::Report::list(list, movements).condition(whose));
}
