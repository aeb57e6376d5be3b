#include "support/ui/Explorer.h"

#include "core/VRVar.h"
#include "ui/PageArea.h"
#include "ui/Theme.h"
#include "ui/patterns/Filters.h"

#include <QTest>
#include <QtWidgets>

namespace {

Value plausibleValue(const Field& field)
{
    if (const auto* list = dynamic_cast<const ChoiceField*>(&field))
        return list->choices().empty() ? Value() : list->choices().front().value;
    if (dynamic_cast<const DateField*>(&field))
        return TodaySolarDate;
    if (dynamic_cast<const TimeField*>(&field))
        return "10:30";
    if (dynamic_cast<const MoneyField*>(&field))
        return 500000;
    if (dynamic_cast<const NumberField*>(&field) || dynamic_cast<const DecimalField*>(&field))
        return 101;
    if (dynamic_cast<const DigitsField*>(&field))
        return "09121234567";
    // The quote and the wildcard find any statement into which a text is pasted.
    return "علي '%";
}

bool isUsable(const Action& action)
{
    return action.isVisible() && action.isEnabled() && action.isInSight();
}

bool fillsLists(const Action& action)
{
    if (action.name().contains("filter", Qt::CaseInsensitive))
        return action.tone() == Tone::Main;
    const bool searches =
        action.name().compare("aSearch", Qt::CaseInsensitive) == 0 ||
        ((action.name().startsWith("aSearch") || action.name() == "aRefresh") && action.tone() == Tone::Main);
    return searches && !action.scope();
}

QTabWidget* enclosingTabs(const QWidget& widget, const QWidget& root)
{
    for (QWidget* outer = widget.parentWidget(); outer && outer != &root; outer = outer->parentWidget()) {
        if (auto* tabs = qobject_cast<QTabWidget*>(outer))
            return tabs;
    }
    return nullptr;
}

} // namespace

void Explorer::forEachTab(Form& form, const std::function<void(const QString&)>& visit)
{
    visitTabs(form, form, {}, visit);
}

void Explorer::visitTabs(Form& form, QWidget& root, const QString& place,
                         const std::function<void(const QString&)>& visit)
{
    int number = 0;
    for (QTabWidget* tabs : root.findChildren<QTabWidget*>()) {
        if (Form::of(tabs) != &form || enclosingTabs(*tabs, root) || !tabs->isVisible())
            continue;
        for (int index = 0; index < tabs->count() && form.isOpen(); ++index) {
            if (!tabs->isTabVisible(index) || !tabs->isTabEnabled(index))
                continue;
            tabs->setCurrentIndex(index);
            user.settle();
            visitTabs(form, *tabs->widget(index), (place.isEmpty() ? "" : place + '.') + QString::number(++number),
                      visit);
        }
    }
    if (number == 0 && form.isOpen())
        visit(place);
}

void Explorer::trigger(Form& form, Action& action)
{
    std::vector<std::pair<QPointer<QTabWidget>, int>> inView;
    for (QTabWidget* tabs : form.findChildren<QTabWidget*>())
        inView.emplace_back(tabs, tabs->currentIndex());
    action.trigger();
    for (const auto& [tabs, index] : inView) {
        if (tabs)
            tabs->setCurrentIndex(index);
    }
    user.settle();
}

void Explorer::runFilters(Form& form)
{
    std::vector<Action*> filters = form.allActions();
    std::erase_if(filters, [](const Action* action) { return !fillsLists(*action); });
    const bool anyInSight = std::ranges::any_of(filters, &Action::isInSight);
    for (Action* filter : filters) {
        if (form.isOpen() && (filter->isInSight() || !anyInSight))
            trigger(form, *filter);
    }
}

void Explorer::listByEachFilter(Form& form)
{
    std::vector<Filter*> all;
    for (Filters* set : Filters::of(form))
        std::ranges::copy(set->all(), back_inserter(all));
    if (all.empty())
        return;
    const auto off = [&] {
        for (Filter* filter : all) {
            filter->setTicked(false);
            filter->clear();
        }
    };
    // The choice of the first input, when it has choices, and a value of its kind in every other; a term that the
    // inputs describe is gathered.
    const auto set = [&](Filter& filter, int choice) {
        filter.setTicked(true);
        for (Field* input : filter.allInputs()) {
            auto* list = dynamic_cast<ChoiceField*>(input);
            if (list && !list->choices().empty())
                list->changeTo(list->choices().at(input == &filter.input() ? choice : 0).value);
            else if (!list)
                input->changeTo(plausibleValue(*input));
        }
        if (Action* gather = filter.gatherer(); gather && gather->isEnabled())
            trigger(form, *gather);
    };
    // Choices that give the same condition, such as the agents of a lookup, give the same statements.
    QSet<QString> conditions;
    const auto list = [&] {
        user.settle();
        QString condition;
        for (Filters* set : Filters::of(form)) {
            try {
                const Sql where = set->where();
                condition += where.text() + '|';
                for (const Value& value : where.values())
                    condition += QChar(int(value.kind()));
            } catch (...) {
                condition += "unsound|"; // a red input, which the list refuses
            }
        }
        if (conditions.contains(condition))
            return;
        conditions.insert(condition);
        forEachTab(form, [&](const QString& place) {
            SCOPED_TRACE("tab " + place.toStdString());
            runFilters(form);
            if (Action* marking = form.findAction("SelectAll"); marking && form.isOpen() && isUsable(*marking))
                trigger(form, *marking);
        });
    };
    {
        SCOPED_TRACE("no filter");
        off();
        list();
    }
    for (Filter* filter : all) {
        SCOPED_TRACE("filter " + filter->name().toStdString());
        const auto* first = filter->allInputs().empty() ? nullptr : dynamic_cast<ChoiceField*>(&filter->input());
        off();
        filter->setTicked(true); // which reads the choices of a lookup
        const int choices = first ? int(first->choices().size()) : 0;
        std::vector<int> tried;
        for (int choice = 0; choice < std::max(choices, 1); ++choice) {
            if (choices <= 8 || choice == 0 || choice == choices - 1)
                tried.push_back(choice);
        }
        for (const int choice : tried) {
            SCOPED_TRACE("choice " + std::to_string(choice));
            off();
            set(*filter, choice);
            list();
            if (!form.isOpen())
                return;
        }
    }
    if (all.size() > 1) {
        SCOPED_TRACE("every filter");
        off();
        for (Filter* filter : all)
            set(*filter, 0);
        list();
    }
    off();
}

void Explorer::fillFields(Form& form)
{
    for (Field* field : form.fields()) {
        const bool usable = field->editor()->isVisible() && field->isEnabled() && !field->isReadOnly();
        if (usable && field->isEmpty() && !dynamic_cast<CheckField*>(field))
            field->changeTo(plausibleValue(*field));
    }
    user.settle();
}

void Explorer::tickRows(Form& form)
{
    for (QAbstractItemView* list : form.findChildren<QAbstractItemView*>()) {
        if (list->isVisible() && list->isEnabled() && !qobject_cast<QHeaderView*>(list))
            QTest::keyClick(list, Qt::Key_A, Qt::ControlModifier);
    }
    user.settle();
}

void Explorer::confirmDialog()
{
    Form& dialog = user.form();
    fillFields(dialog);
    if (Action* main = acceptingAction(dialog); main && dialog.isOpen())
        main->trigger();
}

Action* Explorer::acceptingAction(const Form& dialog)
{
    static const QRegularExpression accepting("select|confirm", QRegularExpression::CaseInsensitiveOption);
    const auto actions = dialog.allActions();
    const auto main = std::ranges::find_if(actions, [](const Action* action) {
        return isUsable(*action) && (action->tone() == Tone::Main || action->name().contains(accepting));
    });
    return main == actions.end() ? nullptr : *main;
}

void Explorer::confirmDialogs()
{
    user.onOtherDialogs([this] {
        const QScopedValueRollback nested(dialogDepth, dialogDepth + 1);
        if (dialogDepth == 1)
            confirmDialog();
    });
}

void Explorer::runPrints(Form& form, const std::function<void(const Action&)>& after)
{
    static const QRegularExpression printing("print|preview|چاپ|گزارش|رس[یي]د|ل[یي]بل|پ[یي]ش نما",
                                             QRegularExpression::CaseInsensitiveOption);
    for (Action* action : form.allActions()) {
        if (!form.isOpen() || !(action->name() + action->caption()).contains(printing))
            continue;
        // Going back to the printed state is no print, and would take the amounts off those that follow.
        if (action->caption().startsWith("بازگشت"))
            continue;
        tickRows(form);
        if (isUsable(*action) && action->trigger()) {
            user.settle();
            after(*action);
        }
    }
}

QString misfitOf(const Form& form)
{
    const bool isMainWindow = std::ranges::any_of(
        form.findChildren<QWidget*>(), [](QWidget* child) { return dynamic_cast<PageArea*>(child) != nullptr; });
    const QSize room = isMainWindow ? theme::display : form.isWindow() ? theme::dialogRoom : theme::pageRoom;
    const QSize needed = form.minimumSizeHint().expandedTo(form.minimumSize());
    if (needed.width() <= room.width() && needed.height() <= room.height())
        return {};
    return QString("%1 needs %2 by %3, and has room for %4 by %5")
        .arg(form.formName())
        .arg(needed.width())
        .arg(needed.height())
        .arg(room.width())
        .arg(room.height());
}
