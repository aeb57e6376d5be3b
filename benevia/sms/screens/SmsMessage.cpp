#include "sms/screens/SmsMessage.h"

#include "sms/records/Placeholders.h"
#include "ui/Catalogue.h"
#include "ui/Theme.h"

#include <QGridLayout>
#include <QLabel>

namespace {

const Screen<TSMSMessageForm> registered("SMSMessageForm", Line::Common, Opens::AsDialog,
                                         {"Eshterak", "EshterakGhabz", "{نام كامل} گرامی، قبض شما صادر شد."});

constexpr int placeholdersPerLine = 5;

class PlaceholderLabel : public QLabel {
public:
    PlaceholderLabel(const db::Row& field, SmsTextBox& message) : QLabel(field.text("FieldName")), message(message)
    {
        setObjectName("SMSField" + field.text("SMSFieldId"));
        setTextFormat(Qt::PlainText);
        setAlignment(Qt::AlignCenter);
        setCursor(Qt::PointingHandCursor);
        setStyleSheet(QString("color: %1; background: %2; border-radius: 4px; padding: 5px;")
                          .arg(theme::green.name(), theme::greenTint.name()));
    }

protected:
    void mouseDoubleClickEvent(QMouseEvent*) override { message.insertWord(text()); }

private:
    SmsTextBox& message;
};

} // namespace

TSMSMessageForm::TSMSMessageForm(const Input& input) : Form("ارسال پیام کوتاه")
{
    Action& request =
        action({"aRequestSend", "ارسال منتظر تایید", "Ctrl+Enter", "mail-send", Tone::Main}, [this] { finish(); });
    Action& keep = action({"aAccept", "تایید", "Ctrl+Enter", "dialog-ok", Tone::Main}, [this] { finish(); });

    ui::Items content;
    if (!input.SmsPartName.isEmpty() && !input.SmsObjectName.isEmpty())
        content.push_back(
            ui::Group({}, ui::Column{
                              newPlaceholders({input.SmsPartName, input.SmsObjectName}),
                              ui::Text("برای درج هر فیلد در متن، روی آن دو بار کلیک کنید.", ui::TextRole::Hint),
                          }));
    content.push_back(message.item());
    content.push_back(ui::Buttons{request, keep, returnAction()});
    setContent(ui::Column(content));
    setDialogSize(660, 460);

    request.setVisible(!input.SmsAcceptOnly);
    keep.setVisible(input.SmsAcceptOnly);
    message.setText(input.SmsMessageText);
}

QWidget* TSMSMessageForm::newPlaceholders(const SmsTopic& topic)
{
    auto* panel = new QWidget;
    auto* lines = new QGridLayout(panel);
    lines->setContentsMargins({});
    lines->setSpacing(theme::tight);
    for (const db::Row field : smsFieldsOf(topic))
        lines->addWidget(new PlaceholderLabel(field, message), field.index() / placeholdersPerLine,
                         field.index() % placeholdersPerLine);
    return panel;
}

void TSMSMessageForm::finish()
{
    if (!message.text().trimmed().isEmpty())
        result = {message.text()};
    close();
}
