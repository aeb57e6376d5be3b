#include "boxes/records/Requests.h"

#include "boxes/records/GholakLib.h"
#include "core/VRVar.h"
#include "db/Log.h"
#include "donors/records/Lookups.h"

namespace requests {
namespace {

using enum State;

constexpr auto OvertakenText = "این درخواست در این فاصله حذف شده یا وضعیت آن تغییر کرده است.";

Id keyOf(const db::Row& request)
{
    return request.number("GholakRequestId");
}

State stateOf(const db::Row& request)
{
    return request.as<State>("GholakRequestStateId");
}

State withAgent(const db::Row& request)
{
    return kindOf(request) == Kind::NewBox ? BoxWithAgent : EmptyingWithAgent;
}

Sql asSeen(const db::Row& request)
{
    return allOf({equals("GholakRequestId", keyOf(request)), isIn(stateOf(request)),
                  equals("GholakRequestTypeId", request["GholakRequestTypeId"])});
}

void log(Id request, const QString& formName, const QString& work)
{
    TLib::SetLog(work, formName, Subject, Subject, request);
}

void addToHistory(const db::Row& request, State before, State after)
{
    TLib::SetGhRequestChange(keyOf(request), int(before), int(after), request.number("MamorId"));
}

/// Answers the request as it is afterwards.
db::Row update(const db::Row& request, const db::Columns& columns)
{
    if (db::update("GholakRequest", columns, asSeen(request)) == 0)
        throw Refusal(OvertakenText);
    return read(keyOf(request));
}

db::Columns columnsOf(const Box& box)
{
    return {{"GholakNo", nullIfZero(box.number)},
            {"GholakTypeId", nullIfZero(box.type)},
            {"GholakId", nullIfZero(box.key)}};
}

db::Columns entered(Kind kind, const Box& box, const Value& user)
{
    return columnsOf(box) + db::Columns{{"BranchId", CurrentBranchId},
                                        {"GholakRequestTypeId", kind},
                                        {"GholakRequestStateId", Registered},
                                        {"Number", 1},
                                        {"TahvilDone", false},
                                        {"Year", CurrentSolarYear},
                                        {"UserId", user.isNull() ? CurrentUserId : user},
                                        {"CreateInfo", TLib::UserInfo()}};
}

QString emptyingOf(const Box& box)
{
    return QString("درخواست تخلیه قلک %1").arg(box.key);
}

void insert(const db::Columns& details, Kind kind, const Box& box, const QString& work)
{
    const Id key = TGholakLib::NewGholakRequestId();
    db::insert("GholakRequest", details + entered(kind, box, {}) + db::Columns{{"GholakRequestId", key}});
    log(key, Subject, work);
    addToHistory(read(key), None, Registered);
}

/// A change of state and what the log says of it. "%1" in `work` stands for the column `boxNamedBy`.
struct Move {
    State to;
    QString formName;
    QString work;
    db::Columns also = {};
    bool delivers = false;
    QString boxNamedBy = "GholakId";
};

Outcome make(const db::Row& request, const Move& move)
{
    return operation([&] {
        const db::Row moved =
            update(request, move.also + db::Columns{{"GholakRequestStateId", move.to}, {"TahvilDone", move.delivers}});
        log(keyOf(request), move.formName, move.work.arg(moved.number(move.boxNamedBy)));
        const State from = stateOf(request);
        addToHistory(moved, from == BoxWithAgent || from == EmptyingWithAgent ? withAgent(request) : from, move.to);
    });
}

Sql countOfDonor(const Sql& state)
{
    return Sql("(SELECT COUNT(*) FROM GholakRequest WHERE PersonId = Person.PersonId AND ?)", state);
}

} // namespace

Box Box::find(Id number, Id type)
{
    const Sql key("SELECT GholakId FROM Gholak WHERE GholakNo = ? AND GholakTypeId = ?", number, type);
    return {number, type, db::queryValue(key).number()};
}

Sql kinds()
{
    return lookups::namesOf("GholakRequestType");
}

Sql isIn(State state)
{
    return equals("GholakRequest.GholakRequestStateId", state);
}

Sql isRegistered()
{
    return isIn(Registered);
}

Sql isWithAgent()
{
    return anyOf({isIn(BoxWithAgent), isIn(EmptyingWithAgent)});
}

Sql list(const Sql& where, Qt::SortOrder order)
{
    return Sql("SELECT GholakRequest.*, GholakRequestTypeName, GholakRequestStateName, GholakTypeName, StreetName, " +
                   agentName() +
                   " AS Mamor, TRIM(COALESCE(Users.Name, '') || ' ' || COALESCE(Users.Family, '')) AS Karbar"
                   " FROM GholakRequest"
                   " LEFT JOIN GholakRequestType USING (GholakRequestTypeId)"
                   " LEFT JOIN GholakRequestState USING (GholakRequestStateId)"
                   " LEFT JOIN GholakType USING (GholakTypeId)"
                   " LEFT JOIN Street USING (StreetId)"
                   " LEFT JOIN Mamor USING (MamorId)"
                   " LEFT JOIN Users ON Users.UserId = GholakRequest.UserId"
                   " WHERE ? ORDER BY GholakRequestId" +
                   (order == Qt::AscendingOrder ? "" : " DESC"),
               where);
}

db::Row read(Id request)
{
    return db::queryRow(list(equals("GholakRequestId", request)));
}

db::Table groupOf(Id donor, const Sql& state)
{
    return db::query(Sql("SELECT * FROM (?) Requests ORDER BY GholakRequestTypeId DESC, GholakRequestId",
                         list(allOf({equals("GholakRequest.PersonId", donor), state, "Users.UserId IS NOT NULL"}))));
}

Sql agentReport(Id agent, const QString& from, const QString& to)
{
    const Sql takenOn("SELECT DISTINCT PersonId, MamorId, StreetId FROM GholakRequest"
                      " WHERE MamorId = ? AND NOT (?) AND SabtDate BETWEEN ? AND ?",
                      agent, isRegistered(), from, to);
    return Sql("SELECT Person.PersonId, COALESCE(Name, '') || ' ' || COALESCE(Family, '') AS FullName, StreetName, " +
                   agentName() +
                   " AS Mamor, ? AS Jadid, ? AS Takhliye, ? AS TahvilBe FROM (?) Taken"
                   " JOIN Person ON Person.PersonId = Taken.PersonId"
                   " LEFT JOIN Mamor ON Mamor.MamorId = Taken.MamorId"
                   " LEFT JOIN Street ON Street.StreetId = Taken.StreetId"
                   " ORDER BY Person.PersonId, Taken.StreetId NULLS FIRST",
               countOfDonor(isIn(BoxDelivered)), countOfDonor(isIn(BroughtIn)), countOfDonor(isWithAgent()), takenOn)
        .readingWhole("GholakRequest|Person", "an agent's donors counts every request of each of them");
}

bool wasEmptied(Id donor, Id box)
{
    return db::exists("GholakRequest", allOf({equals("PersonId", donor), equals("GholakId", box),
                                              equals("GholakRequestTypeId", Kind::Emptying),
                                              anyOf({isIn(BoxDelivered), isIn(BroughtIn)})}));
}

void logDesign(const QString& work)
{
    log(0, Subject, work);
}

void add(const db::Columns& details, const std::optional<Box>& emptied, Id newType, int newBoxes)
{
    Transaction transaction;
    if (emptied)
        insert(details, Kind::Emptying, *emptied, emptyingOf(*emptied) + " ثبت و در وضعیت ثبت اولیه قرار گرقت");
    for (int made = 0; made < newBoxes; ++made)
        insert(details, Kind::NewBox, {.type = newType}, "درخواست قلک جدید ثبت شد و در وضعیت ثبت اولیه قرار گرفت");
    transaction.commit();
}

void edit(const db::Row& request, const db::Columns& details, Kind kind, const Box& box)
{
    Transaction transaction;
    if (stateOf(request) != Registered)
        throw Refusal(OvertakenText);
    const db::Row edited = update(request, details + entered(kind, box, request["UserId"]));
    const QString which = kind == Kind::Emptying ? emptyingOf(box) : QString("درخواست قلک جدید %1").arg(keyOf(request));
    log(keyOf(request), Subject, which + " ویرایش شد");
    addToHistory(edited, Registered, Registered);
    transaction.commit();
}

Outcome remove(const db::Row& request)
{
    return operation([&] {
        if (db::remove("GholakRequest", asSeen(request)) == 0)
            throw Refusal(OvertakenText);
        db::remove("Log", Sql("TableIdName = ? AND TableIdValue = ?", Subject, keyOf(request)));
        log(keyOf(request), "حذف درخواست قلک",
            QString("شماره درخواست :%1 با شماره قلک :%2 حذف شد").arg(keyOf(request)).arg(request.number("GholakId")));
        addToHistory(request, Registered, None);
    });
}

Outcome handToAgents(const std::vector<HandOver>& handOvers)
{
    return operation([&] {
        for (const auto& [request, agent, box] : handOvers) {
            if (kindOf(request) == Kind::NewBox) {
                make(request, {BoxWithAgent, "تحویل به مامور", "تغییر وضعیت قلک جدید %1 به تحویل به مامور",
                               columnsOf(box) + db::Columns{{"MamorId", agent}}});
            } else {
                make(request, {.to = EmptyingWithAgent,
                               .formName = "تحویل به مامور",
                               .work = "تغییر وضعیت قلک تخلیه%1 به تحویل به مامور",
                               .boxNamedBy = handOvers.size() == 1 ? "GholakNo" : "GholakId"});
            }
        }
    });
}

Outcome deliver(const db::Row& request, const std::optional<Box>& emptied)
{
    Move move = kindOf(request) == Kind::NewBox
                    ? Move{BoxDelivered, "تحویل قلک", "تغییر وضعیت قلک جدید %1 به تحویل مامور به دهشمند"}
                    : Move{BroughtIn, "تحویل قلک", "تغییر وضعیت قلک تخلیه %1 به تحویل مامور به خیریه"};
    move.delivers = true;
    if (emptied)
        move.also = columnsOf(*emptied);
    return make(request, move);
}

Outcome backToRegistered(const db::Row& request)
{
    return make(request, {Registered, "تحویل قلک", "تغییر وضعیت قلک %1 به ثبت اولیه"});
}

Outcome markReturned(const db::Row& request)
{
    return make(request, {Returned, "تحویل قلک", "تغییر وضعیت قلک %1 به قلک برگشتی"});
}

Outcome handToCharity(const db::Row& request)
{
    return make(request, {BroughtIn, "تحویل قلک", "تغییر وضعیت قلک %1به تحویل خیریه"});
}

Outcome backToAgent(const db::Row& request)
{
    const State from = stateOf(request);
    const State to = from == Returned ? withAgent(request) : from == BoxDelivered ? BoxWithAgent : EmptyingWithAgent;
    return make(request, {to, "بازگشت به مامور", "تغییر وضعیت قلک %1 به بازگشت به مامور"});
}

Outcome changeAgent(const db::Row& request, Id agent)
{
    return operation([&] {
        update(request, {{"MamorId", agent}});
        log(keyOf(request), "تغییر مامور", QString("تغییر مامور قلک %1").arg(request.number("GholakId")));
    });
}

} // namespace requests
