#include "receipts/screens/delivery/DonorBox.h"

#include "donors/records/Donors.h"
#include "donors/screens/pickers/DonorSearch.h"
#include "ui/Screens.h"

DonorBox::DonorBox(Form* form, const QString& caption, Named named)
    : NumberField(form, "DonorIdEdit", caption, {.stored = false}),
      donorName(form->add<ValueLabel>("DonorEdit", {}, {.stored = false})), named(named)
{
    onChange([this] { showName(); });
    addButton(form->action({.name = "aSearchDonor", .caption = "؟", .keys = "Ctrl+F", .hint = "جستجوی دهشمند"}, [this] {
        if (const auto found = TLib::ShowDialog<TDonorSearchForm>({.DonorSearchHighlightCash = true}))
            changeTo(*found);
    }));
}

void DonorBox::display(const Value& value)
{
    NumberField::display(value);
    showName();
}

void DonorBox::showName()
{
    const db::Row donor = isEmpty() ? db::Row() : donors::read(number());
    donorName.setValue(!donor                    ? QString()
                       : named == Named::Plainly ? donors::fullName(donor)
                                                 : donors::titledName(donor));
}
