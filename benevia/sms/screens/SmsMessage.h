#pragma once

#include "sms/records/SmsTypes.h"
#include "sms/screens/SmsTextBox.h"

/// Writes the text of a message or of a template, with the placeholders of one kind of record at hand.
/// A blank text counts as cancelled.
class TSMSMessageForm : public Form {
public:
    struct Input {
        QString SmsPartName;
        QString SmsObjectName;
        QString SmsMessageText;
        bool SmsAcceptOnly = false; ///< For a template: the button only accepts the text.
    };
    struct Result {
        QString SmsMessageText;
    };
    std::optional<Result> result;

    explicit TSMSMessageForm(const Input& input);

private:
    QWidget* newPlaceholders(const SmsTopic& topic);
    void finish();

    SmsTextBox message{this};
};
