#include "donors/screens/pickers/DonorSearch.h"

#include "core/Text.h"
#include "db/Phrases.h"
#include "donors/records/Donors.h"
#include "donors/screens/shared/DonorColumns.h"
#include "ui/Catalogue.h"
#include "ui/Theme.h"

namespace {

const Screen<TDonorSearchForm> registered("DonorSearchForm", Line::Common, Opens::AsDialog, {true, "09"});

enum Kind { NameOrNumber = 1, Number, Address };

GridSpec gridOf(bool highlightsCash)
{
    return {.columns = donorColumns({"PersonId", "Name", "Family", "FatherName", "Job", "NationalCode", "IdCertNo",
                                     "Tell", "Mobile", "Mobile2", "HomeTell", "OfficeTell", "Fax", "BirthDate",
                                     "InsertDate", "Address", "HomeAddr", "OfficeAddr"}),
            .rowNumbers = true,
            .frozen = 3,
            .search = GridSearch::Filter,
            .colours = [=](const db::Row& donor) {
                return RowColours{highlightsCash && donor.flag("Cash") ? theme::accent : QColor()};
            }};
}

} // namespace

TDonorSearchForm::TDonorSearchForm(const Input& input)
    : GridPicker({.caption = "جستجوی دهشمند",
                  .grid = gridOf(input.DonorSearchHighlightCash),
                  .searches = GridPickerSpec::Searches::OnEnter,
                  .searchCaption = "جستجو  :"}),
      kind(this, "KindCombo", {},
           {{NameOrNumber, "نام و نام خانوادگی ، تلفن ها"}, {Number, "تلفن ها و موبایل"}, {Address, "آدرس ها"}},
           {.width = 26})
{
    searchText.setValue(input.text);
    kind.setClearable(false).selectFirst();
    kind.onChange([this] { search(); });
    layOut({kind, action({"aSearch", "جستجو"}, [this] { search(); })});
    setDialogSize(1100, 580);
}

Sql TDonorSearchForm::statement(const QString& text) const
{
    if (text.isEmpty())
        return {};
    QStringList columns = kind.id() == Address ? donors::addressColumns : donors::mobileColumns + donors::phoneColumns;
    if (kind.id() == NameOrNumber)
        columns << "COALESCE(Name, '') || ' ' || COALESCE(Family, '')";
    // Numbers are stored in Latin digits, and an address as it was typed.
    return donors::byFamily(anyContains(columns, kind.id() == Address ? text : latinDigits(text)))
        .readingWhole("Person", "a part of a name, a number or an address is looked for in every donor");
}
