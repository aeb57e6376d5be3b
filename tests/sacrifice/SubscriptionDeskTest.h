#pragma once

#include "sacrifice/OrderDeskTest.h"

/// The demonstration charity's subscriptions. Deliverer 1 has street 1, with the monthly 1 (donor 101) and 3 (1901)
/// and the paused half-yearly 5; deliverer 4 has the quarterly 2 and the monthly 4. Each has this period's receipt.
class SubscriptionDeskTest : public OrderDeskTest {
protected:
    /// Columns of a subscription, with "|" between them.
    static QString subscription(Id number, const QString& columns)
    {
        return rows(Sql("SELECT " + columns + " FROM ZebhEshterak WHERE ZebhEshterakId = ?", number)).value(0);
    }
    static void change(Id number, const db::Columns& columns)
    {
        db::update("ZebhEshterak", columns, equals("ZebhEshterakId", number));
    }

    /// Triggers an action and gives these answers to its questions. Answers all that was said.
    QStringList run(const QString& action, std::initializer_list<bool> answers = {})
    {
        willAnswer(answers);
        user.trigger(action);
        return prompts.take();
    }

    /// Agent 1 reports the first reason; without a date it ends for good.
    void willEnd(const QString& until = {})
    {
        user.onDialog("DalilHazfForm", [=, this] {
            user.choose("MamorHazfId", 1);
            if (!until.isEmpty()) {
                user.tick("ReActiveCheck");
                user.type("ReActiveDate", until);
            }
            user.trigger("Save");
        });
    }
};
