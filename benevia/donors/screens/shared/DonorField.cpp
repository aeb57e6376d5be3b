#include "donors/screens/shared/DonorField.h"

#include "donors/records/Donors.h"
#include "donors/screens/entry/PersonEdit.h"
#include "donors/screens/pickers/DonorSearch.h"
#include "ui/Screens.h"

#include <QScopedValueRollback>

ContactField::ContactField(Form* form, const QString& name, const QString& caption, Kind kind,
                           const FieldOptions& options)
    : ComboField(form, name, caption, {}, options), kind(kind)
{
}

ContactField& ContactField::labelled()
{
    withLabels = true;
    return *this;
}

void ContactField::offer(const db::Row& donor)
{
    static const QMap<QString, QString> labels{{"Tell", "تلفن: "},     {"HomeTell", "منزل: "}, {"OfficeTell", "کار: "},
                                               {"Fax", "فکس: "},       {"Address", "آدرس: "},  {"HomeAddr", "منزل: "},
                                               {"OfficeAddr", "کار: "}};
    const QStringList columns[] = {donors::phoneColumns, donors::mobileColumns, donors::addressColumns};

    offered.clear();
    for (const QString& column : columns[kind]) {
        if (const QString text = donor.text(column); !text.trimmed().isEmpty())
            offered.push_back({text, withLabels ? labels.value(column) + text : text});
    }
    setValue(value());
}

void ContactField::display(const Value& value)
{
    if (!listing) {
        const QScopedValueRollback busy(listing, true); // setChoices() comes back here
        std::vector<Choice> all = offered;
        if (!value.text().isEmpty() && std::ranges::count(all, value, &Choice::value) == 0)
            all.push_back({value, value.text()});
        setChoices(all);
    }
    ComboField::display(value);
}

DonorField::DonorField(Form* form, const DonorFieldSpec& given)
    : NumberField(form, given.name, given.caption, given.options), spec(given)
{
    const auto button = [this, form](const ActionSpec& action, ui::Handler handler) -> Action& {
        Action& made = form->action(action, std::move(handler));
        addButton(made);
        return made.setScope(nullptr);
    };
    const auto known = [this] { return bool(donor_); };
    const auto changeable = [this] { return isEnabled() && !isReadOnly(); };

    Action& find = button({spec.actions.search, "جستجوی دهشمند", "Ctrl+F", "edit-find"}, [this] { search(); });
    find.enabledWhen(changeable);
    addAction = &button({spec.actions.add, "ثبت دهشمند جدید", "Ctrl+N", "list-add"},
                        [this] { take(runEditor(0), afterAdded); });
    addAction->enabledWhen(changeable);
    button({spec.actions.edit, "ویرایش دهشمند", "Ctrl+E", "document-edit"}, [this] {
        if (runEditor(id()) != 0)
            follow();
    }).enabledWhen(known);
    button({spec.actions.account, "مشاهده خلاصه حساب دهشمند", "Ctrl+Enter", "view-financial-account"}, [this] {
        TLib::ShowDialog("DonorAccForm", id());
    }).enabledWhen(known);

    addRule(known);
    onChange([this] { follow(); });
    onLeave([this] { settle(); });
    onEnter([this, form, &find] { isEmpty() ? void(find.trigger()) : form->focusNext(); });
}

DonorField& DonorField::fillsName(Field& field, Named named)
{
    followers.add([this, &field, named] {
        field.setValue(named == Named::WithTitles ? donors::titledName(donor_) : donors::fullName(donor_));
    });
    return *this;
}

DonorField& DonorField::fills(ContactField& list)
{
    lists.push_back(&list);
    followers.add([&list] {
        list.clear();
        list.selectFirst();
    });
    return *this;
}

DonorField& DonorField::fills(Field& field, const QString& column)
{
    followers.add([this, &field, column] { field.setValue(donor_[column]); });
    return *this;
}

DonorField& DonorField::leadsTo(Field& field, Field* afterNew)
{
    afterFound = &field;
    afterAdded = afterNew ? afterNew : &field;
    return *this;
}

DonorField& DonorField::onSettled(ui::Handler handler)
{
    settled.add(std::move(handler));
    return *this;
}

void DonorField::display(const Value& value)
{
    NumberField::display(value);
    read();
    settledId = id();
}

void DonorField::read()
{
    donor_ = isEmpty() ? db::Row() : donors::read(number());
    for (ContactField* list : lists)
        list->offer(donor_);
    form->refreshActions();
}

void DonorField::follow()
{
    const Id before = id();
    read();
    if (id() != before)
        settledId = 0;
    followers.run();
}

void DonorField::settle()
{
    if (std::exchange(settledId, id()) != id() && donor_)
        settled.run();
}

void DonorField::take(Id donor, Field* next)
{
    if (donor == 0)
        return;
    changeTo(donor);
    check();
    if (next) {
        next->focus();
    } else {
        focus();
        form->focusNext();
    }
    settled.run();
}

void DonorField::search()
{
    if (const auto found = TLib::ShowDialog<TDonorSearchForm>({.DonorSearchHighlightCash = true}))
        take(*found, afterFound);
    else if (spec.addsWhenNotFound)
        addAction->trigger();
}

Id DonorField::runEditor(Id donor) const
{
    if (spec.editor == DonorFieldSpec::PersonNew) {
        const auto saved = TLib::ShowDialog<TPersonNewForm>({donor});
        return saved ? saved->PersonNewResultId : 0;
    }
    const auto saved = TLib::ShowDialog<TPersonEditForm>({donor});
    return saved ? saved->PersonEditResultId : 0;
}
