#include "receipts/records/DeliveryLine.h"

#include "core/VRVar.h"

namespace {

constexpr auto onlyDraftsAreEditable = "فقط قبوض پیش نویس (قطعی نشده) قابل ویرایش هستند";

} // namespace

const DeliveryLine& oneOffLine()
{
    static const DeliveryLine line{
        .accType = AccType::Cash,
        .table = {"Cash"},
        .smsPart = "Cash",
        .issueEvent = [](const db::Row& receipt) -> QString {
            return receipt.flag("Price") ? "CashNewPriceGhabz" : "CashNewNoPriceGhabz";
        },
        .paidEvent = "CashPayState",
        .announcesIssue = true,
        .notEditableText = onlyDraftsAreEditable,
        .storesEmptyTexts = true,
    };
    return line;
}

const DeliveryLine& orderLine()
{
    static const DeliveryLine line{
        .accType = AccType::Order,
        .table = {"OrderGhabz"},
        .itemTable = "ProductOrder",
        .smsPart = "Order",
        .issueEvent = [](const db::Row&) -> QString { return "OrderNewGhabz"; },
        .itemIssueEvent = "ProductOrderNew",
        .paidEvent = "OrderPayGhabz",
        .editableInCollection = true,
        .notEditableText = " قبض قابل ویرایش نیست",
    };
    return line;
}

const DeliveryLine& sacrificeLine()
{
    static const DeliveryLine line{
        .accType = AccType::Zebh,
        .table = {"ZebhGhabz"},
        .itemTable = "ZebhOrder",
        .smsPart = "Zebh",
        .issueEvent = [](const db::Row&) -> QString { return "ZebhNewGhabz"; },
        .paidEvent = "ZebhPayGhabz",
        .notEditableText = onlyDraftsAreEditable,
        .loadFailureText = "خطا هنگام ایجاد آبجکت قبض ذبح",
    };
    return line;
}

const DeliveryLine* deliveryLine(AccType accType)
{
    for (const DeliveryLine* line : {&oneOffLine(), &orderLine(), &sacrificeLine()}) {
        if (line->accType == accType)
            return line;
    }
    return nullptr;
}

Id DeliveryLine::nextNumber() const
{
    return db::proposedKey(table.name, numberColumn(), equals("BranchId", CurrentBranchId));
}

Id DeliveryLine::findByNumber(Id number) const
{
    return db::queryValue(Sql("SELECT " + keyColumn() + " FROM " + table.name + " WHERE " + numberColumn() +
                                  " = ? ORDER BY CASE WHEN BranchId = ? THEN 0 ELSE 1 END, 1 LIMIT 1",
                              number, CurrentBranchId))
        .number();
}

bool DeliveryLine::isNumberTaken(Id number, Id except) const
{
    return db::exists(table.name, Sql("BranchId = ? AND " + numberColumn() + " = ? AND " + keyColumn() + " <> ?",
                                      CurrentBranchId, number, except));
}

std::vector<Id> DeliveryLine::itemsOf(Id receipt) const
{
    if (itemTable.isEmpty())
        return {};
    return db::query(itemKeys(receipt) + Sql(" ORDER BY 1")).numbers(itemTable + "Id");
}

Sql DeliveryLine::itemKeys(Id receipt) const
{
    return Sql("SELECT " + itemTable + "Id FROM " + itemTable + " WHERE " + keyColumn() + " = ?", receipt);
}

bool DeliveryLine::isEditable(const db::Row& receipt) const
{
    const auto state = receipt.as<DeliveryState>(stateColumn());
    return state == DeliveryState::Draft || (state == DeliveryState::InCollection && editableInCollection &&
                                             receipt.number("PrintNo") == 0 && receipt.text("Date") == TodaySolarDate);
}

Outcome DeliveryLine::acceptsEdits(const db::Row& receipt) const
{
    return isEditable(receipt) ? Outcome::Done : refuse(notEditableText, VRMsgType::Error);
}

Outcome refuse(const QString& reason, VRMsgType type)
{
    TLib::Message(reason, type);
    return Outcome::Refused;
}
