#include "frame/screens/Emblem.h"

#include "ui/Logo.h"
#include "ui/Theme.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

/// Stars that touch at their points, and fade towards the middle.
class Tilework : public QWidget {
public:
    explicit Tilework(const ui::Item& content) { (new QVBoxLayout(this))->addWidget(content.widget()); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        constexpr int radius = 44;
        const QPolygonF star = theme::star(radius);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(theme::accentTint.darker(106));
        painter.setBrush(theme::accentTint);
        const QPoint middle = rect().center();
        for (int y = middle.y() % (2 * radius) - 2 * radius; y < height() + radius; y += 2 * radius) {
            for (int x = middle.x() % (2 * radius) - 2 * radius; x < width() + radius; x += 2 * radius)
                painter.drawPolygon(star.translated(x, y));
        }

        QColor thin = theme::window;
        thin.setAlpha(40);
        QRadialGradient haze(middle, 0.62 * width());
        haze.setStops({{0.3, theme::window}, {1, thin}});
        painter.fillRect(rect(), haze);
    }
};

} // namespace

ui::Item emblem(const QString& title, const QString& icon)
{
    QLabel* picture = centredLabel("Emblem", {}, ui::TextRole::Plain);
    picture->setPixmap(icon.isEmpty() ? theme::logo().pixmap(96) : theme::icon(icon, theme::accent).pixmap(64));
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
    return new Tilework(ui::Column{
        ui::Grow(ui::Stretch(), 2),
        ui::Row{ui::Stretch(), ui::Width(width, ui::Group("", content)), ui::Stretch()},
        ui::Grow(ui::Stretch(), 3),
    });
}

ui::Item offerCard(const ui::Item& heading, const std::vector<Offer>& offers, Action& back)
{
    ui::Items items{heading};
    for (const auto& [action, explanation] : offers)
        items.push_back(ui::Row{ui::Width(180, ui::Column{action}), ui::Text(explanation, ui::TextRole::Hint)});
    items.push_back(ui::Buttons{back});
    return centredCard(660, items);
}
