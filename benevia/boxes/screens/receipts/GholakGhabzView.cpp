#include "boxes/screens/receipts/GholakGhabzView.h"

#include "boxes/records/BoxReceipts.h"
#include "core/Prompts.h"
#include "ui/Screens.h"

namespace {

const Screen<TGholakGhabzViewForm> registered("GholakGhabzViewForm", Line::Boxes, Opens::AsDialog,
                                              {1405'09'00000111'0});

struct Detail {
    const char* column;
    const char* caption;
    int span = 1;
    int lines = 1;
};

constexpr int wholeLine = 3;

const std::vector<Detail> ofHolder{
    {"GholakNo", "ش. قلک :"},
    {"GholakTypeName", "نوع. قلک :"},
    {"GholakId", "سریال . قلک :"},
    {"PersonId", "ش دهشمند :"},
    {"Name", "نام دهشمند :"},
    {"Family", "نام خانوادگي :"},
    {"Tell", "تلفن تماس :"},
    {"Mobile", "تلفن همراه :"},
    {"GholakTakhliehTypeName", "نوع تخلیه :"},
    {"StreetName", "خيابان :"},
    {"StreetRadif", "رديف در خيابان :"},
    {"MamorTakhlieh", "مامور تخلیه :"},
    {"Address", "آدرس  :", wholeLine, 2},
};

const std::vector<Detail> ofReceipt{
    {"GholakGhabzId", "شماره قبض :"},
    {"GholakGhabzStateName", "وضعيت قبض :"},
    {"MonthTypeName", "نوع :"},
    {"Babat", "بابت :"},
    {"ShenasehPardakht", "شناسه پرداخت :"},
    {"Date", "تاريخ ايجاد :"},
    {"TakhliehDate", "تاريخ تخلیه :"},
    {"VosoolUser", "وصول کننده :"},
    {"Radif", "رديف چاپ :"},
    {"PrintNo", "تعداد چاپ :"},
    {"PrintDate", "تاريخ آخرين چاپ :"},
    {"MatnText", "متن قبض :", wholeLine, 2},
    {"CreateInfo", "ثبت :", wholeLine},
    {"EditInfo", "ويرايش :", wholeLine},
};

ui::Item card(Form& form, ui::Items items, const std::vector<Detail>& details)
{
    for (const Detail& detail : details)
        items.push_back(
            ui::Span(detail.span, form.add<ValueLabel>(detail.column, detail.caption, {.lines = detail.lines})));
    return ui::Group({}, ui::Fields(wholeLine, items));
}

} // namespace

TGholakGhabzViewForm::TGholakGhabzViewForm(const Input& input) : Form("اطلاعات قبض"), id(input.GholakGhabzViewId)
{
    Action& store = action({"aSave", "Save", "Ctrl+S", {}, Tone::Plain}, [this] { save(); });
    store.enabledWhen([this] { return receipt && !comment.isEmpty(); });

    using namespace ui;
    setDialogSize(900);
    setContent(Column{
        card(*this, {}, ofHolder),
        card(*this, {add<MoneyLabel>("Amount", "مبلغ :")}, ofReceipt),
        Group({}, Fields(1, {Row{Grow(comment), store}})),
        Buttons{returnAction("AReturn")},
    });
}

void TGholakGhabzViewForm::load()
{
    receipt = boxReceipts::find(id);
    fields().load(receipt);
}

void TGholakGhabzViewForm::save()
{
    // What another computer stored meanwhile is refused, and what was typed stays.
    if (comment.isModified() && boxReceipts::saveComment(receipt, FieldSet{&comment}.edit())) {
        info().success("اطلاعات ذخیره شد");
        load();
    }
}
