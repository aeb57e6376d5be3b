#include "boxes/records/GholakLib.h"
#include "boxes/screens/BoxLists.h"
#include "boxes/screens/pickers/GholakPickers.h"
#include "boxes/screens/requests/GholakRequestEdit.h"
#include "boxes/screens/requests/RequestPrints.h"
#include "boxes/screens/requests/RequestSteps.h"
#include "core/VRVar.h"
#include "donors/screens/entry/PersonEdit.h"
#include "report/windows/Output.h"
#include "ui/Screens.h"
#include "ui/Tabs.h"
#include "ui/grid/ColumnsNamed.h"
#include "ui/patterns/Batches.h"
#include "ui/patterns/ListForm.h"

using namespace ui;
using enum requests::State;

namespace {

GridColumns requestColumns(const QStringList& names)
{
    const GridColumns known{col::text("GholakRequestStateName", "وضعیت درخواست"),
                            col::number("PersonId", "ش دهشمند"),
                            col::date("SabtDate", "تاریخ ثبت"),
                            col::text("TahvilGirandeh", "تحویل گیرنده"),
                            col::number("GholakId", "سریال قلک"),
                            col::number("GholakNo", "شماره قلک"),
                            col::text("GholakTypeName", "نوع قلک"),
                            col::text("Address", "آدرس"),
                            col::number("Phone", "تلفن"),
                            col::number("Mobile", "موبایل"),
                            col::text("Mamor", "مامور")};
    return columnsNamed(known, names);
}

GridColumns finishedColumns()
{
    return requestColumns(
        {"GholakNo", "GholakTypeName", "PersonId", "TahvilGirandeh", "SabtDate", "Address", "Phone", "Mobile"});
}

GridSpec requestGrid(const QString& name, const GridColumns& columns, bool ticks = false)
{
    return {.columns = GridColumns{col::number("GholakRequestId", "شماره").count(),
                                   col::text("GholakRequestTypeName", "نوع درخواست")} +
                       columns,
            .ticks = ticks,
            .emptyText = "درخواستی با این شرایط وجود ندارد",
            .name = name};
}

/// The board on which the office takes box requests through their states, a tab for each.
class TGholakRequestListForm : public Form {
public:
    TGholakRequestListForm();

private:
    using Step = std::function<void(const db::Row&)>;

    void addFilters();
    Item topBar();
    Item registeredTools();
    Item withAgentTools();
    Tabs::Tab tab(const QString& caption, Grid& grid, const Sql& state, const Item& tools);
    Item reopening(Grid& grid, const QString& name);

    Action& onShownRequest(const ActionSpec& spec, Step step);
    Action& designer(const QString& name, const QString& caption, const QString& file, const QString& work = {});
    Action& agentChange(Batches& batches, const QString& name);
    Item scanField(const QString& name, Grid& grid, Action& forward);
    Grid& shownGrid() const { return *grids.at(tabs.currentIndex()); }
    void edit(const db::Row& request);
    void printLabels() const;

    Filters filters{this, {.tickBoxes = false}};
    Tabs tabs{this};
    std::vector<Grid*> grids; ///< In the order of their tabs.

    Grid registered{this, requestGrid("Registered",
                                      requestColumns({"PersonId", "SabtDate", "TahvilGirandeh", "GholakId", "GholakNo",
                                                      "GholakTypeName", "Address", "Phone", "Mobile"}),
                                      true)};
    Grid withAgent{this, requestGrid("WithAgent",
                                     requestColumns({"GholakId"}) + GridColumns{col::number("GholakNo", "ش قلک")} +
                                         requestColumns({"GholakTypeName", "PersonId", "TahvilGirandeh", "SabtDate",
                                                         "Mobile", "Address", "Mamor"}),
                                     true)};
    Grid delivered{this, requestGrid("Delivered", finishedColumns())};
    Grid broughtIn{this, requestGrid("BroughtIn", finishedColumns())};
    Grid returned{this, requestGrid("Returned", finishedColumns())};
    Grid all{this, requestGrid("All", requestColumns({"GholakRequestStateName"}) + finishedColumns())};
    Batches registeredBatches{this, registered};
    Batches withAgentBatches{this, withAgent};

    Action& labels = action({"aGholakLabel1", "چاپ لیبل", {}, "tag"}, [this] { printLabels(); });
    Action& labelDesigner = designer("aGholakLabelEdit", "ویرایش لیبل", BoxLabelFile, "لیبل ویرایش شد");
};

const Screen<TGholakRequestListForm> board("GholakRequestListForm", Line::Boxes, Opens::AsPage);

TGholakRequestListForm::TGholakRequestListForm() : Form("لیست درخواست قلک")
{
    addFilters();
    Action& refresh = action({"aRefresh", "نمایش", {}, {}, Tone::Main}, [this] { tabs.reload(); });
    filters.onEnter(refresh);
    const Item top = topBar();

    Action& printList = action({"aPrintList", "چاپ لیستی"}, [this] { previewRequestList(all.shownRows()); });
    tabs.add({
        tab(" ثبت اولیه ", registered, requests::isRegistered(), registeredTools()),
        tab("تحویل به مامور", withAgent, requests::isWithAgent(), withAgentTools()),
        tab("تحویل به دهشمند", delivered, requests::isIn(BoxDelivered), reopening(delivered, "aTab3Return")),
        tab("تحویل به خیریه", broughtIn, requests::isIn(BroughtIn), reopening(broughtIn, "aTab4Return")),
        tab("قلک برگشتی", returned, requests::isIn(Returned), reopening(returned, "aTab5Return")),
        tab("همه", all, {}, Toolbar{all.needsRow(printList)}),
    });
    tabs.setCurrentIndex(std::ranges::find(grids, &returned) - grids.begin());
    labels.enabledWhen([this] { return !shownGrid().isEmpty(); });

    setContent(Column{top, Group("", Row{Grow(filters.panel(5)), refresh}), Grow(tabs)});
}

void TGholakRequestListForm::addFilters()
{
    filters.equal("DonorId", "ش دهشمند :", "GholakRequest.PersonId");
    addLookupWithAll(filters, "Mamor", "مامور :", "GholakRequest.MamorId", TGholakLib::CreateMamorList());
    addLookupWithAll(filters, "GholakType", "نوع قلک :", "GholakRequest.GholakTypeId",
                     TGholakLib::CreateGholakTypesList());
    addLookupWithAll(filters, "Street", "خيابان :", "GholakRequest.StreetId", TGholakLib::CreateStreetsList());
    Filter& dates = filters.range("SabtDate", "تاريخ ثبت :", "GholakRequest.SabtDate", Typed::Date);
    dates.input(0).setValue(TodaySolarDate);
    dates.input(1).setValue(TodaySolarDate);
    filters.equal("GholakNo", "ش قلک :", "GholakRequest.GholakNo");
    addLookupWithAll(filters, "User", "کاربر :", "GholakRequest.UserId", TGholakLib::CreateUserList());
    addLookupWithAll(filters, "GholakRequestType", "نوع درخواست :", "GholakRequest.GholakRequestTypeId",
                     requests::kinds());
}

Item TGholakRequestListForm::topBar()
{
    Action& add = action({"aNew", "جدید"}, [this] { edit({}); });
    registered.onInsert(add);
    return Toolbar{
        add,
        onShownRequest({"aPersonEdit", "ویرایش دهشمند"},
                       [this](const db::Row& request) {
                           TLib::ShowDialog<TPersonEditForm>({request.number("PersonId")});
                           shownGrid().reload();
                       }),
        onShownRequest({"aDetails", "جزئیات درخواست", {}, "document-preview"}, requestSteps::showComment),
        onShownRequest({"aLog", "سابقه تغییرات", {}, "view-history"}, requestSteps::showLog),
        Separator(),
        action({"aMamorReport", "گزارش عملکرد مامور", {}, "document-print"}, previewAgentReport),
        designer("aMamorReportDesign", "ویرایش گزارش", AgentReportFile),
        Stretch(),
        returnAction(),
    };
}

Item TGholakRequestListForm::registeredTools()
{
    Action& forward =
        rowAction(*this, registered, {"aTab1Next", "تحویل به مامور", {}, "go-previous"}, requestSteps::handToAgent);
    Action& change = action({"aEdit", "ویرایش"}, [this] { edit(registered.current()); });
    Action& remove = rowAction(*this, registered, {"aDelete", "حذف"}, requestSteps::remove);
    registered.onEnter(change).onDelete(remove);
    return Toolbar{
        scanField("RzEdit1", registered, forward),
        forward,
        change,
        remove,
        agentChange(registeredBatches, "aMamorGroup"),
        Separator(),
        labels,
        Menu("طراحی چاپ",
             {labelDesigner, designer("GholakGroupEdit", "ویرایش چاپ گروهی", GroupFormFile, "چاپ گروهی ویرایش شد")},
             "document-edit"),
    };
}

Item TGholakRequestListForm::withAgentTools()
{
    const auto step = [this](const QString& name, const QString& caption, const QString& icon, Step work) -> Action& {
        return rowAction(*this, withAgent, {name, caption, {}, icon}, std::move(work));
    };
    Action& forward = step("aTab2Next", "تحویل قلک", "go-previous", requestSteps::deliver);
    return Toolbar{
        scanField("RzEdit2", withAgent, forward),
        forward,
        step("aTab2Return", "بازگشت به ثبت اولیه", "edit-undo", requests::backToRegistered),
        step("aTab2Bargasht", "قلک برگشتی", "dialog-cancel", requests::markReturned),
        step("aTab2Kheirieh", "تحویل خیریه", "go-home", requests::handToCharity),
        agentChange(withAgentBatches, "aGroupMamor"),
        Separator(),
        Menu("چاپ",
             {step("aPrint", "چاپ رسید", {}, previewRequestForm),
              step("aGroupPrint", "چاپ گروهی", {}, requestSteps::printGroup), labels},
             "document-print"),
        Menu("طراحی چاپ",
             {designer("aPrintNewEdit", "ویرایش رسید تحویل", NewBoxFormFile, "رسید تحویل ویرایش شد"),
              designer("aPrintTakhliyeEdit", "ویرایش رسید تخلیه", EmptyingFormFile, "رسید تخلیه ویرایش شد"),
              labelDesigner},
             "document-edit"),
    };
}

Item TGholakRequestListForm::reopening(Grid& grid, const QString& name)
{
    return Toolbar{rowAction(*this, grid, {name, "بازگشت به مامور", {}, "edit-undo"}, requests::backToAgent)};
}

Tabs::Tab TGholakRequestListForm::tab(const QString& caption, Grid& grid, const Sql& state, const Item& tools)
{
    grids.push_back(&grid);
    const auto order = &grid == &all ? Qt::AscendingOrder : Qt::DescendingOrder;
    return {caption, Column{tools, Grow(grid)}, [=, this, &grid] {
                grid.load(requests::list(allOf({state, filters.where()}), order)
                              .readingWhole("GholakRequest", "the requests are found by any of their data and by "
                                                             "parts of their names, which no index serves"));
            }};
}

/// An action on the current request of whichever tab is in view, but for that of the returned ones.
Action& TGholakRequestListForm::onShownRequest(const ActionSpec& spec, Step step)
{
    return action(spec, [this, step] { step(shownGrid().current()); }).enabledWhen([this] {
        return isOpen() && &shownGrid() != &returned && !shownGrid().isEmpty();
    });
}

Action& TGholakRequestListForm::designer(const QString& name, const QString& caption, const QString& file,
                                         const QString& work)
{
    return action({name, caption, {}, "document-edit"}, [file, work] {
        report::design(file);
        if (!work.isEmpty())
            requests::logDesign(work);
    });
}

Action& TGholakRequestListForm::agentChange(Batches& batches, const QString& name)
{
    return action({name, "ویرایش گروهی مامور", {}, "im-user"}, [&batches] {
        if (const auto agent = TLib::ShowDialog<TGholakMamorSelectForm>())
            batches.run({.step = [&](const db::Row& request) { return requests::changeAgent(request, *agent); }});
    });
}

/// For a scanner, which types a box's serial and Enter: the request for that box goes forward.
Item TGholakRequestListForm::scanField(const QString& name, Grid& grid, Action& forward)
{
    auto& serial = add<NumberField>(name, "سریال قلک :");
    serial.onEnter([this, &serial, &grid, &forward] {
        if (serial.isEmpty())
            return;
        const db::Table found = grid.shownRows().filtered([&](const db::Row& request) {
            return !request.isNull("GholakId") && request.number("GholakId") == serial.number();
        });
        if (!found.isEmpty() || &grid == &registered)
            serial.clear();
        if (!found.isEmpty() && grid.locate(found[0]["GholakRequestId"]))
            forward.trigger();
        else
            info().failure("درخواست قلک وجود ندارد", 2000);
        serial.focus();
    });
    return serial;
}

/// The missing row stands for new requests.
void TGholakRequestListForm::edit(const db::Row& request)
{
    TLib::ShowDialog<TGholakRequestEditForm>({request.number("GholakRequestId"), request.number("GholakNo")});
    shownGrid().reload();
}

/// Of the ticked requests, or else of the whole list.
void TGholakRequestListForm::printLabels() const
{
    const Grid& grid = shownGrid();
    previewBoxLabels(grid.tickedCount() > 0 ? grid.tickedRows() : grid.shownRows());
}

} // namespace
