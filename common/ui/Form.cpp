#include "ui/Form.h"

#include "ui/Catalogue.h"
#include "ui/Keyboard.h"
#include "ui/Screens.h"
#include "ui/Tabs.h"
#include "ui/Theme.h"

#include <QtWidgets>

namespace {

constexpr int narrowestDialog = 380;

template <class Kind>
std::vector<Kind*> childrenOfKind(const QObject& parent)
{
    std::vector<Kind*> found;
    for (QObject* child : parent.children()) {
        if (auto* one = dynamic_cast<Kind*>(child))
            found.push_back(one);
    }
    return found;
}

} // namespace

Form::Form(const QString& caption) : shelf_(new QWidget(this)), info_(new InfoLabel(shelf_))
{
    setCaption(caption);
    shelf_->hide();
}

/// After the members of every screen are gone, so that a widget that is one of them has left its parked parent.
Form::~Form()
{
    for (QWidget* widget : parked_) {
        if (widget && !widget->parentWidget())
            delete widget;
    }
}

Form* Form::of(QWidget* widget)
{
    for (; widget; widget = widget->isWindow() ? nullptr : widget->parentWidget()) {
        if (auto* form = dynamic_cast<Form*>(widget))
            return form;
    }
    return nullptr;
}

QString Form::formName() const
{
    const ScreenEntry* entry = Catalogue::find(typeid(*this));
    return entry ? entry->name : objectName();
}

void Form::setContent(const ui::Item& content, bool withMargin)
{
    const int margin = withMargin ? theme::margin : 0;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(margin, margin, margin, margin);
    column->setSpacing(theme::tight);
    column->addWidget(content.widget(), 1);
}

QSize Form::sizeHint() const
{
    QSize size = QWidget::sizeHint().expandedTo(dialogSize).expandedTo({narrowestDialog, 0});
    size.setWidth(std::min(size.width(), theme::dialogRoom.width()));
    if (layout() && layout()->hasHeightForWidth())
        size.setHeight(std::max(layout()->totalHeightForWidth(size.width()), dialogSize.height()));
    return size.boundedTo(theme::dialogRoom);
}

Action& Form::action(ActionSpec spec, ui::Handler handler)
{
    auto* action = new Action(this, std::move(spec), std::move(handler));
    if (denied.contains(action->name()))
        action->setPermitted(false);
    return *action;
}

Action& Form::returnAction(const QString& name, const QString& caption)
{
    return action({.name = name, .caption = caption, .keys = "Esc", .icon = "go-next", .secured = false},
                  [this] { goBack(); });
}

std::vector<Action*> Form::allActions() const
{
    return childrenOfKind<Action>(*this);
}

Action* Form::findAction(const QString& name) const
{
    const auto all = allActions();
    const auto found = std::ranges::find(all, name, &Action::name);
    return found == all.end() ? nullptr : *found;
}

void Form::denyActions(const QStringList& names)
{
    denied = names;
    for (Action* action : allActions())
        action->setPermitted(!names.contains(action->name()));
}

void Form::refreshActions()
{
    for (Action* action : allActions())
        action->refresh();
}

FieldSet Form::fields() const
{
    return FieldSet(childrenOfKind<Field>(*this));
}

InfoLabel& Form::info()
{
    if (layout() && info_->parentWidget() == shelf_)
        placeInfoLabel();
    return *info_;
}

void Form::placeInfoLabel()
{
    const auto rows = findChildren<QWidget*>(ui::Buttons::rowName);
    const auto foot = std::ranges::find_if(rows, [this](const QWidget* row) {
        return row->mapTo(this, row->rect().bottomLeft()).y() >= height() - theme::margin - 1 &&
               row->width() - row->sizeHint().width() >= InfoLabel::leastRoom && row->isVisible();
    });
    if (foot == rows.end()) {
        layout()->addWidget(info_);
    } else {
        auto* line = static_cast<QBoxLayout*>((*foot)->layout());
        int spare = 0;
        while (!line->itemAt(spare)->spacerItem())
            ++spare;
        line->setStretch(spare, 0);
        line->insertWidget(spare, info_, 1);
    }
    info_->show();
}

void Form::open()
{
    if (state != State::New)
        return;
    setObjectName(formName());
    show();
    placeFocus();
    state = State::Opening;

    // Conditions are asked whenever the program comes to rest, so no screen has to remember to do it.
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this, [this] {
        if (isOpen() && window() == ui::frontWindow())
            refreshActions();
    });
    opening.run();
    ui::guarded([this] { opened(); });
    for (QTabWidget* widget : findChildren<QTabWidget*>()) {
        if (auto* tabs = dynamic_cast<Tabs*>(widget); tabs && isOpen() && tabs->isVisible())
            tabs->reload();
    }
    if (auto* edit = qobject_cast<QLineEdit*>(focusWidget()))
        edit->selectAll();
    if (isOpening())
        state = State::Open;
    refreshActions();
}

void Form::placeFocus()
{
    QList<QWidget*> stops = ui::arrangeTabOrder(this);
    stops.removeIf([this](const QWidget* stop) { return !stop->isEnabled() || !stop->isVisibleTo(this); });
    std::ranges::stable_partition(stops, [](QWidget* stop) { return !qobject_cast<QPushButton*>(stop); });
    (firstFocus ? firstFocus : stops.value(0, this))->setFocus(Qt::TabFocusReason);
}

void Form::accept()
{
    accepted = true;
    if (!close())
        accepted = false;
}

void Form::goBack()
{
    if (isWindow() || !Catalogue::find(returnPage))
        close();
    else if (mayClose())
        TLib::Show(returnPage);
}

void Form::dismiss()
{
    if (std::exchange(state, State::Closed) == State::Closed)
        return;
    hide();
    closing.run();
}

/// A form is polished before its children: its tabs' contents are put in place first, and styled there once.
bool Form::event(QEvent* event)
{
    if (event->type() == QEvent::Polish) {
        for (const Tabs* tabs : findChildren<Tabs*>())
            tabs->placeContents();
    }
    return QWidget::event(event);
}

void Form::closeEvent(QCloseEvent* event)
{
    bool allowed = !isOpen();
    if (!allowed)
        ui::guarded([&] { allowed = mayClose(); });
    event->setAccepted(allowed);
    if (allowed && std::exchange(state, State::Closed) != State::Closed)
        closing.run();
}
