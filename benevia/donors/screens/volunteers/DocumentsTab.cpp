#include "donors/screens/volunteers/DocumentsTab.h"

#include "core/Files.h"
#include "core/Prompts.h"
#include "donors/records/Volunteers.h"
#include "frame/screens/dialogs/Maximize.h"
#include "ui/Desktop.h"
#include "ui/Screens.h"

#include <QApplication>

DocumentsTab::DocumentsTab(Form* form)
    : ListEditor(form, {"Action1", "aPicEdit", "aPicDelete", "aPicSave", "aPicCancel"}, editor::keys, {}),
      grid(form, {.columns = {col::number("VolunteerPicId", "شماره"), col::text("PicTypeName", "نوع اصل مدرک")},
                  .emptyText = "مدرکی ثبت نشده است",
                  .name = "PicGrid"}),
      type(form, "PicTypeCombo", "نوع اصل مدرک :", volunteers::codes("PicType"), {.column = "PicTypeId"}), picture(form)
{
    addField(type);
    onEntry([this] {
        if (isNew)
            type.clear();
    });
    grid.onCurrentChange([this] { picture.setPicture(volunteers::pictureOf(grid.currentKey())); });
}

ui::Item DocumentsTab::item()
{
    const ActionSpec look{.name = "aPicMaximize", .caption = "بزرگنمایی", .icon = "zoom-in", .secured = false};
    Action& enlarge = addTool(look, [](const db::Row& row) {
        TLib::ShowDialog<TMaximizeForm>({"vo_VolunteerPic", "Pic", "VolunteerPicId", row.number("VolunteerPicId")});
    });
    picture.onDoubleClick(enlarge);
    return ui::Grow(ui::Row{ui::Width(420, ListEditor::item()), ui::Grow(picture)});
}

void DocumentsTab::load(Id donor)
{
    if (isEditing()) {
        QWidget* const focused = QApplication::focusWidget(); // the user may be typing another number
        setEditing(false);
        if (focused && focused->isVisible())
            focused->setFocus();
    }
    volunteer = donor;
    grid.load(volunteers::documents(donor));
}

void DocumentsTab::prepareEntry(const db::Row& row)
{
    isNew = !row;
    shownScan = row ? picture.bytes() : QByteArray();
}

bool DocumentsTab::completeEntry()
{
    if (type.isEmpty()) {
        inform("نوع مدرک مشخص نشده است");
        return false;
    }
    const QString file = ui::chooseFileToOpen("انتخاب تصویر مدرک", "JPEG Image File (*.jpg *.jpeg *.JPG *.JPEG)");
    if (file.isEmpty())
        return false;
    scan = readFile(file);
    const bool isJpeg = !QImage::fromData(scan, "JPEG").isNull();
    if (!isJpeg)
        form->info().failure("فایل انتخاب شده تصویر JPEG نیست.");
    return isJpeg;
}

Id DocumentsTab::insert(const db::Columns& columns)
{
    return volunteers::saveDocument(volunteer, 0, {.entered = columns + db::Columns{{volunteers::ScanColumn, scan}}});
}

Id DocumentsTab::update(const db::Row& row, const db::Columns& columns)
{
    db::FieldNames names = fieldNames();
    names.emplace(volunteers::ScanColumn, "تصویر مدرک");
    const db::Edit edit{db::valuesIn(row, columns) + db::Columns{{volunteers::ScanColumn, shownScan}},
                        columns + db::Columns{{volunteers::ScanColumn, scan}}, names};
    return volunteers::saveDocument(volunteer, row.number("VolunteerPicId"), edit);
}

void DocumentsTab::remove(const db::Row& row)
{
    volunteers::removeDocument(row.number("VolunteerPicId"));
}
