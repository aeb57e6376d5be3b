#include "donors/screens/account/PersonAccView.h"

#include "ui/Screens.h"

const Screen<TPersonAccViewForm> registered("PersonAccViewForm", Line::Donors, Opens::AsDialog, {101});

namespace {

db::Row ledgerRow(Id key)
{
    return db::queryRow(Sql("SELECT PersonAcc.*, Name, Family, AccTypeName FROM PersonAcc"
                            " LEFT JOIN Person USING (PersonId) LEFT JOIN AccType USING (AccTypeId)"
                            " WHERE PersonAccId = ?",
                            key));
}

} // namespace

TPersonAccViewForm::TPersonAccViewForm(const Input& input)
    : LedgerRowForm({.caption = "اطلاعات حساب دهشمند",
                     .key = "PersonAccId",
                     .holder = {"PersonId", "ش دهشمند :"},
                     .name = {"Name", "نام دهشمند :"},
                     .family = {"Family", "نام خانوادگي دهشمند :"},
                     .read = [key = input.PersonAccViewId] { return ledgerRow(key); }})
{
}
