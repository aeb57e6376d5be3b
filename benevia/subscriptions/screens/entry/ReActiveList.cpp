#include "core/Prompts.h"
#include "subscriptions/records/EshterakClass.h"
#include "subscriptions/records/EshterakQueries.h"
#include "subscriptions/screens/EshterakColumns.h"
#include "ui/Catalogue.h"
#include "ui/patterns/ListForm.h"

/// The subscriptions that were ended for a time.
class TReActiveListForm : public ListForm {
public:
    TReActiveListForm()
        : ListForm({.caption = "ليست مشتركين حذف موقت شده",
                    .grid = {.columns = subscriptionColumns({"EshterakId", "EhdaKonandeh", "ReActiveDate"})},
                    .back = "Return"})
    {
        Action& activate =
            rowAction({"AActive", "فعال كردن", {}, "dialog-ok-apply", Tone::Main}, [](const db::Row& row) {
                if (confirm("آيا از فعال كردن اين مشترك اطمينان داريد"))
                    TEshterak(row.number("EshterakId")).SetActive();
            });
        grid.onEnter(activate);
        setMapsLetters(false);
        setDialogSize(600, 460);
        layOut({activate});
    }

private:
    Sql statement(const Sql&) const override { return subscriptions::list(subscriptions::isPaused()); }
};

const Screen<TReActiveListForm> registered("ReActiveListForm", Line::Subscriptions, Opens::AsDialog);
