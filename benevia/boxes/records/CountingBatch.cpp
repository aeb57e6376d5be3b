#include "boxes/records/CountingBatch.h"

#include "boxes/records/BoxReceipts.h"
#include "core/ErrorLog.h"
#include "core/Prompts.h"
#include "core/VRVar.h"
#include "donors/records/Lookups.h"

#include <map>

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
                   " GholakId, GholakNo, GholakTypeName, Receipt.MamorId AS ReceiptMamorId"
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

Outcome CountingBatch::advance(State shown, State from, State to, const Walk& words,
                               const std::function<void(const db::Row&)>& step) const
{
    // The loser of a race is told what happened, not that the batch is final, which reads as a fault of his.
    const auto stillIn = [&] {
        if (shown == from && db::exists("GholakGroup", allOf({isThis(), equals("GholakGroupStateId", to)}))) {
            inform(words.elsewhere);
            return false;
        }
        require(from);
        return true;
    };
    if (const Outcome allowed = operation(stillIn); !allowed)
        return allowed;
    const db::Table all = db::query(details());
    for (const db::Row& detail : all) {
        try {
            Transaction transaction;
            step(detail);
            transaction.commit();
        } catch (const std::exception& error) {
            QStringList left;
            for (qsizetype line = detail.index(); line < all.size(); ++line)
                left << all[line].text("GholakGhabzId");
            showError(QString(words.done).arg(detail.index()).arg(all.size()) + ' ' + words.left + '\n' +
                      left.join("، ") + '\n' + TLib::ErrorRecorder(error, {}) + '\n' + words.again);
            return Outcome::Failed;
        }
    }
    return operation([&] {
        if (!stillIn())
            return false;
        db::update("GholakGroup", {{"GholakGroupStateId", to}}, isThis());
        return true;
    });
}

Outcome CountingBatch::handOut(State shown) const
{
    const Walk words{.done = "%1 قبض از %2 قبض دسته به مامور تحویل و تخلیه شد.",
                     .left = "این قبوض هنوز تحویل نشده اند :",
                     .again = "با قطعی کردن دوباره دسته، بقیه تحویل می شوند.",
                     .elsewhere = "رایانه دیگری همین الان این دسته قبض را قطعی کرد؛ هیچ قبضی دو بار تحویل نشد."};
    return advance(shown, State::Open, State::HandedOut, words, [](const db::Row& detail) {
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

Outcome CountingBatch::postCounts(const Shown& shown, std::vector<Uncounted>& refused) const
{
    const Walk words{.done = "مبلغ %1 قبض از %2 قبض دسته ثبت شد.",
                     .left = "این قبوض هنوز ثبت نشده اند :",
                     .again = "با قطعی کردن دوباره دسته، بقیه ثبت می شوند.",
                     .elsewhere = "رایانه دیگری همین الان این دسته قبض را قطعی کرد؛ هیچ قبضی دو بار شمارش نشد."};
    std::map<Id, Id> listedAgents;
    for (const db::Row& detail : shown.details)
        listedAgents[detail.number("GholakGhabzId")] = detail.number("ReceiptMamorId");
    return advance(shown.state, State::HandedOut, State::Counted, words, [&](const db::Row& detail) {
        const Id key = detail.number("GholakGhabzId");
        TGholakGhabz receipt(key); // as stored now, in this writer's turn
        const bool counted = receipt.fGholakGhabzStateId == GholakGhabzState::Counted;
        if (counted && (detail.isNull("Amount") || detail.number("Amount") == receipt.fAmount))
            return;
        if (const auto listed = listedAgents.find(key); listed != listedAgents.end())
            receipt.fMamorId = listed->second; // the count goes only to the agent whom the page showed
        try {
            if (!receipt.Shomaresh(detail.number("Amount"), TodaySolarDate, detail.text("Cmnt")))
                refused.push_back({key});
        } catch (const Refusal& refusal) {
            refused.push_back({key, refusal.text()});
        }
    });
}
