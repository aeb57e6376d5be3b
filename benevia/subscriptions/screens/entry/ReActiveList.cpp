#include "subscriptions/screens/entry/ReActiveList.h"

#include "core/Prompts.h"
#include "subscriptions/records/EshterakClass.h"
#include "subscriptions/records/EshterakQueries.h"
#include "subscriptions/screens/EshterakColumns.h"
#include "ui/Catalogue.h"

PausedListForm::PausedListForm(const GridColumns& columns)
    : ListForm({.caption = "ليست مشتركين حذف موقت شده", .grid = {.columns = columns}, .back = "Return"})
{
    Action& activate = rowAction({"AActive", "فعال كردن", {}, "dialog-ok-apply", Tone::Main}, [this](const db::Row&) {
        if (confirm("آيا از فعال كردن اين مشترك اطمينان داريد"))
            reactivate(grid.currentKey());
    });
    grid.onEnter(activate);
    setMapsLetters(false);
    setDialogSize(600, 460);
    layOut({activate});
}

class TReActiveListForm : public PausedListForm {
public:
    TReActiveListForm() : PausedListForm(subscriptionColumns({"EshterakId", "EhdaKonandeh", "ReActiveDate"})) {}

private:
    Sql statement(const Sql&) const override { return subscriptions::list(subscriptions::isPaused()); }
    void reactivate(Id subscription) override { TEshterak(subscription).SetActive(); }
};

const Screen<TReActiveListForm> registered("ReActiveListForm", Line::Subscriptions, Opens::AsDialog);
