#pragma once

#include "ui/fields/Field.h"

class QColor;

/// A value that is only shown, in bold beside its caption. It loads like any field and is never saved.
/// With `.lines` above 1 it wraps.
class ValueLabel : public Field {
public:
    ValueLabel(Form* form, const QString& name, const QString& caption, const FieldOptions& options = {});

    Value value() const override { return held; }
    QString text() const override;
    /// An invalid colour brings the usual one back.
    void setColour(const QColor& colour);

protected:
    void display(const Value& value) override;
    void lock(bool) override {}
    virtual QString format(const Value& value) const { return value.text(); }

private:
    Value held;
};

/// An amount that is only shown, with thousands separators.
class MoneyLabel : public ValueLabel {
public:
    using ValueLabel::ValueLabel;

protected:
    QString format(const Value& value) const override;
};
