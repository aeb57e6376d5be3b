#include "donors/screens/account/PersonAccView.h"

#include "ui/Screens.h"

const Screen<TPersonAccViewForm> registered("PersonAccViewForm", Line::Donors, Opens::AsDialog, {101});

TPersonAccViewForm::TPersonAccViewForm(const Input& input) : Form("اطلاعات حساب دهشمند")
{
    const auto shown = [this](const QString& column, const QString& caption, int lines = 1) -> Field& {
        return add<ValueLabel>(column, caption, {.lines = lines});
    };
    using namespace ui;
    setDialogSize(780);
    setContent(Column{
        Group({}, Fields(3, {shown("PersonAccId", "شماره  :"), shown("Date", "تاريخ ايجاد :"), shown("Year", "سال :"),
                             shown("PersonId", "ش دهشمند :"), shown("Name", "نام دهشمند :"),
                             shown("Family", "نام خانوادگي دهشمند :"), add<MoneyLabel>("Amount", "مبلغ  :"),
                             Wide(shown("AccTypeName", "نوع حساب :")), shown("ID", "ID :"),
                             Wide(shown("GroupID", "GroupID :")), Wide(shown("Babat", "بابت :", 2)),
                             Wide(shown("Cmnt", "شرح :", 2))})),
        Group({}, Column{shown("CreateInfo", "ثبت :"), shown("EditInfo", "ويرايش :")}),
        Buttons{returnAction("AReturn")},
    });

    onOpened([this, key = input.PersonAccViewId] {
        fields().load(db::queryRow(Sql("SELECT PersonAcc.*, Name, Family, AccTypeName FROM PersonAcc"
                                       " LEFT JOIN Person USING (PersonId) LEFT JOIN AccType USING (AccTypeId)"
                                       " WHERE PersonAccId = ?",
                                       key)));
    });
}
