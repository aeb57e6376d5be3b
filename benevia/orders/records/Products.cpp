#include "orders/records/Products.h"

#include "core/ErrorLog.h"
#include "db/Attempt.h"
#include "db/RequireRow.h"
#include "frame/records/Lookups.h"
#include "receipts/records/DeliveryLine.h"

namespace products {
namespace {

const Sql withTypes = "Product LEFT JOIN ProductType ON ProductType.ProductTypeId = Product.ProductTypeId";

Sql suits(Id ceremony)
{
    return Sql("ProductType.TabrikTasliat = (SELECT CeremonyType.TabrikTasliat FROM Ceremony JOIN CeremonyType "
               "ON CeremonyType.CeremonyTypeId = Ceremony.CeremonyTypeId WHERE CeremonyId = ?)",
               ceremony);
}

void update(Id product, const db::Columns& columns)
{
    db::requireRow(db::update("Product", columns, equals("ProductId", product)));
}

} // namespace

Sql all()
{
    return Sql("SELECT Product.*, ProductTypeName FROM ? ORDER BY ProductId", withTypes);
}

Sql ofType(const Value& type)
{
    return lookups::namesOf("Product", type.isNull() ? Sql() : equals("ProductTypeId", type));
}

Sql typesFor(Id ceremony, Id own)
{
    return Sql("SELECT Product.ProductTypeId, ProductTypeName FROM ? WHERE ? OR ProductId = ? "
               "GROUP BY Product.ProductTypeId, ProductTypeName ORDER BY MIN(COALESCE(OrderId, 0)), 1",
               withTypes, suits(ceremony), own);
}

Sql offeredFor(Id ceremony, Id type, Id own)
{
    return Sql("SELECT ProductId, ProductName, Price FROM ? WHERE ? ORDER BY COALESCE(OrderId, 0), ProductId",
               withTypes,
               allOf({Sql("(ProductState = 1 AND ? OR ProductId = ?)", suits(ceremony), own),
                      type == 0 ? Sql() : equals("Product.ProductTypeId", type)}));
}

std::optional<Id> save(Id product, const db::Edit& edit)
{
    const Outcome saved = operation([&] {
        if (product == 0)
            product = db::insertNumbered("Product", "ProductId", edit.entered);
        else
            db::updateEdits({"Product", "ProductId", product}, edit);
    });
    return saved ? std::optional(product) : std::nullopt;
}

void setActive(Id product, bool active)
{
    if (attempt("انجام نشد", [&] { update(product, {{"ProductState", active}}); }))
        inform("تغییر وضعیت انجام شد");
}

Outcome remove(Id product)
{
    return operation([&]() -> Outcome {
        const Sql keyed = equals("ProductId", product);
        if (db::exists("ProductOrder", keyed))
            return refuse(CannotDeleteText, VRMsgType::Error);
        db::remove("Product", keyed);
        return Outcome::Done;
    });
}

} // namespace products
