#include "ui/Tabs.h"

#include "ui/Form.h"
#include "ui/Theme.h"

#include <QLayout>
#include <QRegularExpression>
#include <QShowEvent>
#include <QTabBar>

namespace {

/// A widget that stands in no parent yet waits outside the form, so that it does not move with it.
void park(QWidget* widget, Form& form)
{
    if (widget && !widget->parentWidget())
        form.park(widget);
}

} // namespace

Tabs::Tabs(Form* form, const QString& name) : QTabWidget(form->shelf()), form(form)
{
    setObjectName(name);
    setFocusPolicy(Qt::NoFocus);
    tabBar()->setFocusPolicy(Qt::NoFocus);
    connect(this, &QTabWidget::currentChanged, this, [this] {
        if (!this->form->isOpen())
            return;
        reload();
        changed.run();
    });
}

Tabs& Tabs::add(const std::vector<Tab>& tabs)
{
    static const QRegularExpression leadingKey("^F\\d+");
    for (const Tab& tab : tabs) {
        auto* page = new QWidget;
        park(tab.content.label, *form);
        park(tab.content.body, *form);
        unplaced.push_back({page, tab.content});
        loaders.emplace_back();
        if (tab.load)
            loaders.back().add(tab.load);
        // The mark keeps a caption that starts with a Latin key right to left.
        const int index = addTab(page, QChar(0x200f) + tab.caption);

        const QString key = tab.key.isEmpty() ? leadingKey.match(tab.caption).captured() : tab.key;
        if (key.isEmpty())
            continue;
        form->action({.name = objectName() + key, .caption = tab.caption, .keys = key, .secured = false},
                     [this, index] { setCurrentIndex(index); })
            .enabledWhen([this, index] { return isTabEnabled(index) && isTabVisible(index); })
            .shownBy(this);
    }
    if (polished)
        placeContents();
    return *this;
}

void Tabs::placeContents() const
{
    for (const Unplaced& tab : std::exchange(unplaced, {})) {
        ui::Column(tab.page, {tab.content});
        tab.page->layout()->setContentsMargins(0, theme::gap, 0, 0);
    }
}

void Tabs::reload()
{
    if (currentIndex() >= 0)
        loaders[currentIndex()].run();
}

QSize Tabs::sizeHint() const
{
    placeContents();
    return QTabWidget::sizeHint();
}

QSize Tabs::minimumSizeHint() const
{
    placeContents();
    return QTabWidget::minimumSizeHint();
}

bool Tabs::event(QEvent* event)
{
    if (event->type() == QEvent::Polish) {
        polished = true;
        placeContents();
    }
    return QTabWidget::event(event);
}

void Tabs::showEvent(QShowEvent* event)
{
    placeContents();
    QTabWidget::showEvent(event);
    // Tabs inside a tab come into view without turning.
    if (!event->spontaneous() && form->isOpen())
        reload();
}
