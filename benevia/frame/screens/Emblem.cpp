#include "frame/screens/Emblem.h"

#include "ui/Theme.h"

#include <QLabel>
#include <QLayout>

ui::Item emblem(const QString& title, const QString& icon)
{
    QLabel* picture = centredLabel("Emblem", {}, ui::TextRole::Plain);
    picture->setPixmap(theme::icon(icon, theme::accent).pixmap(72));
    return ui::Column{picture, centredLabel("EmblemTitle", title, ui::TextRole::Title)};
}

QLabel* centredLabel(const QString& name, const QString& text, ui::TextRole role)
{
    QLabel* label = ui::newLabel(text, role);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

ui::Item centredCard(int width, const ui::Items& items)
{
    const ui::Column content(items);
    content.body->layout()->setContentsMargins(2 * theme::gap, 2 * theme::margin, 2 * theme::gap, 2 * theme::gap);
    content.body->layout()->setSpacing(theme::margin);
    return ui::Column{
        ui::Grow(ui::Stretch(), 2),
        ui::Row{ui::Stretch(), ui::Width(width, ui::Group("", content)), ui::Stretch()},
        ui::Grow(ui::Stretch(), 3),
    };
}

ui::Item offerCard(const ui::Item& heading, const std::vector<Offer>& offers, Action& back)
{
    ui::Items items{heading};
    for (const auto& [action, explanation] : offers)
        items.push_back(ui::Row{ui::Width(180, ui::Column{action}), ui::Text(explanation, ui::TextRole::Hint)});
    items.push_back(ui::Buttons{back});
    return centredCard(600, items);
}
