#include "subscriptions/records/EshterakQueries.h"
#include "subscriptions/screens/EshterakFilters.h"
#include "ui/Screens.h"
#include "ui/patterns/ListForm.h"

namespace {

GridColumns columns()
{
    return {col::number("PersonId", "ش دهشمند"),
            col::number("EshterakId", "ش اشتراک"),
            col::text("Name", "نام"),
            col::text("Family", "نام خانوادگي"),
            col::text("FatherName", "نام پدر"),
            col::text("EhdaKonandeh", "اهداكننده"),
            col::text("StreetName", "نام خيابان"),
            col::number("Phone", "تلفن تماس"),
            col::number("Mobile", "تلفن همراه"),
            col::text("Comment", "توضيحات")};
}

/// Finds subscriptions, and opens their folders.
class TEshterakSearchForm : public ListForm {
public:
    TEshterakSearchForm()
        : ListForm(
              {.caption = "جستجوی مشترکین",
               .grid = {.columns = columns(), .key = "EshterakId", .rowNumbers = true, .search = GridSearch::Filter},
               .search = {"aRefresh", "جستجو"},
               .searchesAtOnce = false,
               .filterColumns = 4})
    {
        addSubscriberSearch(filters);

        Action& folder = grid.needsRow(action({"aEshterakFolder", "پرونده مشترک", {}, "folder-open"},
                                              [this] { TLib::ShowDialog("EshterakForm", grid.currentKey()); }));
        grid.onEnter(folder);
        setDialogSize(1200, 620);
        layOut({folder});
    }

private:
    Sql statement(const Sql& where) const override
    {
        return subscriptions::list(where).readingWhole("Eshterak|Person", subscriptions::whyAnySubscription);
    }
};

const Screen<TEshterakSearchForm> registered("EshterakSearchForm", Line::Subscriptions, Opens::AsDialog);

} // namespace
