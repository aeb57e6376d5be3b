#include "receipts/screens/periodic/PrintChecks.h"

#include "core/ErrorLog.h"
#include "core/Prompts.h"

namespace {

/// The first two states of subscription and box receipts alike.
enum State { Issued = 1, Printed };

QString objectionTo(const ReceiptTable& table, const db::Row& receipt)
{
    switch (receipt.number(table.stateColumn())) {
    case Issued:
        return {};
    case Printed:
        return "قبض به شماره " + receipt.text("Radif") + " قبلا " + receipt.text("PrintNo") + " بار چاپ شده است." +
               "در چاپ مجدد دقت نمایید";
    default:
        return "امکان چاپ قبض با شماره ردیف " + receipt.text("Radif") + " وجود ندارد" + "وضعیت قبض " +
               receipt.text(QString(table.name).append("StateName")) + " می باشد.";
    }
}

} // namespace

bool tryTo(const std::function<void()>& work)
{
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        showError("عملیات انجام نشد" + QString('\n') + TLib::ErrorRecorder(error, {}));
        return false;
    }
}

bool confirmPrint(const ReceiptTable& table, const db::Table& receipts)
{
    for (const db::Row& receipt : receipts) {
        const QString objection = objectionTo(table, receipt);
        if (!objection.isEmpty() && !confirm(objection + "آیا به کنترل سایر قبض ها ادامه می دهید؟", VRMsgType::Error))
            break;
    }
    return confirm("آیا از چاپ قبوض اطمینان دارید؟", VRMsgType::Information);
}
