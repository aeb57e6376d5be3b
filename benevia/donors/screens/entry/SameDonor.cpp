#include "donors/screens/entry/SameDonor.h"

#include "donors/screens/shared/DonorColumns.h"
#include "ui/Catalogue.h"

namespace {

const Screen<TSameDonorForm> registered("SameDonorForm", Line::Common, Opens::AsDialog,
                                        {donors::Likeness::Mobile, "0900100111"});

} // namespace

TSameDonorForm::TSameDonorForm(const Input& input)
    : GridPicker(
          {.caption = "ليست دهشمندان",
           .grid = {.columns = donorColumns({"PersonId", "Name", "Family", "FatherName", "Tell", "Mobile", "Mobile2",
                                             "HomeTell", "OfficeTell", "Fax", "Address", "HomeAddr", "OfficeAddr"}),
                    .frozen = 3},
           .searches = GridPickerSpec::Searches::Never,
           .backCaption = "انصراف"}),
      input(input)
{
    layOut(
        {ui::Icon("dialog-warning", 32),
         ui::Grow(ui::Text(
             "دهشمندان زير با اسامي مشابه وجود دارند لطفا دقت كنيد و اگر دهشمند مورد نظر شما قبلا در سيستم ثبت شده است آن را انتخاب كنيد !",
             ui::TextRole::Hint))});
    setDialogSize(1000, 460);
}

Sql TSameDonorForm::statement(const QString&) const
{
    if (input.SameDonorText.isEmpty())
        return {};
    // The sign lets SQLite sort the few that match, where it would fetch every donor through the index of keys.
    return Sql("SELECT * FROM Person WHERE ? ORDER BY +PersonId",
               donors::alike(input.SameDonorMode, input.SameDonorText, input.SameDonorName))
        .readingWhole("Person", donors::whyAlike);
}
