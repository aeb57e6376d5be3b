#include "sacrifice/screens/subscriptions/SubscriptionTerms.h"

#include "sacrifice/records/ZebhCatalogue.h"
#include "sacrifice/records/ZebhSubscriptions.h"

namespace {

/// Lists the usual choices, and the subscription's own even if it has been switched off since.
void offerOwn(ComboField& list, const Sql& usual, const db::Row& subscription, const char* nameColumn)
{
    list.setChoices(usual);
    const Value own = subscription[list.column()];
    if (!own.isNull() && std::ranges::count(list.choices(), own, &Choice::value) == 0)
        list.setChoices({{{own, subscription.text(nameColumn)}}, usual});
}

Sql usualTypes()
{
    return lookups::periodTypes(lookups::Active);
}

Sql usualAnimals()
{
    return zebh::animalsFor(zebh::UsualPurpose);
}

Sql usualStreets()
{
    return lookups::streets(AgentRole::Deliverer);
}

} // namespace

SubscriptionTerms::SubscriptionTerms(Form* form)
    : giver(form, "Ehdakonandeh", "اهدا کننده :", {.length = 50}),
      date(form, "InsertDate", "تاریخ ایجاد :", "InsertDate"),
      type(form, "GhabzTypeId", "نوع اشتراک :", usualTypes(), {.required = true}),
      purpose(form, "ZebhBabatId", "نوع ذبح :", zebh::purposes(lookups::All), {.required = true}),
      animal(form, "AnimalTypeId", "دام :", usualAnimals(), {.required = true}), count(form, "ZebhNumber", "تعداد :"),
      price(form, "ZebhPrice", "قیمت دام :", {.check = VREditType::Number, .required = true}),
      street(form, "StreetId", "خیابان :", usualStreets(), {.required = true}),
      comment(form, "Cmnt", "توضیحات :", {.length = 200}),
      total(form, "TotalPrice", "قیمت کل :", {.readOnly = true, .stored = false})
{
    // A box that could not hold a typed 0 would save the number before it without a word.
    count.setRange(0, 5000).addRule([this] { return count.number() >= 1; });
    count.setValue(1);
    price.addRule([this] { return zebh::totalPrice(price.amount(), count.number()).has_value(); });
    FieldSet{&count, &price}.onChange([this] { showTotal(); });
}

ui::Item SubscriptionTerms::sacrificeCard()
{
    return ui::Group("ذبح", ui::Fields(3, {type, purpose, animal, count, price, total}));
}

void SubscriptionTerms::load(const db::Row& subscription)
{
    offerOwn(type, usualTypes(), subscription, "GhabzTypeName");
    offerOwn(animal, usualAnimals(), subscription, "AnimalTypeName");
    offerOwn(street, usualStreets(), subscription, "StreetName");
    all.load(subscription);
    if (!subscription)
        count.setValue(1);
    showTotal();
}

bool SubscriptionTerms::verify(const FieldSet& more)
{
    // The last to fail keeps the focus.
    const bool termsAreValid = FieldSet{&street, &type, &purpose, &animal, &count, &price}.check();
    if (more.check() && termsAreValid)
        return date.verify();
    showError(WrongTermsText);
    return false;
}

void SubscriptionTerms::showTotal()
{
    total.setValue(price.isEmpty() ? std::nullopt : zebh::totalPrice(price.amount(), count.number()));
}
