#include "orders/records/OrderLib.h"

#include "db/Database.h"
#include "db/ProgramSettings.h"

Id NewCeremonyId()
{
    return db::nextBranchKey("Ceremony", "CeremonyId");
}

Id NewCeremonyOwnerId()
{
    return db::nextBranchKey("CeremonyOwner", "CeremonyOwnerId");
}

Id NewOrderGhabzId()
{
    return db::nextBranchKey("OrderGhabz", "OrderGhabzId");
}

Id NewProductOrderId()
{
    return db::nextBranchKey("ProductOrder", "ProductOrderId");
}

Id NewPlaceId()
{
    return db::nextBranchKey("Place", "PlaceId");
}

Rials ReadAutoSendForHaftehPrice()
{
    return settings::number("POrderAutoSendForHaftehPrice");
}
