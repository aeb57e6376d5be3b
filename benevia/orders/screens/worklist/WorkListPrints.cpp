#include "orders/screens/worklist/WorkListPrints.h"

#include "core/Clock.h"
#include "core/Files.h"
#include "orders/records/OrderGhabzClass.h"
#include "orders/records/OrderProgress.h"
#include "orders/screens/prints/OrderPrints.h"
#include "orders/screens/worklist/FlashMessage.h"
#include "receipts/screens/delivery/DeliveryDesk.h"
#include "ui/Form.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>

using enum report::Column::Kind;

void printOrderList(const QString& title, const QString& dataset, const db::Table& orders)
{
    report::preview(report::Report::list({.title = title,
                                          .dataset = dataset,
                                          .columns = {{"PersonName", "اهداکننده"},
                                                      {"CeremonyOwnerName", "نام مراسم"},
                                                      {"CeremonyTypeName", "نوع مراسم"},
                                                      {"PlaceName", "مکان مراسم"},
                                                      {"CeremonyDate", "تاریخ مراسم", Date},
                                                      {"CeremonyTime", "زمان", Date},
                                                      {"ProductName", "نام کالا"},
                                                      {"ProductTypeName", "نوع کالا"},
                                                      {"Date", "تاریخ ثبت", Date},
                                                      {"ProductPrice", "قیمت", Money}},
                                          .landscape = true},
                                         orders));
}

void printOrderSummary(const db::Table& summary)
{
    report::preview(report::Report::list({.title = "گزارش کلی از سفارشات تاج گل ",
                                          .dataset = "SumDataset",
                                          .rowNumber = "شماره",
                                          .columns = {{"CeremonyOwnerName", "نام مرحوم"},
                                                      {"CeremonyDate", "تاریخ مراسم", Date},
                                                      {"PlaceName", "مکان مراسم"},
                                                      {"CeremonyTime", "زمان", Date},
                                                      {"CeremonyTypeName", "نوع مراسم"},
                                                      {"ProductName", "نام کالا"},
                                                      {"ProductTypeName", "نوع کالا"},
                                                      {"Mamor", "مامور ارسال"},
                                                      {"SumProduct", "تعداد", Number, true}},
                                          .sumLabel = "تعداد کل :"},
                                         summary));
}

bool printAndCalculate(const std::vector<Id>& receipts)
{
    const auto blank = report::Report::file(OrderReceiptFile);
    bool first = true;
    for (const Id key : receipts) {
        TOrderGhabz receipt(key);
        if (receipt.state() == DeliveryState::Cancelled)
            continue;
        if (!makeFinalForPrint(receipt) || !orders::countCalculatedPrint(key))
            return false;
        report::Report paper = blank;
        addOrderReceiptData(paper, {key});
        if (!report::print(paper, {.dialog = std::exchange(first, false)}))
            return false;
    }
    return true;
}

void writeGiversFile(Form& page, const db::Table& orders)
{
    const QString names = orders.texts("PersonName").join('\r') + '\r';
    const QString path = giversFile(Clock::now().toString("yyyyMMddhhmm"));
    TLib::SaveUTF8File(path, names);
    FlashMessage(page, "فایل اهداکنندگان ساخته شد");
    QGuiApplication::clipboard()->setText(names);
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        page.info().failure("فایل باز نشد: " + path, 10'000);
}
