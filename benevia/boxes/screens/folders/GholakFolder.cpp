#include "boxes/records/Inventory.h"
#include "boxes/screens/BoxLists.h"
#include "boxes/screens/folders/BoxFolder.h"
#include "boxes/screens/pickers/GholakDalilHazf.h"
#include "boxes/screens/placements/TahvilGholak.h"
#include "boxes/screens/receipts/BoxReceiptColumns.h"
#include "boxes/screens/requests/GholakRequestEdit.h"
#include "core/Prompts.h"
#include "donors/screens/shared/CallsTab.h"
#include "ui/Screens.h"
#include "ui/Theme.h"

namespace {

GridColumns donorColumns()
{
    return {col::number("PersonId", "ش دهشمند"), col::text("Name", "نام"), col::text("Family", "نام خانوادگی")};
}

GridColumns holderColumns()
{
    return donorColumns() + GridColumns{col::text("StreetName", "نام خیابان"),
                                        col::date("SabtDate", "تاریخ ثبت"),
                                        col::text("GholakTakhliehTypeName", "زمان تخلیه"),
                                        col::text("TahvilGirandeh", "تحویل گیرنده"),
                                        col::text("MamorTakhlieh", "مامور تخلیه"),
                                        col::number("Phone", "تلفن تماس"),
                                        col::number("Mobile", "تلفن همراه"),
                                        col::text("Address", "آدرس"),
                                        col::text("MamorSabt", "مامور ایجاد"),
                                        col::date("HazfDate", "تاریخ حذف"),
                                        col::text("MamorHazf", "مامور حذف"),
                                        col::text("HazfTypeName", "دلیل حذف")};
}

GridColumns receiptColumns()
{
    return boxReceiptColumns({"Radif", "GholakGhabzId"}) + donorColumns() +
           boxReceiptColumns({"GholakGhabzStateName", "Amount", "Date", "MonthTypeName", "Cmnt", "StreetName",
                              "MamorTakhlieh", "GholakTakhliehTypeName"},
                             {{"GholakGhabzStateName", "وضعیت قبض"}, {"StreetName", "نام خیابان"}});
}

/// One box, chosen by its number and type, with its holders, its receipts and the calls about it.
class TGholakFolderForm : public BoxFolder {
public:
    struct Input {
        Id GholakFolderGholakId = 0; ///< 0 starts at box number 1.
    };

    explicit TGholakFolderForm(const Input& input);

private:
    db::Row read(Id boxNumber) override;
    void display() override;
    bool isRetired() const { return record().as<GholakState>("GholakStateId") >= GholakState::Retired; }

    Tabs::Tab holdersTab();
    Tabs::Tab callsTab();
    void changeUsability();
    void retire();

    Id holder = 0;
    ComboField type{this, "GholakTypeCombo", "نوع قلک :", {}, {.width = 20}};
    RadioField usable{this, "UsableRadio", "", {{1, "قابل استفاده"}, {0, "غیر قابل استفاده"}}};
    CallsTab calls{this, "Gholak"};
};

const Screen<TGholakFolderForm> registered("GholakFolderForm", Line::Boxes, Opens::AsDialog, {111});

TGholakFolderForm::TGholakFolderForm(const Input& input)
    : BoxFolder(Of::Box,
                {.caption = "پرونده قلک",
                 .numberCaption = "شماره قلک :",
                 .record = {"Gholak", "GholakNo"},
                 .back = "AReturn"},
                holderColumns(), receiptColumns())
{
    const Id box = input.GholakFolderGholakId;
    number.setValue(box == 0 ? Value(1) : TGholak(box).row()["GholakNo"]);
    type.setChoices(inventory::numbered(number.value()));
    type.setValue(box);
    type.setClearable(false).onChange([this] { reload(); });
    usable.onChange([this] { changeUsability(); });

    tabs.add({holdersTab(), receiptsTab("F2 قبوض قلک"), callsTab()});
    layOut({type, ui::Stretch(), usable}, {action({"aGholakRequest", "تخلیه قلک", {}, "archive-extract"},
                                                  [] { TLib::ShowDialog<TGholakRequestEditForm>(); })});
}

db::Row TGholakFolderForm::read(Id boxNumber)
{
    type.setChoices(inventory::numbered(boxNumber));
    if (type.isEmpty())
        type.selectFirst();
    return TGholak(type.id()).row();
}

void TGholakFolderForm::display()
{
    if (!record())
        type.setChoices({});
    type.setEnabled(type.choices().size() > 1);
    usable.setEnabled(bool(record()));
    usable.setValue(!isRetired());
    tintHeader(!record() ? QColor() : isRetired() ? theme::redTint : theme::greenTint);
    holder = TGholakPerson::activeOf(subjectId()).DonorId();
}

Tabs::Tab TGholakFolderForm::holdersTab()
{
    Action& handOver = recordAction({"aTahvilGholak", "تحویل قلک", {}, "list-add"}, [this] {
        if (TGholak(subjectId()).isRetired())
            showError("قلک غیر قابل استفاده است و امکان تحویل آن وجود ندارد");
        else
            TLib::ShowDialog<TTahvilGholakForm>();
    });
    return placementsTab(
        "F1 تحویل گیرندگان قلک", "Ctrl+Enter",
        {handOver, placementAction({"aTahvilFolder", "پرونده تحویل گیرنده", {}, "folder-open"}, openHolderFolder)});
}

Tabs::Tab TGholakFolderForm::callsTab()
{
    return {"F3  تماس ها", calls.item({calls.reminder(AccType::Gholak)}), [this] { calls.load(subjectId(), holder); }};
}

void TGholakFolderForm::changeUsability()
{
    if (usable.value().flag())
        inventory::restore(subjectId());
    else if (!isRetired())
        retire();
    readRecord();
    tabs.setCurrentIndex(0);
    tabs.reload();
}

void TGholakFolderForm::retire()
{
    if (!confirm("با اینکار تحویل گیرنده فعال ، حذف خواهد شد و دیگر قادر نخواهید بود این قلک را به کسی تحویل دهید ، "
                 "انجام شود ؟"))
        return;
    if (!TGholakPerson::activeOf(subjectId()).exists())
        inventory::retire(subjectId(), {});
    else if (const auto removal = TLib::ShowDialog<TGholakDalilHazfForm>())
        inventory::retire(subjectId(), removal);
}

} // namespace
