#include "donors/screens/merge/Edgham.h"

#include "core/Prompts.h"
#include "donors/records/Donors.h"
#include "donors/records/Lookups.h"
#include "donors/records/Merge.h"
#include "ui/Screens.h"
#include "ui/Theme.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QLabel>

struct TEdghamForm::Entry {
    QString column;
    QString caption;
    int length = 0;
    QString alsoFrom = {}; ///< A second column of the duplicate from which it can be filled.
    VREditType check = VREditType::AllText;
    std::optional<Choices> choices = {};
};

namespace {

const Screen<TEdghamForm> registered("EdghamForm", Line::Donors, Opens::AsDialog, {101, 4001});

using Entry = TEdghamForm::Entry;

Entry listed(const QString& column, const QString& caption, const Choices& choices)
{
    return {.column = column, .caption = caption, .choices = choices};
}

/// Its digits are stored in Latin, whatever the keyboard.
Entry number(const QString& column, const QString& caption, int length, const QString& alsoFrom = {})
{
    return {column, caption, length, alsoFrom, VREditType::Number};
}

std::vector<Entry> personalData()
{
    return {
        {"Name", "نام :", 100},
        {"Family", "نام خانوادگي :", 100},
        {"FatherName", "نام پدر :", 50},
        listed("PreNameId", "پیش وند :", lookups::prefixes()),
        listed("PostNameId", "پس وند :", lookups::suffixes()),
        listed("Sex", "جنسیت :", {{1, "مذکر"}, {0, "مونث"}}),
        listed("Marrid", "تاهل :", {{1, "متاهل"}, {0, "مجرد"}}),
        number("NationalCode", "کد ملی :", 10),
        number("IdCertNo", "ش شناسنامه :", 10),
        {"Job", "زمینه فعالیت :", 50},
        {"BirthDate", "تاریخ تولد :"},
        listed("RateId", "میزان اهمیت :", lookups::rates()),
    };
}

std::vector<Entry> contacts()
{
    return {
        number("Mobile", "تلفن همراه :", 11),
        number("Mobile2", "تلفن همراه 2 :", 11, "Mobile"),
        number("Tell", "تلفن تماس :", 11),
        number("HomeTell", "تلفن منزل :", 11, "Tell"),
        number("OfficeTell", "تلفن کار :", 11, "Tell"),
        number("Fax", "فاکس :", 11, "Tell"),
        {"Address", "آدرس  :", 150},
        {"HomeAddr", "آدرس منزل :", 100, "Address"},
        {"OfficeAddr", "آدرس کار :", 100, "Address"},
        {"Title", "عنوان :", 200},
        {"Comment", "توضیحات :", 100},
    };
}

QString wordsOf(const Field& field)
{
    return field.caption().remove(':').trimmed();
}

} // namespace

TEdghamForm::TEdghamForm(const Input& input)
    : Form("یکسان سازی"), main{input.EdghamMainPersonId, "Main"}, duplicate{input.EdghamDuplicatePersonId, "Duplicate"}
{
    Action& mergeAction = action({"AEdgham", "یکسان سازی", {}, "merge", Tone::Main}, [this] { merge(); });
    mergeAction.enabledWhen([this] { return main.row && duplicate.row; });
    auto& warning = add<ValueLabel>("Warning", {});
    warning.setValue("دقت فرمایید پس از یکسان سازی اطلاعات مربوط به دهشمند فرعی از بین خواهد رفت !!!");
    warning.setColour(theme::red);

    using namespace ui;
    setDialogSize(theme::dialogRoom.width());
    setContent(Column{
        Row{Grow(Group({}, comparison(personalData())), 2), Grow(Group({}, comparison(contacts())), 3)},
        Buttons{Icon("dialog-warning", 22), warning, Stretch(), mergeAction, returnAction("AReturn")},
    });
}

void TEdghamForm::opened()
{
    for (Side* side : {&main, &duplicate}) {
        side->row = db::find("Person", "PersonId", side->donor);
        FieldSet(side->fields).load(side->row);
    }
}

ui::Item TEdghamForm::comparison(const std::vector<Entry>& entries)
{
    enum Place { Caption, Main, Copy, CrossCopy, Duplicate };
    auto* table = new QWidget;
    auto* cells = new QGridLayout(table);
    cells->setContentsMargins({});
    cells->setSpacing(theme::tight);
    cells->setAlignment(Qt::AlignTop);
    cells->setColumnStretch(Main, 1);
    cells->setColumnStretch(Duplicate, 1);
    cells->addWidget(ui::newLabel(QString("دهشمند اصلی (%1)").arg(main.donor), ui::TextRole::Heading), 0, Main);
    cells->addWidget(ui::newLabel(QString("دهشمند فرعی (%1)").arg(duplicate.donor), ui::TextRole::Heading), 0,
                     Duplicate);

    for (const Entry& entry : entries) {
        const int line = cells->rowCount();
        const Field& kept = addField(main, entry);
        const Field& leaving = addField(duplicate, entry);
        leaving.label()->hide();
        cells->addWidget(kept.label(), line, Caption);
        cells->addWidget(kept.box(), line, Main);
        cells->addWidget(copyButton(entry.column, entry.column), line, Copy);
        if (!entry.alsoFrom.isEmpty())
            cells->addWidget(copyButton(entry.alsoFrom, entry.column), line, CrossCopy);
        cells->addWidget(leaving.box(), line, Duplicate);
    }
    return table;
}

Field& TEdghamForm::addField(Side& side, const Entry& entry)
{
    const QString name = side.prefix + entry.column;
    const FieldOptions options{.column = entry.column, .check = entry.check, .length = entry.length};
    Field* field = nullptr;
    if (entry.choices)
        field = &add<ComboField>(name, entry.caption, *entry.choices, options);
    else if (entry.column == "BirthDate")
        field = &add<DateField>(name, entry.caption, options);
    else
        field = &add<TextField>(name, entry.caption, options);
    side.fields.push_back(field);

    const ActionSpec save{"Save" + name, "ذخیره " + wordsOf(*field), "Ctrl+S", "document-save", Tone::Plain, {}, false};
    return field->addButton(action(save, [this, &side, field] {
        // A list without a choice gives NULL, and is not written.
        if (field->check() && !field->value().isNull())
            write(side, field->column(), field->value());
    }));
}

QWidget* TEdghamForm::copyButton(const QString& source, const QString& target)
{
    const bool straight = source == target;
    const QString what = wordsOf(*FieldSet(duplicate.fields).find(duplicate.prefix + source));
    const ActionSpec spec{.name = straight ? "Copy" + target : "Copy" + source + "To" + target,
                          .caption = what,
                          .icon = straight ? "arrow-right" : "arrow-right-double",
                          .hint = "انتقال اطلاعات دهشمند فرعی به دهشمند اصلی" + QString("\nاز : ") + what,
                          .secured = false};
    return action(spec, [=, this] { copy(source, target); }).newButton(Action::Look::Side);
}

void TEdghamForm::copy(const QString& source, const QString& target)
{
    Field& field = *FieldSet(duplicate.fields).find(duplicate.prefix + source);
    if (!field.isEmpty() && field.check())
        write(main, target, field.value());
}

/// What is typed in the side's other fields stays.
void TEdghamForm::write(Side& side, const QString& column, const Value& value)
{
    if (!donors::overwrite(side.donor, column, value))
        return;
    side.row = db::find("Person", "PersonId", side.donor);
    for (Field* field : side.fields) {
        if (field->column() == column) {
            field->load(side.row);
            field->setFrame(Field::Frame::Green);
        } else if (!field->isModified()) {
            field->load(side.row);
        }
    }
}

void TEdghamForm::merge()
{
    if (!confirm("آیا از انجام یکسان سازی اطمینان دارید ؟\nعملیات غیرقابل بازگشت می باشد."))
        return;
    inform("انجام یکسان سازی زمان بر است لطفا تا پایان عملیات منتظر بمانید ");
    if (mergeDonors(main.donor, duplicate.donor)) {
        inform("یکسان سازی با موفقیت انجام شد ");
        accept();
    }
}
