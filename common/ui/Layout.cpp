#include "ui/Layout.h"

#include "ui/Action.h"
#include "ui/Theme.h"
#include "ui/fields/Field.h"

#include <QtWidgets>

namespace ui {
namespace {

template <class Layout>
Layout* newLayout(QWidget* owner, int spacing = theme::gap)
{
    auto* layout = new Layout(owner);
    layout->setContentsMargins({});
    layout->setSpacing(spacing);
    return layout;
}

bool isStretch(const Item& item)
{
    return !item.body && !item.action;
}

bool isCard(const QWidget* widget)
{
    return widget->property("role") == "card";
}

QWidget* bodyOf(const Item& item, Action::Look look = Action::Look::Push)
{
    return item.action ? item.action->newButton(look) : item.body;
}

void addToLine(QBoxLayout* line, const Item& item, Action::Look look)
{
    if (isStretch(item))
        return line->addStretch(item.stretch);
    if (item.label)
        line->addWidget(item.label);
    QWidget* const body = bodyOf(item, look);
    if (item.action)
        body->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    line->addWidget(body, item.stretch);
}

/// A line that starts at the right and leaves the rest empty unless one of its items wants it.
QWidget* newLine(const Items& items, Action::Look look, int spacing = theme::gap)
{
    auto* widget = new QWidget;
    auto* line = newLayout<QHBoxLayout>(widget, spacing);
    line->setAlignment(Qt::AlignLeading);
    for (const Item& item : items)
        addToLine(line, item, look);
    return widget;
}

void alignLabels(const QList<QWidget*>& labels)
{
    int widest = 0;
    for (const QWidget* label : labels)
        widest = std::max(widest, label->sizeHint().width());
    for (QWidget* label : labels)
        label->setMinimumWidth(widest);
}

/// Its entry names the action's key, unless the caption does.
QAction* entryWithKey(const Action& action)
{
    QAction* entry = action.menuEntry();
    const QString key = action.keys().isEmpty() ? QString() : QKeySequence(action.keys().first()).toString();
    if (!entry->text().contains(key))
        entry->setText(entry->text() + '\t' + key);
    return entry;
}

void fillMenu(QMenu* menu, const Items& entries, QWidget* button)
{
    for (const Item& entry : entries) {
        if (entry.action) {
            menu->addAction(entryWithKey(*entry.action));
            continue;
        }
        if (const auto* inner = qobject_cast<QToolButton*>(entry.body))
            menu->addMenu(inner->menu())->setText(inner->text());
        else
            menu->addSeparator();
        entry.body->setParent(button);
        entry.body->hide();
    }
}

void tellActions(const QMenu* menu, QWidget* button)
{
    for (const QAction* entry : menu->actions()) {
        if (auto* action = dynamic_cast<Action*>(entry->parent()))
            action->shownBy(button);
        else if (entry->menu())
            tellActions(entry->menu(), button);
    }
}

} // namespace

Item::Item(Field& field) : label(field.label()), body(field.box()) {}

QWidget* Item::widget() const
{
    if (isStretch(*this))
        return new QWidget;
    return label || action ? newLine({*this}, Action::Look::Push) : body;
}

Column::Column(const Items& items) : Column(new QWidget, items) {}

Column::Column(QWidget* given, const Items& items)
{
    body = given;
    auto* column = newLayout<QVBoxLayout>(body);
    column->setAlignment(Qt::AlignTop);
    for (const Item& item : items) {
        if (isStretch(item))
            column->addStretch(item.stretch);
        else
            column->addWidget(item.action ? bodyOf(item) : item.widget(), item.stretch);
        leadingLabels += item.label ? QList{item.label} : item.leadingLabels;
    }
    alignLabels(leadingLabels);
}

Row::Row(const Items& items)
{
    Items rest = items;
    if (!rest.empty())
        label = std::exchange(rest.front().label, nullptr);
    body = newLine(rest, Action::Look::Push);
}

Fields::Fields(int columns, const Items& items)
{
    body = new QWidget;
    body->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* grid = newLayout<QGridLayout>(body);
    grid->setVerticalSpacing(theme::gap - 2);
    grid->setAlignment(Qt::AlignTop);
    for (int column = 0; column < columns; ++column)
        grid->setColumnStretch(2 * column + 1, 1);

    int cell = 0;
    for (const Item& item : items) {
        const int line = cell / columns;
        const int column = cell % columns;
        const int span = std::min(item.span, columns - column);
        cell += span;
        if (isStretch(item))
            continue;
        if (item.label) {
            const bool tall = item.body && item.body->findChild<QPlainTextEdit*>();
            item.label->setContentsMargins(0, tall ? theme::tight : 0, column > 0 ? theme::gap : 0, 0);
            grid->addWidget(item.label, line, 2 * column, tall ? Qt::AlignTop : Qt::Alignment());
            if (column == 0)
                leadingLabels.append(item.label);
        }
        grid->addWidget(item.action ? item.widget() : item.body, line, 2 * column + 1, 1, 2 * span - 1);
    }
}

Span::Span(int columns, Item item) : Item(std::move(item))
{
    span = columns;
}

Group::Group(const QString& title, const Item& content)
{
    body = new QFrame;
    body->setProperty("role", "card");
    body->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* column = newLayout<QVBoxLayout>(body, theme::tight);
    column->setContentsMargins(theme::margin, theme::gap, theme::margin, theme::gap);
    column->setAlignment(Qt::AlignTop);
    if (!title.isEmpty())
        column->addWidget(newLabel(title, TextRole::Heading));
    column->addWidget(content.widget());
    leadingLabels = content.label ? QList{content.label} : content.leadingLabels;
}

void Group::tint(QWidget* card, const QColor& colour)
{
    Q_ASSERT(isCard(card));
    card->setStyleSheet(colour.isValid() ? QString("QFrame[role=\"card\"] { background: %1; }").arg(colour.name())
                                         : "");
}

Toolbar::Toolbar(const Items& items)
{
    body = newLine(items, Action::Look::Tool, theme::tight);
    body->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

Buttons::Buttons(const Items& items)
{
    Items line = items;
    if (std::ranges::none_of(line, isStretch))
        line.insert(line.begin(), Stretch());
    body = newLine(line, Action::Look::Push);
    body->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    body->setObjectName(rowName);
}

Menu::Menu(const QString& caption, const Items& entries, const QString& icon)
{
    auto* button = new QToolButton;
    button->setText(caption);
    button->setIcon(theme::icon(icon));
    button->setProperty("role", "menu");
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setPopupMode(QToolButton::InstantPopup);
    button->setFocusPolicy(Qt::NoFocus);
    button->setMenu(new QMenu(button));
    fillMenu(button->menu(), entries, button);
    tellActions(button->menu(), button);
    body = button;
}

Split::Split(Qt::Orientation orientation, const Items& panes)
{
    auto* splitter = new QSplitter(orientation);
    splitter->setChildrenCollapsible(false);
    splitter->setHandleWidth(theme::gap);
    splitter->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    QList<int> sizes;
    for (const Item& pane : panes) {
        splitter->addWidget(pane.widget());
        sizes.append(theme::display.width() * std::max(pane.stretch, 1));
    }
    splitter->setSizes(sizes);
    body = splitter;
}

Scroll::Scroll(const Item& content)
{
    auto* area = new QScrollArea;
    QWidget* const inside = Column{content}.widget();
    inside->setProperty("role", "scrolled");
    area->setWidget(inside);
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setFocusPolicy(Qt::NoFocus);
    area->setMinimumWidth(inside->minimumSizeHint().width() + area->verticalScrollBar()->sizeHint().width());
    body = area;
}

Grow::Grow(Item item, int share) : Item(std::move(item))
{
    stretch = share;
    if (body && !isCard(body)) {
        QSizePolicy policy = body->sizePolicy();
        policy.setHorizontalPolicy(QSizePolicy::Expanding);
        body->setSizePolicy(policy);
    }
}

Width::Width(int pixels, const Item& item)
{
    body = item.widget();
    body->setFixedWidth(pixels);
    body->setSizePolicy(QSizePolicy::Fixed, body->sizePolicy().verticalPolicy());
}

Labelled::Labelled(const QString& caption, const Item& item)
{
    label = newLabel(caption, TextRole::Caption);
    body = item.widget();
}

Separator::Separator()
{
    body = new QFrame;
    body->setProperty("role", "rule");
    body->setFixedSize(1, 20);
}

QLabel* newLabel(const QString& text, TextRole role)
{
    static constexpr const char* roleNames[] = {"plain", "caption", "hint", "value", "heading", "title"};
    auto* label = new QLabel;
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setProperty("role", roleNames[int(role)]);
    label->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    label->setWordWrap(role == TextRole::Hint);
    if (role == TextRole::Hint)
        label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    return label;
}

Text::Text(const QString& text, TextRole role) : Item(newLabel(text, role)) {}

Icon::Icon(const QString& name, int size)
{
    auto* picture = new QLabel;
    picture->setPixmap(theme::icon(name).pixmap(size));
    picture->setFixedSize(size, size);
    body = picture;
}

} // namespace ui
