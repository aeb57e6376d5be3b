#include "sacrifice/records/ZebhLib.h"

#include "db/Database.h"

Id NewZebhGhabzId()
{
    return db::nextBranchKey("ZebhGhabz", "ZebhGhabzId");
}

Id NewZebhOrderId()
{
    return db::nextBranchKey("ZebhOrder", "ZebhOrderId");
}
