#include "sms/screens/SmsTextBox.h"

#include "sms/records/Text.h"

#include <QPlainTextEdit>

namespace {

constexpr int charactersPerPart = 70;
constexpr int longestMessage = 1000;

} // namespace

SmsTextBox::SmsTextBox(Form* form, SmsTextOptions options)
    : memo(form, "Message", {},
           {.required = options.required,
            .length = longestMessage,
            .lines = MemoField::growing,
            .readOnly = options.readOnly}),
      counter(ui::newLabel({}, ui::TextRole::Caption))
{
    counter->setObjectName("Counter");
    memo.onChange([this] { count(); });
    count();
}

void SmsTextBox::setText(const QString& text)
{
    memo.setValue(text);
    memo.scrollToEnd();
    count();
}

void SmsTextBox::insertWord(const QString& word)
{
    const QString whole = text();
    const QTextCursor caret = memo.textEdit()->textCursor();
    const int start = caret.selectionStart(), end = caret.selectionEnd();
    const bool blankBefore = start > 1 && whole[start - 1] != ' ';
    const bool blankAfter = end < whole.size() && whole[end] != ' ';
    memo.insert((blankBefore ? " " : "") + word + (blankAfter ? " " : ""));
    memo.editor()->setFocus();
}

ui::Item SmsTextBox::item()
{
    return ui::Grow(ui::Column{memo, counter});
}

void SmsTextBox::count()
{
    const int length = Ttext::LengthStr(text());
    counter->setText(QString("تعداد پیامک :%1   تعداد کاراکتر: %2   کاراکتر باقی مانده: %3")
                         .arg(length / charactersPerPart + 1)
                         .arg(length)
                         .arg(charactersPerPart - length % charactersPerPart));
}
