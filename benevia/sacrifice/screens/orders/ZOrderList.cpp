#include "core/VRVar.h"
#include "receipts/screens/delivery/ReceiptFilters.h"
#include "sacrifice/records/ZebhCatalogue.h"
#include "sacrifice/records/ZebhOrders.h"
#include "sacrifice/records/ZebhQueries.h"
#include "sacrifice/screens/ZebhColumns.h"
#include "sacrifice/screens/ZebhDesk.h"
#include "sacrifice/screens/orders/OrderGroup.h"
#include "sacrifice/screens/receipt/ZOrderEdit.h"
#include "ui/Screens.h"
#include "ui/Tabs.h"
#include "ui/patterns/NoMatch.h"

namespace {

constexpr auto stateChangedText = "تغییر وضعیت انجام شد";

ActionSpec showSpec(const QString& name)
{
    return {.name = name, .caption = "نمایش", .icon = "view-filter", .tone = Tone::Plain};
}

GridColumns receiptColumns()
{
    return {zebhColumn("ZebhGhabzId"),
            zebhColumn("ZebhGhabzNo"),
            zebhColumn("PersonId", "شناسه دهشمند"),
            zebhColumn("PersonFullName"),
            zebhColumn("Babat"),
            zebhColumn("Date"),
            zebhColumn("Amount").sum(),
            zebhColumn("ZebhGhabzStateName", "وضعیت"),
            zebhColumn("VosoolDate"),
            zebhColumn("EbtalDate"),
            zebhColumn("Cmnt")};
}

} // namespace

/// Where the office takes sacrifice orders and works them through.
class TZOrderListForm : public Form {
public:
    TZOrderListForm();

private:
    void addFilters();
    ui::Item receiptsTab();
    ui::Item ordersTab();
    Action& orderAction(const ActionSpec& spec, void (TZOrderListForm::*work)());

    OrderGroup& group() { return groups.currentIndex() == 0 ? inProgress : done; }
    Grid& listInView() { return tabs.currentIndex() == 0 ? receipts : group().grid; }
    void loadReceipts();
    void loadOrders();

    void takeOrder();
    void showDetails();
    void moveCurrent();
    void moveTicked();
    void removeCurrent();

    // Before the grids that lie in them, which must be destroyed first.
    Tabs tabs{this};
    Tabs groups{this, "OrderTabs"};
    Filters receiptFilters{this};
    Filters orderFilters{this};
    Grid receipts{this, {.columns = receiptColumns(), .name = "Receipts"}};
    OrderGroup inProgress{this, false};
    OrderGroup done{this, true};
};

const Screen<TZOrderListForm> registered("ZOrderListForm", Line::Sacrifice, Opens::AsPage);

TZOrderListForm::TZOrderListForm() : Form("لیست سفارشات ذبح")
{
    addFilters();
    Action& take = action({.name = "aNewZOrder", .caption = "سفارش جدید", .keys = "Ctrl+N", .tone = Tone::Main},
                          [this] { takeOrder(); });
    Action& details = action({"aGhabzDetails", "جزئیات قبض", "", "document-preview"}, [this] { showDetails(); });
    details.enabledWhen([this] { return !listInView().isEmpty(); });
    for (Grid* grid : {&receipts, &inProgress.grid, &done.grid})
        tellWhenNothingMatches(*this, grid->onEnter(details));

    tabs.add({{"قبوض ثبت شده", receiptsTab(), [this] { loadReceipts(); }},
              {"سفارشات ذبح", ordersTab(), [this] { groups.setCurrentIndex(0); }}});
    setContent(ui::Column{ui::Grow(tabs), ui::Buttons{take, details, returnAction()}});
    setFirstFocus(&receipts);
}

void TZOrderListForm::addFilters()
{
    ReceiptFilters usual(this, receiptFilters, sacrificeLine());
    receiptFilters.equal("Date", "تاریخ ثبت :", "ZebhGhabz.Date", Typed::Date).startsAt(TodaySolarDate).ticked();
    usual.donor();
    // The day's list is the whole office's, whoever is chosen here.
    usual.issuer("کاربر:").startsAt(CurrentUserId).where([](const Value&) { return Sql(); }).keepsInput();

    orderFilters.lookup("ZebhBabat", "نوع ذبح :", "ZebhOrder.ZebhBabatId", zebh::purposes(lookups::All)).keepsInput();
    orderFilters.lookup("IsLive", "شیوه دریافت :", "IsLive", {{0, "درخواست ذبح (وجه نقد)"}, {1, "تحویل گوشت"}})
        .keepsInput();
    orderFilters.yesNo("IsComplete", "نوع مشارکت :", "IsComplete", "کامل", "مشارکتی").keepsInput().onlyIf([this] {
        return group().isDone || !orderFilters["IsLive"].input().value().flag();
    });
}

ui::Item TZOrderListForm::receiptsTab()
{
    Action& show = action(showSpec("aSearchOrderGhabz"), [this] { loadReceipts(); });
    receiptFilters.onEnter(show);

    using namespace ui;
    return Column{Group({}, Row{Grow(receiptFilters.panel()), show}), Grow(receipts)};
}

ui::Item TZOrderListForm::ordersTab()
{
    using Self = TZOrderListForm;
    using namespace ui;
    const auto load = [this] { loadOrders(); };
    const Toolbar tools{
        orderAction({"aStateChange", "تغییر وضعیت", "", "view-refresh"}, &Self::moveCurrent),
        orderAction({"aGroupStateChange", "تغییر وضعیت گروهی", "", "system-run"}, &Self::moveTicked),
        orderAction({"aDelete", "حذف"}, &Self::removeCurrent),
        Separator(),
        action({"aSelectAll", "انتخاب همه", "", "checkbox"}, [this] { group().grid.tickAll(); }),
        action({"aUnselect", "عدم انتخاب", "", "edit-clear"}, [this] { group().grid.untickAll(); }),
        Separator(),
        action({"aPrintList", "چاپ لیست"}, [this] { group().print(); }),
    };
    groups.add({{"در حال انجام", Grow(inProgress.grid), load}, {"انجام شده", Grow(done.grid), load}});
    return Column{Group({}, Row{Grow(orderFilters.panel(3)), action(showSpec("aRefreshZebh"), load)}), tools,
                  Grow(groups)};
}

/// It works on the group in view, which is read again afterwards.
Action& TZOrderListForm::orderAction(const ActionSpec& spec, void (TZOrderListForm::*work)())
{
    Action& made = action(spec, [this, work] {
        (this->*work)();
        group().grid.reload();
    });
    return made.enabledWhen([this] { return !group().grid.isEmpty(); });
}

void TZOrderListForm::loadReceipts()
{
    receipts.load(zebh::receipts(receiptFilters.where(), "ZebhGhabz.Date DESC, ZebhGhabz.ZebhGhabzId")
                      .readingWhole(zebh::anyReceiptReads, zebh::whyAnyReceipt));
}

void TZOrderListForm::loadOrders()
{
    group().grid.load(zebh::orders(allOf({equals("ZebhState", group().isDone), orderFilters.where()})));
}

void TZOrderListForm::takeOrder()
{
    const auto saved = TLib::ShowDialog<TZOrderEditForm>();
    if (saved)
        sacrificeDesk().showDetails(*saved);
    listInView().reload();
    if (saved)
        receipts.locate(*saved);
}

void TZOrderListForm::showDetails()
{
    sacrificeDesk().showDetails(listInView().current().number("ZebhGhabzId"));
    listInView().reload();
}

void TZOrderListForm::moveCurrent()
{
    const Id order = group().grid.currentKey();
    if (group().isDone ? zebh::setDone({order}, false) : zebh::complete(order))
        inform(stateChangedText);
}

void TZOrderListForm::moveTicked()
{
    const std::vector<Id> orders = group().grid.tickedRows().numbers("ZebhOrderId");
    if (!orders.empty() && confirm("آیا از تغییر وضعیت مطمئن هستید؟") && zebh::setDone(orders, !group().isDone))
        inform(stateChangedText);
}

void TZOrderListForm::removeCurrent()
{
    const Id receipt = group().grid.current().number("ZebhGhabzId");
    if (confirm("از حذف این سفارش اطمینان دارید؟"))
        TZebhGhabz(receipt).remove();
}
