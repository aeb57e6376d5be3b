#pragma once

#include "demo/Demo.h"
#include "support/ui/GridDriver.h"
#include "support/ui/Paying.h"
#include "support/ui/UiTest.h"

/// The demonstration charity, whose one-off receipts are 101 (in collection), 201 (draft), 301 (paid) up to 1201.
class OneOffTest : public UiTest {
protected:
    OneOffTest() { demo::fill(); }

    /// The columns of a receipt, with "|" between them.
    static QString stored(Id receipt, const QString& columns)
    {
        return rows(Sql("SELECT " + columns + " FROM Cash WHERE CashId = ?", receipt)).value(0);
    }
    static QStringList posted(const QString& ledger, Id receipt)
    {
        return rows(Sql("SELECT Amount FROM " + ledger + " WHERE AccTypeId = 4 AND ID = ?", receipt));
    }

    /// Answers the next payment dialog.
    void willTransferTo(Id agent)
    {
        user.onDialog("CashMamorSelectForm", [this, agent] {
            user.choose("Combo", agent);
            user.trigger("aSelect");
        });
    }
    void willLeave(const QString& dialog)
    {
        user.onDialog(dialog, [this] { user.press("Esc"); });
    }
};
