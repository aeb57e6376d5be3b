#pragma once

#include "sms/records/SmsLines.h"
#include "ui/Form.h"

/// Enters, edits and tests one line. A stored password or token never comes back to the screen: its box stays
/// empty, which means "as it is".
class TSMSLineEditForm : public Form {
public:
    struct Input {
        bool SmsLineEditNewMode = true;
        Id SmsLineEditLine = 0;
    };

    explicit TSMSLineEditForm(const Input& input);

private:
    void opened() override;
    void load(Id line);
    void applyStatus();
    void applyProvider();
    /// What is typed, or else the stored token.
    QString account() const;
    /// The line as it is typed, with the stored secrets where none was typed.
    SmsLineEntry typed() const;
    bool store();

    void testInternet();
    void testWebService();
    void showCredit();
    void showState(bool good, const QString& text);

    Input input;
    db::Row stored;

    ComboField provider;
    NumberField number;
    TextField user;
    PasswordField password;
    ComboField gateway;
    ComboField active;
    ValueLabel state;
    Action& internetTest;
    Action& webServiceTest;
    Action& creditTest;
};
