#include "boxes/records/Inventory.h"

#include "core/VRVar.h"

namespace inventory {

Id nextNumber(Id type)
{
    return db::proposedKey("Gholak", "GholakNo", equals("GholakTypeId", type));
}

Outcome add(const NewBox& box)
{
    return operation([&] {
        if (db::exists("Gholak", Sql("GholakNo = ? AND GholakTypeId = ?", box.number, box.type)))
            return false;
        db::insert("Gholak", {{"GholakId", boxKey(box.number, box.type)},
                              {"GholakNo", box.number},
                              {"GholakTypeId", box.type},
                              {"GholakStateId", box.state},
                              {"Cmnt", box.comment},
                              {"Year", CurrentSolarYear},
                              {"CreateInfo", TLib::UserInfo()}});
        return true;
    });
}

Outcome saveComment(Id box, const db::Edit& edit)
{
    return operation([&] {
        db::updateEdits({"Gholak", "GholakId", box, NoSuchBoxText}, edit, {{"EditInfo", TLib::UserInfo()}});
    });
}

Outcome remove(Id box)
{
    return operation([&] {
        db::requireUnused(
            {"GholakPerson.GholakId", "GholakGhabz.GholakId", "GholakRequest.GholakId", "GholakRequest.OldGholakId"},
            box);
        db::remove("Gholak", equals("GholakId", box));
    });
}

Outcome retire(Id box, const std::optional<BoxRemoval>& removal)
{
    return operation([&] {
        if (auto held = TGholakPerson::activeOf(box); held.exists() && !(removal && held.remove(*removal)))
            throw Refusal("این قلک در این فاصله به شخصی تحویل شده است.");
        return TGholak(box).setState(GholakState::Retired);
    });
}

Outcome restore(Id key)
{
    return operation([&] {
        TGholak box(key);
        return box.isRetired() ? box.setState(GholakState::NotPlaced) : Outcome(Outcome::Refused);
    });
}

Sql numbered(const Value& number)
{
    return Sql("SELECT GholakId, GholakTypeName FROM Gholak LEFT JOIN GholakType USING (GholakTypeId)"
               " WHERE GholakNo = ? ORDER BY GholakId",
               number);
}

Sql list(const Sql& where)
{
    return Sql("SELECT Gholak.*, GholakTypeName, GholakStateName, TahvilGirandeh, COALESCE(Holders, 0) AS Holders"
               " FROM Gholak"
               " LEFT JOIN GholakType ON GholakType.GholakTypeId = Gholak.GholakTypeId"
               " LEFT JOIN GholakState ON GholakState.GholakStateId = Gholak.GholakStateId"
               " LEFT JOIN (SELECT GholakId, MAX(TahvilGirandeh) AS TahvilGirandeh, COUNT(*) AS Holders"
               "   FROM GholakPerson WHERE Hazf = 0 GROUP BY GholakId) Held ON Held.GholakId = Gholak.GholakId"
               " WHERE ? ORDER BY GholakNo, Gholak.GholakId",
               where)
        .readingWhole("Gholak|GholakPerson", "every box, with the number of its holders");
}

Sql search(const Sql& where)
{
    return Sql("SELECT Person.PersonId, Name, Family, Person.Mobile, Tell, Person.Address, GholakPersonId, Hazf,"
               " Gholak.GholakId, GholakNo, Gholak.GholakTypeId, GholakTypeName, GholakPerson.StreetId, StreetName"
               " FROM Person"
               " LEFT JOIN GholakPerson ON GholakPerson.PersonId = Person.PersonId"
               " LEFT JOIN Gholak ON Gholak.GholakId = GholakPerson.GholakId"
               " LEFT JOIN GholakType ON GholakType.GholakTypeId = Gholak.GholakTypeId"
               " LEFT JOIN Street ON Street.StreetId = GholakPerson.StreetId"
               " WHERE ? ORDER BY Person.PersonId, GholakPersonId",
               where);
}

} // namespace inventory
