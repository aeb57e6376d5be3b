#pragma once

#include "db/ProgramSettings.h"
#include "demo/Demo.h"
#include "support/ui/GridDriver.h"
#include "support/ui/UiTest.h"

/// The demonstration charity, with a seventh-day fee. Its order receipts are 101 (in collection, with the orders 101,
/// its companion 201, and 301), 201 (a draft), 301 (paid), 501 (in collection) and 601 (void).
class OrderReceiptTest : public UiTest {
protected:
    OrderReceiptTest()
    {
        demo::fill();
        db::remove("Log", "1 = 1");
        settings::set("POrderAutoSendForHaftehPrice", 500'000);
    }

    /// The columns of a receipt, with "|" between them.
    static QString stored(Id receipt, const QString& columns)
    {
        return rows(Sql("SELECT " + columns + " FROM OrderGhabz WHERE OrderGhabzId = ?", receipt)).value(0);
    }
    static QStringList ordersOf(Id receipt, const QString& columns)
    {
        return rows(
            Sql("SELECT " + columns + " FROM ProductOrder WHERE OrderGhabzId = ? ORDER BY ProductOrderId", receipt));
    }
    static QStringList logOf(Id receipt)
    {
        return rows(Sql("SELECT Work FROM Log WHERE TableIdName = ? AND TableIdValue = ? ORDER BY LogId", "قبض تاج گل",
                        receipt));
    }

    /// Types into the next dialog of that name, and confirms it.
    void willFill(const QString& dialog, const std::function<void()>& fill, const QString& action = "aSave")
    {
        user.onDialog(dialog, [=, this] {
            fill();
            user.trigger(action);
        });
    }
    void willAnswer(const QString& text)
    {
        user.onDialog("AInputBoxForm", [=, this] {
            user.type(text);
            user.press("Enter");
            if (user.formName() == "AInputBoxForm")
                user.press("Enter");
        });
    }
};
