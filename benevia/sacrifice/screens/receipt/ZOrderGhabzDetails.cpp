#include "receipts/screens/delivery/ReceiptDetails.h"
#include "sacrifice/records/ZebhQueries.h"
#include "sacrifice/screens/ZebhDesk.h"
#include "sacrifice/screens/receipt/ZOrderEdit.h"
#include "ui/Screens.h"

namespace {

db::Table readReceipt(Id receipt)
{
    return zebh::withTitledNames(db::query(zebh::receipts(equals("ZebhGhabz.ZebhGhabzId", receipt))));
}

/// A receipt that is printed at the counter gives the donor's titles, and calls meat by its name.
const DeliveryDesk& counterDesk()
{
    static const DeliveryDesk desk = [] {
        DeliveryDesk own = sacrificeDesk();
        own.addReceiptData = [](report::Report& paper, const std::vector<Id>& receipts) {
            paper.data(ZebhReceiptDataset, zebh::withPrintTexts(readReceipt(receipts.front()), "گوشت"));
        };
        return own;
    }();
    return desk;
}

auto inWords(const char* flag, const char* yes, const char* no)
{
    return [=](const db::Row& row) { return row.flag(flag) ? yes : no; };
}

} // namespace

/// One sacrifice receipt with its order line. `sacrificeDesk().showDetails` opens it.
class TZOrderGhabzDetailsForm : public ReceiptDetailsForm {
public:
    struct Input {
        Id ZOrderGhabzDetailsId = 0; ///< 0 opens the form empty.
    };

    explicit TZOrderGhabzDetailsForm(const Input& input)
        : ReceiptDetailsForm({.caption = "جزئیات قبض ذبح",
                              .desk = counterDesk(),
                              .receipt = input.ZOrderGhabzDetailsId,
                              .unknownText = "قبض ذبح با این مشخصات وجود ندارد"})
    {
        layOut(particulars(), operations(),
               {command({"aPrint", "چاپ", "Ctrl+P"}, [this] { printReceipt(); }),
                designer({"aEditPrint", "ویرایش چاپ"}, counterDesk().receiptFile)});
    }

private:
    ui::Item particulars()
    {
        using namespace ui;
        return Column{
            Group("دهشمند", Fields(3, {value("PersonId", "ش دهشمند :"), Span(2, value("PersonFullName", "نام دهشمند:")),
                                       value("Tell", "تلفن تماس :"), value("Mobile", "تلفن همراه :"),
                                       value("StreetName", "خیابان :"), Wide(value("Address", "آدرس :"))})),
            Group("ذبح",
                  Fields(3, {value("IsLiveStr", "شیوه دریافت :"), value("IsCompleteStr", "نوع مشارکت :"),
                             value("ZebhStateStr", "وضعیت ذبح :"), value("ZebhBabatName", "نوع ذبح :"),
                             value("AnimalTypeName", "دام :"), value("Weight", "وزن :"), value("ZebhNumber", "تعداد:"),
                             money("ZebhPrice", "قیمت ذبح :"), money("ZebhInPlacePrice", "سایر هزینه ها :"),
                             value("ZebhForyStr", "ذبح فوری :"), value("ZebhDate", "تاریخ ذبح :"),
                             value("ZebhTime", "زمان ذبح :"), Wide(value("ZebhAddress", "آدرس ذبح :"))})),
            Group("قبض",
                  Fields(3, {money("Amount", "مبلغ کل :"), Span(2, value("Babat", "بابت :")), value("Date", "تاریخ:"),
                             value("UserFullName", "ثبت کننده :"), value("ShenasehPardakht", "شناسه پرداخت :"),
                             value("MamorFullName", "مامور :"), value("VosoolUserFullName", "وصول کننده:"),
                             value("PardakhtTypeName", "نحوه پرداخت :"), Wide(value("PardakhtCmnt", "شرح پرداخت :"))})),
        };
    }

    db::Row read(Id receipt) const override
    {
        return readReceipt(receipt)
            .withColumn("ZebhStateStr", inWords("ZebhState", "انجام شده", "انجام نشده"))
            .withColumn("IsLiveStr", inWords("IsLive", "تحویل گوشت", "درخواست ذبح (نقدی)"))
            .withColumn("IsCompleteStr", inWords("IsComplete", "کامل", "مشارکتی"))
            .withColumn("ZebhForyStr", inWords("ZebhFory", "بله", "خیر"))[0];
    }

    void edit() override { TLib::ShowDialog<TZOrderEditForm>({shownId()}); }
};

const Screen<TZOrderGhabzDetailsForm> registered("ZOrderGhabzDetailsForm", Line::Sacrifice, Opens::AsDialog, {101});
