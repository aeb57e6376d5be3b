#include "agents/screens/account/BalanceBar.h"

#include "core/Text.h"
#include "ui/Theme.h"

namespace {

const FieldOptions box{.width = 20};

} // namespace

BalanceBar::BalanceBar(Form* form, const Names& names)
    : collected(form, names.collected, "مجموع وصولی به ریال :", box),
      deposited(form, names.deposited, "مجموع واریز به ریال :", box),
      difference(form, names.difference, "اختلاف وصولی و واریز:", box)
{
    for (const Field* field : FieldSet{&collected, &deposited, &difference})
        theme::setState(field->editor(), "balance", "plain");
}

void BalanceBar::show(const Balance& balance)
{
    const Rials owed = balance.owed();
    const char* const standing = owed > 0 ? "owing" : owed < 0 ? "overpaid" : "even";
    display(TLib::StringToPrice(balance.collected), TLib::StringToPrice(balance.deposited),
            TLib::StringToPrice(qAbs(owed)) + (owed < 0 ? "-" : ""), standing);
}

void BalanceBar::showPlain(const Balance& balance, bool withSeparators)
{
    const auto text = [=](Rials sum) { return withSeparators ? TLib::StringToPrice(sum) : QString::number(sum); };
    display(text(balance.collected), text(balance.deposited), text(-balance.owed()), "plain");
}

void BalanceBar::clear()
{
    display({}, {}, {}, "plain");
}

void BalanceBar::display(const QString& collectedText, const QString& depositedText, const QString& differenceText,
                         const QString& standing)
{
    collected.setValue(collectedText);
    deposited.setValue(depositedText);
    difference.setValue(differenceText);
    theme::setState(difference.editor(), "balance", standing);
}

ui::Item BalanceBar::item()
{
    return ui::Group({}, ui::Fields(3, {collected, deposited, difference}));
}
