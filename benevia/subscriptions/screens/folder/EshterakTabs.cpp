#include "donors/records/Donors.h"
#include "donors/screens/shared/ChangeLog.h"
#include "report/Report.h"
#include "report/windows/Output.h"
#include "subscriptions/records/EshterakQueries.h"
#include "subscriptions/records/GhabzQueries.h"
#include "subscriptions/screens/folder/Eshterak.h"
#include "subscriptions/screens/receipts/ReceiptActions.h"
#include "ui/Screens.h"

using enum report::Column::Kind;

namespace {

constexpr Id anyState = -1;

void preview(const QString& title, const report::List& list, const Grid& grid)
{
    report::preview(report::Report::list(list, grid.shownRows()).title(title));
}

/// The print of the receipts or of their payments: `columns`, and then what both tell of a receipt.
report::List receiptList(std::vector<report::Column> columns, const std::vector<report::Column>& last = {})
{
    columns.insert(columns.end(), {{"GhabzTypeName", "نوع قبض"},
                                   {"Amount", "مبلغ", Money, true},
                                   {"StreetName", "خيابان"},
                                   {"MamorStr", "مامور وصول"}});
    columns.insert(columns.end(), last.begin(), last.end());
    return {.rowNumber = {}, .columns = columns, .lines = {{"بابت : [Babat]", "شرح : [Cmnt]"}}, .sumLabel = "جمع كل :"};
}

} // namespace

void TEshterakForm::fill(Grid& list, const Sql& rows)
{
    if (recordId() == 0)
        list.clear();
    else
        list.load(rows);
}

QString TEshterakForm::subject() const
{
    return "مربوط به كد اشتراك " + QString::number(recordId()) + ' ' + donors::fullName(record()) + " در سال" + ' ' +
           year.text();
}

Tabs::Tab TEshterakForm::receiptsTab()
{
    Grid& grid =
        *new Grid(this, {.columns = {col::number("EshterakGhabzId", "شماره").count(),
                                     col::text("MonthTypeName", "دوره"), col::date("Date", "تاريخ ايجاد"),
                                     col::text("Cmnt", "شرح"), col::text("StreetName", "خيابان"),
                                     col::text("GhabzTypeName", "نوع قبض"), col::text("MamorStr", "مامور وصول"),
                                     col::text("EshterakGhabzStateName", "وضعیت"), col::money("Amount", "مبلغ").sum()},
                         .name = "Receipts"});
    const Choices states({{anyState, "همه قبوض"}}, "SELECT * FROM EshterakGhabzState ORDER BY EshterakGhabzStateId");
    auto& state = add<ComboField>("GhabzStatusCombo", "وضعیت :", states, {.width = 20});
    state.setClearable(false).selectFirst();

    const auto load = [this, &grid, &state] {
        const Sql ofState = state.id() == anyState ? Sql() : equals("EshterakGhabz.EshterakGhabzStateId", state.id());
        const Sql where = allOf(
            {equals("EshterakGhabz.EshterakId", recordId()), equals("EshterakGhabz.Year", year.value()), ofState});
        fill(grid, Sql("SELECT * FROM (?) Receipts ORDER BY EshterakGhabzId DESC", ghabz::list(where)));
    };
    state.onChange(load);

    Action& printList = action({"APrintGhabzList", "چاپ ليست قبوض"}, [this, &grid, &state] {
        const QString which = state.id() == anyState ? state.text() : QString("قبوض " + state.text());
        preview(which + ' ' + subject(),
                receiptList(
                    {{"EshterakGhabzId", "ش قبض", Number}, {"MonthTypeName", "دوره"}, {"Date", "تاريخ ايجاد", Date}},
                    {{"EshterakGhabzStateName", "وضعيت"}}),
                grid);
    });

    using enum ReceiptCommand;
    const ReceiptActions receipt(*this, grid);
    Action& view = receipt.view({"AShowGhabz", "مشاهده قبض"});
    grid.onEnter(view);

    using namespace ui;
    const Toolbar tools{view,
                        receipt.print({"APrintGhabz", "چاپ قبض"}),
                        Separator(),
                        receipt.change(Pay, {"AVoosolGhabz", "پرداخت قبض"}),
                        receipt.change(Decline, {"ANotPayGhabz", "انصراف از پرداخت قبض"}),
                        receipt.change(Cancel, {"ADelGhabz", "ابطال قبض"}),
                        receipt.change(PayLater, {"APayFuture", "پرداخت در آينده"}),
                        receipt.change(Transfer, {"ATransferGhabz", "انتقال قبض"}),
                        receipt.change(Return, {"AUndo", "بازگشت به چاپ"})};
    return {"F2 قبوض مشترك", Column{tools, Grow(grid), Row{state, Stretch(), grid.needsRow(printList)}}, load};
}

Tabs::Tab TEshterakForm::ledgerTab()
{
    Grid& grid = *new Grid(
        this, {.columns = {col::number("PersonAccId", "شماره").count(), col::date("Date", "تاريخ"),
                           col::text("MonthTypeName", "دوره"), col::text("Cmnt", "شرح"), col::number("ID", "ش قبض"),
                           col::text("GhabzTypeName", "نوع قبض"), col::text("StreetName", "نام خيابان"),
                           col::text("MamorStr", "مامور وصول"), col::money("Amount", "مبلغ").sum()},
               .name = "Ledger"});
    Action& view = action({"APersonAccView", "مشاهده اطلاعات كامل اين سطر", {}, "document-preview"},
                          [&grid] { TLib::ShowDialog("PersonAccViewForm", grid.currentKey()); });
    Action& print = action({"APrintHesab", "چاپ حساب"}, [this, &grid] {
        preview(subject(),
                receiptList({{"PersonAccId", "شماره", Number},
                             {"MonthTypeName", "دوره"},
                             {"Date", "تاريخ", Date},
                             {"ID", "ش قبض", Number}}),
                grid);
    });
    grid.onEnter(view);
    return {"F3 حساب كل مشترك", ui::Column{ui::Toolbar{grid.needsRow(view), grid.needsRow(print)}, ui::Grow(grid)},
            [this, &grid] { fill(grid, subscriptions::ledger(recordId(), year.number())); }};
}

Tabs::Tab TEshterakForm::changesTab()
{
    Grid& grid = *new Grid(this, {.columns = changeColumns(), .name = "Changes"});
    Action& print = action({"aPrintSabegheh", "چاپ سابقه تغییرات"}, [this, &grid] {
        preview("سابقه تغییرات اشتراک " + QString::number(recordId()),
                {.rowNumber = {},
                 .columns = {{"LogDataId", "شماره", Number},
                             {"Date", "تاریخ", Date},
                             {"FieldName", "نام فیلد"},
                             {"OldValue", "مقدار قبلی"},
                             {"NewValue", "مقدار جدید"},
                             {"Karbar", "کاربر"}},
                 .landscape = true},
                grid);
    });
    return {"F4 سابقه تغييرات", ui::Column{ui::Toolbar{grid.needsRow(print)}, ui::Grow(grid)},
            [this, &grid] { fill(grid, changesOf("Eshterak", recordId())); }};
}

Tabs::Tab TEshterakForm::callsTab()
{
    return {"F5  تماس ها", calls.item({calls.reminder(AccType::Eshterak)}),
            [this] { calls.load(recordId(), donorId()); }};
}
