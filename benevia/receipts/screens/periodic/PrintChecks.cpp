#include "receipts/screens/periodic/PrintChecks.h"

#include "core/ErrorLog.h"
#include "core/Prompts.h"

bool tryTo(const std::function<void()>& work)
{
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        showError(NotDoneText + QString('\n') + TLib::ErrorRecorder(error, {}));
        return false;
    }
}

QString printedBefore(const db::Row& receipt)
{
    return "قبض به شماره " + receipt.text("Radif") + " قبلا " + receipt.text("PrintNo") + " بار چاپ شده است." +
           "در چاپ مجدد دقت نمایید";
}

QString notInPrintableState(const ReceiptTable& table, const db::Row& receipt)
{
    return "امکان چاپ قبض با شماره ردیف " + receipt.text("Radif") + " وجود ندارد" + "وضعیت قبض " +
           receipt.text(QString(table.name).append("StateName")) + " می باشد.";
}

bool confirmPrint(const db::Table& receipts, const std::function<QString(const db::Row&)>& objectionTo)
{
    for (const db::Row& receipt : receipts) {
        const QString objection = objectionTo(receipt);
        if (!objection.isEmpty() && !confirm(objection + "آیا به کنترل سایر قبض ها ادامه می دهید؟", VRMsgType::Error))
            break;
    }
    return confirm("آیا از چاپ قبوض اطمینان دارید؟", VRMsgType::Information);
}

bool confirmPrint(const ReceiptTable& table, const db::Table& receipts)
{
    return confirmPrint(receipts, [&table](const db::Row& receipt) {
        enum State { Issued = 1, Printed };
        switch (receipt.number(table.stateColumn())) {
        case Issued:
            return QString();
        case Printed:
            return printedBefore(receipt);
        default:
            return notInPrintableState(table, receipt);
        }
    });
}
