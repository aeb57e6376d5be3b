#pragma once

#include "core/Text.h"
#include "demo/Demo.h"
#include "support/ui/GridDriver.h"
#include "support/ui/UiTest.h"

#include <QLabel>

/// Works the order work list on the demonstration data, and collects what it flashes.
class WorkListFixture : public UiTest {
protected:
    enum Tab { Registered, InPreparation, Printed, Installed, Sent, Returned, All, Summary };

    WorkListFixture()
    {
        demo::fill();
        user.onOtherDialogs([this] {
            ASSERT_EQ(user.formName(), "AMessageDlgForm");
            flashes << withoutIsolates(user.widget<QLabel>("Label1").text());
        });
    }

    GridDriver turnTo(Tab tab)
    {
        if (user.formName() != "OrderListForm")
            user.open("OrderListForm");
        user.turnTo(1);
        user.turnTo(tab, "OrderTabs");
        return GridDriver(user);
    }

    /// Types an order's number and Enter, and answers what was flashed.
    QString enter(const QString& field, Id order)
    {
        flashes.clear();
        user.type(field, QString::number(order));
        user.press("Enter");
        return flashes.join('|');
    }

    /// The state and the agent.
    static QString progressOf(Id order)
    {
        return rows(Sql("SELECT ProductOrderStateId, MamorId FROM ProductOrder WHERE ProductOrderId = ?", order))
            .value(0);
    }

    static constexpr auto done = "تغییر وضعیت انجام شد";
    QStringList flashes;
};
