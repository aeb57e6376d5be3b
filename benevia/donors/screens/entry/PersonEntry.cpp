#include "donors/screens/entry/PersonEntry.h"

#include "core/Prompts.h"
#include "core/VRVar.h"
#include "db/Attempt.h"
#include "db/ProgramSettings.h"
#include "donors/records/Lookups.h"
#include "donors/screens/entry/SameDonor.h"
#include "donors/screens/shared/DonorChanges.h"
#include "ui/Screens.h"
#include "ui/Theme.h"

#include <QScopedValueRollback>

namespace {

using donors::Likeness;
using enum VREditType;

bool isOn(const QString& setting)
{
    return settings::text(setting) == "1";
}

FieldOptions requiredBy(const QString& setting, VREditType check = AllText, int length = 0)
{
    return {.check = check, .required = isOn(setting), .length = length};
}

} // namespace

PersonEntryForm::PersonEntryForm(Id donor)
    : Form("ثبت و ویرایش دهشمند"), donor(donor), name(this, "Name", "نام :", {.required = true, .length = 100}),
      family(this, "Family", "نام خانوادگي :", {.required = true, .length = 100}),
      insertDate(this, "InsertDate", "تاریخ ثبت :", {.check = Date, .required = true})
{
    warnOfDuplicates(family, Likeness::Name);
}

void PersonEntryForm::layOut(First first, const ui::Items& buttons)
{
    ui::Items cards{ui::Group({}, ui::Fields(3, {name, family, insertDate}))};
    if (first == First::Contacts)
        cards.insert(cards.end(), {contacts(), personalData()});
    else
        cards.insert(cards.end(), {personalData(), contacts()});
    cards.insert(cards.end(), {envelope(), ui::Buttons(buttons)});
    setDialogSize(900);
    setContent(ui::Column(cards));
}

ui::Item PersonEntryForm::personalData()
{
    const ui::Items items{
        add<ComboField>("Sex", "جنسیت :", {{1, "آقا"}, {0, "خانم"}}, requiredBy("DonorSexRequire")),
        add<ComboField>("Marrid", "تاهل :", {{0, "مجرد"}, {1, "متاهل"}}, requiredBy("DonorMarridRequire")),
        add<DateField>("BirthDate", "تاریخ تولد :", requiredBy("DonorBirthDateRequire", Date)),
        add<ComboField>("PreNameId", "پیش وند :", lookups::prefixes(), requiredBy("DonorPreNameRequire")),
        add<ComboField>("PostNameId", "پس وند :", lookups::suffixes(), requiredBy("DonorPostNameRequire")),
        add<TextField>("FatherName", "نام پدر :", requiredBy("DonorFatherNameRequire", TextFarsi, 50)),
        add<DigitsField>("NationalCode", "کد ملی :", requiredBy("DonorNationalRequire", Number, 10)),
        add<DigitsField>("IdCertNo", "ش شناسنامه :", {.check = Number, .length = 10}),
        add<TextField>("Job", "شغل :", requiredBy("DonorJobRequire", TextFarsi, 50)),
    };
    return ui::Group("مشخصات فردی", ui::Fields(3, items));
}

ui::Item PersonEntryForm::contacts()
{
    const auto number = [this](const QString& column, const QString& caption, VREditType kind) -> Field& {
        auto& field = add<DigitsField>(column, caption, {.check = kind, .length = 11});
        warnOfDuplicates(field, kind == Mobile ? Likeness::Mobile : Likeness::Phone);
        return field;
    };
    Field& address = add<TextField>("Address", "آدرس کلی :", {.length = 150});
    Field& phone = number("Tell", "تلفن تماس :", Tel);
    Field& mobile = number("Mobile", "تلفن همراه :", Mobile);
    Field& mobile2 = number("Mobile2", "تلفن همراه 2 :", Mobile);
    Field& officeAddress = add<TextField>("OfficeAddr", "آدرس کار :", {.length = 100});
    Field& officePhone = number("OfficeTell", "تلفن کار :", Tel);
    Field& fax = number("Fax", "فاکس :", Tel);
    Field& homePhone = number("HomeTell", "تلفن منزل :", Tel);
    Field& homeAddress = add<TextField>("HomeAddr", "آدرس منزل :", {.length = 100});

    requireOneOf("DonorMobileRequire", {&mobile, &mobile2});
    requireOneOf("DonorPhoneRequire", {&phone, &officePhone, &homePhone});
    requireOneOf("DonorAddressRequire", {&address, &officeAddress, &homeAddress});
    return ui::Group("اطلاعات تماس", ui::Fields(3, {ui::Wide(address), phone, mobile, mobile2, ui::Wide(officeAddress),
                                                    officePhone, fax, homePhone, ui::Wide(homeAddress)}));
}

ui::Item PersonEntryForm::envelope()
{
    auto& title = add<TextField>("Title", "عنوان پاکت :", requiredBy("DonorTitleRequire", AllText, 200));
    auto& identifier = add<DigitsField>("Shenaseh", "شناسه :", requiredBy("DonorShenasehRequire", Number, 32));
    return ui::Group({}, ui::Fields(3, {ui::Span(2, title), identifier}));
}

void PersonEntryForm::requireOneOf(const QString& setting, const FieldSet& alternatives)
{
    if (!isOn(setting))
        return;
    for (Field* field : alternatives)
        field->requiredWhen([alternatives] { return std::ranges::all_of(alternatives, &Field::isEmpty); });
    alternatives.onChange([alternatives] {
        for (Field* field : alternatives) {
            if (field->frame() == Field::Frame::Red)
                field->check();
        }
    });
}

void PersonEntryForm::warnOfDuplicates(Field& field, Likeness likeness)
{
    field.onLeave([this, &field, likeness] {
        const QString text = field.text().trimmed();
        const QString firstName = name.text().trimmed();
        if (saving || text.isEmpty() || !donors::hasAlike(donor, likeness, text, firstName))
            return;
        if (const auto same = TLib::ShowDialog<TSameDonorForm>({likeness, text, firstName})) {
            donor = *same;
            load();
        }
    });
}

void PersonEntryForm::opened()
{
    if (donor == 0)
        insertDate.setValue(TodaySolarDate);
    else
        load();
}

void PersonEntryForm::load()
{
    const db::Row row = donors::read(donor);
    person = TPerson(row);
    fields().load(row);
    if (!row) {
        showError(donors::noSuchDonor);
        close();
    }
}

bool PersonEntryForm::insert(const db::Columns& further)
{
    Id key = 0;
    if (!attempt(NotSavedHeading, [&] { key = donors::insert(fields().columns() + further); }))
        return false;
    donor = key;
    inform("دهشمند با شماره زیر ثبت شد\nش دهشمند : " + QString::number(donor));
    return true;
}

bool PersonEntryForm::save(const db::Columns& ofNewDonor)
{
    const QScopedValueRollback busy(saving, true);
    if (!fields().check()) {
        info().display("اطلاعات ورودي اشكال دارد،اشكالات با رنگ قرمز نمايش داده شده است", theme::red);
        return false;
    }
    if (!(donor == 0 ? insert(ofNewDonor) : saveDonorChanges(person, fields())))
        return false;
    load();
    info().success("اطلاعات ذخیره شد");
    return true;
}
