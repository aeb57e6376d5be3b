#include "receipts/records/ReceiptTable.h"

#include "core/VRVar.h"

db::Row ReceiptTable::find(Id receipt) const
{
    return db::find(name, keyColumn(), receipt);
}

namespace {

db::Columns stampedIf(bool stamped, db::Columns columns)
{
    if (stamped)
        columns.emplace_back("EditInfo", TLib::UserInfo());
    return columns;
}

} // namespace

void ReceiptTable::update(Id receipt, const db::Columns& columns) const
{
    db::update(name, stampedIf(stamped, columns), equals(keyColumn(), receipt));
}

Outcome ReceiptTable::guarded(Id receipt, const States& from, const std::function<bool(const db::Row&)>& step) const
{
    return operation([&] {
        const db::Row stored = find(receipt);
        const bool allowed = from.empty() || std::ranges::count(from, stored[stateColumn()]) > 0;
        return stored && allowed && step(stored);
    });
}

Outcome ReceiptTable::changeState(Id receipt, const States& from, const Value& to, const db::Columns& columns) const
{
    return guarded(receipt, from, [&](const db::Row&) {
        update(receipt, db::Columns{{stateColumn(), to}} + columns);
        return true;
    });
}

Outcome ReceiptTable::correct(const db::Row& shown, const States& from, db::Edit edit,
                              const QString& notCorrectable) const
{
    const Id receipt = shown.number(keyColumn());
    edit.reliedOn.emplace_back(stateColumn(), shown[stateColumn()]);
    edit.names.emplace(stateColumn(), ReceiptStateCaption);
    return operation([&] {
        const db::Row stored = find(receipt);
        if (stored && std::ranges::count(from, stored[stateColumn()]) == 0)
            throw Refusal(notCorrectable);
        db::updateEdits({name, keyColumn(), receipt}, edit, stampedIf(stamped, {}));
    });
}
