#include "frame/SampleForm.h"

#include "ui/Catalogue.h"

namespace {

const Screen<TSampleForm> registered("SampleForm", Line::Frame, Opens::AsDialog);

class TSamplePageForm : public Form {
public:
    TSamplePageForm() : Form("صفحه نمونه") { setContent(ui::Buttons{returnAction()}); }
};

const Screen<TSamplePageForm> registeredPage("SamplePageForm", Line::Frame, Opens::AsPage);

} // namespace

TSampleForm::TSampleForm(Input input) : Form("پرونده نمونه")
{
    const auto note = [this](const QString& what) { return [this, what] { ran.append(what); }; };
    const auto command = [&](const QString& name, const QString& caption, const QString& keys = {}) -> Action& {
        return action({name, caption, keys}, note(name));
    };
    Action& save = action({"aSave", "ذخیره", "Ctrl+S"}, [this] {
        if (!fields().check())
            return info().failure("مواردی که با رنگ قرمز مشخص شده را اصلاح کنید.");
        result = id.number();
        close();
    });
    id.setValue(nullIfZero(input.SampleId));
    id.addButton(command("aSearchDonor", "؟", "Ctrl+F")).addButton(command("aNewDonor", "+"));
    branch.addButton(command("aSearchBranch", "؟", "Ctrl+F"));

    using namespace ui;
    const Column details{
        Group("مشخصات", Fields(2, {name, password, mobile, branch, sex, courier, Wide(address)})),
        Group("پرداخت", Fields(2, {amount, weight, date, time, Wide(comment), total})),
    };
    const Toolbar tools{command("aFilter", "جستجو"), command("aNew", "جدید", "Alt+D"),
                        command("aDelete", "حذف", "Delete"), Separator(),
                        Menu("چاپ", {command("aPrint", "چاپ ليست", "Ctrl+P")}, "document-print")};
    setContent(Column{
        Group("", Row{id, fullName, year}),
        tabs.add({{"F1 اطلاعات", details, note("F1")}, {"F2 قبوض", tools, note("F2")}}),
        Buttons{save, returnAction()},
    });
}
