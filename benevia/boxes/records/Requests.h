#pragma once

#include "db/Database.h"

/// Donors' requests for a new box, or for the emptying of one.
///
/// A request is passed as its row, as the user saw it. Each change is one transaction with its log and history rows,
/// and is refused, with a message, when the request has meanwhile left that state or changed its kind.
namespace requests {

/// What `Log` calls a request.
inline constexpr auto Subject = "درخواست قلک";

enum class Kind { NewBox = 1, Emptying };
/// `None` is where the history of a request starts and ends.
enum class State { None, Registered, BoxWithAgent, BoxDelivered, EmptyingWithAgent, BroughtIn, Returned };

inline Kind kindOf(const db::Row& request)
{
    return request.as<Kind>("GholakRequestTypeId");
}

struct Box {
    Id number = 0;
    Id type = 0;
    Id key = 0; ///< 0 when there is no such box.

    static Box find(Id number, Id type);
};

// Reading. A condition may name the table `GholakRequest`.

/// For a combo.
Sql kinds();

Sql isRegistered();
Sql isWithAgent();
Sql isIn(State state);

/// Rows of `GholakRequest` with the names of kind, state, box type and street, the agent `Mamor` and the user `Karbar`.
Sql list(const Sql& where, Qt::SortOrder order = Qt::AscendingOrder);
db::Row read(Id request);
/// Those of a donor's requests that go on one form, the emptyings first.
db::Table groupOf(Id donor, const Sql& state);
/// The donors whose requests of that time an agent has taken on. Jadid, Takhliye and TahvilBe count all of a donor's
/// requests that are delivered, brought in and with an agent, whatever their agent and date.
Sql agentReport(Id agent, const QString& from, const QString& to);
/// Whether that box has already been brought in from the donor on request.
bool wasEmptied(Id donor, Id box);
/// Writes a log row that belongs to no request. Throws.
void logDesign(const QString& work);

// Entering. `details` are further columns of `GholakRequest`. These two throw.

/// Registers an emptying if there is a box for it, and then `newBoxes` requests for a box of `newType`.
void add(const db::Columns& details, const std::optional<Box>& emptied, Id newType, int newBoxes);
/// Rewrites a registered request. For a new box, `box` holds only the type.
void edit(const db::Row& request, const db::Columns& details, Kind kind, const Box& box);

Outcome remove(const db::Row& request);

// The way of a request.

struct HandOver {
    db::Row request;
    // For a new box only:
    Id agent = 0;
    Box box = {};
};

/// Gives registered requests to their agents, all or none.
Outcome handToAgents(const std::vector<HandOver>& handOvers);
/// The new box has reached the donor, or the full one the charity. `emptied` names that one if the request does not.
Outcome deliver(const db::Row& request, const std::optional<Box>& emptied = {});
/// These three take a request from its agent.
Outcome backToRegistered(const db::Row& request);
Outcome markReturned(const db::Row& request);
Outcome handToCharity(const db::Row& request);
/// Reopens one that is delivered, brought in or returned. A placement made meanwhile stays.
Outcome backToAgent(const db::Row& request);
Outcome changeAgent(const db::Row& request, Id agent);

} // namespace requests
