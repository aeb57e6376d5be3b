#include "bench/Bench.h"

#include <QApplication>

Comparison Bench::growthOf(int turns, const std::function<Cost(Charity&)>& work) const
{
    const auto on = [&](Charity& charity) {
        charity.enter();
        const Cost cost = work(charity);
        clearDesk(); // no screen may outlive its database
        return cost;
    };
    return compare(
        turns, [&] { return on(large); }, [&] { return on(small); });
}

void clearDesk()
{
    QList<QPointer<Form>> forms;
    for (QWidget* widget : QApplication::allWidgets()) {
        if (auto* form = dynamic_cast<Form*>(widget))
            forms << form;
    }
    for (const QPointer<Form>& form : forms) {
        if (form)
            form->dismiss();
        delete form;
    }
    UiDriver::settle();
}
