#include "orders/screens/ceremonies/CeremonyOwners.h"

#include "core/Prompts.h"
#include "orders/records/Ceremonies.h"
#include "orders/records/OrderLib.h"
#include "ui/Screens.h"
#include "ui/patterns/CodeList.h"
#include "ui/patterns/ListForm.h"

#include <QLineEdit>

namespace {

constexpr auto NoNameText = "نام را وارد کنید";

bool hasNoCeremony(const db::Row& owner)
{
    const db::Row first = db::queryRow(Sql("SELECT CeremonyDate FROM Ceremony WHERE CeremonyOwnerId = ? "
                                           "ORDER BY CeremonyId LIMIT 1",
                                           owner["CeremonyOwnerId"]));
    if (first)
        showError("برای این مرحوم در تاریخ " + first.text("CeremonyDate") + " مراسم ثبت شده است.");
    return !first;
}

const char* const whyEveryOwner = "the owners are listed whole, and searched for a part of a name, which no index "
                                  "serves";

} // namespace

class TCeremonyOwnerListForm : public CodeListForm {
public:
    TCeremonyOwnerListForm()
        : CodeListForm({.caption = "مرحوم/صاحب مجلس",
                        .table = "CeremonyOwner",
                        .key = {"CeremonyOwnerId"},
                        .name = {"CeremonyOwnerName", "نام"},
                        .columns = {col::date("RecordDate", "تاریخ ثبت")},
                        .order = "COALESCE(RecordDate, '') DESC, CeremonyOwnerId DESC",
                        .readsWhole = {"CeremonyOwner", whyEveryOwner},
                        .newKey = NewCeremonyOwnerId,
                        .onInsert = ceremonies::newOwnerColumns,
                        .mayDelete = hasNoCeremony,
                        .keys = editor::letterKeys,
                        .texts = {.invalid = NoNameText}})
    {
    }
};

const Screen<TCeremonyOwnerListForm> ownerList("CeremonyOwnerListForm", Line::Orders, Opens::AsDialog);
const Screen<TNewCeremonyOwnerForm> ownerEntry("NewCeremonyOwnerForm", Line::Orders, Opens::AsDialog, {101});
const Screen<TCeremonyOwnerSearchForm> ownerSearch("CeremonyOwnerSearchForm", Line::Orders, Opens::AsDialog);

TNewCeremonyOwnerForm::TNewCeremonyOwnerForm(Input input) : Form("مرحوم/صاحب مجلس جدید"), input(input)
{
    Action& saveAction = action({"aSave", "ذخیره", "Ctrl+S"}, [this] { save(); });
    name.onEnter([&saveAction] { saveAction.trigger(); });
    setDialogSize(420);
    setContent(ui::Column{ui::Group({}, name), ui::Buttons{saveAction, returnAction()}});
}

void TNewCeremonyOwnerForm::opened()
{
    name.load(db::find("CeremonyOwner", "CeremonyOwnerId", input.CeremonyOwnerEditId));
}

void TNewCeremonyOwnerForm::save()
{
    if (!name.check())
        return showError(NoNameText);
    if ((result = ceremonies::saveOwner(input.CeremonyOwnerEditId, name.text().trimmed())))
        accept();
}

TCeremonyOwnerSearchForm::TCeremonyOwnerSearchForm()
    : GridPicker({.caption = "جستجو مرحوم / صاحب مجلس",
                  .grid = {.columns = {col::text("CeremonyOwnerName", "نام"), col::date("RecordDate", "تاریخ ثبت")},
                           .key = "CeremonyOwnerId"},
                  .searchCaption = "نام :",
                  .select = {"aSelect", "انتخاب", "Ctrl+S"}})
{
    searchText.lineEdit()->setMaxLength(50);
    searchText.onEnter([this] { takeTypedName(); });
    layOut({}, {rowAction(*this, grid, {"aEdit", "ویرایش مرحوم / صاحب مجلس Ctrl+E", "Ctrl+E"}, [](const db::Row& row) {
               TLib::ShowDialog<TNewCeremonyOwnerForm>({row.number("CeremonyOwnerId")});
           })});
}

Sql TCeremonyOwnerSearchForm::statement(const QString& text) const
{
    if (text.isEmpty() && !isOpening())
        return {};
    return Sql("SELECT * FROM CeremonyOwner WHERE ? ORDER BY CeremonyOwnerId DESC",
               allOf({text.isEmpty() ? Sql() : contains("CeremonyOwnerName", text)}))
        .readingWhole("CeremonyOwner", whyEveryOwner);
}

void TCeremonyOwnerSearchForm::takeTypedName()
{
    if (!grid.isEmpty()) {
        selectAction.trigger();
    } else if (searchText.isEmpty()) {
        showError(NoNameText);
    } else if (!confirm("اطلاعات وارد شده به عنوان جدید ثبت شود؟")) {
        close();
    } else if ((result = ceremonies::saveOwner(0, searchText.text().trimmed()))) {
        accept();
    }
}
