#include "agents/screens/route/StreetsTab.h"

StreetsTab::StreetsTab(RoutePage& page, StreetsTabSpec given)
    : overview(page, {.grid = {.columns = given.routeColumns, .sortable = false, .name = "Route"},
                      .read = [this](const AgentAccount& account) { return spec.onRoute(account.agent); }}),
      page(page), spec(std::move(given)), hidesInactive(&page, "ActiveCheck", "عدم نمایش خیابانهای غیر فعال"),
      streets(page, {.grid = {.columns = {col::number("StreetId", "شماره"), col::text("StreetName", "نام خیابان"),
                                          col::flag("Active", "وضعیت", "فعال", spec.inactiveText).named("ActiveStr")},
                              .sortable = false,
                              .name = "Streets"},
                     .read =
                         [this](const AgentAccount& account) {
                             const auto rows = hidesInactive.isChecked() ? lookups::Active : lookups::All;
                             return db::query(routes::streets(this->page.desk.line, account.agent, rows));
                         }}),
      onStreet(page.shelf(), {.columns = spec.streetColumns, .sortable = false, .name = "OnStreet"})
{
    hidesInactive.setValue(true);
    hidesInactive.onChange([this] { streets.load(); });
    streets.grid.onCurrentChange([this] { showStreet(); });
}

ui::Item StreetsTab::item(const ui::Items& overviewTools)
{
    using namespace ui;
    const Column detail{Toolbar(tools()), Row{Grow(streets.grid, 3), Grow(onStreet, 2)},
                        Row{streets.grid.newCountLabel(), hidesInactive, Stretch()}};
    return page.innerTabs("StreetTabs", {{"نمایش جزئی (به تفکیک خیابان)", detail, [this] { streets.load(); }},
                                         {"نمایش کلی", overview.item(overviewTools), [this] { overview.load(); }}});
}

ui::Items StreetsTab::tools()
{
    Action& add = page.action({.name = "AAdd", .caption = "اضافه به لیست", .icon = "list-add"}, [this] { take(); });
    Action& drop = streets.rowAction({"ARemove", "حذف از لیست"}, [this](const db::Row& street) { pass(street, {}); });
    Action& flip = streets.rowAction({.name = "AChangeActive", .caption = "تغییر وضعیت", .icon = "view-refresh"},
                                     [this](const db::Row& street) {
                                         routes::setStreetActive(street.number("StreetId"), !street.flag("Active"));
                                         reread();
                                     });
    Action& handOn =
        streets.rowAction({.name = "ATransfer", .caption = "انتقال به مامور دیگر", .icon = "system-switch-user"},
                          [this](const db::Row& street) {
                              if (const auto agent = spec.pickAgent())
                                  pass(street, *agent);
                          });
    return {add.enabledWhen([this] { return page.hasAgent(); }), drop, flip, handOn};
}

void StreetsTab::take()
{
    if (const auto street = spec.pickStreet()) {
        routes::takeStreet(page.desk.line, *street, page.account().agent);
        reread();
        streets.grid.locate(*street);
    }
}

void StreetsTab::pass(const db::Row& street, const Value& to)
{
    routes::passStreet(page.desk.line, street.number("StreetId"), page.account().agent, to);
    reread();
}

void StreetsTab::reread()
{
    streets.load();
    page.routeChanged.run();
}

void StreetsTab::showStreet()
{
    onStreet.setRows(streets.grid.isEmpty() ? db::Table() : spec.onStreet(streets.grid.currentKey()));
}
