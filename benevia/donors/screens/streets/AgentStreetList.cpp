#include "donors/screens/streets/AgentStreetList.h"

#include "core/Prompts.h"

AgentStreetList::AgentStreetList(const ListSpec& spec) : ListForm(spec)
{
    filters.flag("Active", "عدم نمایش خیابانهای غیر فعال", "Street.Active = 1");
    setFirstFocus(&grid);
}

ui::Items AgentStreetList::pickOrPrint(bool picks, std::function<void()> print)
{
    Action& select = action({"aSelect", "انتخاب", {}, "dialog-ok-apply", Tone::Main}, [this] { pick(); });
    Action& printList = action({.name = "aPrint", .caption = "چاپ", .tone = Tone::Main}, std::move(print));
    grid.onEnter(grid.needsRow(select).setVisible(picks));
    grid.needsRow(printList).setVisible(!picks);
    return {select, printList};
}

void AgentStreetList::pick()
{
    if (!confirm("این خیابان مربوط به مامور دیگری است آیا از انتقال خیابان مطمئنید؟"))
        return;
    result = grid.currentKey();
    accept();
}
