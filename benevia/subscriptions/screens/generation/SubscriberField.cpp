#include "subscriptions/screens/generation/SubscriberField.h"

#include "core/Prompts.h"
#include "donors/screens/pickers/DonorSearch.h"
#include "receipts/screens/periodic/GenerationPage.h"
#include "ui/Screens.h"
#include "ui/Theme.h"

SubscriberField::SubscriberField(Form& form, const QString& suffix, const FieldOptions& options)
    : number(&form, "EshterakEdit" + suffix, "ش اشتراك :", options), giver(&form, "Subscriber" + suffix, {})
{
    const auto showFolder = [this] {
        TLib::ShowDialog("EshterakForm", number.number());
        refresh();
    };
    number.onChange([this] { read(); });
    number.addButton(form.action(
        {.name = "aSearch" + suffix, .caption = "؟", .keys = "Ctrl+F", .hint = "جستجوی دهشمند"}, [this] { search(); }));
    number.addButton(
        form.action({.name = "aFolderShow" + suffix, .caption = "#", .icon = "folder-open", .hint = "پرونده مشترک"},
                    showFolder)
            .enabledWhen([this] { return !number.isEmpty(); }));
}

void SubscriberField::refresh()
{
    const db::Row before = found;
    read();
    if (found["Hazf"] != before["Hazf"] || found["GhabzTypeId"] != before["GhabzTypeId"])
        number.changeTo(number.value());
}

void SubscriberField::read()
{
    found = db::find("Eshterak", "EshterakId", number.number());
    giver.setValue(number.isEmpty() ? QString() : subscriberCaption(found, found.flag("Hazf")));
    giver.setColour(found && !found.flag("Hazf") ? QColor() : theme::red);
}

void SubscriberField::search()
{
    const std::optional<Id> donor = TLib::ShowDialog<TDonorSearchForm>();
    if (!donor)
        return;
    const Value first =
        db::queryValue(Sql("SELECT EshterakId FROM Eshterak WHERE PersonId = ? ORDER BY Hazf, EshterakId", *donor));
    if (first.isNull())
        return showError("دهشمند انتخابی اشتراکی ندارد");
    number.changeTo(first);
}
