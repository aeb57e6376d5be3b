#include "donors/screens/folder/PropertyList.h"

#include "donors/records/Classification.h"
#include "donors/records/Lookups.h"

namespace {

/// A row has no key of its own.
QString rowKey(Id property, const QString& value)
{
    return QString::number(property) + '=' + value;
}

db::Table propertiesOf(Id donor)
{
    const Sql held("SELECT PersonProperty.*, PropertyName FROM PersonProperty JOIN Property USING (PropertyId)"
                   " WHERE PersonId = ? ORDER BY ?, ?",
                   donor, alphabetical("PropertyName"), alphabetical("PropertyValue"));
    return db::query(held).withColumn(
        "RowKey", [](const db::Row& row) { return rowKey(row.number("PropertyId"), row.text("PropertyValue")); });
}

} // namespace

PropertyList::PropertyList(Form* form)
    : ListEditor(form, {"AddProperty", "EditProperty", "RemoveProperty", "SaveProperty", "CancelProperty"},
                 {.save = editor::keys.save, .cancel = editor::keys.cancel},
                 {.invalid = "اطلاعات ورودی به صورت صحیح کامل نشده است"}),
      grid(form, {.columns = {col::text("PropertyName", "نام ویژگی"), col::text("PropertyValue", "مقدار ویژگی")},
                  .key = "RowKey",
                  .emptyText = "ویژگی ای ثبت نشده است",
                  .name = "PropertyGrid"}),
      property(form, "PropertyId", "انتخاب ویژگی :", {}, {.required = true}),
      value(form, "PropertyValue", "مقدار ویژگی :", {.required = true})
{
    addField(property);
    addField(value);
    grid.onInsert(newAction).onEnter(editAction).onDelete(deleteAction);
    onEntry([this] {
        if (property.isReadOnly())
            value.focus();
    });
}

void PropertyList::load(Id shown)
{
    if (std::exchange(donor, shown) != shown && isEditing()) {
        QWidget* const focused = form->focusWidget();
        cancelAction.trigger();
        if (focused)
            focused->setFocus();
    }
    grid.load([shown] { return propertiesOf(shown); });
}

void PropertyList::locate(Id key)
{
    grid.locate(rowKey(key, value.text()));
}

void PropertyList::prepareEntry(const db::Row& row)
{
    property.setChoices(lookups::properties());
    property.setReadOnly(bool(row));
}

Id PropertyList::insert(const db::Columns&)
{
    addPropertyToPerson(property.id(), value.text(), donor);
    return property.id();
}

Id PropertyList::update(const db::Row& row, const db::Columns&)
{
    replacePropertyOfPerson(row.number("PropertyId"), row.text("PropertyValue"), value.text(), row.number("PersonId"));
    return row.number("PropertyId");
}

void PropertyList::remove(const db::Row& row)
{
    replacePropertyOfPerson(row.number("PropertyId"), row.text("PropertyValue"), {}, row.number("PersonId"));
}
