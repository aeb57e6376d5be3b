#include "subscriptions/screens/operations/EshterakBatches.h"

#include "core/Text.h"
#include "donors/screens/pickers/AgentPickers.h"
#include "donors/screens/pickers/StreetPickers.h"
#include "subscriptions/records/EshterakClass.h"
#include "subscriptions/screens/dialogs/EshterakPickers.h"
#include "ui/Messages.h"
#include "ui/Screens.h"

namespace {

/// The subscription as it is stored now, whatever the list still shows.
TEshterak stored(const db::Row& row)
{
    return TEshterak(row.number("EshterakId"));
}

/// Asks for the agent who is credited and then for the new value of `column`. The other term stays as it is stored.
std::function<Batch::Step()> changingTerm(const QString& column, std::function<std::optional<qint64>()> ask)
{
    return [=]() -> Batch::Step {
        const auto agent = TLib::ShowDialog<TMamorSelectForm>();
        const auto value = agent ? ask() : std::nullopt;
        if (!value)
            return {};
        return [=](const db::Row& row) {
            return operation([&] {
                TEshterak subscription = stored(row);
                const auto term = [&](const char* name) {
                    return column == name ? *value : subscription[name].number();
                };
                return subscription.EditFieldAmountOrEshterakType(term("Amount"), term("GhabzTypeId"),
                                                                  agent->SelectedMamorId);
            });
        };
    };
}

Outcome moveToStreet(const db::Row& row, Id street)
{
    return stored(row).EditField(VREshterakField::TStreet, street);
}

// A subscription that is already as the batch would leave it counts as done, as in the sacrifice line.

Outcome endForGood(const db::Row& row, const TDalilHazfForm::Result& end)
{
    TEshterak subscription = stored(row);
    if (subscription["Hazf"].flag())
        return Outcome::Done;
    return subscription.endIfActive(end.HazfDateResult, end.HazfTypeIdResult, end.HazfMamorId, "");
}

Outcome reactivate(const db::Row& row)
{
    TEshterak subscription = stored(row);
    return subscription["Hazf"].flag() ? subscription.SetActive() : Outcome::Done;
}

} // namespace

std::optional<Rials> askNewAmount()
{
    const auto typed = ui::askText("تغيير مبلغ اشتراك", "لطفا مبلغ جديد را به ريال وارد نماييد !!!");
    if (!typed)
        return {};
    const auto amount = parseNumber(*typed);
    if (!amount || *amount < 0)
        throw Refusal("مبلغ وارد شده معتبر نیست");
    return *amount == 0 ? std::nullopt : amount;
}

std::vector<Batch> subscriptionBatches()
{
    return subscriptionBatches(
        {.changeType = changingTerm("GhabzTypeId", [] { return TLib::ShowDialog<TEshterakTypeSelectForm>(); }),
         .changeAmount = changingTerm("Amount", askNewAmount),
         .streetRole = AgentRole::Collector,
         .moveToStreet = moveToStreet,
         .reactivate = reactivate,
         .end = endForGood});
}

std::vector<Batch> subscriptionBatches(const SubscriptionChanges& line)
{
    const auto pickStreet = [role = line.streetRole] { return TLib::ShowDialog<TStreetSelectForm>({role}); };
    std::vector<Batch> all{
        {.action = {"AEshterakTypeChange", "تغيير نوع اشتراك", {}, "view-calendar"},
         .prepare = line.changeType,
         .done = "نوع اشتراک های انتخابی تغییر کرد."},
        {.action = {"AAmountChange", "تغيير مبلغ اشتراك", {}, "document-edit"},
         .prepare = line.changeAmount,
         .done = "مبلغ اشتراک ها انتخابی تغییر کرد."},
        {.action = {"AStreetChange", "تغيير خيابان", {}, "mark-location"},
         .prepare = picking(pickStreet, line.moveToStreet),
         .done = "خیابان اشتراک های انتخابی تغییر کرد."},
        {.action = {"AActive", "فعال كردن", {}, "dialog-ok-apply"},
         .step = line.reactivate,
         .done = "اشتراک های انتخابی فعال شدند."},
        {.action = {"AHazf", "حذف كردن", {}, "edit-delete"},
         .prepare = picking([] { return TLib::ShowDialog<TDalilHazfForm>(); }, line.end),
         .done = "اشتراک های انتخابی غیرفعال شدند."},
    };
    for (Batch& batch : all)
        batch.doneAs = VRMsgType::Warning;
    return all;
}
