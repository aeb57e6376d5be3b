#pragma once

#include "boxes/records/CountingBatch.h"
#include "ui/Form.h"
#include "ui/grid/Grid.h"

inline constexpr auto BatchDoneText = "عملیات با موفقیت انجام شد";

/// One counting batch: its heading above its details. The way back leads to the list of batches.
class CountingBatchPage : public Form {
protected:
    /// `columns` follow that of the details' key.
    CountingBatchPage(const QString& caption, Id key, const GridColumns& columns);

    ui::Item heading();
    void load(Qt::SortOrder order);
    void reload();
    /// The batch as the clerk sees it.
    CountingBatch::Shown shown() const { return {shownState, details.shownRows()}; }

    CountingBatch batch;
    Grid details;

private:
    void loadHeading();

    ValueLabel number{this, "GholakGroupId", "ش دسته : "};
    ValueLabel date{this, "Date", "تاریخ دسته :"};
    ValueLabel state{this, "GholakGroupStateName", "وضعیت :"};
    CountingBatch::State shownState = CountingBatch::State::Open;
};
