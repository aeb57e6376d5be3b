#include "donors/screens/shared/DonorPages.h"

#include "core/VRVar.h"
#include "donors/records/Lookups.h"
#include "donors/screens/shared/DonorChanges.h"
#include "ui/Theme.h"
#include "ui/patterns/FolderForm.h"

using enum VREditType;
using Options = FieldOptions;

namespace {

bool isRed(const Field* field)
{
    return field->frame() == Field::Frame::Red;
}

} // namespace

void tellRedFields(Form& form, const QString& where)
{
    form.info().display("اطلاعات ورودي اشكال دارد،اشكالات با رنگ قرمز نمايش داده شده است" + where, theme::red, 6000,
                        /*blink*/ true);
}

DonorPages::DonorPages(Form* form, Extent extent, ui::Handler saved)
    : form(form), extent(extent), saved(std::move(saved))
{
}

template <class Kind, class... Rest>
Kind& DonorPages::add(Page& page, const QString& name, const QString& caption, const Rest&... rest)
{
    Kind& field = form->add<Kind>(name, caption, rest...);
    page.push_back(&field);
    return field;
}

ui::Item DonorPages::personalData()
{
    ui::Items items{
        add<TextField>(firstPage, "Name", "نام :", Options{.check = TextFarsi, .required = true, .length = 100}),
        add<TextField>(firstPage, "Family",
                       "نام خانوادگي :", Options{.check = TextFarsi, .required = true, .length = 100}),
        add<TextField>(firstPage, "FatherName", "نام پدر :", Options{.check = TextFarsi, .length = 50}),
    };
    if (extent == Whole) {
        auto& registered =
            add<DateField>(firstPage, "InsertDate", "تاریخ ثبت :", Options{.check = Date, .required = true});
        registered.onLeave([&registered] {
            if (registered.isEmpty())
                registered.setValue(TodaySolarDate);
        });
        items.emplace_back(registered);
    }
    return ui::Group({}, ui::Fields(int(items.size()), items));
}

ui::Item DonorPages::contacts()
{
    const auto address = [this](const QString& column, const QString& caption, int length) {
        return ui::Span(2, add<TextField>(firstPage, column, caption, Options{.length = length}));
    };
    const auto number = [this](const QString& column, const QString& caption, VREditType check) -> ui::Item {
        const Options options{.check = check, .length = 11, .width = 16};
        if (check == Number) // takes any text, but with its digits in Latin, as the searches expect
            return add<TextField>(firstPage, column, caption, options);
        return add<DigitsField>(firstPage, column, caption, options);
    };
    const VREditType phone = extent == Whole ? Number : Tel;
    const ui::Items items{
        address("Address", "آدرس  کلی :", 150),
        number("Tell", "تلفن کلی :", phone),
        address("HomeAddr", "آدرس منزل :", 100),
        number("HomeTell", "تلفن منزل :", phone),
        address("OfficeAddr", "آدرس محل کار :", 100),
        number("OfficeTell", "تلفن محل کار :", phone),
        number("Mobile", "تلفن همراه :", Mobile),
        number("Mobile2", "تلفن همراه 2 :", Mobile),
        number("Fax", "فاکس :", Tel),
    };
    return ui::Group({}, ui::Fields(3, items));
}

ui::Item DonorPages::lines()
{
    // The last two follow from the donor's orders alone.
    const Options shownOnly{.readOnly = true};
    return ui::Labelled("نوع دهشمند :", ui::Row{add<CheckField>(firstPage, "Cash", "قبض موردی"),
                                                add<CheckField>(firstPage, "Eshterak", "مشترکین"),
                                                add<CheckField>(firstPage, "Gholak", "قلک"),
                                                add<CheckField>(firstPage, "Order", "تاج گل", shownOnly),
                                                add<CheckField>(firstPage, "Zebh", "ذبح", shownOnly)});
}

ui::Item DonorPages::first(const ActionSpec& save)
{
    ui::Items cards{personalData(), contacts()};
    ui::Items notes;
    if (extent == Whole) {
        notes = {ui::Span(2, add<TextField>(firstPage, "Title", "عنوان پاکت نامه :", Options{.length = 200})),
                 add<TextField>(firstPage, "Shenaseh", "شناسه :", Options{.check = Number, .length = 32})};
    }
    notes.push_back(ui::Wide(add<MemoField>(firstPage, "Comment", "توضيحات :", Options{.length = 100, .lines = 2})));
    if (extent == Whole)
        notes.push_back(ui::Wide(lines()));
    cards.emplace_back(ui::Group({}, ui::Fields(3, notes)));
    return editingTab(cards, saveAction(save, firstPage));
}

ui::Item DonorPages::second(const ActionSpec& save)
{
    const auto list = [this](const QString& name, const QString& caption, const QString& column,
                             const Choices& choices) -> Field& {
        return add<ComboField>(secondPage, name, caption, choices, Options{.column = column});
    };
    const ui::Items items{
        add<DigitsField>(secondPage, "NationalCode", "کد ملی :", Options{.check = Codemeli, .length = 10}),
        add<DigitsField>(secondPage, "IdCertNo", "ش شناسنامه :", Options{.check = Number, .length = 10}),
        add<DateField>(secondPage, "BirthDate", "تاریخ تولد :", Options{.check = Date}),
        list("RateCombo", "میزان اهمیت :", "RateId", lookups::rates()),
        list("PreNameCombo", "پیش وند :", "PreNameId", lookups::prefixes()),
        list("PostNameCombo", "پس وند :", "PostNameId", lookups::suffixes()),
        list("SexCombo", "جنسیت :", "Sex", {{1, "مذکر"}, {0, "مونث"}}),
        list("MarriedCombo", "وضعیت تاهل :", "Marrid", {{0, "مجرد"}, {1, "متاهل"}}),
        add<TextField>(secondPage, "Job", "زمینه فعالیت :", Options{.length = 50}),
    };
    const Options shownOnly{.readOnly = true};
    const ui::Column stamps{add<TextField>(secondPage, "CreateInfo", "اطلاعات ثبت :", shownOnly),
                            add<TextField>(secondPage, "EditInfo", "اطلاعات ویرایش :", shownOnly)};
    return editingTab({ui::Group({}, ui::Fields(3, items)), ui::Group({}, stamps)}, saveAction(save, secondPage));
}

void DonorPages::load(const db::Row& row)
{
    const Id before = std::exchange(donor, row.number("PersonId"));
    person = TPerson(row);
    for (const Page* page : {&firstPage, &secondPage}) {
        for (Field* field : *page) {
            const bool staysRed = donor == before && isRed(field) && !field->editor()->isVisible();
            field->load(row);
            if (staysRed)
                field->setFrame(Field::Frame::Red);
        }
    }
}

Action& DonorPages::saveAction(const ActionSpec& spec, const Page& page)
{
    return form->action(spec, [this, &page] { save(page); });
}

bool DonorPages::maySave(const FieldSet& page) const
{
    if (donor == 0) {
        form->info().failure("اطلاعات ورودي اشكال دارد و ذخيره نمي شود", 4000);
        return false;
    }
    const bool sound = page.check();
    if (sound && std::ranges::none_of(firstPage, isRed) && std::ranges::none_of(secondPage, isRed))
        return true;
    tellRedFields(*form, sound ? " (در برگه دیگر)" : "");
    return false;
}

void DonorPages::save(const Page& page)
{
    if (Field* registered = FieldSet(page).find("InsertDate"); donor != 0 && registered && registered->isEmpty())
        registered->setValue(TodaySolarDate);
    if (maySave(FieldSet(page)) && saveDonorChanges(person, FieldSet(page))) {
        saved();
        form->info().success("اطلاعات ذخیره شد");
    }
}
