#include "boxes/records/CountingBatch.h"

#include "boxes/records/BoxReceipts.h"
#include "core/Prompts.h"
#include "core/VRVar.h"
#include "donors/records/Lookups.h"

CountingBatch CountingBatch::open()
{
    return CountingBatch(db::insertNumbered("GholakGroup", "GholakGroupId",
                                            {{"Date", TodaySolarDate},
                                             {"GholakGroupStateId", State::Open},
                                             {"UserId", CurrentUserId},
                                             {"CreateInfo", TLib::UserInfo()},
                                             {"EditInfo", TLib::UserInfo()}}));
}

Sql CountingBatch::list(const Sql& where)
{
    return Sql("SELECT G.*, GholakGroupStateName, COALESCE(Name, '') || ' ' || COALESCE(Family, '') AS UserStr,"
               " (SELECT COUNT(*) FROM GholakGroupDetails D WHERE D.GholakGroupId = G.GholakGroupId) AS Receipts"
               " FROM GholakGroup G LEFT JOIN GholakGroupState USING (GholakGroupStateId)"
               " LEFT JOIN Users USING (UserId) WHERE ? ORDER BY Date DESC NULLS LAST, GholakGroupId DESC",
               allOf({where}));
}

db::Row CountingBatch::header() const
{
    return db::queryRow(list(isThis()));
}

CountingBatch::State CountingBatch::state() const
{
    return db::find("GholakGroup", "GholakGroupId", key).as<State>("GholakGroupStateId");
}

Sql CountingBatch::details(Qt::SortOrder order) const
{
    // Among so many joins PostgreSQL applies an IN last, to the receipts of all years. The bounds lead it to the index.
    const Sql ofThis("FROM GholakGroupDetails WHERE ?", isThis());
    const Sql inThis("GholakGhabzId IN (SELECT GholakGhabzId ?)"
                     " AND GholakGhabzId BETWEEN (SELECT MIN(GholakGhabzId) ?) AND (SELECT MAX(GholakGhabzId) ?)",
                     ofThis, ofThis, ofThis);
    return Sql("SELECT D.*, " + agentName() +
                   " AS MamorTakhlieh, Radif, PersonId, TahvilGirandeh, GholakGhabzStateId, GholakGhabzStateName,"
                   " GholakId, GholakNo, GholakTypeName"
                   " FROM GholakGroupDetails D JOIN (?) Receipt USING (GholakGhabzId)"
                   " LEFT JOIN Mamor ON Mamor.MamorId = D.MamorId WHERE ? ORDER BY GholakGroupDetailsId",
               boxReceipts::list(inThis), isThis()) +
           (order == Qt::AscendingOrder ? "ASC" : "DESC");
}

void CountingBatch::require(State expected, const QString& otherwise) const
{
    if (!db::exists("GholakGroup", isThis()))
        throw Refusal("این دسته قبض حذف شده است");
    if (state() != expected)
        throw Refusal(otherwise);
}

Outcome CountingBatch::add(Id receipt, Id agent) const
{
    return operation([&] {
        if (db::exists("GholakGroupDetails", isDetail(receipt)))
            throw Refusal("این قبض قبلا دراین دسته ثبت شده است");
        require(State::Open);
        db::insertNumbered("GholakGroupDetails", "GholakGroupDetailsId",
                           {{"GholakGroupId", key}, {"GholakGhabzId", receipt}, {"MamorId", agent}});
    });
}

Outcome CountingBatch::takeOut(Id receipt) const
{
    return operation([&] {
        require(State::Open);
        db::remove("GholakGroupDetails", isDetail(receipt));
    });
}

Outcome CountingBatch::remove() const
{
    return operation([&] {
        require(State::Open);
        db::remove("GholakGroup", isThis());
    });
}

Outcome CountingBatch::advance(State from, State to, const std::function<void(const db::Row&)>& step) const
{
    if (const Outcome allowed = operation([&] { require(from); }); !allowed)
        return allowed;
    for (const db::Row& detail : db::query(details())) {
        if (!operation([&] { step(detail); })) {
            showError("خطا در انجام عملیات");
            return Outcome::Failed;
        }
    }
    return operation([&] {
        require(from);
        db::update("GholakGroup", {{"GholakGroupStateId", to}}, isThis());
    });
}

Outcome CountingBatch::handOut() const
{
    return advance(State::Open, State::HandedOut, [](const db::Row& detail) {
        const TGholakGhabz receipt(detail.number("GholakGhabzId"));
        receipt.Enteghal(detail.number("MamorId"));
        receipt.Takhlieh();
    });
}

Outcome CountingBatch::note(Id receipt, const BoxCount& count)
{
    return operation([&] {
        db::update("GholakGroupDetails",
                   {{"Eskenas", count.ShomareshEditEskenas},
                    {"Khorde", count.ShomareshEditKhord},
                    {"Zayeat", count.ShomareshEditZayeat},
                    {"Amount", count.ShomareshEditAmount},
                    {"Cmnt", count.ShomareshEditCmnt}},
                   equals("GholakGhabzId", receipt));
    });
}

Outcome CountingBatch::postCounts(std::vector<Id>& refused) const
{
    return advance(State::HandedOut, State::Counted, [&refused](const db::Row& detail) {
        const TGholakGhabz receipt(detail.number("GholakGhabzId"));
        if (detail.isNull("Amount") && receipt.fGholakGhabzStateId == GholakGhabzState::Counted)
            return;
        if (!receipt.Shomaresh(detail.number("Amount"), TodaySolarDate, detail.text("Cmnt")))
            refused.push_back(receipt.fGhabzId);
    });
}
