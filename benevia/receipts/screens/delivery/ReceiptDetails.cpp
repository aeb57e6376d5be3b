#include "receipts/screens/delivery/ReceiptDetails.h"

#include "core/VRVar.h"
#include "frame/screens/dialogs/UserInfo.h"
#include "report/windows/DesignerAction.h"
#include "sms/records/Projehsms.h"
#include "ui/Screens.h"
#include "ui/Theme.h"

namespace {

constexpr auto areYouSure = "آیا از انجام عملیات اطمینان دارید؟";

} // namespace

ReceiptDetailsForm::ReceiptDetailsForm(const ReceiptDetailsSpec& given)
    : Form(given.caption), serial(this, given.serial.name, given.serial.caption, {.stored = false}),
      number(this, given.number.name, given.number.caption, {.stored = false}),
      lockAction(stateCommand({"aLockGhabz", "قطعی کردن", "F1", "object-locked"}, Change::Locked,
                              given.asksBeforeLock ? areYouSure : "", [this] { return receipt().LockGhabz(); })),
      payAction(stateCommand({"aPaidGhabz", "پرداخت قبض", "F2", "wallet-open"}, Change::Paid, {},
                             [this] { return spec.desk.pay(shownId()); })),
      cancelAction(stateCommand({"aEbtalGhabz", "ابطال قبض", "F3"}, Change::Cancelled, "از ابطال قبض اطمینان دارید؟",
                                [this] { return receipt().EbtalGhabz(); })),
      returnToCollectionAction(stateCommand({"aReturnGhabz", "بازگشت به درحال وصول", "F4", "edit-undo"},
                                            Change::Returned, areYouSure, [this] { return receipt().ReturnGhabz(); })),
      transferAction(stateCommand({"aEnteghalGhabz", "انتقال به مامور", "F5", "user-identity"}, Change::Transferred, {},
                                  [this] { return spec.desk.transfer(shownId()); })),
      smsAction(command({"aSendSMS", "ارسال پیامک ایجاد"},
                        [this] {
                            Tprojehsms::sendsmsAuto(spec.desk.line.issueEvent(row), shownId(), /*AutoSend*/ false,
                                                    /*templateactive*/ true, spec.sendsSmsAtOnce || DirectSMSAutoSend);
                        })),
      spec(given)
{
    if (!spec.unknownText.isEmpty())
        linkBoxes();
    // Only a draft can be made final; elsewhere the command could only refuse.
    lockAction.enabledWhen([this] { return shownState() == DeliveryState::Draft; });
    setFirstFocus(number);
    onOpened([this] { showReceipt(spec.receipt); });
}

ui::Items ReceiptDetailsForm::operations()
{
    return {lockAction, payAction, cancelAction, returnToCollectionAction, transferAction, smsAction};
}

void ReceiptDetailsForm::layOut(const ui::Item& body, const ui::Items& operations, const ui::Items& prints)
{
    Action& find = action(spec.search, [this] { search(); });
    for (Field* box : {&serial, &number})
        box->onEnter([&find] { find.trigger(); });
    Action& stamps = action({.name = "aUserInfo", .caption = "اطلاعات ثبت", .icon = "documentinfo", .secured = false},
                            [this] { showStamps(); });
    Action& save = action({.name = "aSave", .caption = "ذخیره", .tone = Tone::Plain}, [this] { saveNote(); });
    Action& change = command(spec.edit, [this] {
        if (receipt().isEditable())
            edit();
        else
            showError(spec.desk.line.notEditableText);
    });

    using namespace ui;
    Field& state = add<ValueLabel>(spec.desk.line.stateNameColumn(), "وضعیت : ", {.width = 14});
    header = Group({}, Row{number, serial, find, Stretch(), state, Toolbar{stamps}}).widget();
    setDialogSize(920);
    setContent(Column{
        header,
        body,
        Group({}, Row{Grow(comment), courier, save}),
        Buttons{Menu("انجام عملیات", operations, "system-run"), Menu("چاپ", prints, "document-print"), change,
                returnAction(spec.back)},
    });
}

void ReceiptDetailsForm::showReceipt(Id receipt)
{
    const DeliveryLine& line = spec.desk.line;
    row = receipt == 0 ? db::Row() : read(receipt);
    fields().load(row);
    serial.setValue(row[line.keyColumn()]);
    number.setValue(row[line.numberColumn()]);
    FieldSet{&comment, &courier}.setEnabled(bool(row));
    const bool cancelled = shownState() == DeliveryState::Cancelled;
    ui::Group::tint(header, !row ? theme::surface : cancelled ? theme::redTint : theme::greenTint);
    showMore(row);
}

/// Keeps a comment or a tick that has not been saved yet, beside what it was typed over: its save must still refuse
/// to undo what another computer has stored meanwhile.
void ReceiptDetailsForm::refresh()
{
    struct Unsaved {
        Field* field;
        Value typed;
        Value typedOver;
    };
    std::vector<Unsaved> unsaved;
    for (Field* field : FieldSet{&comment, &courier}) {
        if (field->isModified() && field->loadedValue())
            unsaved.push_back({field, field->value(), *field->loadedValue()});
    }
    showReceipt(shownId());
    for (const auto& [field, typed, typedOver] : unsaved) {
        field->load(db::Table({field->column()}, {{typedOver}})[0]);
        field->setValue(typed);
    }
}

void ReceiptDetailsForm::linkBoxes()
{
    const DeliveryLine& line = spec.desk.line;
    serial.onChange([&] {
        fillOtherBox(serial, number, db::find(line.table.name, line.keyColumn(), serial.number())[line.numberColumn()]);
    });
    number.onChange([&] { fillOtherBox(number, serial, nullIfZero(line.findByNumber(number.number()))); });
}

void ReceiptDetailsForm::fillOtherBox(const Field& typed, Field& other, const Value& found)
{
    other.setValue(found);
    info().display(found.isNull() && !typed.isEmpty() ? spec.unknownText : QString(), theme::red);
}

void ReceiptDetailsForm::search()
{
    if (!serial.isEmpty() && !number.isEmpty() && !spec.desk.line.itemsOf(serial.number()).empty())
        showReceipt(serial.number());
}

Action& ReceiptDetailsForm::command(const ActionSpec& spec, ui::Handler work)
{
    return action(spec, [this, work] {
        if (!row)
            return;
        work();
        refresh();
    });
}

Action& ReceiptDetailsForm::stateCommand(const ActionSpec& spec, Change change, const QString& question,
                                         std::function<Outcome()> work)
{
    return command(spec, [=, this] {
        if ((question.isEmpty() || confirm(question)) && work()) {
            refresh();
            changed(change);
        }
    });
}

Action& ReceiptDetailsForm::designer(const ActionSpec& spec, const QString& file)
{
    return designerAction(*this, spec, file);
}

bool ReceiptDetailsForm::mayPrint() const
{
    const bool cancelled = receipt().state() == DeliveryState::Cancelled;
    if (cancelled)
        showError(spec.cancelledPrintText);
    return !cancelled;
}

void ReceiptDetailsForm::printReceipt(const report::PrintOptions& options)
{
    if (DeliveryReceipt shown = receipt(); !mayPrint() || !makeFinalForPrint(shown))
        return;
    const auto paper = spec.desk.countedPaperOf({shownId()});
    refresh();
    if (paper)
        previewOrPrint(*paper, options);
}

/// A refusal leaves the form as it is, with what was typed.
void ReceiptDetailsForm::saveNote()
{
    if (row && receipt().saveNote(FieldSet{&comment, &courier}.edit())) {
        refresh();
        inform("اطلاعات ذخیره شد");
    }
}

void ReceiptDetailsForm::showStamps() const
{
    if (!row.text("CreateInfo").isEmpty())
        TLib::ShowDialog<TUserInfoForm>({row.text("CreateInfo"), row.text("EditInfo")});
}
