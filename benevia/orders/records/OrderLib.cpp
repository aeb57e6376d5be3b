#include "orders/records/OrderLib.h"

#include "db/Database.h"
#include "db/ProgramSettings.h"

Id NewCeremonyOwnerId()
{
    return db::nextBranchKey("CeremonyOwner", "CeremonyOwnerId");
}

Rials ReadAutoSendForHaftehPrice()
{
    return settings::number("POrderAutoSendForHaftehPrice");
}
