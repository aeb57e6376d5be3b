#include "ui/Messages.h"

#include "core/Text.h"
#include "ui/Screens.h"

namespace {

const Screen<TAMessageDlgForm> message("AMessageDlgForm", Line::Common, Opens::AsDialog,
                                       {"از حذف اطلاعات مطمئن هستيد ؟", VRMsgType::Warning, VRMsgButton::YesNo});
const Screen<TAInputBoxForm> inputBox("AInputBoxForm", Line::Common, Opens::AsDialog,
                                      {"عنوان گزارش", "عنوان را وارد کنید :", "قبوض دی ماه"});
const Screen<TLongMessageForm> longMessage("LongMessageForm", Line::Common, Opens::AsDialog,
                                           {"یادآوری\nکد دهشمند : 101\nیادآوری مجدد نشان داده شود؟", true});

struct Kind {
    const char* caption;
    const char* icon;
};
constexpr Kind kinds[] = {{"خطا", "dialog-error"}, {"هشدار", "dialog-warning"}, {"پیام", "dialog-information"}};

/// Beyond this a message scrolls, so that its buttons stay on the display.
constexpr int longestPlainMessage = 600;

QString withLineBreaks(QString text)
{
    return text.replace("\r\n", "\n").replace('\r', '\n');
}

QLabel* wrappedLabel(const QString& text)
{
    QLabel* label = ui::newLabel(isolatedRuns(withLineBreaks(text)));
    label->setObjectName("Label1");
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

TAMessageDlgForm::TAMessageDlgForm(const Input& input) : Form(kinds[int(input.MsgType)].caption)
{
    const auto answer = [this](const QString& name, const QString& caption, Tone tone, std::optional<bool> value) {
        return ui::Item(action({.name = name, .caption = caption, .tone = tone}, [this, value] {
            result = value;
            close();
        }));
    };
    ui::Items buttons;
    if (input.MsgButton == VRMsgButton::YesNo)
        buttons = {answer("aYes", "بلي", Tone::Main, true), answer("aNo", "خیر", Tone::Plain, false)};
    else
        buttons = {answer("aOk", "تاييد", Tone::Main, false)};
    if (input.withCancel)
        buttons.push_back(answer("aStay", "انصراف", Tone::Plain, std::nullopt));

    ui::Item text = wrappedLabel(input.Msg);
    if (input.Msg.size() > longestPlainMessage || withLineBreaks(input.Msg).count('\n') > 15) {
        text = ui::Scroll(text);
        setDialogSize(620, 420);
    } else {
        setDialogSize(440, 140);
    }
    setContent(ui::Column{ui::Grow(ui::Row{ui::Icon(kinds[int(input.MsgType)].icon, 48), ui::Grow(text)}),
                          ui::Buttons(buttons)});
}

TAInputBoxForm::TAInputBoxForm(const Input& input) : Form(input.ACaption)
{
    TextField& edit = input.masked ? add<PasswordField>("RzEdit1", "") : add<TextField>("RzEdit1", "");
    edit.setValue(input.ADefault);
    Action& confirm = action({.name = "aConfirm", .caption = "تاييد", .keys = "Enter"}, [this, &edit] {
                          result = edit.text();
                          close();
                      }).setScope(edit.editor());
    setContent(ui::Column{wrappedLabel(input.APrompt), edit, ui::Buttons{confirm, returnAction("aCancel", "انصراف")}});
}

TLongMessageForm::TLongMessageForm(const Input& input) : Form("پیام")
{
    auto& memo = add<MemoField>("MessageMemo", "", {.lines = MemoField::growing, .readOnly = true});
    memo.setValue(withLineBreaks(input.LongMessageText));
    onOpened([&memo] { memo.scrollToEnd(); });

    const auto answer = [this](bool yes) {
        return [this, yes] {
            result = Result{yes};
            close();
        };
    };
    Action& confirm = action({.name = "aConfirm", .caption = "تایید"}, [this] { close(); });
    Action& yes = action({.name = "aYes", .caption = "بلی", .tone = Tone::Main}, answer(true));
    Action& no = action({.name = "aNo", .caption = "خیر"}, answer(false));
    confirm.setVisible(!input.LongMessageAsk);
    yes.setVisible(input.LongMessageAsk);
    no.setVisible(input.LongMessageAsk);
    setDialogSize(560, 380);
    setContent(ui::Column{memo, ui::Buttons{confirm, yes, no}});
}

bool WindowPrompts::message(const QString& text, VRMsgType type, VRMsgButton buttons)
{
    return TLib::ShowDialog<TAMessageDlgForm>({text, type, buttons}).value_or(false);
}

std::optional<bool> ui::askYesNoCancel(const QString& question)
{
    return TLib::ShowDialog<TAMessageDlgForm>({question, VRMsgType::Warning, VRMsgButton::YesNo, true});
}

std::optional<QString> ui::askText(const QString& caption, const QString& prompt, const QString& proposed)
{
    return TLib::ShowDialog<TAInputBoxForm>({caption, prompt, proposed});
}

QString TLib::MyInputBox(const QString& ACaption, const QString& APrompt, const QString& ADefault)
{
    return ui::askText(ACaption, APrompt, ADefault).value_or(ADefault);
}
