#include "orders/screens/catalogue/ProductEdit.h"

#include "core/Prompts.h"
#include "frame/records/Lookups.h"
#include "orders/records/Products.h"
#include "ui/Catalogue.h"

const Screen<TProductEditForm> registered("ProductEditForm", Line::Orders, Opens::AsDialog, {1});

TProductEditForm::TProductEditForm(Input input)
    : Form(input.ProductEditProductId == 0 ? "افزودن محصول" : "ویرایش محصول"), input(input)
{
    using namespace ui;
    setDialogSize(440);
    setContent(Column{
        Group({}, Fields(1, {name, type, price, Labelled("وضعیت:", active), place})),
        Buttons{action({"aSave", "ذخیره", "Ctrl+S"}, [this] { save(); }), returnAction()},
    });
}

void TProductEditForm::opened()
{
    type.setChoices(lookups::namesByName("ProductType"));
    if (input.ProductEditProductId == 0)
        active.setValue(true);
    else
        fields().load(db::find("Product", "ProductId", input.ProductEditProductId));
}

void TProductEditForm::save()
{
    if (!fields().check())
        return showError("اطلاعات وارد شده صحیح نمیباشد");
    result = products::save(input.ProductEditProductId, fields().edit());
    if (result)
        accept();
}
