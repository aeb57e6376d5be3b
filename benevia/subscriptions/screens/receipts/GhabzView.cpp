#include "subscriptions/screens/receipts/GhabzView.h"

#include "core/ErrorLog.h"
#include "core/Prompts.h"
#include "donors/records/Names.h"
#include "subscriptions/records/GhabzDesk.h"
#include "subscriptions/records/GhabzQueries.h"
#include "ui/Screens.h"

const Screen<TGhabzViewForm> registered("GhabzViewForm", Line::Subscriptions, Opens::AsDialog, {1405'09'0000001'0});

TGhabzViewForm::TGhabzViewForm(const Input& input) : Form("مشاهده قبض"), id(input.GhabzViewId)
{
    const auto exists = [this] { return bool(receipt); };
    Action& store = action({"aSave", "Save", "Ctrl+S", {}, Tone::Plain}, [this] { save(); }).enabledWhen(exists);
    Action& send =
        action({"aSendSMS", "ارسال پیامک ایجاد", {}, "mail-send"}, [this] { sendSms(); }).enabledWhen(exists);

    using namespace ui;
    const auto shown = [this](const QString& column, const QString& caption) -> Item {
        return add<ValueLabel>(column, caption);
    };
    const auto shownInFull = [this](const QString& column, const QString& caption) {
        return Wide(add<ValueLabel>(column, caption, {.lines = 2}));
    };
    setDialogSize(1000);
    setContent(Column{
        Group({}, Fields(4, {shown("EshterakGhabzId", "شماره قبض :"),
                             shown("EshterakGhabzStateName", "وضعيت قبض :"),
                             add<MoneyLabel>("Amount", "مبلغ اشتراك :"),
                             shown("ShenasehPardakht", "ش پرداخت :"),
                             shown("GhabzTypeName", "نوع اشتراك :"),
                             shown("MonthTypeName", "نوع :"),
                             Wide(shown("Babat", "بابت :")),
                             shownInFull("MatnText", "متن قبض :"),
                             shown("EshterakId", "كد اشتراك :"),
                             shown("PersonId", "کد دهشمند :"),
                             shown("Name", "نام دهشمند :"),
                             shown("Family", "نام خانوادگي دهشمند :"),
                             Span(2, shown("EhdaKonandeh", "اهدا کننده :")),
                             shown("Tell", "تلفن تماس :"),
                             shown("Mobile", "تلفن همراه :"),
                             shown("StreetName", "خيابان :"),
                             shown("StreetRadif", "رديف در خيابان :"),
                             shownInFull("Address", "آدرس  :"),
                             shown("Radif", "رديف چاپ :"),
                             shown("PrintNo", "تعداد چاپ :"),
                             shown("PrintDate", "تاريخ آخرين چاپ :"),
                             shown("EbtalDate", "تاريخ ابطال :"),
                             shown("MamorText", "مامور وصول :"),
                             shown("VosoolUser", "وصول کننده :"),
                             shown("PardakhtTypeName", "نحوه وصول :"),
                             shown("VosoolDate", "تاريخ وصول :")})),
        Group({}, Fields(1, {Row{date, store, Stretch()}, Row{Grow(comment), store}, shown("CreateInfo", "ثبت :"),
                             shown("EditInfo", "ويرايش :")})),
        Buttons{send, returnAction("AReturn")},
    });
}

void TGhabzViewForm::load()
{
    receipt = db::queryRow(Sql("SELECT Receipt.*, MamorStr AS MamorText, ? AS VosoolUser"
                               " FROM (?) Receipt LEFT JOIN Users ON Users.UserId = Receipt.VosoolUserId",
                               Sql(nameAndFamily("Users")), ghabz::list(ghabz::isReceipt(id))));
    fields().load(receipt);
}

void TGhabzViewForm::save()
{
    if (!date.check()) {
        date.focus();
        return info().failure("تاریخ ایجاد درست نیست");
    }
    // What another computer stored meanwhile is refused, and what was typed stays.
    if (ghabz::correct(receipt, FieldSet{&date, &comment}.edit())) {
        info().success("اطلاعات ذخیره شد");
        load();
    }
}

void TGhabzViewForm::sendSms()
{
    try {
        if (ghabz::isOnItsWay(ghabz::announce(id, true)))
            return inform("پیامک ایجاد قبض با موفقیت برای دهشمند ارسال شد");
    } catch (const std::exception& error) {
        TLib::ErrorRecorder(error);
    }
    showError(ghabz::NotAnnouncedText);
}
