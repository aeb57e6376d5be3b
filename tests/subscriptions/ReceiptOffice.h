#pragma once

#include "core/VRVar.h"
#include "subscriptions/records/EshterakGhabzClass.h"
#include "support/ui/GridDriver.h"
#include "support/ui/UiTest.h"

/// Two collectors, of whom the first has the streets 1 and 2 and the second street 3, and the donors 101 to 601.
class ReceiptOffice : public UiTest {
protected:
    ReceiptOffice();

    /// The number of a subscription's first receipt for this month.
    static Id receiptOf(Id subscription) { return 1405'10'0000000'0 + subscription * 10; }
    /// Subscription 1 belongs to donor 101, and so on.
    static void subscribe(Id subscription, Id street, Rials amount, int type = 1);
    /// Subscribes, and issues the receipt of this month to the first collector.
    static Id issue(Id subscription, Rials amount = 1000, Id street = 1);

    /// Triggers an action and gives these answers to its questions. Answers all that was said.
    QStringList run(const QString& action, std::initializer_list<bool> answers = {});
    /// Runs a batch of the operations page on these receipts. Answers what was said after the question.
    QStringList batch(const QString& action, const std::vector<Value>& receipts);
    /// Ticks a filter, and chooses in its list.
    void filterBy(const QString& name, const Value& choice, const QString& suffix = {});
    void listRange(int from, int to);
    void payInDialog();
    void pickInDialog(const QString& formName, Id key);
};
