#pragma once

#include "core/Types.h"

#include <QString>

// Adding what the donor holds already, and removing what the donor lacks, is done without a change.
// The groups' counterparts are in PersonLib.h.

/// The tag of that name, which is entered if there is none. 0 when that fails.
Id tagNamed(const QString& name);
Outcome addTagToPerson(Id tag, Id donor);
Outcome removeTagFromPerson(Id tag, Id donor);

/// The donor's other values of the property stay.
Outcome addPropertyToPerson(Id property, const QString& value, Id donor);
Outcome removePropertyFromPerson(Id property, const QString& value, Id donor);

inline constexpr auto PropertyValueGoneText =
    "کاربر دیگری پس از باز شدن این فرم این مقدار ویژگی را تغییر داده یا حذف کرده است و چیزی ذخیره نشد.\n"
    "فرم را ببندید و دوباره باز کنید تا تغییر او را ببینید.";
/// Gives the donor `value` of the property in the place of `shown`, or for an empty `value` takes `shown` away. A
/// value has no key of its own, so when `shown` is his no longer another computer has changed or removed it since it
/// was shown: that is refused, unless he holds `value` already.
Outcome replacePropertyOfPerson(Id property, const QString& shown, const QString& value, Id donor);
