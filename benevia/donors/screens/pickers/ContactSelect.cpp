#include "donors/screens/pickers/ContactSelect.h"

#include "donors/records/PersonClass.h"
#include "ui/Catalogue.h"

namespace {

const Screen<TContactSelectForm> registered("ContactSelectForm", Line::Donors, Opens::AsDialog, {101});

} // namespace

TContactSelectForm::TContactSelectForm(const Input& input) : Form("انتخاب اطلاعات تماس"), donor(input.ContactPersonId)
{
    addContact<DigitsField>(mobiles, "Mobile", "تلفن همراه :", 11);
    addContact<DigitsField>(mobiles, "Mobile2", "تلفن همراه 2:", 11);
    addContact<DigitsField>(phones, "Tell", "تلفن کلی :", 11);
    addContact<DigitsField>(phones, "HomeTell", "تلفن منزل :", 11);
    addContact<DigitsField>(phones, "OfficeTell", "تلفن محل کار :", 11);
    addContact<DigitsField>(phones, "Fax", "فاکس :", 11);
    addContact<TextField>(addresses, "Address", "آدرس کلی :", 150);
    addContact<TextField>(addresses, "OfficeAddr", "آدرس محل کار :", 100);
    addContact<TextField>(addresses, "HomeAddr", "آدرس منزل :", 100);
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

template <class Editor>
void TContactSelectForm::addContact(Kind& kind, const QString& column, const QString& caption, int length)
{
    auto& field = add<Editor>(column, caption, {.length = length});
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
    fields().load(TPerson(donor).row());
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
    db::Columns changes;
    for (const Field* field : fields()) {
        if (field->isStored() && field->isModified())
            changes.emplace_back(field->column(), field->value());
    }
    if (TPerson person(donor); !person.exists() || !person.set(changes))
        return;

    const auto choice = [](const Kind& kind) {
        const auto found = std::ranges::find_if(kind, &CheckField::isChecked, &Contact::chosen);
        return found == kind.end() ? std::nullopt : std::optional(found->field->text());
    };
    result = {choice(mobiles), choice(phones), choice(addresses)};
    accept();
}
