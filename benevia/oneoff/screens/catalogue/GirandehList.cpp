#include "ui/Catalogue.h"
#include "ui/patterns/CodeList.h"

class TGirandehListForm : public CodeListForm {
public:
    TGirandehListForm()
        : CodeListForm({.caption = "تحويل گيرندگان",
                        .table = "Girandeh",
                        .key = {"GirandehId", "ش گيرنده"},
                        .name = {"GirandehName", "نام گيرنده", 100},
                        .search = true,
                        .keys = editor::insertKeys,
                        .texts = editor::boxedTexts})
    {
    }
};

const Screen<TGirandehListForm> registered("GirandehListForm", Line::OneOff, Opens::AsDialog);
