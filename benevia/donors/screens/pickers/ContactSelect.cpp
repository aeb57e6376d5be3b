#include "donors/screens/pickers/ContactSelect.h"

#include "donors/records/Donors.h"
#include "donors/screens/shared/DonorChanges.h"
#include "ui/Catalogue.h"

namespace {

const Screen<TContactSelectForm> registered("ContactSelectForm", Line::Donors, Opens::AsDialog, {101});

} // namespace

TContactSelectForm::TContactSelectForm(const Input& input) : Form("انتخاب اطلاعات تماس"), donor(input.ContactPersonId)
{
    const FieldOptions number{.check = VREditType::Number, .length = 11, .width = 15};
    addContact(mobiles, "Mobile", "تلفن همراه :", number);
    addContact(mobiles, "Mobile2", "تلفن همراه 2:", number);
    addContact(phones, "Tell", "تلفن کلی :", number);
    addContact(phones, "HomeTell", "تلفن منزل :", number);
    addContact(phones, "OfficeTell", "تلفن محل کار :", number);
    addContact(phones, "Fax", "فاکس :", number);
    addContact(addresses, "Address", "آدرس کلی :", {.length = 150});
    addContact(addresses, "OfficeAddr", "آدرس محل کار :", {.length = 100});
    addContact(addresses, "HomeAddr", "آدرس منزل :", {.length = 100});
    for (const Contact& address : addresses)
        address.field->onChange([this] { offerFilledAddresses(); });

    setDialogSize(720);
    setContent(ui::Column{
        ui::Text(
            "از طریق این فرم می توانید اطلاعات تماس دهشمند را ویرایش کرده و هر کدام را نیاز داشتید انتخاب کرده تا در فرم قرار بگیرد.",
            ui::TextRole::Hint),
        group("تلفن همراه", mobiles, 2), group("تلفن", phones, 2), group("آدرس", addresses, 1),
        ui::Buttons{action({"aSave", "ذخیره", "Ctrl+S"}, [this] { save(); }), returnAction()}});
}

void TContactSelectForm::addContact(Kind& kind, const QString& column, const QString& caption,
                                    const FieldOptions& options)
{
    auto& field = add<TextField>(column, caption, options);
    auto& chosen = add<CheckField>(column + "Chosen", "انتخاب", {.stored = false});
    chosen.onChange([&kind, &chosen] {
        for (const Contact& other : kind) {
            if (other.chosen != &chosen)
                other.chosen->clear();
        }
    });
    kind.push_back({&field, &chosen});
}

ui::Item TContactSelectForm::group(const QString& title, const Kind& kind, int columns)
{
    ui::Items lines;
    for (const Contact& contact : kind)
        lines.push_back(columns == 1 ? ui::Row{ui::Grow(*contact.field), *contact.chosen}
                                     : ui::Row{*contact.field, *contact.chosen, ui::Stretch()});
    return ui::Group(title, ui::Fields(columns, lines));
}

void TContactSelectForm::opened()
{
    person = TPerson(donors::read(donor));
    fields().load(person.row());
    offerFilledAddresses();
}

void TContactSelectForm::offerFilledAddresses()
{
    for (const auto& [field, chosen] : addresses) {
        chosen->setEnabled(!field->isEmpty());
        if (field->isEmpty())
            chosen->clear();
    }
}

void TContactSelectForm::save()
{
    if (donor == 0 || !saveDonorChanges(person, fields()))
        return;

    const auto choice = [](const Kind& kind) {
        const auto found = std::ranges::find_if(kind, &CheckField::isChecked, &Contact::chosen);
        return found == kind.end() ? std::nullopt : std::optional(found->field->text());
    };
    result = {choice(mobiles), choice(phones), choice(addresses)};
    accept();
}

db::Columns TContactSelectForm::Result::columns(const QString& phoneColumn) const
{
    db::Columns chosen{{"Mobile", ContactMobile}, {phoneColumn, ContactPhone}, {"Address", ContactAddress}};
    std::erase_if(chosen, [](const auto& contact) { return contact.second.isNull(); });
    return chosen;
}
