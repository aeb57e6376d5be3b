#include "ui/patterns/FolderForm.h"

void addSteppingKeys(NumberField& box, const Stepping& stepping)
{
    const auto toEnd = [&box, stepping](const char* aggregate) {
        const Value key =
            db::queryValue(Sql(QString("SELECT %1(%2) FROM %3").arg(aggregate, stepping.key, stepping.table)));
        if (!key.isNull())
            box.changeTo(key);
    };
    const auto stepBy = [&box, stepping](Id step) {
        if (box.isEmpty() && !stepping.stepsFromEmpty)
            return;
        if (Id next = 0; !qAddOverflow(box.number(), step, &next) && next >= 0)
            box.changeTo(next);
    };
    box.onKey("Left", [=] { stepBy(-stepping.step); });
    box.onKey("Right", [=] { stepBy(stepping.step); });
    box.onKey("Up", [&box, stepping] { box.changeTo(stepping.up); });
    box.onKey("Home", [=] { toEnd("MIN"); });
    box.onKey("End", [=] { toEnd("MAX"); });
}

ui::Item editingTab(const ui::Items& cards, const ui::Item& save)
{
    ui::Items tab = cards;
    tab.emplace_back(ui::Row{ui::Stretch(), save});
    return ui::Column(tab);
}

FolderForm::FolderForm(const FolderSpec& spec)
    : Form(spec.caption), number(this, "NumberEdit", spec.numberCaption, {.stored = false}), tabs(this), back(spec.back)
{
    addSteppingKeys(number, spec.record);
    number.onKey("Down", [this] { focusNext(); });
    number.onChange([this] { reload(); });
    number.setValue(nullIfZero(spec.first));
    setFirstFocus(number);
    setDialogSize(1040, 640);
    onOpened([this] { readRecord(); });
}

void FolderForm::readRecord()
{
    // Should the read fail, no action may go on with the record before.
    record_ = {};
    shownKey = number.number();
    if (!number.isEmpty())
        record_ = read(shownKey);
    display();
}

void FolderForm::reload()
{
    readRecord();
    tabs.reload();
}

void FolderForm::layOut(const ui::Items& header, const ui::Items& buttons)
{
    ui::Items head = header;
    head.insert(head.begin(), number);
    ui::Items foot = buttons;
    foot.emplace_back(returnAction(back));
    headerCard = ui::Group({}, ui::Row(head)).widget();
    setContent(ui::Column{headerCard, ui::Grow(tabs), ui::Buttons(foot)});
}

void FolderForm::tintHeader(const QColor& colour)
{
    ui::Group::tint(headerCard, colour);
}

Action& FolderForm::recordAction(const ActionSpec& spec, ui::Handler work)
{
    const auto workAndReload = [this, work] {
        work();
        if (isOpen())
            reload();
    };
    return action(spec, workAndReload).enabledWhen([this] { return bool(record_); });
}
