#include "sacrifice/screens/catalogue/ZebhPriceEdit.h"

#include "core/Prompts.h"
#include "sacrifice/records/ZebhCatalogue.h"
#include "sacrifice/records/ZebhPrices.h"
#include "ui/Catalogue.h"

const Screen<TZebhPriceEditForm> registered("ZebhPriceEditForm", Line::Sacrifice, Opens::AsDialog, {1});

TZebhPriceEditForm::TZebhPriceEditForm(const Input& input)
    : Form("تعیین حداقل قیمت"), priceId(input.ZebhPriceEditId),
      purpose(this, "ZebhBabatCombo", "نوع ذبح :", zebh::purposes(), {.column = "ZebhBabatId", .required = true}),
      animal(this, "AnimalCombo", "دام :", zebh::animals(), {.column = "AnimalTypeId", .required = true})
{
    FieldSet{&purpose, &animal}.onChange([this] { refuseUnfitAnimal(); });
    price.addRule([this] { return price.amount() < zebh::PriceCeiling; });

    using namespace ui;
    setDialogSize(380);
    setContent(Column{
        Group({}, Fields(1, {purpose, animal, price})),
        Buttons{action({.name = "aSave", .caption = "ذخیره", .keys = "Ctrl+S", .hint = "ذخیره اطلاعات"},
                       [this] { save(); }),
                returnAction()},
    });
}

void TZebhPriceEditForm::opened()
{
    if (priceId == 0) {
        purpose.selectFirst();
        animal.selectFirst();
        return;
    }
    const db::Row stored = db::find("BabatAnimal", "BabatAnimalId", priceId);
    purpose.setChoices(zebh::purposesWith(stored.number("ZebhBabatId")));
    animal.setChoices(zebh::animalsWith(stored.number("AnimalTypeId")));
    fields().load(stored);
}

void TZebhPriceEditForm::refuseUnfitAnimal()
{
    if (purpose.id() != zebh::Aghigheh || animal.isEmpty() || zebh::isTraditional(animal.id()))
        return;
    animal.clear();
    showError("عقیقه فقط میتواند از نوع گوسفند،گاو یا شتر باشد");
}

void TZebhPriceEditForm::save()
{
    refuseUnfitAnimal();
    if (!fields().check())
        return showError("اطلاعات ورودی اشکال دارد");
    const zebh::Price entered{purpose.id(), animal.id(), price.amount()};
    if (priceId == 0 ? zebh::addPrice(entered) : zebh::changePrice(priceId, entered))
        accept();
}
