#include "boxes/screens/counting/CountingBatchPage.h"

CountingBatchPage::CountingBatchPage(const QString& caption, Id key, const GridColumns& columns)
    : Form(caption), batch(key),
      details(this, {.columns = GridColumns{col::number("GholakGroupDetailsId", "ش دسته").count()} + columns,
                     .name = "Details"})
{
    setReturnPage("GholakGroupListForm");
}

ui::Item CountingBatchPage::heading()
{
    using namespace ui;
    return Row{number, Separator(), date, Separator(), state, Stretch()};
}

void CountingBatchPage::load(Qt::SortOrder order)
{
    loadHeading();
    details.load(batch.details(order));
}

void CountingBatchPage::reload()
{
    loadHeading();
    details.reload();
}

void CountingBatchPage::loadHeading()
{
    const db::Row header = batch.header();
    FieldSet{&number, &date, &state}.load(header);
    shownState = header.as<CountingBatch::State>("GholakGroupStateId");
}
