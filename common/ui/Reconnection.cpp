#include "ui/Reconnection.h"

#include "core/Prompts.h"
#include "db/Connection.h"
#include "ui/PageArea.h"
#include "ui/Screens.h"
#include "ui/Theme.h"

#include <QBoxLayout>
#include <QSqlDatabase>

namespace ui {
namespace {

constexpr auto barName = "ReconnectionBar";
constexpr auto actionName = "aReconnect";

Form* frontForm()
{
    QWidget* const window = frontWindow();
    const PageArea* area = PageArea::current();
    return area && area->window() == window ? area->CurrentPageForm() : dynamic_cast<Form*>(window);
}

QWidget* addBar(Form& form, QBoxLayout& column)
{
    Action& restore = form.action(
        {.name = actionName, .caption = ReconnectCaption, .keys = "Ctrl+F5", .icon = "view-refresh", .secured = false},
        reconnect);
    QWidget* const bar = Group("", Row{Text("ارتباط با پایگاه داده قطع شده است."), Stretch(), restore}).widget();
    Group::tint(bar, theme::redTint);
    bar->setObjectName(barName);
    column.insertWidget(0, bar);
    return bar;
}

} // namespace

void reconnect()
{
    db::connection().reconnect();
    inform("اتصال به پایگاه داده دوباره برقرار شد.");
}

void offerReconnection()
{
    Form* const form = frontForm();
    auto* column = form ? qobject_cast<QBoxLayout*>(form->layout()) : nullptr;
    if (!column)
        return;
    const bool lost = db::isConnected() && !db::connection().handle().isOpen();
    QWidget* bar = form->findChild<QWidget*>(barName, Qt::FindDirectChildrenOnly);
    if (!bar && lost)
        bar = addBar(*form, *column);
    if (bar) {
        bar->setVisible(lost);
        form->findAction(actionName)->setVisible(lost);
    }
}

} // namespace ui
