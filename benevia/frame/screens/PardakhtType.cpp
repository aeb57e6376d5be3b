#include "core/Prompts.h"
#include "frame/records/PaymentMethods.h"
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
    static bool mayDelete(const db::Row& method)
    {
        const bool needed = method.number("PardakhtTypeId") == creditMethod;
        if (needed)
            showError("پرداخت های اعتباری با این نحوه پرداخت ثبت می شوند و نمی توان آن را حذف کرد");
        return !needed;
    }

    CodeList list{this,
                  {.table = "PardakhtType",
                   .key = {"PardakhtTypeId", "شماره"},
                   .name = {"PardakhtTypeName", "نحوه پرداخت"},
                   .columns = accountingCodeColumns() + GridColumns{col::flag("System", "سیستمی").named("SystemStr")},
                   .mayDelete = mayDelete,
                   .names = editor::capitalNames}};
};

const Screen<TPardakhtTypeForm> registered("PardakhtTypeForm", Line::Frame, Opens::AsDialog);
