#include "orders/screens/catalogue/TypeList.h"
#include "ui/Catalogue.h"

class TProductTypeListForm : public TypeListForm {
public:
    TProductTypeListForm()
        : TypeListForm({.caption = "انواع محصول",
                        .table = "ProductType",
                        .key = {"ProductTypeId"},
                        .name = {"ProductTypeName", "نوع محصول"}})
    {
    }
};

const Screen<TProductTypeListForm> registered("ProductTypeListForm", Line::Orders, Opens::AsDialog);
