#pragma once

#include "db/Edits.h"

// Said of the catalogue and of a receipt's products alike.
inline constexpr auto NoProductText = "هیچ محصولی وجود ندارد";
inline constexpr auto DeleteProductQuestion = "از حذف این محصول اطمینان دارید؟";

/// The catalogue of what can be ordered.
namespace products {

/// Every product, with `ProductTypeName`.
Sql all();
/// The key and the name of a type's products, active or not; of all of them for NULL.
Sql ofType(const Value& type);

// What an order for that ceremony may choose from, in display order: a condolence gets no congratulations. `own`,
// the product of an order that is being edited, is always among them.
Sql typesFor(Id ceremony, Id own);
/// The active ones of a type, or for 0 of every type, with their `Price`.
Sql offeredFor(Id ceremony, Id type, Id own);

/// Adds a product for the key 0, or stores what was edited of one, refusing what another computer has changed
/// meanwhile; answers the key.
std::optional<Id> save(Id product, const db::Edit& edit);
/// Says itself how it went.
void setActive(Id product, bool active);
/// Refused while it has orders.
Outcome remove(Id product);

} // namespace products
