#include "donors/records/Lookups.h"
#include "subscriptions/records/EshterakQueries.h"
#include "subscriptions/screens/EshterakColumns.h"
#include "subscriptions/screens/EshterakFilters.h"
#include "subscriptions/screens/entry/EshterakEdit.h"
#include "subscriptions/screens/folder/Eshterak.h"
#include "ui/Screens.h"
#include "ui/patterns/ListForm.h"

class TEshterakListForm : public ListForm {
public:
    TEshterakListForm();

private:
    Sql statement(const Sql& where) const override
    {
        return subscriptions::list(where).readingWhole("Eshterak|Person", subscriptions::whyAnySubscription);
    }
    void addFilters();
    void reread();
};

const Screen<TEshterakListForm> registered("EshterakListForm", Line::Subscriptions, Opens::AsPage);

TEshterakListForm::TEshterakListForm()
    : ListForm({.caption = "ليست مشتركين",
                .grid = {.columns = subscriptionColumns({"EshterakId", "Name", "Family", "FatherName", "GhabzTypeName",
                                                         "Amount", "StreetName", "StreetRadif", "Phone", "Mobile",
                                                         "Address"})},
                .search = {"ASearch", "جستجو"},
                .filterColumns = 4,
                .back = "AReturn"})
{
    addFilters();
    Action& add = action({"ANew", "جديد", "Ctrl+N"}, [this] {
        TLib::ShowDialog<TEshterakEditForm>();
        reread();
    });
    Action& view = rowAction({"AView", "مشاهده پرونده", {}, "document-open-folder"},
                             [](const db::Row& row) { TLib::ShowDialog<TEshterakForm>({row.number("EshterakId")}); });
    Action& paused = action({"AReActiveList", "ليست مشتركين حذف موقت", {}, "media-playback-pause"}, [this] {
        TLib::ShowDialog("ReActiveListForm");
        reread();
    });
    grid.onEnter(view).onInsert(add);
    layOut({add, view, paused});
}

void TEshterakListForm::addFilters()
{
    addSubscriberSearch(filters);

    Filter& type =
        filters.lookup("GhabzType", "نوع اشتراك :", "Eshterak.GhabzTypeId", {{{0, "همه"}}, lookups::periodTypes()});
    type.except(0, {}).startsAt(0).onChange([this] { search(); });
    Filter& state = filters.oneOf(
        "State",
        "وضعيت :", {{"مشتركين فعال   ", "Eshterak.Hazf = 0"}, {"مشتركين حذفي", "Eshterak.Hazf = 1"}, {"همه   ", {}}});
    state.startsAt(1).onChange([this] { search(); });
}

void TEshterakListForm::reread()
{
    // The entry form may have put a folder in the place of this page.
    if (isOpen())
        grid.reload();
}
