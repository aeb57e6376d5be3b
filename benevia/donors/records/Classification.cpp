#include "donors/records/Classification.h"

#include "core/Text.h"
#include "db/Database.h"

namespace {

struct Link {
    QString table;
    db::Columns columns;

    Sql matching() const
    {
        std::vector<Sql> conditions;
        for (const auto& [column, value] : columns)
            conditions.push_back(equals(column, value));
        return allOf(conditions);
    }

    Outcome add() const
    {
        return operation([this] {
            if (!db::exists(table, matching()))
                db::insert(table, columns);
        });
    }

    Outcome remove() const
    {
        return operation([this] { db::remove(table, matching()); });
    }
};

Link tagLink(Id tag, Id donor)
{
    return {"PersonTag", {{"PersonId", donor}, {"TagId", tag}}};
}

Link propertyLink(Id property, const QString& value, Id donor)
{
    return {"PersonProperty", {{"PersonId", donor}, {"PropertyId", property}, {"PropertyValue", value}}};
}

} // namespace

Id tagNamed(const QString& name)
{
    const auto listed = [wanted = arabicLetters(name.trimmed())]() -> Id {
        for (const db::Row& tag : db::query("SELECT TagId, TagName FROM Tag ORDER BY TagId")) {
            if (arabicLetters(tag.text("TagName").trimmed()) == wanted)
                return tag.number("TagId");
        }
        return 0;
    };
    Id tag = 0;
    const Outcome known = operation([&] {
        if (tag = listed(); tag == 0)
            tag = db::insertNumbered("Tag", "TagId", {{"TagName", name.trimmed()}});
    });
    return known ? tag : 0;
}

Outcome addTagToPerson(Id tag, Id donor)
{
    return tagLink(tag, donor).add();
}

Outcome removeTagFromPerson(Id tag, Id donor)
{
    return tagLink(tag, donor).remove();
}

Outcome addPropertyToPerson(Id property, const QString& value, Id donor)
{
    return propertyLink(property, value, donor).add();
}

Outcome removePropertyFromPerson(Id property, const QString& value, Id donor)
{
    return propertyLink(property, value, donor).remove();
}

Outcome replacePropertyOfPerson(Id property, const QString& shown, const QString& value, Id donor)
{
    return operation([&] {
        const Link before = propertyLink(property, shown, donor);
        if (!db::exists(before.table, before.matching())) {
            if (!value.isEmpty() && db::exists(before.table, propertyLink(property, value, donor).matching()))
                return;
            throw Refusal(PropertyValueGoneText);
        }
        before.remove();
        if (!value.isEmpty())
            propertyLink(property, value, donor).add();
    });
}
