#include "agents/screens/account/DepositPanel.h"

#include "agents/screens/account/VarizEdit.h"
#include "core/Prompts.h"
#include "donors/records/Names.h"
#include "report/windows/Output.h"
#include "ui/Screens.h"

DepositPanel::DepositPanel(AgentPage& page, DepositPanelSpec given)
    : AccountList(page, {.grid = {.columns = given.columns, .key = "VarizId", .name = "Deposits"},
                         .read =
                             [this](const AgentAccount& account) {
                                 return db::query(accounts::deposits(account, filters.where()));
                             },
                         .readsWithoutAgent = given.readsWithoutAgent}),
      filters(&page, {.tickBoxes = false}),
      dates(filters.range("VarizDate", given.datesCaption, "Variz.Date", Typed::Date)), spec(std::move(given))
{
}

ui::Item DepositPanel::item()
{
    const QString& stem = spec.actionStem;
    Action& filter = page.action(spec.filter, [this] {
        load();
        filtered.run();
    });
    Action& add = page.action({stem + "New", "جدید"}, [this] { enter(); });
    Action& edit = rowAction({stem + "Edit", "ویرایش"}, [this](const db::Row& row) { change(row); });
    Action& erase = rowAction({stem + "Delete", "حذف"}, [this](const db::Row& row) { remove(row); });
    Action& certify = rowAction({stem + "Print", "چاپ"}, [this](const db::Row& row) { printCertificate(row); });
    Action& print = printAction({stem + "ListPrint", "چاپ لیستی"}, spec.listPaper);

    add.enabledWhen([this] { return page.hasAgent(); });
    filters.onEnter(filter);
    grid.onEnter(edit).onInsert(add);
    return AccountList::item({add, edit, erase, ui::Separator(), certify, print}, {dates.item(), filter});
}

void DepositPanel::enter()
{
    const AgentAccount account = page.account();
    reread(TLib::ShowDialog<TVarizEditForm>({.VarizEditAccTypeId = account.line, .VarizEditMamorId = account.agent}));
}

void DepositPanel::change(const db::Row& deposit)
{
    reread(TLib::ShowDialog<TVarizEditForm>({.VarizEditMode = false, .VarizEditVarizId = deposit.number("VarizId")}));
}

void DepositPanel::remove(const db::Row& deposit)
{
    if (!spec.deleteQuestion.isEmpty() && !confirm(spec.deleteQuestion))
        return;
    operation([&] { accounts::removeDeposit(deposit.number("VarizId")); });
    reread({});
}

void DepositPanel::reread(std::optional<Id> deposit)
{
    load();
    if (deposit)
        grid.locate(*deposit);
    spec.changed();
}

void DepositPanel::printCertificate(const db::Row& deposit) const
{
    const CertificateWording& wording = spec.certificate;
    const bool readsAgent = wording.readsAgent || !page.hasAgent();
    report::preview(report::Report::file("Agents/Report_Variz.fr3")
                        .data("Variz", deposit.table().pick({deposit.index()}))
                        .set("Heading", wording.heading)
                        .set("MamorText", readsAgent ? names::agent(deposit["MamorId"]) : page.agentText())
                        .set("AfterAmount", wording.afterAmount)
                        .set("HandedTo", wording.handedTo));
}
