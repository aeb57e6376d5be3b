#pragma once

#include "db/Edits.h"

/// Ceremonies, with their owners and places. Each write is one operation, which tells the user itself what went wrong.
namespace ceremonies {

/// What follows `Ceremony` in a FROM clause to reach its type, owner, place and group, each under its own name.
Sql joins();
/// The ceremonies with the names of those four and `PlaceAddress`, to be followed by an ORDER BY.
Sql select(const Sql& where);
/// Why the lists of ceremonies read them and their owners whole.
inline const char* const whyAnyCeremony =
    "the ceremonies are found by a part of their owner's or place's name, and by any of their data";
db::Row read(Id ceremony);

/// "ختم * کاظمی * شنبه 1405/10/05 * مسجد جامع", for a row of select().
QString description(const db::Row& ceremony);
/// How the entry names the place of a row: its name, "*" and its address.
QString placeText(const db::Row& place);

/// A group serves one ceremony a day: those that no other ceremony than `except` has on that date.
Sql freeGroups(const QString& date, Id except);
/// A condition on `Ceremony`: a seventh-day ceremony that still lacks its place or its time.
Sql incompleteSeventhDay();

struct Entry {
    Id owner = 0;
    Id type = 0;
    QString date;
    Id place = 0;
    Id group = 0;
    QString start; ///< hh:mm, or empty, like `end`.
    QString end;
};

/// Whether the owner already has a ceremony of that type on that date.
bool hasTwin(const Entry& entry);
/// A main ceremony brings its seventh-day one with it, if the setting says so. Like change(), it refuses a group that
/// serves another ceremony that day, whatever freeGroups() offered.
std::optional<Id> add(const Entry& entry);
/// Any real change sends the ceremony's orders back to registered, notes it in the history of those that had moved
/// on, and rewrites the purpose of their receipts. Only what differs from `opened` is written, so what another
/// computer has changed meanwhile stays; a change of what it has changed too is refused, and so is a group or a day
/// that would give the group a second ceremony that day.
Outcome change(Id ceremony, const Entry& opened, const Entry& entry);
/// Refused while it has orders.
Outcome remove(Id ceremony);

/// What a new owner gets beside a key and a name.
db::Columns newOwnerColumns();
/// These two add a row for the key 0, and answer the key. A stored place takes what was changed of it.
std::optional<Id> saveOwner(Id owner, const QString& name);
std::optional<Id> savePlace(Id place, const db::Edit& edit);

bool setPlaceActive(Id place, bool active);
/// Refused while it has ceremonies.
Outcome removePlace(Id place);

} // namespace ceremonies
