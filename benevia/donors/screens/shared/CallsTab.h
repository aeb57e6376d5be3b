#pragma once

#include "donors/records/Calls.h"
#include "frame/records/AccType.h"
#include "ui/Form.h"
#include "ui/grid/Grid.h"

/// The calls about one record of a folder, with the buttons that enter, edit and delete them.
///
///     CallsTab calls{this, "Eshterak"};
///     tabs.add({{"F5  تماس ها", calls.item({calls.reminder(AccType::Eshterak)}),
///                [this] { calls.load(recordId(), record().number("PersonId")); }}});
class CallsTab {
public:
    /// `table` is "Person", "Eshterak" or "Gholak".
    CallsTab(Form* form, const QString& table);

    /// With 0 for either, the list is empty and takes no call.
    void load(Id record, Id donor);
    /// Ask for it once. `moreTools` stand after its own buttons.
    ui::Item item(const ui::Items& moreTools = {});
    /// "ثبت یادآوری": a reminder to the donor about the loaded record, a record of `type`. It needs both.
    Action& reminder(AccType type);

private:
    void edit(Id call);

    Form* form;
    CallLog calls;
    Grid grid;
    ui::Items tools;
};
