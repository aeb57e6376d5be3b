#include "orders/screens/entry/CeremonyField.h"

#include "orders/records/Ceremonies.h"
#include "orders/records/OrderEntry.h"
#include "orders/screens/ceremonies/CeremonyEdit.h"
#include "orders/screens/ceremonies/CeremonySearch.h"
#include "ui/Screens.h"

CeremonyField::CeremonyField(Form* form)
    : LookupField(form, "CeremonyCombo", "مراسم:", {.required = true, .stored = false})
{
    Action& add = form->action({"aNewCeremony", "مراسم جدید", "Ctrl+N", "list-add"},
                               [this] { take(TLib::ShowDialog<TCeremonyEditForm>()); });
    searchesWith(form->action({"aSearchCeremony", "جستجوی مراسم", "Ctrl+F", "edit-find"}, [this, &add] {
        setChoices({});
        if (const auto found = TLib::ShowDialog<TCeremonySearchForm>())
            take(found);
        else
            add.trigger();
    }));
    addButton(add);
    addButton(form->action({"aEditCeremony", "ویرایش مراسم", "Ctrl+E", "document-edit"}, [this] { edit(); }));
}

void CeremonyField::take(std::optional<Id> ceremony)
{
    if (const db::Row row = ceremonies::read(ceremony.value_or(0)))
        hold(*ceremony, orders::longCaption(row));
}

void CeremonyField::edit()
{
    if (isEmpty())
        return warn("ابتدا یک مراسم انتخاب کنید");
    TLib::ShowDialog<TCeremonyEditForm>({id()});
    take(id()); // also after a cancel: its owner or place may have been renamed
}
