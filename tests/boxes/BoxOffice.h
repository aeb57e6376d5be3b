#pragma once

#include "boxes/records/GholakGhabzClass.h"
#include "demo/Demo.h"
#include "support/ui/GridDriver.h"
#include "support/ui/UiTest.h"

/// The demonstration data, with what the tests of box receipts ask of it.
class BoxOffice : public UiTest {
protected:
    BoxOffice() { demo::fill(); }

    static constexpr Id counted = 1405'09'00000111'0; ///< Of box 1, with 1,360,000 rials.
    static constexpr Id emptied = 1405'10'00000111'0;
    static constexpr Id emptiedToo = 1405'10'00000312'0;
    static constexpr Id printed = 1405'10'00000612'0;
    static constexpr Id voided = 1405'09'00000612'0;
    static constexpr Id issued = 1405'62'00000811'0;

    /// "state|amount|what the donor's ledger holds|what the agent's holds"
    static QString money(Id receipt)
    {
        const QString posted =
            "(SELECT CAST(SUM(Amount) AS BIGINT) FROM %1 WHERE AccTypeId = 2 AND ID = GholakGhabzId)";
        return rows(Sql("SELECT GholakGhabzStateId, Amount, " + posted.arg("PersonAcc") + ", " +
                            posted.arg("MamorAcc") + " FROM GholakGhabz WHERE GholakGhabzId = ?",
                        receipt))
            .join('\n');
    }

    static db::Row stored(Id receipt) { return TGholakGhabz::table.find(receipt); }

    void willCount(
        const QString& banknotes, const std::function<void()>& meanwhile = [] {})
    {
        user.onDialog("ShomareshEditForm", [=, this] {
            meanwhile();
            user.type("EskenasEdit", banknotes);
            user.trigger("aSave");
        });
    }

    void agree(int questions = 1)
    {
        while (questions-- > 0)
            prompts.answer(true);
    }
};
