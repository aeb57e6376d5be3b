#include "ui/Catalogue.h"
#include "ui/patterns/CodeList.h"

/// The channels by which orders arrive.
class TNahveSefareshForm : public CodeListForm {
public:
    TNahveSefareshForm()
        : CodeListForm({.caption = "نحوه سفارش",
                        .table = "NahveSefaresh",
                        .key = {"NahveSefareshId", "شماره"},
                        .name = {"NahveSefareshName", "نحوه سفارش", 50, VREditType::TextFarsi},
                        .keys = {}})
    {
    }
};

const Screen<TNahveSefareshForm> registered("NahveSefareshForm", Line::Orders, Opens::AsDialog);
