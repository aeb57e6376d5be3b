#pragma once

#include "report/windows/designer/Draft.h"
#include "ui/Fields.h"
#include "ui/Form.h"

namespace report {

/// The designer's side panel: the fields that show and change what is selected.
class Properties {
public:
    Properties(Form* form, Draft& draft);

    QWidget* panel() const { return panel_; }
    MemoField& textField() const { return *text; }

private:
    using Applies = std::function<bool(const Object&)>;

    /// A field is hidden while `read` gives nothing.
    Field& bind(Field& field, std::function<std::optional<Value>()> read, std::function<void(const Value&)> write);
    /// `member` gives a reference to the property of an object that the field stands for.
    template <class Member>
    Field& bindObject(Field& field, const Applies& applies, Member member);
    Field& bindRect(const QString& name, const QString& caption, qreal (QRectF::*get)() const,
                    void (QRectF::*set)(qreal));
    Field& bindSide(const QString& name, const QString& caption, Side side);
    template <class T>
    Field& bindBand(Field& field, const QList<BandKind>& kinds, T Band::*member);
    ComboField& combo(const QString& name, const QString& caption, const Choices& choices);

    ui::Item textGroup();
    ui::Item placeGroup();
    ui::Item frameGroup();
    ui::Item bandGroup();
    /// The frame that the data band draws around itself and the bands it leads.
    ui::Item frameFields();
    void refresh();

    struct Binding {
        Field* field;
        std::function<std::optional<Value>()> read;
    };

    Form* form;
    Draft& draft;
    std::vector<Binding> bindings;
    /// The field being typed in, which must not be rewritten under the user's fingers.
    Field* editing = nullptr;
    MemoField* text = nullptr;
    QWidget* textCard;
    QWidget* placeCard;
    QWidget* frameCard;
    QWidget* bandCard;
    QWidget* panel_;
};

} // namespace report
