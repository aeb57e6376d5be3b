#include "sacrifice/records/ZebhCatalogue.h"

#include "db/Database.h"
#include "db/ProgramSettings.h"
#include "db/RequireRow.h"

namespace zebh {

using lookups::namesOf;

Sql purposes(lookups::Rows rows)
{
    return namesOf("ZebhBabat", rows == lookups::Active ? "ZebhBabatActive = 1" : Sql());
}

Sql animals(lookups::Rows rows)
{
    return namesOf("AnimalType", rows == lookups::Active ? "AnimalTypeActive = 1" : Sql());
}

Sql purposesWith(Id kept)
{
    return namesOf("ZebhBabat", Sql("ZebhBabatActive = 1 OR ZebhBabatId = ?", kept));
}

Sql animalsWith(Id kept)
{
    return namesOf("AnimalType", Sql("AnimalTypeActive = 1 OR AnimalTypeId = ?", kept));
}

Sql animalsFor(Id purpose, Id kept)
{
    const Sql priced(
        "AnimalTypeActive = 1 AND AnimalTypeId IN (SELECT AnimalTypeId FROM BabatAnimal WHERE ZebhBabatId = ?)",
        purpose);
    return namesOf("AnimalType", anyOf({priced, equals("AnimalTypeId", kept)}));
}

void setOffered(const QString& table, Id key, bool offered)
{
    db::requireRow(db::update(table, {{table + "Active", offered}}, equals(table + "Id", key)));
}

Value unitPrice(Id purpose, Id animal)
{
    return db::queryValue(Sql(
        "SELECT BabatAnimalPrice FROM BabatAnimal WHERE ZebhBabatId = ? AND AnimalTypeId = ? ORDER BY BabatAnimalId",
        purpose, animal));
}

bool Option::isOffered() const
{
    return settings::text(name) != "0";
}

Rials Option::fee() const
{
    return settings::number(feeName());
}

} // namespace zebh
