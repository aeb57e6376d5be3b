#include "donors/screens/operations/TermBoxes.h"

#include "core/Prompts.h"
#include "donors/records/DonorSelection.h"
#include "donors/records/Lookups.h"
#include "donors/records/PersonLib.h"
#include "donors/screens/pickers/ClassificationPickers.h"
#include "ui/Screens.h"
#include "ui/Theme.h"

#include <QLabel>

namespace {

enum Junction { Or, And };

const FieldOptions unstored{.stored = false};

} // namespace

TermBox::TermBox(Form* form, const Names& names, const QString& caption, const Choices& choices)
    : name(names.kind), picker(form, name + "Combo", caption, choices, unstored),
      addAction(form->action({names.add, "اضافه", {}, "list-add"}, [this] { add(); })),
      removeAction(form->action({names.remove, "حذف"}, [this] { remove(picker.id()); })),
      chips(form->shelf(), name + "Panel")
{
    chips.onRemove(removeAction, [this](Id key) { remove(key); });
}

void TermBox::joinFilters(Filters& filters, const QString& caption, const std::vector<Field*>& inputs)
{
    filters.custom(name, caption, inputs, [this] { return condition(); })
        .keepsInput()
        .alwaysOn()
        .apart()
        .gathers(addAction, [this] {
            terms.clear();
            showTerms();
        });
}

void TermBox::add()
{
    const auto term = entered();
    if (!term)
        return;
    if (std::ranges::count(terms, term->key, &Term::key) > 0)
        return warn("این گزینه قبلا اضافه شده است");
    terms.push_back(*term);
    showTerms();
    picker.focus();
}

void TermBox::remove(Id key)
{
    if (std::erase_if(terms, [key](const Term& term) { return term.key == key; }) > 0)
        showTerms();
}

void TermBox::showTerms()
{
    clearInputs();
    chips.clear();
    for (const Term& term : terms)
        chips.add(term.key, term.text, term.wanted ? theme::green : theme::red);
}

LinkBox::LinkBox(Form* form, Filters& filters, const Spec& spec)
    : TermBox(form, spec.names, {}, spec.choices), title(spec.title), orMeansAll(spec.orMeansAll),
      kind(form, name + "TypeCombo", {}, {{1, spec.linked}, {0, spec.unlinked}}, {.width = 12, .stored = false}),
      junction(form, name + "Switch", {}, {{Or, "OR"}, {And, "AND"}}, unstored),
      meaning(ui::newLabel({}, ui::TextRole::Hint))
{
    joinFilters(filters, title, {&kind, &picker, &junction});
    kind.setClearable(false).selectFirst();
    junction.onChange([this] { explain(); });
    explain();
}

ui::Item LinkBox::item()
{
    using namespace ui;
    return Group(title, Column{Row{kind, Grow(picker)}, Row{addAction, removeAction, Stretch(), junction}, Grow(chips),
                               meaning});
}

std::optional<TermBox::Term> LinkBox::entered() const
{
    return picker.isEmpty() ? std::nullopt : std::optional(Term{picker.id(), chosenText(), kind.value().flag()});
}

bool LinkBox::needsAll(bool wanted) const
{
    return junction.id() == And ? wanted : orMeansAll;
}

void LinkBox::explain()
{
    meaning->setText(QString(needsAll(true) ? "همه سبزها را دارد" : "دست کم یکی از سبزها را دارد") + " و " +
                     (needsAll(false) ? "دست کم یکی از قرمزها را ندارد" : "هیچ یک از قرمزها را ندارد"));
}

Sql LinkBox::condition() const
{
    const auto linkedTo = [this](bool wanted) {
        std::vector<Id> keys;
        for (const Term& term : terms) {
            if (term.wanted == wanted)
                keys.push_back(term.key);
        }
        if (keys.empty())
            return Sql();
        const Sql linked = selection::linked("Person" + name, name + "Id", Sql(name + "Id IN (?)", listOf(keys)),
                                             needsAll(wanted) ? int(keys.size()) : 1);
        return wanted ? linked : Sql("NOT (?)", linked);
    };
    return terms.empty() ? Sql() : allOf({linkedTo(true), linkedTo(false)});
}

TagBox::TagBox(Form* form, Filters& filters)
    : LinkBox(form, filters,
              {{"Tag", "aAddTag", "aRemoveTag"}, "فیلتر کلید واژه", lookups::tags(), "وجود", "عدم وجود", true})
{
}

GroupBox::GroupBox(Form* form, Filters& filters)
    : LinkBox(form, filters,
              {{"Group", "aAddGroup", "aRemoveGroup"}, "فیلتر گروه", FillGroupCombo(), "عضویت", "عدم عضویت", false})
{
    picker.addButton(form->action({.name = "aSearchGroup", .caption = "؟", .hint = "جستجوی گروه"}, [this] {
        if (const auto group = TLib::ShowDialog<TGroupSearchForm>())
            picker.setValue(*group);
    }));
}

QString GroupBox::chosenText() const
{
    const auto nameOf = [](Id group) { return db::find("Groups", "GroupId", group).text("GroupName"); };
    QString path;
    for (const Id ancestor : GetGroupAncestors(picker.id()))
        path.prepend(nameOf(ancestor) + " ->");
    return path + ' ' + nameOf(picker.id());
}

PropertyBox::PropertyBox(Form* form, Filters& filters)
    : TermBox(form, {"Property", "aAddProperty", "aRemoveProperty"}, "ویژگی :", lookups::properties()),
      value(form, "ValueEdit", "مقدار :", unstored)
{
    joinFilters(filters, "فیلتر ویژگی", {&picker, &value});
}

ui::Item PropertyBox::item()
{
    using namespace ui;
    return Group("فیلتر ویژگی", Column{Row{Grow(picker), Grow(value)}, Row{addAction, removeAction}, Grow(chips)});
}

std::optional<TermBox::Term> PropertyBox::entered() const
{
    if (picker.isEmpty() || value.isEmpty())
        return std::nullopt;
    return Term{.key = picker.id(), .text = picker.text() + '=' + value.text(), .value = value.text().trimmed()};
}

void PropertyBox::clearInputs()
{
    FieldSet{&picker, &value}.clear();
}

Sql PropertyBox::condition() const
{
    std::vector<Sql> matches;
    for (const Term& term : terms)
        matches.push_back(allOf({equals("PropertyId", term.key), contains("PropertyValue", term.value)}));
    return terms.empty() ? Sql() : selection::linked("PersonProperty", "PropertyId", anyOf(matches), int(terms.size()));
}
