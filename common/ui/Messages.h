#pragma once

#include "core/Prompts.h"
#include "ui/Form.h"

#include <optional>

/// The window behind TLib::Message. The result is the answer; there is none after Esc or the close button.
class TAMessageDlgForm : public Form {
public:
    struct Input {
        QString Msg;
        VRMsgType MsgType = VRMsgType::Information;
        VRMsgButton MsgButton = VRMsgButton::Ok;
        bool withCancel = false;
    };
    std::optional<bool> result;

    explicit TAMessageDlgForm(const Input& input);
};

/// The window behind TLib::MyInputBox.
class TAInputBoxForm : public Form {
public:
    struct Input {
        QString ACaption;
        QString APrompt;
        QString ADefault;
        bool masked = false;
    };
    std::optional<QString> result;

    explicit TAInputBoxForm(const Input& input);
};

/// A long text, scrolled to its end. The result is the answer to `LongMessageAsk`: none when it was only closed.
class TLongMessageForm : public Form {
public:
    struct Input {
        QString LongMessageText;
        bool LongMessageAsk = false;
    };
    struct Result {
        bool LongMessageAnswer = false;
    };
    std::optional<Result> result;

    explicit TLongMessageForm(const Input& input);
};

/// Shows the messages of the rules in windows.
class WindowPrompts : public Prompts {
public:
    bool message(const QString& text, VRMsgType type, VRMsgButton buttons) override;
};

namespace ui {

/// Nothing for Cancel.
std::optional<bool> askYesNoCancel(const QString& question);
/// Nothing when cancelled.
std::optional<QString> askText(const QString& caption, const QString& prompt, const QString& proposed = {});

} // namespace ui

namespace TLib {

/// The text typed, or `ADefault` when cancelled.
QString MyInputBox(const QString& ACaption, const QString& APrompt, const QString& ADefault = {});

} // namespace TLib
