#include "sacrifice/screens/receipt/OrderPanels.h"

#include "core/Text.h"
#include "core/VRVar.h"

namespace {

constexpr int mostAnimals = 5000;
constexpr auto kilograms = "Weight";
constexpr auto packs = "Number";

/// A stored order keeps its animal, even one that the catalogue no longer offers.
Sql animalsOf(const TZebhOrder& order)
{
    return zebh::animalsFor(order.ZebhBabatId, order.AnimalTypeId);
}

} // namespace

OptionBox::OptionBox(Form* form, const zebh::Option& option, const QString& caption, const QString& feeCaption,
                     const QString& refusal)
    : CheckField(form, option.name + "Check", caption), feeLabel(form, option.feeName() + "Label", feeCaption),
      option(option)
{
    onChange([this, refusal] {
        if (!isChecked() || isOffered())
            return;
        clear();
        showError(refusal);
    });
}

void OptionBox::charge(int animals)
{
    feeLabel.setValue(isChecked() ? Value(animals * option.fee()) : Value());
}

RequestPanel::RequestPanel(Form* form, const ContactField& donorAddress)
    : purpose(form, "ZebhBabatCombo", "نوع ذبح :", zebh::purposes(), {.required = true}),
      urgent(form, zebh::urgent, "ذبح فوری", "هزینه ذبح فوری:", "امکان انجام ذبح فوری غیرفعال شده است."),
      onSite(form, zebh::onSite, "ذبح در محل", "هزینه ذبح در محل:", "امکان انجام ذبح در محل غیرفعال شده است."),
      form(form), donorAddress(donorAddress)
{
    purpose.onChange([this] { followPurpose(); });
    animal.onChange([this] { followAnimal(); });
    participation.onLeave([this] { refuseSharedAghigheh(); }).onChange([this] {
        if (isShared() && count.number() != 1)
            count.changeTo(1);
    });
    count.setRange(0, mostAnimals).addRule([this] { return count.number() > 0; }).onChange([this] { followCount(); });
    price.onChange([this] { amountChanged.run(); });
    urgent.onChange([this] { chargeFees(); });
    onSite.onChange([this] { followOnSite(); });
    atDonorAddress.onChange([this] { copyDonorAddress(); });
}

ui::Item RequestPanel::item()
{
    using namespace ui;
    panel = Fields(2, {purpose, animal, participation, count, unitPrice, price, urgent, onSite, date, time,
                       Wide(atDonorAddress), Wide(address)})
                .widget();
    return panel;
}

void RequestPanel::setActive(bool active)
{
    panel->setEnabled(active);
    FieldSet{&purpose, &animal, &participation, &count,          &unitPrice, &price,
             &urgent,  &onSite, &date,          &atDonorAddress, &time,      &address}
        .clear();
    if (active) {
        participation.selectFirst();
        count.setValue(1);
        date.setValue(TodaySolarDate);
        purpose.setValue(zebh::UsualPurpose);
        if (purpose.isEmpty())
            purpose.selectFirst();
        followPurpose();
    }
    followOnSite();
    if (!active) {
        urgent.feeLabel.setValue(0);
        onSite.feeLabel.setValue(0);
    }
}

void RequestPanel::offerOnlyOpenOptions()
{
    for (OptionBox* box : {&urgent, &onSite})
        box->setEnabled(box->isOffered());
}

void RequestPanel::show(const TZebhOrder& order)
{
    const bool aghigheh = order.ZebhBabatId == zebh::Aghigheh;
    purpose.setChoices(zebh::purposesWith(order.ZebhBabatId));
    purpose.setValue(order.ZebhBabatId);
    animal.setChoices(animalsOf(order));
    animal.setValue(order.AnimalTypeId);
    participation.setValue(aghigheh || order.IsComplete);
    participation.setEnabled(!aghigheh);
    count.setValue(order.ZebhNumber);
    unitPrice.setValue(zebh::unitPrice(order.ZebhBabatId, order.AnimalTypeId));
    price.setValue(order.ZebhPrice);
    if (order.ZebhInPlace) {
        date.setValue(order.ZebhDate);
        time.setValue(order.ZebhTime);
        address.setValue(order.ZebhAddress);
    }
    urgent.changeTo(order.ZebhFory);
    onSite.changeTo(order.ZebhInPlace);
}

void RequestPanel::fill(TZebhOrder& order) const
{
    order.SetIsLive(false);
    order.ZebhState = false;
    order.ZebhBabatId = purpose.id();
    order.AnimalTypeId = animal.id();
    order.IsComplete = !isShared();
    order.ZebhNumber = count.number();
    order.ZebhPrice = price.amount();
    order.ZebhFory = urgent.isChecked();
    order.ZebhInPlace = onSite.isChecked();
    order.ZebhInPlacePrice = onSite.fee();
    if (order.ZebhInPlace) {
        order.ZebhDate = date.text();
        order.ZebhTime = latinDigits(time.text());
        order.ZebhAddress = address.text();
    }
}

bool RequestPanel::verify()
{
    refuseSharedAghigheh();
    return date.verify();
}

void RequestPanel::completePrice()
{
    if (price.isEmpty())
        proposePrice();
}

void RequestPanel::followPurpose()
{
    participation.setEnabled(true);
    animal.setChoices(purpose.isEmpty() ? Choices() : zebh::animalsFor(purpose.id()));
    animal.selectFirst();
    followAnimal();
}

void RequestPanel::followAnimal()
{
    unitPrice.setValue(zebh::unitPrice(purpose.id(), animal.id()));
    proposePrice();
}

void RequestPanel::followCount()
{
    if (isShared() && count.number() > 1) {
        warn("تعداد در ذبح مشارکتی باید یک باشد");
        count.setValue(1);
    }
    proposePrice();
    chargeFees();
}

void RequestPanel::followOnSite()
{
    FieldSet{&date, &time, &atDonorAddress, &address}.setEnabled(onSite.isChecked());
    chargeFees();
}

void RequestPanel::copyDonorAddress()
{
    address.setValue(atDonorAddress.isChecked() ? donorAddress.text() : QString());
    if (atDonorAddress.isChecked() && donorAddress.isEmpty())
        showError("آدرس دهشمند وارد نشده است");
}

void RequestPanel::refuseSharedAghigheh()
{
    if (purpose.id() != zebh::Aghigheh || !isShared())
        return;
    participation.setValue(true);
    warn("ذبح عقیقه نمی تواند به صورت مشارکتی انجام شود");
}

void RequestPanel::proposePrice()
{
    if (!unitPrice.isEmpty())
        price.changeTo(unitPrice.amount() * count.number());
}

void RequestPanel::chargeFees()
{
    urgent.charge(count.number());
    onSite.charge(count.number());
    amountChanged.run();
}

MeatPanel::MeatPanel(Form* form)
    : kind(form, "AnimalCombo2", "نوع گوشت :", {}, {.required = true}),
      unit(form, "VahedCombo", "واحد :", {{kilograms, "کیلوگرم"}, {packs, "بسته"}}, {.required = true}),
      quantity(form, "WeightOrNumberEdit", "تعداد / وزن :", {.required = true, .length = 5}),
      worth(form, "SumPriceEdit2", "معادل ریالی :", {.check = VREditType::Number, .required = true})
{
    quantity.addRule([this] { return quantity.number() > 0; });
}

ui::Item MeatPanel::item()
{
    panel = ui::Column{kind, unit, quantity, worth, ui::Stretch()}.widget();
    return panel;
}

void MeatPanel::setActive(bool active, const std::vector<Choice>& kinds)
{
    panel->setEnabled(active);
    kind.setChoices(kinds);
    FieldSet{&kind, &unit, &quantity, &worth}.clear();
    if (active) {
        kind.selectFirst();
        unit.selectFirst();
    }
}

void MeatPanel::show(const TZebhOrder& order, Rials amount)
{
    const bool weighed = order.Weight > 0;
    kind.setChoices(animalsOf(order));
    kind.setValue(order.AnimalTypeId);
    unit.setValue(weighed ? kilograms : packs);
    quantity.setValue(weighed ? order.Weight : order.ZebhNumber);
    worth.changeTo(amount);
}

void MeatPanel::fill(TZebhOrder& order) const
{
    const bool weighed = unit.value() == Value(kilograms);
    order.SetIsLive(true);
    order.ZebhState = true;
    order.ZebhBabatId = zebh::UsualPurpose;
    order.AnimalTypeId = kind.id();
    order.Weight = weighed ? quantity.number() : 0;
    order.ZebhNumber = weighed ? 0 : quantity.number();
    order.IsComplete = order.ZebhFory = order.ZebhInPlace = false;
    order.ZebhPrice = order.ZebhInPlacePrice = 0;
}
