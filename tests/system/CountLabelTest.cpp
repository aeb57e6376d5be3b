#include "demo/Demo.h"
#include "support/ui/GridDriver.h"
#include "support/ui/UiTest.h"

#include <QLabel>

namespace {

class CountLabel : public UiTest {
protected:
    CountLabel() { demo::fill(); }
};

TEST_F(CountLabel, EachListCountsItsRowsInTheWordingOfItsOwn)
{
    const struct {
        const char* form;
        const char* search;
        QString caption;
    } lists[] = {
        {"ZOrderGhabzOperationForm", "aSearch", "تعداد: "},  {"ZOrderSearchForm", "aSearch", "تعداد: "},
        {"POrderSearchForm", "aSearch", "تعداد: "},          {"GhabzOperationForm", "AFilter", "تعداد : "},
        {"POrderGhabzOperationForm", "AFilter", "تعداد : "},
    };
    for (const auto& [form, search, caption] : lists) {
        user.open(form);
        user.trigger(search);
        const qsizetype shown = GridDriver(user)->size();
        EXPECT_GT(shown, 0) << form;
        EXPECT_EQ(user.widget<QLabel>("NoLabel").text(), caption + QString::number(shown)) << form;
    }
}

} // namespace
