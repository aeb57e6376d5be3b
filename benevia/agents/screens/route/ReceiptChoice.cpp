#include "agents/screens/route/ReceiptChoice.h"

#include "receipts/records/Periods.h"
#include "receipts/records/ReceiptLookups.h"

namespace {

constexpr Id everything = -1;
constexpr Id offRoute = 0;

bool narrows(const ComboField* list)
{
    return list && !list->isEmpty() && list->id() != everything;
}

} // namespace

ReceiptChoice::ReceiptChoice(RoutePage& page, Lists lists, const QString& suffix, ui::Handler changed)
    : page(page), type(&page, "GhabzTypeCombo" + suffix, page.desk.typeCaption + " :", {}, {.width = 12}),
      period(&page, "MounthCombo" + suffix, "دوره :", {}, {.width = 17})
{
    const RouteLine& line = page.desk.line;
    const bool offersAll = page.desk.listsOfferAll;
    if (lists >= AndState) {
        state = &page.add<ComboField>("GhabzStateCombo" + suffix,
                                      "وضعيت :", {all("همه وضعيت ها"), lookups::receiptStates(line.receipts)},
                                      {.width = 16});
        state->setValue(everything);
    }
    if (lists >= AndStreet) {
        street = &page.add<ComboField>("GhabzStreetCombo" + suffix, "خيابان :", Choices(), {.width = 22});
        page.onAgentChange([this] {
            street->clear();
            offerStreets();
        });
        page.routeChanged.add([this] { offerStreets(); });
    }
    type.setChoices({all("همه انواع"), lookups::namesOf(line.types)});
    type.setIndex(offersAll ? 1 : -1);
    type.onChange([this] { offerPeriods(); });
    offerPeriods();

    for (ComboField* list : present())
        list->setClearable(!offersAll).onChange(changed);
}

std::vector<ComboField*> ReceiptChoice::present()
{
    std::vector<ComboField*> lists{state, street, &type, &period};
    std::erase(lists, nullptr);
    return lists;
}

std::vector<Choice> ReceiptChoice::all(const QString& text) const
{
    return page.desk.listsOfferAll ? std::vector<Choice>{{everything, text}} : std::vector<Choice>();
}

void ReceiptChoice::offerStreets()
{
    std::vector<Choice> first = all("همه خيابان ها");
    if (state && !first.empty())
        first.push_back({offRoute, "خيابان هاي قبوض انتقالي"});
    street->setChoices({first, lookups::streetsOf(page.desk.line.role, page.account().agent)});
    if (street->isEmpty())
        street->setValue(everything);
}

void ReceiptChoice::offerPeriods()
{
    const std::vector<Period> periods = periodsOf(PeriodType(type.id()));
    std::vector<Choice> choices = periods.size() == 1 ? std::vector<Choice>() : all("همه دوره ها");
    for (const Period& one : periods)
        choices.push_back({one.code, one.name});
    period.setChoices(choices);
    period.setIndex(page.desk.listsOfferAll ? 0 : -1);
}

Sql ReceiptChoice::where() const
{
    const RouteLine& line = page.desk.line;
    const auto holds = [&](const QString& column, const ComboField* list) {
        return narrows(list) ? equals(line.column(column), list->value()) : Sql();
    };
    const bool transferred = narrows(street) && street->id() == offRoute;
    return allOf({holds(line.stateKey(), state),
                  transferred ? routes::isOffRoute(line, page.account().agent) : holds("StreetId", street),
                  holds(line.typeKey(), &type), holds("MonthTypeId", &period)});
}

QString ReceiptChoice::description() const
{
    const QString lead = street ? "خيابان : " + street->text() + " - نوع قبض : " : QString(" نوع قبض : ");
    return lead + type.text() + " - ماه : " + period.text();
}

QString ReceiptChoice::stateText() const
{
    return narrows(state) ? state->text() : QString();
}

ui::Items ReceiptChoice::items()
{
    ui::Items lists;
    for (ComboField* list : present())
        lists.emplace_back(*list);
    return lists;
}
