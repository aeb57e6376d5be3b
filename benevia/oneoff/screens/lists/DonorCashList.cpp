#include "oneoff/screens/lists/DonorCashList.h"

#include "core/Text.h"
#include "donors/records/Donors.h"
#include "donors/screens/entry/PersonEdit.h"
#include "donors/screens/shared/DonorButtons.h"
#include "oneoff/records/CashQueries.h"
#include "oneoff/screens/CashDesk.h"
#include "oneoff/screens/lists/CashColumns.h"
#include "ui/Screens.h"
#include "ui/patterns/ListForm.h"

#include <QLabel>

const Screen<TDonorCashListForm> registered("DonorCashListForm", Line::OneOff, Opens::AsDialog, {101});

TDonorCashListForm::TDonorCashListForm(const Input& input)
    : Form("قبوض دهشمند"), grid(this, {.columns = columns(), .key = "CashId"})
{
    addDonorButtons(*this, donor,
                    {.found = [this](Id found) { donor.changeTo(found); },
                     .edit = [this] { editDonor(); },
                     .mayEdit = [this] { return !grid.isEmpty(); }});
    FieldSet{&donor, &onlyInCollection}.onChange([this] { load(); });
    Action& details = rowAction(*this, grid, {"ADetail", "نمایش جزئیات", "", "document-preview"},
                                [](const db::Row& receipt) { oneOffDesk().showDetails(receipt.number("CashId")); });
    grid.onEnter(details);
    onOpened([this, input] {
        lastDonor = input.DonorCashListPersonId;
        donor.setValue(nullIfZero(lastDonor));
        load();
    });

    using namespace ui;
    setDialogSize(1260, 560);
    setContent(Column{
        Group({}, Row{donor, Grow(donorName), onlyInCollection}),
        Grow(grid),
        Buttons{grid.newCountLabel(), Stretch(), details,
                grid.needsRow(action({"APrint", "چاپ قبوض"}, [this] { print(); })), returnAction()},
    });
}

GridColumns TDonorCashListForm::columns()
{
    const auto inCollection = [](const db::Table& shown) {
        return TLib::StringToPrice(cash::amountInCollection(shown));
    };
    return cashColumns({"CashNo", "CashId"}) +
           GridColumns{cashColumn("Date").footer("جمع کل :"), cashColumn("Amount").sum(),
                       cashColumn("HesabName").footer("جمع در حال وصول :"),
                       cashColumn("CashStateName").footer(inCollection)} +
           cashColumns({"Babat", "BranchName", "PardakhtTypeName", "GirandehName", "Cmnt", "PardakhtCmnt"});
}

void TDonorCashListForm::load()
{
    const db::Row person = donors::read(donor.number());
    donorName.setValue(person.text("Family").isEmpty() ? "مشخصات" : "مشخصات : " + donors::fullName(person));
    const Sql state = onlyInCollection.isChecked() ? equals("Cash.CashStateId", DeliveryState::InCollection) : Sql();
    grid.load(cash::receipts(allOf({equals("Cash.PersonId", donor.number()), state})));
}

void TDonorCashListForm::editDonor()
{
    TLib::ShowDialog<TPersonEditForm>({donor.number()});
    load();
}

void TDonorCashListForm::print() const
{
    using enum report::Column::Kind;
    report::preview(report::Report::list(
        {.title = "لیست قبوض موردی",
         .columns = {{"CashNo", "ش قبض", Number},
                     {"Date", "تاريخ", Date},
                     {"Ehdakonandeh", "اهداكننده"},
                     {"HesabName", "حساب"},
                     {"Amount", "مبلغ", Money},
                     {"CashId", "سريال", Number},
                     {"CashStateName", "وضعيت"}},
         .lines = {{"نحوه پرداخت : [PardakhtTypeName]", "شرح پرداخت : [PardakhtCmnt]", "بابت : [Babat]"}},
         .totals = {" جمع كل به ريال : [SUM(Amount)]", " تعداد : [COUNT()]"},
         .pageNumber = "صفحه [Page#] - جمع صفحه به ريال : [SUM(Amount)]"},
        grid.shownRows()));
}

void showReceiptsOfDonor(const db::Row& row)
{
    TLib::ShowDialog<TDonorCashListForm>({row.number("PersonId")});
}
