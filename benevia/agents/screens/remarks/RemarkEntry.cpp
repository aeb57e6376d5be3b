#include "agents/screens/remarks/RemarkForms.h"
#include "core/ErrorLog.h"
#include "core/Prompts.h"
#include "core/VRVar.h"
#include "donors/records/Lookups.h"
#include "donors/screens/pickers/DonorSearch.h"
#include "ui/Screens.h"
#include "ui/Theme.h"

std::vector<Choice> partsOfTheWork()
{
    std::vector<Choice> parts;
    for (const char* name : {"قبوض موردی", "مشترکین", "قلک هدایا", "تاج گل", "ذبح"})
        parts.push_back({name, name});
    return parts;
}

RemarkEntryForm::RemarkEntryForm(const RemarkTopic& topic, Id edited)
    : Form(topic.entryCaption), book(topic.book), edited(edited),
      key(this, book.keyColumn(), fieldCaption(topic.keyLabel), {.readOnly = true}),
      agent(this, "MamorId", fieldCaption(topic.agentLabel), lookups::agentsByName(AgentRole::Any, lookups::All),
            {.required = true}),
      date(this, "Date", fieldCaption("تاریخ وقوع"), {.required = true}),
      part(this, "Type", fieldCaption("قسمت وقوع"), partsOfTheWork(), {.required = true}),
      kind(this, book.kindColumn(), fieldCaption(topic.kindLabel), book.kinds(), {.required = true}),
      donor(this, "PersonId", fieldCaption("ش دهشمند"), {.required = true}),
      reference(this, "TypeId", fieldCaption("ش ارجاع"), {.width = 16}),
      comment(this, "Comment", fieldCaption(topic.commentLabel), {.length = 300})
{
    Action& search = action({"aSearchDonor", "?", {}, "edit-find", Tone::Plain}, [this] { searchDonor(); });
    donor.addRule([this] { return db::exists("Person", equals("PersonId", donor.value())); }).addButton(search);
    donor.onEnter([this, &search] {
        if (donor.isEmpty())
            search.trigger();
        else
            focusNext();
    });

    using namespace ui;
    setDialogSize(680);
    setContent(Column{
        Group({}, Fields(2, {key, Stretch(), agent, date, part, kind, donor, reference, Wide(comment)})),
        Buttons{action({"aSave", "ذخیره", "Ctrl+S"}, [this] { save(); }), returnAction()},
    });
}

void RemarkEntryForm::opened()
{
    if (edited == 0) {
        key.setValue(db::proposedKey(book.table, book.keyColumn()));
        date.setValue(TodaySolarDate);
    } else if (const db::Row remark = db::find(book.table, book.keyColumn(), edited)) {
        fields().load(remark);
    } else {
        warn(NoSuchRemarkText);
        close();
    }
}

void RemarkEntryForm::searchDonor()
{
    if (const auto found = TLib::ShowDialog<TDonorSearchForm>())
        donor.changeTo(*found);
}

void RemarkEntryForm::save()
{
    if (!fields().check())
        return info().display("اطلاعات ورودی اشکال دارد", theme::red, 0, true);
    try {
        result = book.save(edited, date.text(), fields().edit());
        close();
    } catch (const std::runtime_error& error) {
        info().failure("ذخیره نشد " + TLib::ErrorRecorder(error, caption()));
    }
}
