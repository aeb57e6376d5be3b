#include "subscriptions/screens/dialogs/DalilHazf.h"

#include "core/Prompts.h"
#include "core/VRVar.h"
#include "ui/Catalogue.h"

const Screen<TDalilHazfForm> registered("DalilHazfForm", Line::Subscriptions, Opens::AsDialog, {.DalilHazfMode = 1});

RemovalForm::RemovalForm(AgentRole role, Id preselected)
    : Form("دليل حذف"), date(this, "HazfDate", "تاريخ حذف :", {.required = true}),
      agent(this, "MamorHazfId", "مامور حذف :", lookups::agents(role), {.required = true}),
      reason(this, "HazfTypeId", "دليل حذف :", lookups::removalReasons(), {.required = true})
{
    date.setValue(TodaySolarDate);
    agent.setValue(preselected);
    reason.selectFirst();
}

void RemovalForm::layOut(const ui::Items& more)
{
    Action& saveAction = action({"Save", "ذخيره", "Ctrl+S"}, [this] {
        if (FieldSet{&date, &agent, &reason}.check())
            save();
        else
            inform("فيلد هاي مورد نياز هنوز تكميل نشده است");
    });

    using namespace ui;
    Items cards{Group({}, Fields(1, {date, agent, reason}))};
    cards.insert(cards.end(), more.begin(), more.end());
    cards.push_back(Buttons{saveAction, returnAction("Return")});
    setDialogSize(440);
    setContent(Column(cards));
}

TDalilHazfForm::TDalilHazfForm(const Input& input)
    : RemovalForm(AgentRole::Collector, input.DalilHazfMode),
      temporary(this, "ReActiveCheck", "حذف موقت (فعالسازي اتوماتيك در آينده )"),
      until(this, "ReActiveDate", "تاريخ فعالسازي مجدد :", {.required = true})
{
    for (DateField* field : {&date, &until}) {
        field->onLeave([field] {
            if (field->isDate() && field->text() < TodaySolarDate)
                showError("تاریخ وارد شده مربوط به گذشته است لطفا تاریخ را اصلاح نمایید");
        });
    }
    until.setEnabled(false);
    temporary.onChange([this] {
        until.clear();
        until.setEnabled(temporary.isChecked());
    });
    layOut({ui::Group({}, ui::Column{temporary, until})});
}

void TDalilHazfForm::save()
{
    if (!until.check()) {
        showError("تاریخ فعال سازی مجدد مشخص نشده است.");
        return until.focus();
    }
    result = {date.text(), reason.id(), agent.id(), until.text()};
    accept();
}
