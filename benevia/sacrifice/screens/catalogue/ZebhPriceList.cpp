#include "core/Prompts.h"
#include "sacrifice/records/ZebhPrices.h"
#include "sacrifice/screens/catalogue/ZebhPriceEdit.h"
#include "ui/Screens.h"
#include "ui/patterns/ListForm.h"

class TZebhPriceForm : public ListForm {
public:
    TZebhPriceForm()
        : ListForm({.caption = "حداقل قیمت انواع ذبح",
                    .grid = {.columns = {col::text("ZebhBabatName", "نوع ذبح"), col::text("AnimalTypeName", "دام"),
                                         col::money("BabatAnimalPrice", "قیمت واحد"),
                                         col::flag("ZebhBabatActive", "وضعیت نوع ذبح", "فعال", "غير فعال"),
                                         col::flag("AnimalTypeActive", "وضعیت دام", "فعال", "غير فعال")},
                             .key = "BabatAnimalId"}})
    {
        Action& add = action({"aNew", "جدید", "Ctrl+N"}, [this] {
            TLib::ShowDialog<TZebhPriceEditForm>();
            grid.reload();
        });
        Action& edit = rowAction({"aEdit", "ویرایش", "Ctrl+E"}, [](const db::Row& price) {
            TLib::ShowDialog<TZebhPriceEditForm>({price.number("BabatAnimalId")});
        });
        Action& remove = rowAction({"aDelete", "حذف", "Ctrl+Del"}, [](const db::Row& price) {
            if (confirm("از حذف اطمینان دارید؟"))
                zebh::removePrice(price.number("BabatAnimalId"));
        });
        grid.onEnter(edit).onInsert(add);
        layOut({}, {add, edit, remove});
        setDialogSize(680, 520);
    }

private:
    Sql statement(const Sql&) const override { return zebh::priceList(); }
};

const Screen<TZebhPriceForm> registered("ZebhPriceForm", Line::Sacrifice, Opens::AsDialog);
