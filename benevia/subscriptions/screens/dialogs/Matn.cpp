#include "ui/Catalogue.h"
#include "ui/patterns/CodeList.h"

/// The texts that are printed on receipts.
class TMatnForm : public CodeListForm {
public:
    TMatnForm()
        : CodeListForm({.caption = "متن هاي قبوض",
                        .table = "Matn",
                        .key = {"MatnId", "شماره"},
                        .name = {"MatnText", "متن روي قبوض", 500},
                        .search = true,
                        .usedBy = {"EshterakGhabz.MatnId", "GholakGhabz.MatnId"},
                        .names = {"ANew", "AEdit", "ADelete", "ASave", "aCancel"},
                        .keys = {},
                        .back = "AReturn"})
    {
    }
};

const Screen<TMatnForm> registered("MatnForm", Line::Subscriptions, Opens::AsPage);
