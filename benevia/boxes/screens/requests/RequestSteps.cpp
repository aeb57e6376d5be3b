#include "boxes/screens/requests/RequestSteps.h"

#include "boxes/screens/placements/TahvilGholak.h"
#include "boxes/screens/requests/GholakNoMamorSelect.h"
#include "boxes/screens/requests/RequestPrints.h"
#include "frame/screens/dialogs/LogHistory.h"
#include "ui/Messages.h"
#include "ui/Screens.h"

namespace requestSteps {
namespace {

using requests::HandOver;

bool isForNewBox(const db::Row& request)
{
    return requests::kindOf(request) == requests::Kind::NewBox;
}

/// The donor's requests in that state, if there are several and the user wants them together; otherwise none.
db::Table askForGroup(const db::Row& request, const Sql& state)
{
    const db::Table group = requests::groupOf(request.number("PersonId"), state);
    const bool together =
        group.size() > 1 && confirm("برای دهشمند چند درخواست وجود دارد. میخواهید گروهی بزنید؟", VRMsgType::Information);
    return together ? group : db::Table();
}

/// Asks for the agent and the box where the request needs them. Nothing when the user cancels.
std::optional<HandOver> prepare(const db::Row& request)
{
    if (!isForNewBox(request))
        return HandOver{request};
    const auto picked =
        TLib::ShowDialog<TGholakNoMamorSelectForm>({false, request.number("MamorId"), request.number("GholakTypeId")});
    if (!picked)
        return {};
    return HandOver{request, picked->SelectedGholakNoMamorId, picked->box()};
}

void handGroupOver(const db::Table& group)
{
    std::vector<HandOver> handOvers;
    for (const db::Row& request : group) {
        const auto handOver = prepare(request);
        if (!handOver)
            return;
        handOvers.push_back(*handOver);
    }
    if (requests::handToAgents(handOvers)) {
        const Sql handed("GholakRequestId IN (?)", listOf(group.numbers("GholakRequestId")));
        previewGroupForm(requests::groupOf(group[0].number("PersonId"), handed));
    }
}

} // namespace

void handToAgent(const db::Row& request)
{
    if (const db::Table group = askForGroup(request, requests::isRegistered()); !group.isEmpty())
        return handGroupOver(group);
    if (const auto handOver = prepare(request); handOver && requests::handToAgents({*handOver}))
        previewRequestForm(requests::read(request.number("GholakRequestId")));
}

void deliver(const db::Row& request)
{
    if (isForNewBox(request)) {
        TLib::ShowDialog<TTahvilGholakForm>({request.number("GholakRequestId")});
        if (confirm("وضعیت درخواست به تحویل شده تغییر کند؟", VRMsgType::Information))
            requests::deliver(request);
    } else if (request.number("GholakId") != 0) {
        requests::deliver(request);
    } else if (const auto picked = TLib::ShowDialog<TGholakNoMamorSelectForm>({.GholakNoMamorBoxOnly = true})) {
        requests::deliver(request, picked->box());
    }
}

void printGroup(const db::Row& request)
{
    if (const db::Table group = askForGroup(request, requests::isWithAgent()); !group.isEmpty())
        previewGroupForm(group);
}

void remove(const db::Row& request)
{
    if (confirm("از حذف اطلاعات اطمینان کافی دارید؟") && requests::remove(request))
        inform("اطلاعات با موفقیت حذف شد");
}

void showComment(const db::Row& request)
{
    if (!request.text("Comment").isEmpty())
        TLib::ShowDialog<TLongMessageForm>({request.text("Comment")});
}

void showLog(const db::Row& request)
{
    showLogHistory(requests::Subject, request.number("GholakRequestId"));
}

} // namespace requestSteps
