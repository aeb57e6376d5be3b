#include "ui/patterns/Filters.h"

#include "core/Text.h"
#include "core/VRVar.h"
#include "db/Phrases.h"
#include "ui/Form.h"
#include "ui/fields/DateField.h"

#include <QLabel>

namespace {

const FieldOptions unstored{.stored = false};

/// `column` `relation` what the field holds; nothing for an empty field. A red one never gets here.
Sql related(const QString& column, const char* relation, const Field& field)
{
    if (field.isEmpty())
        return {};
    const Sql comparison(column + ' ' + relation + " ?", field.value());
    if (*relation == '<' && dynamic_cast<const DateField*>(&field)) // "no date" is stored so, and would sort first
        return allOf({comparison, Sql(column + " NOT IN ('', '0')")});
    return comparison;
}

QString fromTo(const Field& from, const Field& to)
{
    return (from.isEmpty() ? "" : "از " + from.text()) + (to.isEmpty() ? "" : " تا " + to.text());
}

struct Relation {
    const char* text;
    const char* toStart;
    const char* toEnd = nullptr;
};

/// Drawn from right to left a sign is mirrored, so a word goes with it.
std::vector<Relation> relationsOf(Compared compared)
{
    const Relation less{"< کمتر", "<"};
    const Relation greater{"> بیشتر", ">"};
    switch (compared) {
    case Compared::Strict:
        return {{"=", "="}, less, greater, {"تا", ">", "<"}};
    case Compared::StrictSides:
        return {{"=", "="}, greater, less, {"تا", ">=", "<="}};
    case Compared::StrictWithEnds:
        return {{"=", "="}, less, greater, {"تا", ">=", "<="}};
    case Compared::Inclusive:
        break;
    }
    return {{"برابر", "="}, {"بزرگتر", ">="}, {"كوچكتر", "<="}, {"تا", ">=", "<="}};
}

std::vector<Filters*>& liveSets()
{
    static std::vector<Filters*> sets;
    return sets;
}

} // namespace

Filters::Filters(Form* form, Options options) : form(form), options(std::move(options))
{
    liveSets().push_back(this);
}

Filters::~Filters()
{
    std::erase(liveSets(), this);
}

std::vector<Filters*> Filters::of(const Form& form)
{
    std::vector<Filters*> sets;
    std::ranges::copy_if(liveSets(), back_inserter(sets), [&](const Filters* set) { return set->form == &form; });
    return sets;
}

std::vector<Filter*> Filters::all()
{
    std::vector<Filter*> each;
    for (Filter& filter : filters)
        each.push_back(&filter);
    return each;
}

Filter& Filters::add(const QString& name, const QString& caption)
{
    return filters.emplace_back(form, name, caption, options.suffix).onChange([this] { changed.run(); });
}

Filter& Filters::finish(Filter& filter, std::function<Sql()> build)
{
    filter.build = std::move(build);
    filter.restart();
    return options.tickBoxes ? filter : filter.alwaysOn();
}

Field& Filters::addTyped(Filter& filter, const QString& role, Typed typed)
{
    switch (typed) {
    case Typed::Digits:
        return filter.addInput<DigitsField>(role, unstored);
    case Typed::Number:
        return filter.addInput<NumberField>(role, unstored);
    case Typed::Money:
        return filter.addInput<MoneyField>(role, unstored);
    case Typed::Date:
        return filter.addInput<DateField>(role, unstored);
    case Typed::Time:
        return filter.addInput<TimeField>(role, unstored);
    case Typed::Text:
        break;
    }
    return filter.addInput<TextField>(role, unstored);
}

Filter& Filters::equal(const QString& name, const QString& caption, const QString& column, Typed typed)
{
    Filter& filter = add(name, caption);
    const Field& field = addTyped(filter, "Edit", typed);
    return finish(filter, [column, &field] { return related(column, "=", field); });
}

Filter& Filters::contains(const QString& name, const QString& caption, const QStringList& columns, Typed typed)
{
    Filter& filter = add(name, caption);
    const Field& field = addTyped(filter, "Edit", typed);
    return finish(filter, [columns, &field] { return anyContains(columns, field.text().trimmed()); });
}

Filter& Filters::lookup(const QString& name, const QString& caption, const QString& column, const Choices& choices)
{
    Filter& filter = add(name, caption);
    filter.addInput<ComboField>("Combo", Choices(), unstored);
    filter.choices = [choices] { return choices; };
    return finish(filter, [column, &filter] { return equals(column, filter.value()); });
}

Filter& Filters::membership(const QString& name, const QString& caption, const QString& condition,
                            const Choices& choices)
{
    return lookup(name, caption, {}, choices).where([condition](const Value& chosen) {
        return Sql(condition, chosen);
    });
}

Filter& Filters::yesNo(const QString& name, const QString& caption, const QString& column, const QString& yes,
                       const QString& no)
{
    return lookup(name, caption, column, {{1, yes}, {0, no}});
}

Filter& Filters::oneOf(const QString& name, const QString& caption, const std::vector<Option>& all)
{
    std::vector<Choice> choices;
    for (const Option& option : all)
        choices.push_back({choices.size() + 1, option.text});
    return lookup(name, caption, {}, choices).where([all](const Value& chosen) {
        return all[chosen.number() - 1].condition;
    });
}

Filter& Filters::range(const QString& name, const QString& caption, const QString& column, Typed typed)
{
    Filter& filter = add(name, caption).wide();
    const Field& from = addTyped(filter, "StartEdit", typed);
    filter.line.push_back(ui::Text("تا", ui::TextRole::Caption));
    const Field& to = addTyped(filter, "EndEdit", typed);
    filter.words = [&] { return fromTo(from, to); };
    return finish(filter, [&, column] {
        // A range of one value asks for it: PostgreSQL can then keep one plan for every value, where for a range of
        // values unknown it must expect a good part of a grown table and plan again at each run.
        if (!from.isEmpty() && from.value() == to.value())
            return related(column, "=", from);
        return allOf({related(column, ">=", from), related(column, "<=", to)});
    });
}

Filter& Filters::between(const QString& name, const QString& caption, const QString& column, Typed typed)
{
    Filter& filter = range(name, caption, column, typed);
    const auto both = [&filter] { return !filter.input(0).isEmpty() && !filter.input(1).isEmpty(); };
    filter.words = [both, usual = filter.words] { return both() ? usual() : QString(); };
    return filter.onlyIf(both);
}

Filter& Filters::compare(const QString& name, const QString& caption, const QString& column, Typed typed,
                         Compared compared)
{
    const std::vector<Relation> relations = relationsOf(compared);
    std::vector<Choice> choices;
    for (const Relation& relation : relations)
        choices.push_back({choices.size() + 1, relation.text});

    Filter& filter = add(name, caption).wide();
    auto& how = *new ComboField(form, name + "Combo" + options.suffix, {}, choices, {.width = 8, .stored = false});
    filter.line.emplace_back(how.setClearable(false));
    const Field& start = addTyped(filter, "StartEdit", typed);
    Field& end = addTyped(filter, "EndEdit", typed);

    const auto chosen = [relations, &how] { return relations[std::max(how.index(), 0)]; };
    const auto offerEnd = [&filter, &end, chosen] { end.setEnabled(filter.isTicked() && chosen().toEnd); };
    how.onChange([&filter, &end, offerEnd] {
        offerEnd();
        end.clear();
        filter.changed.run();
    });
    filter.prepare = [&filter, &how, offerEnd] {
        how.setEnabled(filter.isTicked());
        if (!filter.keeps)
            how.setIndex(filter.isTicked() ? 0 : -1);
        offerEnd();
    };

    const auto complete = [&, chosen, compared] {
        return !start.isEmpty() && !(compared == Compared::Strict && chosen().toEnd && end.isEmpty());
    };
    filter.words = [&, chosen, complete] {
        return !complete() ? QString() : chosen().toEnd ? fromTo(start, end) : how.text() + ' ' + start.text();
    };
    finish(filter, [&, column, chosen] {
        const Relation relation = chosen();
        return allOf(
            {related(column, relation.toStart, start), relation.toEnd ? related(column, relation.toEnd, end) : Sql()});
    });
    return filter.onlyIf(complete);
}

Filter& Filters::year(const QString& name, const QString& caption, const QString& column)
{
    Filter& filter = add(name, caption);
    auto& year = filter.addInput<YearField>("Edit", unstored).setRange(1390, 5000);
    filter.prepare = [&filter, &year] {
        if (!filter.keeps)
            year.setValue(CurrentSolarYear);
    };
    return finish(filter, [column, &year] { return related(column, "=", year); });
}

Filter& Filters::flag(const QString& name, const QString& caption, const Sql& condition)
{
    return finish(add(name, caption), [condition] { return condition; });
}

Filter& Filters::search(const QString& name, const QString& caption, const std::vector<SearchIn>& places)
{
    std::vector<Choice> choices;
    for (const SearchIn& place : places)
        choices.push_back({choices.size() + 1, place.text});

    Filter& filter = add(name, caption).apart();
    auto& in = *new ComboField(form, name + "Combo" + options.suffix, {}, choices, {.width = 12, .stored = false});
    in.setClearable(false).selectFirst();
    filter.line.emplace_back(in);
    const Field& text = filter.addInput<TextField>("Edit", FieldOptions{.width = 14, .stored = false});
    in.onChange([&filter] { filter.changed.run(); });
    filter.words = [&] { return in.text() + ' ' + text.text(); };

    finish(filter, [&, places] {
        const SearchIn& place = places[in.index()];
        if (place.typed != Typed::Number && place.typed != Typed::Money)
            return anyContains(place.columns,
                               (place.typed == Typed::Text ? text.text() : latinDigits(text.text())).trimmed());
        std::vector<Sql> conditions;
        if (const auto number = parseNumber(text.text())) {
            for (const QString& column : place.columns)
                conditions.push_back(equals(column, *number));
        }
        return anyOf(conditions);
    });
    return filter.alwaysOn();
}

Filter& Filters::custom(const QString& name, const QString& caption, const std::vector<Field*>& inputs,
                        std::function<Sql()> condition)
{
    Filter& filter = add(name, caption);
    for (Field* field : inputs)
        filter.adopt(*field);
    return finish(filter, std::move(condition));
}

Sql Filters::whereWithout(const QStringList& names) const
{
    std::vector<Sql> conditions;
    for (const Filter& filter : filters) {
        if (!names.contains(filter.name()))
            conditions.push_back(filter.condition());
    }
    return allOf(conditions);
}

QString Filters::description() const
{
    QStringList parts;
    for (const Filter& filter : filters)
        parts << filter.description();
    parts.removeAll(QString());
    return parts.join(" ، ");
}

Filter& Filters::operator[](const QString& name)
{
    const auto found = std::ranges::find(filters, name, &Filter::name);
    if (found == filters.end())
        throw std::logic_error("There is no filter " + name.toStdString());
    return *found;
}

void Filters::onEnter(Action& action)
{
    for (Filter& filter : filters) {
        for (Field* field : filter.inputs) {
            if (dynamic_cast<TextField*>(field))
                field->onEnter([&action] { action.trigger(); });
        }
    }
}
