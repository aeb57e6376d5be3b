#include "boxes/screens/BoxLists.h"
#include "boxes/screens/folders/BoxFolder.h"
#include "boxes/screens/placements/TahvilGholak.h"
#include "boxes/screens/receipts/BoxReceiptColumns.h"
#include "donors/records/Donors.h"
#include "donors/screens/entry/PersonEdit.h"
#include "donors/screens/folder/DonorNumber.h"
#include "donors/screens/shared/DonorButtons.h"
#include "ui/Screens.h"

namespace {

GridColumns heldBoxColumns()
{
    return {col::number("GholakNo", "شماره قلک"),      col::text("GholakTypeName", "نوع قلک"),
            col::number("GholakId", "سریال قلک"),      col::number("PersonId", "ش دهشمند"),
            col::text("GholakStateName", "وضعیت قلک"), col::date("SabtDate", "تاریخ ایجاد"),
            col::text("MamorSabt", "مامور ثبت"),       col::text("GholakTakhliehTypeName", "زمان تخلیه"),
            col::money("SumAmount", "جمع دریافتی"),    col::text("StreetName", "خیابان"),
            col::text("MamorTakhlieh", "مامور تخلیه"), col::date("HazfDate", "تاریخ حذف"),
            col::text("HazfTypeName", "دلیل حذف"),     col::text("MamorHazf", "مامور حذف")};
}

GridColumns receiptColumns()
{
    return boxColumns() +
           boxReceiptColumns({"GholakGhabzId", "Date", "MamorTakhlieh", "Cmnt", "StreetName", "GholakTakhliehTypeName",
                              "GholakGhabzStateName", "MonthTypeName", "Amount"},
                             {{"GholakGhabzStateName", "وضعیت قبض"}, {"StreetName", "نام خیابان"}});
}

/// One donor, with the boxes that he has held and his box receipts.
class TTahvilFolderForm : public BoxFolder {
public:
    struct Input {
        Id TahvilFolderPersonId = 0;
    };

    explicit TTahvilFolderForm(const Input& input);

private:
    db::Row read(Id donor) override { return donors::read(donor); }
    void display() override { name.setValue(donors::fullName(record())); }

    ValueLabel name{this, "NameLabel", "نام و نام خانوادگی : "};
};

const Screen<TTahvilFolderForm> registered("TahvilFolderForm", Line::Boxes, Opens::AsDialog, {101});

TTahvilFolderForm::TTahvilFolderForm(const Input& input)
    : BoxFolder(Of::Holder,
                {.caption = "پرونده تحویل گیرنده",
                 .numberCaption = "ش دهشمند :",
                 .record = {donorStepping.table, donorStepping.key, donorStepping.step},
                 .first = input.TahvilFolderPersonId,
                 .back = "AReturn"},
                heldBoxColumns(), receiptColumns())
{
    const auto editDonor = [this] {
        TLib::ShowDialog<TPersonEditForm>({recordId()});
        reload();
    };
    addDonorButtons(*this, number,
                    {.found = [this](Id donor) { showRecord(donor); },
                     .edit = editDonor,
                     .mayEdit = [this] { return bool(record()); }});
    tabs.add({placementsTab("F1 قلک های تحویل گیرنده", {},
                            {placementAction({"aTahvilGholak", "تحویل قلک", {}, "list-add"},
                                             [](const db::Row&) { TLib::ShowDialog<TTahvilGholakForm>(); }),
                             placementAction({"aGholakFolder", "پرونده قلک", {}, "folder-open"}, openBoxFolder)}),
              receiptsTab("F2 قبوض تحویل گیرنده")});
    layOut({ui::Grow(name)});
}

} // namespace
