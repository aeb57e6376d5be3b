// The details of a receipt saved from a form that was opened before another computer changed the receipt.

#include "boxes/records/GholakGhabzClass.h"
#include "core/VRVar.h"
#include "demo/Demo.h"
#include "subscriptions/records/EshterakGhabzClass.h"
#include "support/ui/UiTest.h"

namespace {

/// A form that shows one receipt and saves some of its details.
struct DetailsForm {
    const char* name;
    const char* table;
    Id (*receipt)();
};

const DetailsForm subscription{"GhabzViewForm", "EshterakGhabz", demo::sampleSubscriptionReceipt};
const DetailsForm box{"GholakGhabzViewForm", "GholakGhabz", demo::sampleBoxReceipt};
const DetailsForm cash{"CashDetailsForm", "Cash", [] { return demo::sampleCashReceipt; }};
const DetailsForm order{"OrderGhabzDetailsForm", "OrderGhabz", [] { return demo::sampleOrderReceipt; }};
const DetailsForm sacrifice{"ZOrderGhabzDetailsForm", "ZebhGhabz", [] { return demo::sampleSacrificeReceipt; }};

Sql ofReceipt(const DetailsForm& form, const QString& columns)
{
    return Sql("SELECT " + columns + " FROM " + form.table + " WHERE " + form.table + "Id = ?", form.receipt());
}

/// What another computer does to the receipt while the form is open.
using Meanwhile = std::function<void(const DetailsForm&)>;

Meanwhile setting(const QString& assignment)
{
    return [=](const DetailsForm& form) {
        db::execute(Sql("UPDATE " + QString(form.table) + " SET " + assignment + " WHERE " + form.table + "Id = ?",
                        form.receipt()));
    };
}

const Meanwhile paying = [](const DetailsForm&) {
    ASSERT_TRUE(TEshterakGhabz(demo::sampleSubscriptionReceipt()).PardakhtGhabz({1, "فیش 77", 1, TodaySolarDate}));
};

/// With the comment as it stands, so that only the state tells of the count.
const Meanwhile counting = [](const DetailsForm& form) {
    const Id receipt = form.receipt();
    const QString comment = db::find(form.table, "GholakGhabzId", receipt).text("Cmnt");
    ASSERT_TRUE(TGholakGhabz(receipt).Shomaresh(70000, TodaySolarDate, comment));
};

struct Case {
    const char* name;
    const DetailsForm* form;
    Meanwhile meanwhile;
    const char* field;
    const char* typed;
    /// Empty when the save goes through.
    QString refusedField;
    /// Of the stored receipt afterwards.
    QString columns;
    QString stored;
};

void PrintTo(const Case& given, std::ostream* out)
{
    *out << given.name;
}

class OlderDetails : public UiTest, public testing::WithParamInterface<Case> {
protected:
    void SetUp() override { demo::fill(); }
};

TEST_P(OlderDetails, UndoNothingThatAnotherComputerStoredMeanwhile)
{
    const Case& given = GetParam();
    user.open(given.form->name, given.form->receipt());
    inProcesses(1, [&](int) { given.meanwhile(*given.form); });
    const QStringList before = rows(ofReceipt(*given.form, "*"));
    user.type(given.field, given.typed);
    const QString typed = user.text(given.field);
    user.trigger("aSave");

    // A refused save is refused again: the form still compares with the receipt as it showed it.
    for (int save = 0; !given.refusedField.isEmpty() && save < 2; ++save) {
        if (save > 0)
            user.trigger("aSave");
        EXPECT_THAT(prompts.take(), testing::ElementsAre(containing("«" + given.refusedField + "»")));
        EXPECT_EQ(user.text(given.field), typed);
        EXPECT_EQ(rows(ofReceipt(*given.form, "*")), before);
    }
    EXPECT_EQ(rows(ofReceipt(*given.form, given.columns)), QStringList{given.stored});
}

const Case cases[] = {
    {"SubscriptionComment", &subscription, setting("Cmnt = 'تلفنی'"), "Cmnt", "اصلاح", "شرح", "Cmnt", "تلفنی"},
    {"SubscriptionPaid", &subscription, paying, "Date", "14050730", "وضعيت قبض", "EshterakGhabzStateId, Cmnt",
     "4|فیش 77"},
    {"SubscriptionDateBesideAComment", &subscription, setting("Cmnt = 'تلفنی'"), "Date", "14050730", "", "Date, Cmnt",
     "1405/07/30|تلفنی"},
    {"BoxComment", &box, setting("Cmnt = 'تلفنی'"), "Cmnt", "اصلاح", "شرح", "Cmnt", "تلفنی"},
    {"BoxCounted", &box, counting, "Cmnt", "اصلاح", "وضعيت قبض", "GholakGhabzStateId, Amount", "7|70000"},
    {"CashComment", &cash, setting("Cmnt = 'تلفنی'"), "Cmnt", "اصلاح", "توضیحات", "Cmnt", "تلفنی"},
    {"OrderComment", &order, setting("Cmnt = 'تلفنی'"), "Cmnt", "اصلاح", "توضیحات", "Cmnt", "تلفنی"},
    {"SacrificeComment", &sacrifice, setting("Cmnt = 'تلفنی'"), "Cmnt", "اصلاح", "توضیحات", "Cmnt", "تلفنی"},
};

INSTANTIATE_TEST_SUITE_P(Editors, OlderDetails, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

} // namespace
