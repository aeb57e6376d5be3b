#include "donors/records/Names.h"
#include "sacrifice/records/ZebhCatalogue.h"
#include "sacrifice/records/ZebhEshterakClass.h"
#include "sacrifice/records/ZebhSubscriptions.h"
#include "sacrifice/screens/subscriptions/SubscriptionColumns.h"
#include "subscriptions/screens/entry/ReActiveList.h"
#include "ui/Screens.h"
#include "ui/patterns/NoMatch.h"

class TZebhReActiveListForm : public PausedListForm {
public:
    TZebhReActiveListForm()
        : PausedListForm({col::number("ZebhEshterakId", "ش اشتراک"), col::text("Ehdakonandeh", "اهدا كننده"),
                          col::date("ReActiveDate", "تاريخ فعال سازي").count()})
    {
    }

private:
    Sql statement(const Sql&) const override
    {
        return zebh::subscriptions(zebh::isPaused(), "ZebhEshterakId")
            .readingWhole("ZebhEshterak", "the paused sacrifice subscriptions, which no index holds apart");
    }
    void reactivate(Id subscription) override { TZebhEshterak(subscription).set("EshterakState", true); }
};

class TZebhEshterakListForm : public ListForm {
public:
    TZebhEshterakListForm();

private:
    Sql statement(const Sql& where) const override
    {
        return zebh::subscriptions(allOf({"ZebhEshterakId <> 0", where}))
            .readingWhole("ZebhEshterak|Person", zebh::whyAnySubscription);
    }
    void addFilters();
    /// An action that opens a dialog, after which the list is read again.
    Action& opening(const QString& dialog, const ActionSpec& spec);
};

const Screen<TZebhReActiveListForm> pausedList("ZebhReActiveListForm", Line::Sacrifice, Opens::AsDialog);
const Screen<TZebhEshterakListForm> registered("ZebhEshterakListForm", Line::Sacrifice, Opens::AsPage);

TZebhEshterakListForm::TZebhEshterakListForm()
    : ListForm({.caption = "مشترکین ذبح دوره ای",
                .grid = {.columns = zebhSubscriptionColumns({"ZebhEshterakId", "PersonId", "PersonFullName",
                                                             "Ehdakonandeh", "GhabzTypeName", "ZebhBabatName",
                                                             "AnimalTypeName", "ZebhNumber", "ZebhPrice"}) +
                                    GridColumns{subscriptionStateColumn("غير فعال")},
                         .search = GridSearch::Filter},
                .search = {"aShow", "نمایش", "Ctrl+F"},
                .filterColumns = 4})
{
    addFilters();
    Action& add = opening("ZebhEshterakEditForm", {"aNew", "جدید", "Ctrl+N"});
    Action& folder = rowAction({"aFolder", "نمایش پرونده اشتراک", {}, "document-open-folder"}, [](const db::Row& row) {
        TLib::ShowDialog("ZebhEshterakFolderForm", row.number("ZebhEshterakId"));
    });
    Action& paused =
        opening("ZebhReActiveListForm", {"aReActiveList", "لیست مشترکین حذف موقت", {}, "media-playback-pause"});
    tellWhenNoData(*this, grid.onEnter(folder).onInsert(add));
    layOut({add, folder, paused});
}

void TZebhEshterakListForm::addFilters()
{
    static constexpr Id any = -1;
    const auto choice = [this](const QString& column, const QString& caption, const Choices& choices, Id first) {
        Filter& filter = filters.lookup(column, caption, "ZebhEshterak." + column, choices);
        filter.except(any, {}).startsAt(first).onChange([this] { search(); });
    };
    choice("EshterakState", "وضعیت :", {{any, "همه"}, {1, "فعال"}, {0, "غیرفعال"}}, 1);
    choice("AnimalTypeId", "دام :", {{{any, "همه"}}, zebh::animals(lookups::All)}, any);
    choice("GhabzTypeId", "نوع ذبح دوره ای:", {{{any, "همه"}}, lookups::periodTypes(lookups::Active)}, any);

    filters.equal("Number", "ش اشتراك :", "ZebhEshterakId");
    filters.contains("Donor", "دهشمند :", {nameAndFamily("Person")});
    filters.contains("Ehdakonandeh", "اهداکننده :", {"ZebhEshterak.Ehdakonandeh"});
    filters.contains("Tell", "تلفن :", {"ZebhEshterak.Tell"}, Typed::Digits);
    filters.contains("Mobile", "تلفن همراه :", {"ZebhEshterak.Mobile"}, Typed::Digits);
    filters.contains("Address", "آدرس :", {"ZebhEshterak.Address"}).wide();
    filters.lookup("Street", "خيابان :", "ZebhEshterak.StreetId", lookups::streets(AgentRole::Deliverer, lookups::All));
    filters.contains("Cmnt", "توضیحات :", {"ZebhEshterak.Cmnt"});
}

Action& TZebhEshterakListForm::opening(const QString& dialog, const ActionSpec& spec)
{
    return action(spec, [this, dialog] {
        TLib::ShowDialog(dialog);
        grid.reload();
    });
}
