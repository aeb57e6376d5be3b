#pragma once

#include "db/Database.h"

/// A monthly subscription of 250,000 rials on street 1.
inline Id addSubscription(Id id, Id donor)
{
    db::insert("Eshterak", {{"EshterakId", id},
                            {"PersonId", donor},
                            {"GhabzTypeId", 1},
                            {"Amount", 250'000},
                            {"StreetId", 1},
                            {"StreetRadif", 2.5},
                            {"Address", "پلاک 1"},
                            {"Phone", "111"},
                            {"Mobile", "09120000001"}});
    return id;
}

inline constexpr Id lastingBoxType = 11, singleUseBoxType = 12;

/// Places a box, which is registered if need be, on street 1, to be emptied monthly. Returns the placement.
inline Id placeBox(Id box, Id donor)
{
    const Id type = box % 100;
    if (!db::find("GholakType", "GholakTypeId", type))
        db::insert("GholakType", {{"GholakTypeId", type}, {"YekbarMasraf", type == singleUseBoxType}});
    if (!db::find("Gholak", "GholakId", box))
        db::insert("Gholak",
                   {{"GholakId", box}, {"GholakNo", box / 100}, {"GholakTypeId", type}, {"GholakStateId", 1}});
    db::update("Person", {{"Gholak", true}}, equals("PersonId", donor));
    return db::insertAtBranch("GholakPerson", "GholakPersonId",
                              {{"GholakId", box},
                               {"PersonId", donor},
                               {"GholakTakhliehTypeId", 1},
                               {"StreetId", 1},
                               {"Address", "پلاک 1"},
                               {"Phone", "111"},
                               {"Mobile", "09120000001"}});
}
