#include "subscriptions/screens/entry/SameEshterak.h"

#include "subscriptions/records/EshterakQueries.h"
#include "subscriptions/screens/EshterakColumns.h"
#include "ui/Catalogue.h"

const Screen<TSameEshterakForm> registered("SameEshterakForm", Line::Subscriptions, Opens::AsDialog, {101});

TSameEshterakForm::TSameEshterakForm(const Input& input)
    : GridPicker({.caption = "اشتراك هاي دهشمند",
                  .grid = {.columns = subscriptionColumns({"EshterakId", "EhdaKonandeh", "Mobile", "Phone",
                                                           "GhabzTypeName", "Amount", "StreetName", "Address"})},
                  .searches = GridPickerSpec::Searches::Never,
                  .backCaption = "انصراف"}),
      donor(input.SameEshterakPersonId)
{
    const ui::Column advice{
        ui::Text(
            "اشتراك هاي زير براي اين دهشمند ثبت شده است مي توانيد با كليك بر روي كليد انتخاب آنها را انتخاب و ويرايش كنيد"),
        ui::Text("و يا با كليك بر روي كليد انصراف اشتراك جديدي براي دهشمند ثبت نماييد!")};
    setDialogSize(900, 360);
    layOut({ui::Icon("dialog-information", 32), ui::Grow(advice)});
}

Sql TSameEshterakForm::statement(const QString&) const
{
    return subscriptions::list(equals("Eshterak.PersonId", donor));
}
