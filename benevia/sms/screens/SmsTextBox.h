#pragma once

#include "ui/Form.h"

struct SmsTextOptions {
    bool readOnly = false;
    bool required = false;
};

/// The text of a message, with the count of its characters and parts below it.
class SmsTextBox {
public:
    explicit SmsTextBox(Form* form, SmsTextOptions options = {});

    QString text() const { return memo.text(); }
    /// Leaves the caret at the end.
    void setText(const QString& text);
    /// Puts a word at the caret, with blanks where it would touch its neighbours.
    void insertWord(const QString& word);

    MemoField& field() { return memo; }
    ui::Item item();

private:
    void count();

    MemoField memo;
    QLabel* counter;
};
