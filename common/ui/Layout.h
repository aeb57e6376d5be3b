#pragma once

#include <QColor>
#include <QList>
#include <QString>

#include <initializer_list>
#include <vector>

class Action;
class Field;
class QLabel;
class QWidget;

/// A form's layout is one nested expression of these. Everything runs from right to left and from top to bottom,
/// and Enter and Tab follow the order in which things are named.
namespace ui {

/// Anything that has a place in a layout: a field, an action, a widget, or one of the containers below.
class Item {
public:
    Item(Field& field);
    Item(Action& action) : action(&action) {}
    Item(QWidget& widget) : body(&widget) {}
    Item(QWidget* widget) : body(widget) {}

    /// The item as one widget, to keep for hiding or disabling it later. Place that widget instead of the item.
    QWidget* widget() const;

    // What the containers read.
    QWidget* label = nullptr; ///< Stands before the body, in line with the labels above and below.
    QWidget* body = nullptr;
    Action* action = nullptr;
    QList<QWidget*> leadingLabels; ///< The first column of labels inside the body.
    int stretch = 0;
    int span = 1;

protected:
    Item() = default;
};

using Items = std::vector<Item>;

/// One below the other. Grids, tabs and memos take the spare height; the labels of fields and groups line up.
struct Column : Item {
    Column(std::initializer_list<Item> items) : Column(Items(items)) {}
    explicit Column(const Items& items);
    /// Lays the items out in `body`, which has no layout yet, so that a widget that already stands in its place
    /// need not be moved into it once more.
    Column(QWidget* body, const Items& items);
};

/// Side by side. The label of the first item serves as the label of the row.
struct Row : Item {
    Row(std::initializer_list<Item> items) : Row(Items(items)) {}
    explicit Row(const Items& items);
};

/// Labelled fields, `columns` to a line, with the labels and the editors aligned.
struct Fields : Item {
    Fields(int columns, const Items& items);
};

/// Within Fields: takes several columns, or all that is left of the line.
struct Span : Item {
    Span(int columns, Item item);
};
struct Wide : Span {
    explicit Wide(Item item) : Span(restOfLine, std::move(item)) {}
    static constexpr int restOfLine = 100;
};

/// A white card with a title, which may be empty.
struct Group : Item {
    Group(const QString& title, const Item& content);
    /// Colours the card that `widget()` answered, to show the state of a record.
    static void tint(QWidget* card, const QColor& colour);
};

/// Flat buttons above a list. They never take the focus.
struct Toolbar : Item {
    Toolbar(std::initializer_list<Item> items) : Toolbar(Items(items)) {}
    explicit Toolbar(const Items& items);
};

/// The row at the foot of a form: its buttons stand at the end of the line, the main one first.
/// Whatever is named before a Stretch stands at the start instead.
struct Buttons : Item {
    Buttons(std::initializer_list<Item> items) : Buttons(Items(items)) {}
    explicit Buttons(const Items& items);
    static constexpr auto rowName = "Buttons";
};

/// A drop-down button over actions, Separators and further Menus.
struct Menu : Item {
    Menu(const QString& caption, const Items& entries, const QString& icon = {});
};

/// Panes with a handle between them, sized by their Grow factors.
struct Split : Item {
    Split(Qt::Orientation orientation, const Items& panes);
};

/// Scrolls up and down what may not fit.
struct Scroll : Item {
    explicit Scroll(const Item& content);
};

/// Gives an item that share of the spare room of its Row, Column or Split.
struct Grow : Item {
    explicit Grow(Item item, int share = 1);
};

/// Gives an item a fixed width in pixels, as a side panel has.
struct Width : Item {
    Width(int pixels, const Item& item);
};

/// Gives a label to something that is not a field.
struct Labelled : Item {
    Labelled(const QString& caption, const Item& item);
};

/// Takes the spare room; within Fields, leaves a cell empty.
struct Stretch : Item {
    Stretch() { stretch = 1; }
};

/// A thin line in a Row, a Toolbar or a Menu.
struct Separator : Item {
    Separator();
};

enum class TextRole { Plain, Caption, Hint, Value, Heading, Title };

/// A label that shows its text as it is, never as markup, and starts at the right even when it holds only digits.
QLabel* newLabel(const QString& text, TextRole role = TextRole::Plain);

/// A fixed text. A Hint wraps.
struct Text : Item {
    explicit Text(const QString& text, TextRole role = TextRole::Plain);
};

/// A Breeze icon, `size` pixels square.
struct Icon : Item {
    Icon(const QString& name, int size);
};

} // namespace ui
