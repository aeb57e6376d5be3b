#pragma once

#include "boxes/screens/counting/CountingBatchPage.h"

/// Takes the counts of a batch's boxes one after the other, and then records them all on their receipts.
class TGholakGroupShomareshForm : public CountingBatchPage {
public:
    struct Input {
        Id GholakGroupShomareshId = 0;
    };

    explicit TGholakGroupShomareshForm(const Input& input);

private:
    void opened() override { load(Qt::AscendingOrder); }
    void count();
    void postCounts();
};
