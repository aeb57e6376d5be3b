#include "donors/screens/operations/PersonBatches.h"

#include "donors/records/DonorSelection.h"
#include "donors/screens/shared/DonorBatches.h"

namespace {

Batch setting(const ActionSpec& action, const QString& column, bool value)
{
    return {action, [=](const db::Row& donor) { return selection::setFlag(donor.number("PersonId"), column, value); }};
}

} // namespace

ui::Items addPersonBatches(Batches& batches)
{
    const DonorBatches ready(batches, DonorBatches::Ticks::Stored);

    ui::Items changes{ready.add(setting({"AActive", "فعال كردن", {}, "dialog-ok-apply"}, "Accept", true)),
                      ready.add(setting({"AHazf", "غیر فعال کردن", {}, "dialog-cancel"}, "Accept", false)),
                      ready.add(setting({"aMozakar", "تغییر جنسیت به مذکر"}, "Sex", true)),
                      ready.add(setting({"aMoanas", "تغییر جنسیت به مونث"}, "Sex", false)), ui::Separator()};
    std::ranges::copy(ready.classification(), std::back_inserter(changes));

    ui::Items prints;
    const auto addPrint = [&](PrintSpec spec, const QString& designName, const QString& designCaption) {
        prints.emplace_back(ready.print(spec));
        spec.action = {designName, designCaption, {}, "document-edit-sign"};
        spec.designs = true;
        prints.emplace_back(ready.print(spec));
    };
    const QString title = "لیست دهشمندان ";
    addPrint({{"APrintList", "چاپ کامل"}, "Person/Report_Person_Operation_Full.fr3", title}, "APrintListEdit",
             "ویرایش چاپ کامل");
    addPrint({{"APrintSmall", "چاپ مختصر"}, "Person/Report_Person_Operation_Lite.fr3", title}, "APrintSmallEdit",
             "ویرایش چاپ مختصر");
    addPrint({{"ANamehPrint", "چاپ پاكت"}, "Person/Report_Person_Pakat.fr3"}, "ANamehPrintEdit", "ویرایش چاپ پاکت ");

    return {ui::Menu("انجام عملیات گروهی", changes, "run-build"), ui::Menu("چاپ", prints, "document-print"),
            ready.add(smsBatch({"Person", "Person"})), batches.grid().needsRow(ready.excel())};
}
