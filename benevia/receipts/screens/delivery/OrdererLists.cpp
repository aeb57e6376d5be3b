#include "receipts/screens/delivery/OrdererLists.h"

#include "receipts/records/Orderers.h"
#include "ui/patterns/ListForm.h"

#include <QLabel>

namespace {

GridSpec orderersGrid(const DeliveryLine& line)
{
    return {.columns = {col::number("PersonId", "کد دهشمند"),
                        col::text("PersonFullName", "نام و نام خانوادگی").sortBy("Family"),
                        col::text("FatherName", "نام پدر"), col::number(line.keyColumn() + "COUNT", "تعداد قبوض"),
                        col::money("AmountSUM", "جمع مبلغ قبوض"), col::date("DateMax", "تاریخ آخرین سفارش"),
                        col::number("Tell", "تلفن ثابت"), col::number("Mobile", "تلفن همراه"),
                        col::text("Address", "آدرس")}};
}

GridSpec receiptsGrid(const DeliveryLine& line)
{
    return {.columns = {col::number(line.keyColumn(), "سریال قبض"), col::number(line.numberColumn(), "شماره قبض"),
                        col::date("Date", "تاریخ ثبت"), col::money("Amount", "مبلغ"),
                        col::text(line.stateNameColumn(), "وضعیت"), col::date("VosoolDate", "تاریخ وصول"),
                        col::date("EbtalDate", "تاریخ ابطال"), col::money("AmountCreate", "مبلغ هنگام ثبت"),
                        col::text("PardakhtTypeName", "شیوه پرداخت"), col::text("Babat", "بابت"),
                        col::text("Cmnt", "شرح"), col::text("PardakhtCmnt", "شرح پرداخت"),
                        col::text("MamorFullName", "مامور").sortBy("MamorFamily")}};
}

} // namespace

DonorsListForm::DonorsListForm(const QString& caption, const GridSpec& grid, DonorBox::Named named)
    : Form(caption), donor(this, "دهشمند :", named), grid(this, grid)
{
    setDialogSize(1100, 560);
}

void DonorsListForm::layOut(const ActionSpec& show, const ui::Items& buttons)
{
    ActionSpec look = show;
    look.icon = "view-filter";
    look.tone = Tone::Main;
    Action& run = action(look, [this] { load(); });
    donor.onEnter([&run] { run.trigger(); });
    grid.onEnter(*buttons.front().action);

    using namespace ui;
    Items foot{grid.newCountLabel(), Stretch()};
    foot.insert(foot.end(), buttons.begin(), buttons.end());
    foot.emplace_back(returnAction());
    setContent(Column{Group({}, Row{donor, Grow(donor.donorName), run}), Grow(grid), Buttons(foot)});
}

OrderersPage::OrderersPage(const QString& caption, const DeliveryLine& line, DonorBox::Named named)
    : DonorsListForm(caption, orderersGrid(line), named), line(line)
{
}

Action& OrderersPage::donorAction(const ActionSpec& action, std::function<void(Id)> work)
{
    return rowAction(*this, grid, action, [work](const db::Row& row) { work(row.number("PersonId")); });
}

void OrderersPage::load()
{
    grid.load(orderersOf(line, donor.number())
                  .readingWhole("OrderGhabz|ZebhGhabz|Person", "every orderer of the line, with the totals of each"));
}

OrdererReceiptsForm::OrdererReceiptsForm(const QString& caption, const DeliveryDesk& desk, Id donorId,
                                         WithoutDonor withoutDonor)
    : DonorsListForm(caption, receiptsGrid(desk.line), DonorBox::Named::Plainly), desk(desk)
{
    layOut({"aShow", "نمایش"},
           {action({"aDetails", "نمایش جزئیات", "", "document-preview"}, [this] { showDetails(); })});
    onOpened([this, donorId, withoutDonor] {
        donor.setValue(nullIfZero(donorId));
        if (donorId != 0)
            grid.load(receiptsOfOrderer(this->desk.line, donorId));
        else if (withoutDonor == WithoutDonor::ListsAll)
            grid.load(
                receiptsOfOrderer(this->desk.line, 0)
                    .readingWhole("OrderGhabz|ZebhGhabz", "opened without an orderer, every receipt of the line"));
    });
}

void OrdererReceiptsForm::load()
{
    if (donor.number() != 0)
        grid.load(receiptsOfOrderer(desk.line, donor.number()));
}

void OrdererReceiptsForm::showDetails()
{
    if (grid.isEmpty())
        return showError("اطلاعاتی جهت نمایش وجود ندارد");
    desk.showDetails(grid.currentKey());
    grid.reload();
}
