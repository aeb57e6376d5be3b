#include "core/Prompts.h"
#include "orders/records/Products.h"
#include "orders/screens/catalogue/ProductEdit.h"
#include "ui/Screens.h"
#include "ui/patterns/ListForm.h"
#include "ui/patterns/WithoutRow.h"

class TProductListForm : public ListForm {
public:
    TProductListForm();

private:
    Sql statement(const Sql&) const override { return products::all(); }
    void addProduct();
};

const Screen<TProductListForm> registered("ProductListForm", Line::Orders, Opens::AsDialog);

TProductListForm::TProductListForm()
    : ListForm(
          {.caption = "لیست کالا",
           .grid = {.columns = {col::text("ProductName", "نام کالا"), col::text("ProductTypeName", "نوع کالا"),
                                col::money("Price", "قیمت"), col::flag("ProductState", "وضعیت", "فعال", "غير فعال"),
                                col::number("OrderId", "ش ترتیب")},
                    .key = "ProductId"}})
{
    Action& add = action({.name = "aNew", .caption = "جدید", .keys = "Ctrl+N", .hint = "افزودن کالای جدید"},
                         [this] { addProduct(); });
    Action& edit = rowAction({.name = "aEdit", .caption = "ویرایش", .keys = "Ctrl+E", .hint = "ویرایش کالا"},
                             [](const db::Row& row) { TLib::ShowDialog<TProductEditForm>({row.number("ProductId")}); });
    Action& remove =
        rowAction({.name = "aDelete", .caption = "حذف", .keys = "Ctrl+D", .hint = "حذف کالا"}, [](const db::Row& row) {
            if (confirm(DeleteProductQuestion))
                products::remove(row.number("ProductId"));
        });
    Action& toggle =
        rowAction({.name = "aChangeState",
                   .caption = "تغییر وضعیت",
                   .keys = "Ctrl+S",
                   .icon = "view-refresh",
                   .hint = "تغییر وضعیت کالا"},
                  [](const db::Row& row) { products::setActive(row.number("ProductId"), !row.flag("ProductState")); });
    for (Action* needy : {&edit, &remove})
        warnWithoutRow(*this, grid, *needy, NoProductText);
    grid.onEnter(edit);
    layOut({}, {add, edit, remove, toggle});
    setDialogSize(720, 500);
}

void TProductListForm::addProduct()
{
    if (const auto added = TLib::ShowDialog<TProductEditForm>()) {
        grid.reload();
        grid.locate(*added);
    }
}
