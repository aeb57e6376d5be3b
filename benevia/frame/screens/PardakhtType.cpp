#include "frame/screens/GetHesab.h"
#include "ui/Catalogue.h"
#include "ui/patterns/CodeList.h"

class TPardakhtTypeForm : public Form {
public:
    TPardakhtTypeForm() : Form("نحوه پرداخت")
    {
        list.addTool(accountingCodesAction(),
                     [](const db::Row& method) { editAccountingCodes("PardakhtType", method, {"Kol"}); });
        setDialogSize(640, 500);
        setContent(ui::Column{ui::Grow(list.item()), ui::Buttons{returnAction("AReturn")}});
    }

private:
    CodeList list{this,
                  {.table = "PardakhtType",
                   .key = {"PardakhtTypeId", "شماره"},
                   .name = {"PardakhtTypeName", "نحوه پرداخت"},
                   .columns = accountingCodeColumns() + GridColumns{col::flag("System", "سیستمی").named("SystemStr")},
                   .names = editor::capitalNames}};
};

const Screen<TPardakhtTypeForm> registered("PardakhtTypeForm", Line::Frame, Opens::AsDialog);
