#include "frame/screens/dialogs/Maximize.h"

#include "db/Pictures.h"
#include "report/windows/Output.h"
#include "ui/Catalogue.h"
#include "ui/PictureBox.h"

namespace {

const Screen<TMaximizeForm> registered("MaximizeForm", Line::Common, Opens::AsDialog,
                                       {"vo_VolunteerPic", "Pic", "VolunteerPicId", 2});

/// One A4 page, filled by the picture.
report::Report pageOf(const QImage& image)
{
    report::Template layout;
    const QRectF page({}, layout.paper.printable().size());
    layout.add({.kind = report::BandKind::Title,
                .height = page.height(),
                .objects = {{.kind = report::ObjectKind::Picture, .name = "Picture1", .rect = page}}});
    return report::Report(layout, "تصویر").picture("Picture1", image);
}

} // namespace

TMaximizeForm::TMaximizeForm(const Input& input) : Form("تصویر")
{
    auto* picture = new PictureBox(shelf());
    onOpened([=] {
        if (input.MaximizeId != 0)
            picture->setPicture(
                TLib::LoadPic(input.MaximizeTable, input.MaximizeField, input.MaximizeIdName, input.MaximizeId));
    });

    const auto hasPicture = [=] { return !picture->image().isNull(); };
    auto& preview = action({.name = "aPreview", .caption = "پيش نمايش", .icon = "document-preview"},
                           [=] { report::preview(pageOf(picture->image())); });
    auto& print =
        action({"aPrint", "چاپ", "Ctrl+P"}, [=] { report::print(pageOf(picture->image()), {.dialog = false}); });

    setDialogSize(820, 680);
    setContent(ui::Column{
        picture,
        ui::Buttons{preview.enabledWhen(hasPicture), print.enabledWhen(hasPicture), returnAction()},
    });
}
