#include "donors/records/Merge.h"

#include "donors/records/Donors.h"
#include "donors/records/PersonLib.h"
#include "frame/records/AccType.h"

namespace {

constexpr const char* lineFlags[] = {"Eshterak", "Gholak", "Cash", "Order", "Zebh"};

/// The tables in which a donor may have any number of rows.
constexpr const char* possessions[] = {"PersonAcc",  "GholakGhabz",    "GholakPerson", "Eshterak", "Cash",
                                       "OrderGhabz", "ZebhGhabz",      "ZebhEshterak", "SMSSend",  "Arzyaby",
                                       "Etebary",    "GholakRequest",  "Tashvigh",     "Takhalof", "YadAvari",
                                       "LogCall",    "vo_VolunteerPic"};

/// A table in which a donor has each combination of `columns` only once.
struct Link {
    QString table;
    QStringList columns;
};

const Link links[] = {
    {"PersonTag", {"TagId"}},
    {"PersonGroup", {"GroupId"}},
    {"PersonProperty", {"PropertyId", "PropertyValue"}},
    {"vo_Volunteer", {}},
    {"vo_VolunteerActivity", {"ActivityId"}},
    {"vo_VolunteerSkill", {"SkillId"}},
    {"vo_VolunteerProjeh", {"ProjehId"}},
    {"BirthdayGreeting", {"Date"}},
};

void dropSharedLinks(const Link& link, Id main, Id duplicate)
{
    for (const db::Row& held : db::query(Sql("SELECT * FROM " + link.table + " WHERE PersonId = ?", main))) {
        std::vector same{equals("PersonId", duplicate)};
        for (const QString& column : link.columns)
            same.push_back(equals(column, held[column]));
        db::remove(link.table, allOf(same));
    }
}

/// One of the donor's numbers in these columns stands in one of them.
Sql sharesNumber(const db::Row& donor, const QStringList& columns)
{
    std::vector<Value> numbers;
    for (const QString& column : columns) {
        if (!donor.text(column).trimmed().isEmpty())
            numbers.push_back(donor[column]);
    }
    std::vector<Sql> conditions;
    for (const QString& column : columns)
        conditions.emplace_back(column + " IN (?)", listOf(numbers));
    return anyOf(conditions);
}

} // namespace

Sql possibleDuplicatesOf(const db::Row& donor, Similarity similarity)
{
    const auto holdsThe = [&](const QString& column) {
        const QString text = donor.text(column).trimmed();
        return text.isEmpty() ? Sql() : contains(column, text);
    };
    const Sql numbers = anyOf({sharesNumber(donor, donors::mobileColumns), sharesNumber(donor, donors::phoneColumns)});
    return allOf({Sql("PersonId <> ?", donor["PersonId"]), similarity.name ? holdsThe("Name") : Sql(),
                  similarity.family ? holdsThe("Family") : Sql(), similarity.phones ? numbers : Sql()});
}

Outcome mergeDonors(Id main, Id duplicate)
{
    return operation([&] {
        const db::Row leaving = db::find("Person", "PersonId", duplicate);
        if (main == duplicate || !leaving || !db::exists("Person", equals("PersonId", main)))
            throw Refusal("برای یکسان سازی دو دهشمند متفاوت لازم است؛ ممکن است یکی از آنها قبلا ادغام شده باشد.");

        for (const char* flag : lineFlags) {
            if (leaving.flag(flag))
                setDonorFlag(main, flag);
        }
        const auto move = [&](const QString& table, const QString& column = "PersonId", const Sql& only = {}) {
            db::update(table, {{column, main}}, allOf({equals(column, duplicate), only}));
        };
        for (const char* table : possessions)
            move(table);
        move("YadAvari", "RefId", equals("AccTypeId", AccType::OnAccount));
        move("LogCall", "TableId", equals("TableName", "Person"));
        move("SMSSend", "ObjectId", equals("ObjectName", "Person"));
        // Left behind, the history would pass to the next donor who is given the duplicate's number.
        move("LogData", "TableId", equals("TableName", "Person"));
        for (const Link& link : links) {
            dropSharedLinks(link, main, duplicate);
            move(link.table);
        }
        db::remove("Person", equals("PersonId", duplicate));
    });
}
