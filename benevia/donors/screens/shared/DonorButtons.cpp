#include "donors/screens/shared/DonorButtons.h"

#include "donors/screens/pickers/DonorSearch.h"
#include "ui/Screens.h"

void addDonorButtons(Form& folder, NumberField& box, const DonorButtonsSpec& spec)
{
    const auto search = [spec] {
        if (const auto donor = TLib::ShowDialog<TDonorSearchForm>({.DonorSearchHighlightCash = spec.highlightsCash}))
            spec.found(*donor);
    };
    const auto button = [&](const ActionSpec& action, const ui::Handler& work) -> Action& {
        Action& made = folder.action(action, work);
        box.addButton(made);
        return made.setScope(nullptr);
    };
    button({"aSearchDonor", "جستجوی دهشمند", "Ctrl+F"}, search);
    button({"aEditDonor", "ویرایش دهشمند", "Ctrl+E"}, spec.edit).enabledWhen(spec.mayEdit);
    button({"aDonorAcc", "مشاهده خلاصه حساب دهشمند", "Ctrl+Enter", "view-financial-account"}, [&box] {
        TLib::ShowDialog("DonorAccForm", box.number());
    }).enabledWhen([&box] { return !box.isEmpty(); });
}
