#include "boxes/screens/placements/PlacementBatches.h"

#include "boxes/screens/pickers/GholakDalilHazf.h"
#include "boxes/screens/pickers/GholakPickers.h"
#include "donors/screens/pickers/StreetPickers.h"
#include "ui/Screens.h"

namespace {

TGholakPerson placementOf(const db::Row& row)
{
    return TGholakPerson::byKey(row.number("GholakPersonId"));
}

auto setting(const QString& property)
{
    return [property](const db::Row& row, Id picked) { return placementOf(row).set(property, picked); };
}

/// Rows that are in the chosen state already are passed over.
Batch::Step pickState()
{
    const auto active = TLib::ShowDialog<TStateSelectForm>();
    if (!active)
        return {};
    if (*active)
        return [](const db::Row& row) { return placementOf(row).reactivate(); };
    return picking([] { return TLib::ShowDialog<TGholakDalilHazfForm>(); },
                   [](const db::Row& row, const BoxRemoval& removal) { return placementOf(row).remove(removal); })();
}

} // namespace

std::vector<Batch> placementBatches()
{
    return {
        {.action = {"aChangeState", "تغییر وضعیت"}, .prepare = pickState},
        {.action = {"aChangeStreet", "تغيير خيابان"},
         .prepare =
             picking([] { return TLib::ShowDialog<TStreetSelectForm>({AgentRole::Emptier}); }, setting("StreetId"))},
        {.action = {"aChangeTakhliehType", "تغییر زمان تخلیه"},
         .prepare = picking([] { return TLib::ShowDialog<TTakhliehTypeSelectForm>(); }, setting("TakhliehTypeId"))},
    };
}
