#pragma once

#include "ui/Form.h"

/// Every line, by its number.
Choices smsLineChoices();

/// The choice of a line to send on, with its credit and the state of the internet connection.
class LinePanel {
public:
    /// `options` are those of the list of lines.
    LinePanel(Form* form, const QString& refreshCaption, const FieldOptions& options = {});

    /// Offers these lines, chooses the first and asks for its credit.
    void offer(const Choices& lines);
    /// 0 for none.
    Id line() const { return lines.id(); }
    void onChange(ui::Handler handler) { lines.onChange(std::move(handler)); }
    void onEnter(ui::Handler handler) { lines.onEnter(std::move(handler)); }
    ui::Item item();

private:
    void refresh();

    ComboField lines;
    ValueLabel credit;
    ValueLabel internet;
    Action& refreshAction;
};
