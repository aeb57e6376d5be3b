#include "donors/screens/shared/DonorColumns.h"
#include "oneoff/records/CashQueries.h"
#include "oneoff/screens/lists/DonorCashList.h"
#include "ui/Catalogue.h"
#include "ui/patterns/ListForm.h"

namespace {

GridColumns columns()
{
    return donorColumns({"PersonId", "Name", "Family"}) +
           GridColumns{col::text("Job", "زمینه فعالیت"), col::number("Mobile", "همراه")} +
           donorColumns({"Tell", "HomeTell", "OfficeTell", "Fax", "Address", "HomeAddr", "OfficeAddr"});
}

} // namespace

class TPayerListForm : public ListForm {
public:
    TPayerListForm()
        : ListForm({.caption = "پرداخت کنندگان", .grid = {.columns = columns(), .search = GridSearch::Filter}})
    {
        Action& receipts = rowAction({"AShowGhabz", "نمایش قبوض دهشمند", "", "document-preview"}, showReceiptsOfDonor);
        grid.onEnter(receipts);
        layOut({receipts});
    }

private:
    Sql statement(const Sql&) const override { return cash::payers(); }
};

const Screen<TPayerListForm> registered("PayerListForm", Line::OneOff, Opens::AsPage);
