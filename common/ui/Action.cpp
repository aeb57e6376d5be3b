#include "ui/Action.h"

#include "core/Text.h"
#include "ui/Form.h"
#include "ui/Keyboard.h"
#include "ui/Security.h"
#include "ui/Theme.h"

#include <QAction>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QToolButton>

namespace {

struct Usual {
    const char* word;
    const char* icon;
    Tone tone = Tone::Plain;
};

/// The first word that an action's name contains decides, so that one command looks the same on every screen.
constexpr Usual usualLooks[] = {
    {"excel", "document-export-table"},
    {"design", "document-edit-sign"},
    {"print", "document-print"},
    {"sms", "mail-message"},
    {"save", "document-save", Tone::Main},
    {"search", "edit-find"},
    {"find", "edit-find"},
    {"filter", "view-filter", Tone::Main},
    {"delete", "edit-delete", Tone::Danger},
    {"remove", "list-remove", Tone::Danger},
    {"ebtal", "dialog-cancel", Tone::Danger},
    {"cancel", "dialog-cancel"},
    {"clear", "edit-clear"},
    {"new", "list-add"},
    {"edit", "document-edit"},
    {"copy", "edit-copy"},
    {"refresh", "view-refresh"},
    {"undo", "edit-undo"},
    {"folder", "document-open-folder"},
    {"select", "dialog-ok-apply"},
    {"confirm", "dialog-ok-apply", Tone::Main},
};

/// A caption that names one command on every screen decides before the action's name, which the screens chose apart.
constexpr std::pair<const char16_t*, const char*> usualCaptions[] = {
    {u"نمایش", "view-filter"},
};

ActionSpec withUsualLook(ActionSpec spec)
{
    for (const auto& [caption, icon] : usualCaptions) {
        if (spec.icon.isEmpty() && persianLetters(spec.caption) == QStringView(caption))
            spec.icon = icon;
    }
    const auto usual = std::ranges::find_if(
        usualLooks, [&](const Usual& look) { return spec.name.contains(look.word, Qt::CaseInsensitive); });
    const bool found = usual != std::end(usualLooks);
    if (spec.icon.isEmpty() && found)
        spec.icon = usual->icon;
    if (spec.tone == Tone::Usual)
        spec.tone = found ? usual->tone : Tone::Plain;
    return spec;
}

QString toolTipOf(const ActionSpec& spec)
{
    const QString text = spec.hint.isEmpty() ? spec.caption : spec.hint;
    return spec.keys.isEmpty() ? text : text + "\nكليد ميانبر : " + spec.keys;
}

/// Keeps icon and caption together in the middle. Right to left, a style sheet sends the caption to the far edge.
class PushButton : public QPushButton {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QStyleOptionButton option;
        initStyleOption(&option);
        QStylePainter painter(this);
        painter.drawControl(QStyle::CE_PushButtonBevel, option);

        const int iconRoom = icon().isNull() ? 0 : iconSize().width() + theme::gap;
        const int needed = fontMetrics().horizontalAdvance(text()) + iconRoom + theme::tight;
        const int spare = std::max(width() - needed, 0) / 2;
        option.rect.adjust(spare, 0, -spare, 0);
        painter.drawControl(QStyle::CE_PushButtonLabel, option);
    }
};

} // namespace

Action::Action(Form* form, ActionSpec spec, ui::Handler handler)
    : QObject(form), spec(withUsualLook(std::move(spec))), handler(std::move(handler)),
      keys_(ui::parseKeys(this->spec.keys)), entry(new QAction(theme::icon(this->spec.icon), caption(), this))
{
    setObjectName(name());
    connect(entry, &QAction::triggered, this, &Action::trigger);
}

bool Action::trigger()
{
    if (running || !visible || !isEnabled())
        return false;
    const QScopedValueRollback once(running, true);
    bool admitted = false;
    const bool succeeded = ui::guarded([&] {
        admitted = ui::admits(*this);
        if (admitted)
            handler();
    });
    return admitted && succeeded;
}

bool Action::isEnabled() const
{
    return permitted && enabled && (!condition || condition());
}

Action& Action::setEnabled(bool enabled)
{
    this->enabled = enabled;
    refresh();
    return *this;
}

Action& Action::setVisible(bool visible)
{
    this->visible = visible;
    entry->setVisible(visible);
    for (QAbstractButton* button : buttons) {
        if (button && (button->parentWidget() || !visible))
            button->setVisible(visible);
    }
    return *this;
}

Action& Action::setCaption(const QString& caption)
{
    spec.caption = caption;
    entry->setText(caption);
    for (QAbstractButton* button : buttons) {
        if (button) {
            button->setText(caption);
            button->setToolTip(toolTipOf(spec));
        }
    }
    return *this;
}

Action& Action::enabledWhen(ui::Condition condition)
{
    this->condition = std::move(condition);
    return *this;
}

void Action::setPermitted(bool permitted)
{
    this->permitted = permitted;
    refresh();
}

Action& Action::setScope(QWidget* widget)
{
    scope_ = widget;
    return *this;
}

bool Action::isInSight() const
{
    return places.isEmpty() || std::ranges::any_of(places, [](QWidget* place) { return place && place->isVisible(); });
}

QAbstractButton* Action::newButton(Look look)
{
    QAbstractButton* button = nullptr;
    if (look == Look::Push) {
        button = new PushButton;
    } else {
        auto* tool = new QToolButton;
        tool->setFocusPolicy(Qt::NoFocus);
        if (look == Look::Tool)
            tool->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        else
            tool->setProperty("role", "side");
        button = tool;
    }

    const bool filled = spec.tone == Tone::Main && look != Look::Side;
    if (filled || spec.tone == Tone::Danger)
        button->setProperty("tone", filled ? "main" : "danger");
    // Giving up with the mouse must not run the checks of the field that holds the focus.
    if (look == Look::Push && keys_.contains(QKeyCombination(Qt::Key_Escape)))
        button->setFocusPolicy(Qt::TabFocus);
    button->setObjectName(name());
    button->setText(caption());
    button->setIcon(filled ? theme::icon(spec.icon, theme::surface) : theme::icon(spec.icon));
    button->setToolTip(toolTipOf(spec));
    button->setEnabled(permitted && enabled);
    if (!visible)
        button->hide();
    connect(button, &QAbstractButton::clicked, this, &Action::trigger);
    buttons.append(button);
    shownBy(button);
    return button;
}

void Action::refresh()
{
    // Until the form is open, what a condition looks at may not exist.
    const bool usable = static_cast<Form*>(parent())->isOpen() ? isEnabled() : permitted && enabled;
    entry->setEnabled(usable);
    for (QAbstractButton* button : buttons) {
        if (button)
            button->setEnabled(usable);
    }
}
