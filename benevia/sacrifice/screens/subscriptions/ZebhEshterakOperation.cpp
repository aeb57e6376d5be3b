#include "donors/screens/shared/DonorBatches.h"
#include "donors/screens/shared/DonorFilters.h"
#include "sacrifice/records/ZebhCatalogue.h"
#include "sacrifice/records/ZebhEshterakClass.h"
#include "sacrifice/records/ZebhSubscriptions.h"
#include "sacrifice/screens/subscriptions/SubscriptionColumns.h"
#include "subscriptions/screens/dialogs/EshterakPickers.h"
#include "subscriptions/screens/operations/EshterakBatches.h"
#include "ui/Screens.h"
#include "ui/patterns/ListForm.h"
#include "ui/patterns/OperationsPage.h"

/// Finds sacrifice subscriptions, and changes the ticked ones.
class TZebhEshterakOperationForm : public OperationsPage {
public:
    TZebhEshterakOperationForm();

private:
    Sql statement(const Sql& where) const override
    {
        return zebh::subscriptions(where).readingWhole("ZebhEshterak|Person", zebh::whyAnySubscription);
    }
    void addSubscriptionFilters();
    void addSacrificeFilters();
};

const Screen<TZebhEshterakOperationForm> registered("ZebhEshterakOperationForm", Line::Sacrifice, Opens::AsPage);

namespace {

GridSpec resultGrid()
{
    return {.columns =
                zebhSubscriptionColumns({"ZebhEshterakId", "Ehdakonandeh", "PersonId", "Name", "Family",
                                         "GhabzTypeName", "ZebhNumber", "ZebhPrice", "AnimalTypeName", "ZebhBabatName",
                                         "StreetName", "InsertDate", "Tell", "Mobile", "Address"}) +
                GridColumns{subscriptionStateColumn("حذف")},
            .rowNumbers = true,
            .frozen = 1};
}

Id keyOf(const db::Row& row)
{
    return row.number("ZebhEshterakId");
}

Outcome change(const db::Row& row, const QString& column, qint64 value)
{
    return operation([&] { return TZebhEshterak(keyOf(row)).set(column, value); });
}

SubscriptionChanges changes()
{
    return {.changeType = picking([] { return TLib::ShowDialog<TEshterakTypeSelectForm>(); },
                                  [](const db::Row& row, Id type) { return change(row, "GhabzTypeId", type); }),
            .changeAmount =
                picking(askNewAmount, [](const db::Row& row, Rials price) { return change(row, "ZebhPrice", price); }),
            .streetRole = AgentRole::Deliverer,
            .moveToStreet = [](const db::Row& row, Id street) { return change(row, "StreetId", street); },
            .reactivate = [](const db::Row& row) { return zebh::reviveSubscription(keyOf(row)); },
            .end =
                [](const db::Row& row, const TDalilHazfForm::Result& end) {
                    return zebh::endSubscription(keyOf(row), {end.HazfDateResult, end.HazfTypeIdResult, end.HazfMamorId,
                                                              end.ReActiveDateResult});
                }};
}

ui::Item printMenu(const DonorBatches& ready)
{
    const QStringList datasets{"frxDBDataset2", "frxDBDataset3"};
    const PrintSpec full{{"APrintList", "چاپ کامل"}, "Zebh/ZebhEshterak_Operation_Full.fr3", "ليست مشتركين ", datasets};
    const PrintSpec lite{
        {"APrintListLite", "چاپ مختصر"}, "Zebh/ZebhEshterak_Operation_Lite.fr3", " ليست مشتركين ذبح", datasets};
    return ui::Menu("چاپ", {ready.print(full), ready.print(lite)}, "document-print");
}

} // namespace

TZebhEshterakOperationForm::TZebhEshterakOperationForm()
    : OperationsPage({.caption = "عمليات مشتركين ذبح", .grid = resultGrid()})
{
    addSubscriptionFilters();
    filters.newPage();
    addSacrificeFilters();
    addSearchOnEnter({{"ش اشتراک", {"ZebhEshterakId"}, Typed::Number}, {"اهداکننده", {"ZebhEshterak.Ehdakonandeh"}}});

    // The prints and the export take their rows from the list, so it must follow what the folder changed.
    Action& show = rowAction(*this, grid, {"AShow", "پرونده مشترك", {}, "document-open-folder"},
                             [](const db::Row& row) { TLib::ShowDialog("ZebhEshterakFolderForm", keyOf(row)); });
    grid.onEnter(show);

    const DonorBatches ready(batches);
    layOut({show, ui::Menu("انجام عملیات گروهی", batches.addAll(subscriptionBatches(changes())), "run-build"),
            ready.classificationMenu({.addsSilently = true}), printMenu(ready),
            ready.add(smsBatch({"Zebh", "ZebhEshterak"})), ready.excel()});
}

void TZebhEshterakOperationForm::addSubscriptionFilters()
{
    const Sql deliverers = lookups::agents(AgentRole::Deliverer, lookups::All);
    filters.oneOf("EshterakState", "وضعيت :",
                  {{"فعال", "EshterakState = 1"}, {"حذف", "EshterakState = 0"}, {"حذف موقت", zebh::isPaused()}});
    filters.lookup("HazfType", "دلیل حذف :", "ZebhEshterak.HazfTypeId", lookups::removalReasonsByName());
    filters.lookup("EshterakType", "نوع اشتراك :", "ZebhEshterak.GhabzTypeId", lookups::periodTypes(lookups::Active));
    filters.lookup("Street", "خيابان :", "ZebhEshterak.StreetId", lookups::streets(AgentRole::Deliverer));
    filters.lookup("TahvilMamor", "مامور تحویل :", "Street.MamorTahvilId", deliverers);
    filters.lookup("InsertMamor", "مامور ايجاد :", "ZebhEshterak.MamorSabtId", deliverers);
    filters.lookup("HazfMamor", "مامور حذف :", "ZebhEshterak.MamorHazfId",
                   lookups::agents(AgentRole::Collector, lookups::All));
    filters.contains("Comment", "شرح :", {"ZebhEshterak.Cmnt"});
    filters.between("Number", "از ش اشتراك :", "ZebhEshterakId", Typed::Number);
}

void TZebhEshterakOperationForm::addSacrificeFilters()
{
    filters.compare("Date", "تاريخ ثبت :", "ZebhEshterak.InsertDate", Typed::Date);
    // A reactivation leaves the empty text, which would count as earlier than any date.
    filters.compare("Hazf", "تاريخ حذف :", "NULLIF(ZebhEshterak.HazfDate, '')", Typed::Date);
    filters.compare("Price", "مبلغ ذبح :", "ZebhPrice", Typed::Money);
    filters.lookup("ZebhBabat", "نوع ذبح:", "ZebhEshterak.ZebhBabatId", zebh::purposes(lookups::All));
    filters.lookup("Animal", "دام:", "ZebhEshterak.AnimalTypeId", zebh::animalsFor(zebh::UsualPurpose));

    auto& count = add<SpinField>("CountEdit", {}, {.stored = false}).setRange(1, 5000);
    filters.custom("Count", "تعداد:", {&count}, [&count] { return equals("ZebhNumber", count.value()); });
    addDonorGroupFilter(filters, "ZebhEshterak.PersonId");
    addDonorTagFilter(filters, "ZebhEshterak.PersonId");
}
