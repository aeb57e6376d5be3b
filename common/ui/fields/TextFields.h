#pragma once

#include "ui/fields/Field.h"

class QLineEdit;
class QPlainTextEdit;
class QSpinBox;

/// One line of text. An empty one gives the empty text, not NULL.
class TextField : public Field {
public:
    TextField(Form* form, const QString& name, const QString& caption, const FieldOptions& options = {});

    Value value() const override { return text(); }
    QString text() const override;
    QLineEdit* lineEdit() const;

protected:
    using Shaper = void (*)(QLineEdit&);
    TextField(Form* form, const QString& name, const QString& caption, const FieldOptions& options, int usualWidth,
              Shaper shape);

    void display(const Value& value) override;
    void lock(bool readOnly) override;
    /// Lets Backspace step over a separator that the shaper would put straight back.
    void skipWhenErasing(QChar separator);
};

class PasswordField : public TextField {
public:
    PasswordField(Form* form, const QString& name, const QString& caption, const FieldOptions& options = {});
};

/// Digits that are kept as a text, leading zeros and all: a telephone number, a national code.
class DigitsField : public TextField {
public:
    DigitsField(Form* form, const QString& name, const QString& caption, const FieldOptions& options = {});
};

/// A whole number or a key. An empty one gives NULL.
class NumberField : public TextField {
public:
    NumberField(Form* form, const QString& name, const QString& caption, const FieldOptions& options = {});

    Value value() const override;
    /// 0 when empty.
    qint64 number() const { return value().number(); }

protected:
    using TextField::TextField;
    bool isWellFormed() const override { return !value().isNull(); }
};

inline constexpr auto NotAnAmountText = "مبلغ را فقط با رقم بنویسید";
inline constexpr auto ZeroAmountText = "مبلغ نمی تواند صفر باشد";

/// Rials, with thousands separators. A required one may not be 0, unless its `.check` is `VREditType::Number`.
/// Digits of any script are taken, and blanks and the separators that it shows; a key or a paste that holds anything
/// else (a sign, a point, a letter) is refused with a hint.
class MoneyField : public NumberField {
public:
    MoneyField(Form* form, const QString& name, const QString& caption, const FieldOptions& options = {});

    Rials amount() const { return number(); }

protected:
    void display(const Value& value) override;
    QString complaint() const override;
};

/// A number with a fraction. An empty one gives NULL.
class DecimalField : public TextField {
public:
    DecimalField(Form* form, const QString& name, const QString& caption, const FieldOptions& options = {});

    Value value() const override;
    double real() const { return value().real(); }
};

/// A time of day, hh:mm.
class TimeField : public TextField {
public:
    TimeField(Form* form, const QString& name, const QString& caption, const FieldOptions& options = {});

protected:
    void display(const Value& value) override;
    bool isWellFormed() const override;
};

/// A time of day, hh:mm:ss. The seconds may be left out.
class ExactTimeField : public TextField {
public:
    ExactTimeField(Form* form, const QString& name, const QString& caption, const FieldOptions& options = {});

protected:
    bool isWellFormed() const override;
};

/// Several lines of text; three unless `.lines` says otherwise. Enter starts a new line and Tab moves on.
class MemoField : public Field {
public:
    /// As `.lines`: takes the spare height of the form.
    static constexpr int growing = -1;

    MemoField(Form* form, const QString& name, const QString& caption, const FieldOptions& options = {});

    Value value() const override { return text(); }
    QString text() const override;
    /// Types a text at the caret.
    void insert(const QString& text);
    void scrollToEnd();
    QPlainTextEdit* textEdit() const;

protected:
    void display(const Value& value) override;
    void lock(bool readOnly) override;

private:
    void limitLength();

    int room = 0;
};

/// A whole number with up and down buttons. It is never empty.
class SpinField : public Field {
public:
    SpinField(Form* form, const QString& name, const QString& caption, const FieldOptions& options = {});

    SpinField& setRange(int lowest, int highest);
    Value value() const override { return number(); }
    QString text() const override { return QString::number(number()); }
    int number() const;

protected:
    void display(const Value& value) override;
};

/// A Solar year, at first the working one.
class YearField : public SpinField {
public:
    YearField(Form* form, const QString& name, const QString& caption, const FieldOptions& options = {});
};
