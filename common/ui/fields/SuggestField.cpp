#include "ui/fields/SuggestField.h"

#include "ui/Theme.h"

#include <QMenu>
#include <QToolButton>

SuggestField::SuggestField(Form* form, const QString& name, const QString& caption, const QStringList& suggestions,
                           const FieldOptions& options)
    : TextField(form, name, caption, options), suggestions(suggestions)
{
    auto* list = new QMenu(box());
    list->setStyleSheet("QMenu { menu-scrollable: 1; }");
    const auto dropDown = [this, list] {
        list->clear();
        for (const QString& suggestion : this->suggestions)
            list->addAction(suggestion, this, [this, suggestion] { changeTo(suggestion); });
        focus();
        list->popup(editor()->mapToGlobal(editor()->rect().bottomRight()));
    };

    auto* button = new QToolButton;
    button->setProperty("role", "side");
    button->setIcon(theme::icon("arrow-down"));
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QToolButton::clicked, this, dropDown);
    addBeside(button);

    onKey("Alt+Down", dropDown).onKey("Down", [this] { step(1); }).onKey("Up", [this] { step(-1); });
}

void SuggestField::step(int by)
{
    const qsizetype next = suggestions.indexOf(text()) + by;
    if (next >= 0 && next < suggestions.size())
        changeTo(suggestions[next]);
}
