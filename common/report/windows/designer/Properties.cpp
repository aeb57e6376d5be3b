#include "report/windows/designer/Properties.h"

#include <QFontDatabase>
#include <QScopedValueRollback>

namespace report {
namespace {

constexpr double largestMeasure = 200;
const FieldOptions narrow{.width = 6};

// Between a property and the value of its field.

template <class T>
Value shown(const T& property)
{
    if constexpr (std::is_same_v<T, QColor>)
        return property.isValid() ? property.name() : QString("none");
    else if constexpr (std::is_same_v<T, QStringList>)
        return property.join(' ');
    else if constexpr (std::is_same_v<T, double>)
        return std::round(property * 100) / 100;
    else
        return property;
}

template <class T>
void assign(T& property, const Value& value)
{
    if constexpr (std::is_same_v<T, QColor>)
        property = QColor::fromString(value.text());
    else if constexpr (std::is_same_v<T, QStringList>)
        property = value.text().replace(',', ' ').split(' ', Qt::SkipEmptyParts);
    else if constexpr (std::is_same_v<T, QString>)
        property = value.text();
    else if constexpr (std::is_same_v<T, double>)
        property = std::clamp(value.real(), 0.0, largestMeasure);
    else
        property = static_cast<T>(value.number());
}

template <class T>
auto own(T Object::*member)
{
    return [member](auto& object) -> auto&
    {
        return object.*member;
    };
}

template <class T>
auto styled(T Style::*member)
{
    return [member](auto& object) -> auto&
    {
        return object.style.*member;
    };
}

bool isAny(const Object&)
{
    return true;
}

bool isText(const Object& object)
{
    return object.kind == ObjectKind::Text;
}

bool hasArea(const Object& object)
{
    return object.kind != ObjectKind::Line;
}

Choices colors(bool orNone)
{
    std::vector<Choice> choices = {{palette::ink.name(), "مشکی"},
                                   {palette::muted.name(), "خاکستری"},
                                   {palette::rule.name(), "خاکستری روشن"},
                                   {palette::accent.name(), "رنگ اصلی"},
                                   {palette::tint.name(), "رنگ روشن"},
                                   {palette::stripe.name(), "سایه"},
                                   {"#ffffff", "سفید"},
                                   {"#b3261e", "قرمز"},
                                   {"#1b7f43", "سبز"},
                                   {"#fdefd5", "کرم"}};
    if (orNone)
        choices.insert(choices.begin(), {"none", "بی رنگ"});
    return choices;
}

Choices fonts()
{
    std::vector<Choice> choices;
    for (const QString& family : QFontDatabase::families(QFontDatabase::Arabic))
        choices.push_back({family, family});
    return choices;
}

} // namespace

Properties::Properties(Form* form, Draft& draft) : form(form), draft(draft)
{
    textCard = textGroup().widget();
    placeCard = placeGroup().widget();
    frameCard = frameGroup().widget();
    bandCard = bandGroup().widget();
    panel_ = ui::Scroll(ui::Column{textCard, placeCard, frameCard, bandCard, ui::Stretch()}).widget();
    draft.changed.add([this] { refresh(); });
    refresh();
}

Field& Properties::bind(Field& field, std::function<std::optional<Value>()> read,
                        std::function<void(const Value&)> write)
{
    bindings.push_back({&field, std::move(read)});
    field.onLeave([this] { refresh(); });
    return field.onChange([this, &field, write] {
        const QScopedValueRollback typing(editing, &field);
        if (!field.value().isNull())
            write(field.value());
    });
}

template <class Member>
Field& Properties::bindObject(Field& field, const Applies& applies, Member member)
{
    return bind(
        field,
        [=, this] {
            const Object* object = draft.object();
            return object && applies(*object) ? std::optional(shown(member(*object))) : std::nullopt;
        },
        [=, this, name = field.name()](const Value& value) {
            draft.editObjects(
                [&](Object& object) {
                    if (applies(object))
                        assign(member(object), value);
                },
                name);
        });
}

Field& Properties::bindRect(const QString& name, const QString& caption, qreal (QRectF::*get)() const,
                            void (QRectF::*set)(qreal))
{
    return bind(
        form->add<DecimalField>(name, caption, narrow),
        [=, this] { return draft.object() ? std::optional(shown((draft.object()->rect.*get)())) : std::nullopt; },
        [=, this](const Value& value) {
            draft.editObjects([&](Object& object) { (object.rect.*set)(value.real()); }, name);
        });
}

Field& Properties::bindSide(const QString& name, const QString& caption, Side side)
{
    return bind(
        form->add<CheckField>(name, caption),
        [=, this] {
            const Object* object = draft.object();
            return object && hasArea(*object) ? std::optional(Value(bool(object->style.frame & side))) : std::nullopt;
        },
        [=, this](const Value& on) {
            draft.editObjects([&](Object& object) {
                object.style.frame = on.flag() ? object.style.frame | side : object.style.frame & ~side;
            });
        });
}

template <class T>
Field& Properties::bindBand(Field& field, const QList<BandKind>& kinds, T Band::*member)
{
    return bind(
        field,
        [=, this] {
            return kinds.contains(draft.band().kind) ? std::optional(shown(draft.band().*member)) : std::nullopt;
        },
        [=, this, name = field.name()](const Value& value) {
            draft.editBand([&](Band& band) { assign(band.*member, value); }, name);
        });
}

ComboField& Properties::combo(const QString& name, const QString& caption, const Choices& choices)
{
    return (new ComboField(form, name, caption, choices))->setClearable(false);
}

ui::Item Properties::textGroup()
{
    const auto check = [this](const QString& name, const QString& caption, auto member) -> Field& {
        return bindObject(form->add<CheckField>(name, caption), isText, member);
    };
    const Choices aligns{{Align::Right, "راست"}, {Align::Center, "وسط"}, {Align::Left, "چپ"}, {Align::Justify, "تراز"}};
    const Choices heights{
        {VerticalAlign::Top, "بالا"}, {VerticalAlign::Middle, "میانه"}, {VerticalAlign::Bottom, "پایین"}};
    const Choices formats{
        {Format::Plain, "ساده"}, {Format::Money, "مبلغ"}, {Format::Words, "به حروف"}, {Format::Flag, "بلی / خیر"}};

    text = &form->add<MemoField>("Text", {}, {.lines = 2});
    return ui::Group(
        "متن",
        ui::Column{
            bindObject(*text, isText, own(&Object::text)),
            ui::Fields(2,
                       {ui::Wide(bindObject(combo("Font", "قلم :", fonts()), isText, styled(&Style::font))),
                        bindObject(form->add<DecimalField>("Size", "اندازه :", narrow), isText, styled(&Style::size)),
                        bindObject(combo("Color", "رنگ :", colors(false)), isText, styled(&Style::color)),
                        bindObject(combo("Align", "چینش :", aligns), isText, styled(&Style::align)),
                        bindObject(combo("VAlign", "عمودی :", heights), isText, styled(&Style::verticalAlign)),
                        bindObject(combo("Format", "قالب :", formats), isText, own(&Object::format)),
                        bindObject(form->add<TextField>("Zero", "جای صفر :", narrow), isText, own(&Object::zero))}),
            ui::Row{check("Bold", "پررنگ", styled(&Style::bold)),
                    check("Highlight", "فیلدها پررنگ", styled(&Style::highlight)),
                    check("Grow", "بلندشونده", own(&Object::grow))}});
}

ui::Item Properties::placeGroup()
{
    return ui::Group(
        "جا و اندازه (میلی متر)",
        ui::Fields(2, {bindRect("X", "از راست :", &QRectF::x, &QRectF::moveLeft),
                       bindRect("Y", "از بالا :", &QRectF::y, &QRectF::moveTop),
                       bindRect("Width", "پهنا :", &QRectF::width, &QRectF::setWidth),
                       bindRect("Height", "بلندی :", &QRectF::height, &QRectF::setHeight),
                       ui::Wide(bindObject(form->add<TextField>("Name", "نام :"), isAny, own(&Object::name)))}));
}

ui::Item Properties::frameGroup()
{
    const auto measure = [this](const QString& name, const QString& caption, const Applies& applies,
                                double Style::*member) -> Field& {
        return bindObject(form->add<DecimalField>(name, caption, narrow), applies, styled(member));
    };
    return ui::Group(
        "کادر",
        ui::Column{
            ui::Row{bindSide("FrameTop", "بالا", TopSide), bindSide("FrameBottom", "پایین", BottomSide),
                    bindSide("FrameRight", "راست", RightSide), bindSide("FrameLeft", "چپ", LeftSide),
                    bindObject(form->add<CheckField>("Dashed", "خط چین"), isAny, styled(&Style::dashed))},
            ui::Fields(2, {measure("FrameWidth", "ضخامت :", isAny, &Style::frameWidth),
                           bindObject(combo("FrameColor", "رنگ :", colors(false)), isAny, styled(&Style::frameColor)),
                           measure("Radius", "گردی :", hasArea, &Style::radius),
                           bindObject(combo("Fill", "زمینه :", colors(true)), hasArea, styled(&Style::fill))})});
}

ui::Item Properties::bandGroup()
{
    using enum BandKind;
    Field& height = bind(
        form->add<DecimalField>("BandHeight", "بلندی (میلی متر) :", narrow),
        [this] { return shown(draft.band().height); },
        [this](const Value& value) { draft.setBandHeight(value.real(), "BandHeight"); });
    return ui::Group(
        "بخش",
        ui::Column{
            height, bindBand(form->add<TextField>("Dataset", "منبع داده :"), {Data, Detail}, &Band::dataset),
            bindBand(form->add<TextField>("By", "بر اساس فیلد :"), {GroupHeader, Detail}, &Band::by),
            bindBand(form->add<CheckField>("NewPage", "هر بار در صفحه جدید"), {GroupHeader, Data}, &Band::newPage),
            bindBand(form->add<CheckField>("Striped", "سطرهای زوج سایه دار"), {Data, Detail}, &Band::striped),
            frameFields()});
}

ui::Item Properties::frameFields()
{
    const auto ofData = [this](const auto& property) {
        const Band& band = draft.band();
        return band.kind == BandKind::Data ? std::optional(Value(property(band))) : std::nullopt;
    };
    Field& frame = bind(
        form->add<CheckField>("BandFrame", "کادر دور داده ها و جزئیات"),
        [=] { return ofData([](const Band& band) { return band.frame.frame != 0; }); },
        [this](const Value& on) { draft.setFrame(on.flag() ? builtInStyle("card") : Style(), draft.band().inset); });
    Field& inset = bind(
        form->add<DecimalField>("BandInset", "فاصله تا کادر :", narrow),
        [=] { return ofData([](const Band& band) { return shown(band.inset); }); },
        [this](const Value& value) { draft.setFrame(draft.band().frame, value.real(), "BandInset"); });
    return ui::Column{frame, inset};
}

void Properties::refresh()
{
    for (const auto& [field, read] : bindings) {
        const std::optional<Value> value = read();
        field->setVisible(value.has_value());
        if (value && field != editing && field->value() != *value)
            field->setValue(*value);
    }
    const Object* object = draft.object();
    textCard->setVisible(object && isText(*object));
    placeCard->setVisible(object);
    frameCard->setVisible(object);
    bandCard->setVisible(!object);
}

} // namespace report
