#include "oneoff/records/CashQueries.h"
#include "oneoff/screens/lists/DonorCashList.h"
#include "ui/Catalogue.h"
#include "ui/patterns/ListForm.h"

class TPayerListForm : public ListForm {
public:
    TPayerListForm()
        : ListForm(
              {.caption = "پرداخت کنندگان",
               .grid = {.columns = {col::number("PersonId", "ش دهشمند"), col::text("Name", "نام"),
                                    col::text("Family", "نام خانوادگی"), col::text("Job", "زمینه فعالیت"),
                                    col::number("Mobile", "همراه"), col::number("Tell", "تلفن"),
                                    col::number("HomeTell", "تلفن منزل"), col::number("OfficeTell", "تلفن محل کار"),
                                    col::number("Fax", "فکس"), col::text("Address", "آدرس"),
                                    col::text("HomeAddr", "آدرس منزل"), col::text("OfficeAddr", "آدرس محل کار")},
                        .search = GridSearch::Filter}})
    {
        Action& receipts = rowAction({"AShowGhabz", "نمایش قبوض دهشمند", "", "document-preview"}, showReceiptsOfDonor);
        grid.onEnter(receipts);
        layOut({receipts});
    }

private:
    Sql statement(const Sql&) const override { return cash::payers(); }
};

const Screen<TPayerListForm> registered("PayerListForm", Line::OneOff, Opens::AsPage);
