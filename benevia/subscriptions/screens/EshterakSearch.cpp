#include "donors/records/Lookups.h"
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
        filters.equal("EEshterak", "ش اشتراك :", "Eshterak.EshterakId");
        filters.contains("Name", "نام :", {"Person.Name"});
        filters.contains("Family", "نام خانوادگي :", {"Person.Family"});
        filters.contains("Phone", "تلفن :", {"Eshterak.Phone"}, Typed::Digits);
        filters.contains("Mobile", "تلفن همراه :", {"Eshterak.Mobile"}, Typed::Digits);
        filters.contains("Address", "آدرس :", {"Eshterak.Address"});
        filters.lookup("Street", "خيابان :", "Eshterak.StreetId", lookups::streets(AgentRole::Collector, lookups::All));
        filters.equal("Comment", "مبلغ :", "Eshterak.Amount", Typed::Money);

        Action& folder = grid.needsRow(action({"aEshterakFolder", "پرونده مشترک", {}, "folder-open"},
                                              [this] { TLib::ShowDialog("EshterakForm", grid.currentKey()); }));
        grid.onEnter(folder);
        setDialogSize(1200, 620);
        layOut({folder});
    }

private:
    Sql statement(const Sql& where) const override
    {
        return Sql("SELECT Eshterak.PersonId, EshterakId, Person.Name, Person.Family, Person.FatherName, EhdaKonandeh,"
                   " StreetName, Eshterak.Phone, Eshterak.Mobile, Eshterak.Comment"
                   " FROM Eshterak JOIN Person USING (PersonId) LEFT JOIN Street ON Street.StreetId = Eshterak.StreetId"
                   " WHERE ? ORDER BY EshterakId",
                   where);
    }
};

const Screen<TEshterakSearchForm> registered("EshterakSearchForm", Line::Subscriptions, Opens::AsDialog);

} // namespace
