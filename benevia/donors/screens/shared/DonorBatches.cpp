#include "donors/screens/shared/DonorBatches.h"

#include "core/VRVar.h"
#include "donors/records/Classification.h"
#include "donors/records/PersonLib.h"
#include "donors/screens/pickers/ClassificationPickers.h"
#include "frame/screens/dialogs/ReportOption.h"
#include "report/Report.h"
#include "report/windows/DesignerAction.h"
#include "report/windows/ExcelExport.h"
#include "report/windows/Output.h"
#include "ui/Screens.h"

namespace {

/// Opens the picker once, and gives `step` what was picked and the donor of each row.
template <class Picker, class Step>
std::function<Batch::Step()> forEachDonor(const QString& donorColumn, Step step)
{
    return picking([] { return TLib::ShowDialog<Picker>(); },
                   [=](const db::Row& row, const auto& picked) -> Outcome {
                       const Id donor = row.number(donorColumn);
                       return donor == 0 ? Outcome::Done : step(picked, donor); // a receipt may name no donor
                   });
}

template <auto change>
Outcome withValue(const TPropertySelectForm::Result& picked, Id donor)
{
    return change(picked.SelectedPropertyId, picked.SelectedPropertyValue, donor);
}

Batch stoppingAtFailure(Batch batch)
{
    batch.stopsAtRefusal = true;
    batch.after = [](const Batch::Counts& counts) {
        if (counts.stopped)
            showError("خطایی رخ داده است !!!");
    };
    return batch;
}

} // namespace

void DonorBatches::readTicks() const
{
    if (ticks == Ticks::Stored)
        batches.grid().reload();
}

Action& DonorBatches::add(Batch batch) const
{
    if (ticks == Ticks::Stored) {
        batch.question.clear();
        batch.allowsEmpty = batch.keepsTicks = true;
    }
    return batches.form().action(batch.action, [ready = *this, batch] {
        ready.readTicks();
        ready.batches.run(batch);
    });
}

Action& DonorBatches::overTicked(const ActionSpec& action, const QString& whenEmpty,
                                 std::function<bool(const db::Table&)> work) const
{
    if (ticks == Ticks::InGrid)
        return batches.addOverTicked(action, std::move(work), whenEmpty);
    return batches.form().action(action, [ready = *this, work] {
        ready.readTicks();
        work(ready.batches.grid().tickedRows());
    });
}

ui::Items DonorBatches::classification(const ClassifySpec& spec) const
{
    const QString& donor = spec.donorColumn;
    const QString beforeAdding = spec.addsSilently ? QString() : NoRowSelectedText;
    const Batch all[] = {
        {.action = {"aTagInsert", "اضافه کردن کلید واژه", {}, "list-add"},
         .prepare = forEachDonor<TTagSelectForm>(donor, addTagToPerson),
         .whenEmpty = beforeAdding},
        {.action = {"aTagDelete", "حذف کلید واژه", {}, "list-remove"},
         .prepare = forEachDonor<TTagSelectForm>(donor, removeTagFromPerson),
         .whenEmpty = spec.addsSilently ? "هیچ سطری انتخاب نشده است." : NoRowSelectedText},
        stoppingAtFailure({.action = {"aGroupInsert", "اضافه کردن گروه", {}, "list-add"},
                           .prepare = forEachDonor<TGroupSelectForm>(donor, AddPersonToGroup),
                           .whenEmpty = beforeAdding}),
        stoppingAtFailure({.action = {"aGroupDelete", "حذف گروه", {}, "list-remove"},
                           .prepare = forEachDonor<TGroupSelectForm>(donor, RemovePersonFromGroup)}),
        {.action = {"aPropertyInsert", "اضافه کردن ویژگی", {}, "list-add"},
         .prepare = forEachDonor<TPropertySelectForm>(donor, withValue<addPropertyToPerson>),
         .whenEmpty = beforeAdding},
        {.action = {"aPropertyDelete", "حذف ویژگی", {}, "list-remove"},
         .prepare = forEachDonor<TPropertySelectForm>(donor, withValue<removePropertyFromPerson>)},
    };

    ui::Items actions;
    for (Batch batch : all) {
        batch.keepsTicks = spec.keepsTicks;
        batch.allowsEmpty = spec.allowsEmpty;
        actions.emplace_back(add(batch));
    }
    return actions;
}

ui::Item DonorBatches::classificationMenu(const ClassifySpec& spec) const
{
    return ui::Menu("دسته بندی گروهی", classification(spec), "tag");
}

Action& DonorBatches::excel(const QString& name, const QString& whenEmpty) const
{
    return overTicked({name, "انتقال داده ها به اکسل", {}, "document-export-table"}, whenEmpty, report::exportToExcel);
}

Action& DonorBatches::print(const PrintSpec& spec) const
{
    return overTicked(spec.action, spec.whenEmpty, [spec](const db::Table& rows) {
        auto list = report::Report::file(spec.file);
        for (const QString& dataset : spec.datasets)
            list.data(dataset, rows);
        list.set("PrintDate", TodaySolarDate)
            .set("ReportUser", CurrentUserFullName())
            .set("PrintDateMemo", QString("تاریخ چاپ : " + TodaySolarDate))
            .set("CompanyNameText", OrganizationName);
        if (!spec.title.isEmpty()) {
            const auto heading = TLib::ShowDialog<TReportOptionForm>({spec.title});
            if (!heading)
                return spec.cancelUnticks;
            list.title(heading->ReportTitle).footer(heading->ReportFooter);
        }
        if (spec.complete)
            spec.complete(list);
        spec.designs ? report::design(list) : report::preview(list);
        return !spec.keepsTicks;
    });
}

Action& DonorBatches::designer(const ActionSpec& action, const QString& file) const
{
    return designerAction(batches.form(), action, file);
}
