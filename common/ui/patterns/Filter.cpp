#include "ui/patterns/Filter.h"

#include "core/Failure.h"
#include "core/Prompts.h"
#include "ui/Form.h"

#include <QLabel>

Filter::Filter(Form* form, const QString& name, const QString& caption, const QString& suffix)
    : form(form), name_(name), caption(caption.simplified()), suffix(suffix),
      tick(new CheckField(form, name + "Check" + suffix, this->caption, {.stored = false}))
{
    tick->onChange([this] { tickChanged(); });
    words = [this] {
        QStringList texts;
        for (const Field* field : inputs)
            texts << field->text();
        return texts.join(' ');
    };
}

void Filter::adopt(Field& field)
{
    inputs.push_back(&field);
    line.emplace_back(field);
    field.onChange([this] { changed.run(); });
}

void Filter::tickChanged()
{
    if (isTicked() && needed && !needed->isTicked()) {
        tick->setValue(false);
        return warn(neededWarning);
    }
    restart();
    changed.run();
}

/// Brings the inputs to how they are just after the box was ticked, or unticked.
void Filter::restart()
{
    const FieldSet own(inputs);
    own.setEnabled(isTicked());
    if (!keeps) {
        for (Field* field : own)
            field->clear();
        if (auto* list = choices ? dynamic_cast<ChoiceField*>(inputs.front()) : nullptr) {
            list->setChoices(isTicked() ? choices() : Choices());
            list->setIndex(tick ? 0 : -1);
        }
    }
    if (prepare)
        prepare();
    if (!keeps && start && isTicked())
        input().setValue(*start);
}

Filter& Filter::startsAt(const Value& value)
{
    start = value;
    restart();
    return *this;
}

Filter& Filter::ticked()
{
    setTicked(true);
    return *this;
}

void Filter::setTicked(bool ticked)
{
    if (tick)
        tick->setValue(ticked);
    restart();
}

Filter& Filter::alwaysOn()
{
    // A filter that is nothing but its tick box keeps it.
    if (tick && !inputs.empty()) {
        delete tick->box();
        delete std::exchange(tick, nullptr);
        restart();
    }
    return *this;
}

Filter& Filter::keepsInput()
{
    const bool wasTicked = isTicked();
    setTicked(true);
    keeps = true;
    setTicked(wasTicked);
    return *this;
}

Filter& Filter::where(std::function<Sql(const Value&)> condition)
{
    build = [this, condition] { return condition(value()); };
    return *this;
}

Filter& Filter::except(const Value& choice, const Sql& condition)
{
    build = [=, this, usual = build] { return value() == choice ? condition : usual(); };
    return *this;
}

Filter& Filter::also(const Sql& condition)
{
    build = [condition, usual = build] {
        const Sql own = usual();
        return own.isEmpty() ? own : allOf({own, condition});
    };
    return *this;
}

Filter& Filter::onlyIf(ui::Condition valid)
{
    build = [valid, usual = build] { return valid() ? usual() : Sql(); };
    return *this;
}

Filter& Filter::follows(Filter& parent, std::function<Choices(const Value&)> choicesFor)
{
    choices = [&parent, choicesFor] { return choicesFor(parent.value()); };
    parent.onChange([this] {
        restart();
        changed.run();
    });
    restart();
    return *this;
}

Filter& Filter::needs(Filter& other, const QString& warning)
{
    needed = &other;
    neededWarning = warning;
    other.onChange([this] {
        if (!needed->isTicked())
            setTicked(false);
    });
    return *this;
}

Filter& Filter::gathers(Action& add, ui::Handler letGo)
{
    gathering = &add;
    lettingGo = std::move(letGo);
    return *this;
}

void Filter::clear()
{
    FieldSet(inputs).clear();
    if (lettingGo)
        lettingGo();
}

Filter& Filter::wide()
{
    span = 2;
    return *this;
}

Filter& Filter::apart()
{
    inPanel = false;
    return *this;
}

Filter& Filter::onChange(ui::Handler handler)
{
    changed.add(std::move(handler));
    return *this;
}

Value Filter::value() const
{
    return isTicked() && !inputs.empty() ? input().value() : Value();
}

bool Filter::isFilled() const
{
    // One that gathers terms counts while it holds them, with its inputs empty.
    return isTicked() && (inputs.empty() || gathering || !std::ranges::all_of(inputs, &Field::isEmpty));
}

Sql Filter::condition() const
{
    if (!isFilled())
        return {};
    requireSoundCriteria(FieldSet(inputs));
    return build();
}

QString Filter::description() const
{
    if (!isFilled())
        return {};
    const QString told = words().simplified();
    return told.isEmpty() && !inputs.empty() ? QString() : (caption + ' ' + told).trimmed();
}

ui::Item Filter::item() const
{
    if (inputs.empty())
        return *tick;
    ui::Item item = ui::Row(line).widget();
    item.label = tick ? tick->box() : ui::newLabel(caption, ui::TextRole::Caption);
    item.span = span;
    return item;
}

void requireSoundCriteria(const FieldSet& criteria)
{
    if (!criteria.check())
        throw Failure("امکان جستجو وجود ندارد. گزینه های جستجو درست تکمیل نشده اند. شرح خطا:\n"
                      "مقدار گزینه ای که قرمز شده معتبر نیست.");
}
