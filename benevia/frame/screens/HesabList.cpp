#include "core/Prompts.h"
#include "frame/screens/GetHesab.h"
#include "ui/Catalogue.h"
#include "ui/patterns/CodeList.h"

namespace {

CodeListSpec::Guard unlessBuiltIn(const QString& refusal)
{
    return [refusal](const db::Row& account) {
        const bool builtIn = account.number("HesabId") <= 0;
        if (builtIn)
            showError(refusal);
        return !builtIn;
    };
}

} // namespace

class THesabListForm : public Form {
public:
    THesabListForm() : Form("حساب ها")
    {
        list.addTool(accountingCodesAction(), [](const db::Row& account) {
            editAccountingCodes("Hesab", account, {"Kol", "Moien", "Tafsily"});
        });
        setDialogSize(640, 500);
        setContent(ui::Column{ui::Grow(list.item()), ui::Buttons{returnAction()}});
    }

private:
    CodeList list{this,
                  {.table = "Hesab",
                   .key = {"HesabId", "ش حساب"},
                   .name = {"HesabName", "نام حساب", 100},
                   .columns = accountingCodeColumns(),
                   // Above the built-in accounts, however far below 0 they end.
                   .newKey = [] { return TLib::NewMaxKey("HesabId", "Hesab", "HesabId > 0"); },
                   .mayEdit = unlessBuiltIn("این حساب سیستمی است و نمی توان آن را ویرایش کرد"),
                   .mayDelete = unlessBuiltIn("این حساب سیستمی است و نمی توان آن را حذف کرد"),
                   .keys = editor::insertKeys,
                   .texts = editor::boxedTexts}};
};

const Screen<THesabListForm> registered("HesabListForm", Line::Frame, Opens::AsDialog);
