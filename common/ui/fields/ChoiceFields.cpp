#include "ui/fields/ChoiceFields.h"

#include "core/Text.h"
#include "db/Database.h"
#include "ui/Theme.h"

#include <QtWidgets>

namespace {

/// A combo's items, found by how they read: what `match` is asked for on the shown text it seeks in the text without
/// the marks that keep Latin runs in order, so that typing the first digit of a phone number goes to it.
class ComboItems : public QStandardItemModel {
public:
    static constexpr int readRole = Qt::UserRole + 1;

    using QStandardItemModel::QStandardItemModel;

    QModelIndexList match(const QModelIndex& start, int role, const QVariant& value, int hits,
                          Qt::MatchFlags flags) const override
    {
        return QStandardItemModel::match(start, role == Qt::DisplayRole ? readRole : role, value, hits, flags);
    }
};

/// Its list that drops down is made as the box is polished, where it comes to rest: made sooner, its many parts would
/// be polished at once and styled again at each move of the box into the form.
class ComboBox : public QComboBox {
public:
    ComboBox()
    {
        setModel(new ComboItems(this));
        setMaxVisibleItems(14);
        setFocusPolicy(Qt::StrongFocus);
    }

    QSize sizeHint() const override
    {
        ensurePolished();
        return {190, QComboBox::sizeHint().height()};
    }
    QSize minimumSizeHint() const override
    {
        ensurePolished();
        return QComboBox::minimumSizeHint();
    }

    void showPopup() override
    {
        view()->setMinimumWidth(std::min(view()->sizeHintForColumn(0) + 32, theme::display.width() / 2));
        QComboBox::showPopup();
    }

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::Polish && !std::exchange(dressed, true)) {
            setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
            setMinimumContentsLength(10);
            setItemDelegate(new QStyledItemDelegate(this));
        }
        return QComboBox::event(event);
    }

    /// Until its polish a box takes no change of style, which would make the list.
    void changeEvent(QEvent* event) override
    {
        if (event->type() == QEvent::StyleChange && !dressed)
            return QWidget::changeEvent(event);
        QComboBox::changeEvent(event);
    }

    /// Scrolling a page must not change the lists that pass under the mouse.
    void wheelEvent(QWheelEvent* event) override { hasFocus() ? QComboBox::wheelEvent(event) : event->ignore(); }

private:
    bool dressed = false;
};

QWidget* newRadioPanel(int lines)
{
    auto* panel = new QWidget;
    auto* layout = new QBoxLayout(lines > 1 ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, panel);
    layout->setContentsMargins({});
    layout->setSpacing(lines > 1 ? theme::tight : theme::margin);
    layout->setAlignment(Qt::AlignLeading);
    return panel;
}

} // namespace

Value ChoiceField::value() const
{
    return isEmpty() ? Value() : items[index()].value;
}

QString ChoiceField::text() const
{
    return isEmpty() ? QString() : items[index()].text;
}

db::Row ChoiceField::row() const
{
    return source.rows[index() - int(source.fixed.size())];
}

void ChoiceField::setIndex(int index)
{
    const QSignalBlocker silence(editor());
    showIndex(index < std::ssize(items) ? index : -1);
}

void ChoiceField::setChoices(const Choices& choices)
{
    const Value chosen = value();
    source = choices;
    if (!source.query.isEmpty())
        source.rows = db::query(source.query);

    items = source.fixed;
    const int textColumn = source.rows.columns().size() > 1 ? 1 : 0;
    for (const db::Row& row : source.rows)
        items.push_back({row.at(0), row.at(textColumn).text()});

    const QSignalBlocker silence(editor());
    showChoices();
    display(chosen);
}

void ChoiceField::display(const Value& value)
{
    const auto found = std::ranges::find(items, value, &Choice::value);
    showIndex(found == items.end() ? -1 : int(found - items.begin()));
}

ComboField::ComboField(Form* form, const QString& name, const QString& caption, const Choices& choices,
                       const FieldOptions& options)
    : ChoiceField(form, name, caption, options, new ComboBox, 0)
{
    setChoices(choices);
    lock(options.readOnly);
    connect(comboBox(), &QComboBox::currentIndexChanged, this, [this] { edited(); });
    onKey("Delete; Backspace", [this] {
        if (clearable)
            comboBox()->setCurrentIndex(-1);
    });
}

int ComboField::index() const
{
    return comboBox()->currentIndex();
}

ComboField& ComboField::setClearable(bool clearable)
{
    this->clearable = clearable;
    return *this;
}

QComboBox* ComboField::comboBox() const
{
    return static_cast<QComboBox*>(editor());
}

void ComboField::showChoices()
{
    // Shown in the letters that typing produces, so that typing the start of a text finds it, and with its Latin
    // runs in order, as nothing is typed into the box.
    QList<QStandardItem*> items;
    for (const Choice& choice : choices()) {
        const QString read = typedLetters(choice.text);
        items.append(new QStandardItem(isolatedRuns(read)));
        items.back()->setData(read, ComboItems::readRole);
    }
    comboBox()->clear();
    static_cast<QStandardItemModel*>(comboBox()->model())->invisibleRootItem()->appendRows(items);
}

void ComboField::showIndex(int index)
{
    comboBox()->setCurrentIndex(index);
}

RadioField::RadioField(Form* form, const QString& name, const QString& caption, const Choices& choices,
                       const FieldOptions& options)
    : ChoiceField(form, name, caption, options, newRadioPanel(options.lines), 0), buttons(new QButtonGroup(this))
{
    editor()->setMinimumWidth(0);
    editor()->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setChoices(choices);
    selectFirst();
    lock(options.readOnly);
    connect(buttons, &QButtonGroup::idToggled, this, [this](int, bool on) {
        if (on && !editor()->signalsBlocked())
            edited();
    });
}

int RadioField::index() const
{
    return buttons->checkedId();
}

void RadioField::showChoices()
{
    qDeleteAll(buttons->buttons());
    for (const Choice& choice : choices()) {
        auto* button = new QRadioButton(choice.text);
        buttons->addButton(button, int(buttons->buttons().size()));
        editor()->layout()->addWidget(button);
    }
}

void RadioField::showIndex(int index)
{
    buttons->setExclusive(false);
    for (QAbstractButton* button : buttons->buttons())
        button->setChecked(buttons->id(button) == index);
    buttons->setExclusive(true);
}

CheckField::CheckField(Form* form, const QString& name, const QString& caption, const FieldOptions& options)
    : Field(form, name, caption, options, new QCheckBox(caption), 0, Captioned::ByEditor)
{
    lock(options.readOnly);
    connect(static_cast<QCheckBox*>(editor()), &QCheckBox::toggled, this, [this] { edited(); });
}

bool CheckField::isChecked() const
{
    return static_cast<QCheckBox*>(editor())->isChecked();
}

void CheckField::display(const Value& value)
{
    static_cast<QCheckBox*>(editor())->setChecked(value.flag());
}
