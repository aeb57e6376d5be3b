#include "sms/screens/SmsColumns.h"

#include "ui/Theme.h"

namespace {

GridColumn wordsFor(const QString& column, std::vector<Choice> words, const GridColumn& shown)
{
    return shown.from([=](const db::Row& row) -> Value {
        const auto found = std::ranges::find(words, row[column], &Choice::value);
        return found == words.end() ? "" : found->text;
    });
}

} // namespace

GridColumn smsPartColumn()
{
    return wordsFor("PartName",
                    {{"All", "سراسری"},
                     {"Person", "امور دهشمندان"},
                     {"Cash", "قبوض موردی"},
                     {"Eshterak", "امورمشترکین"},
                     {"Gholak", "قلک هدایا"}},
                    col::text("PartStr", "قسمت"));
}

GridColumn smsObjectColumn(const std::vector<Choice>& further)
{
    std::vector<Choice> kinds = smsObjectsOf({});
    kinds.insert(kinds.end(), further.begin(), further.end());
    return wordsFor("ObjectName", kinds, col::text("ObjectStr", "آبجکت"));
}

std::vector<Choice> smsObjectsOf(const Value& PartName)
{
    static const std::pair<const char*, Choice> kinds[]{
        {"Person", {"Person", "ش دهشمند"}},
        {"Cash", {"Cash", "ش قبض موردی"}},
        {"Eshterak", {"Eshterak", "ش اشتراک"}},
        {"Eshterak", {"EshterakGhabz", "ش قبض اشتراک"}},
        {"Gholak", {"GholakPerson", "ش تحویل گیرنده"}},
        {"Gholak", {"GholakGhabz", "ش قبض قلک"}},
    };
    std::vector<Choice> chosen;
    for (const auto& [part, kind] : kinds)
        if (PartName.isNull() || PartName == part)
            chosen.push_back(kind);
    return chosen;
}

GridColumn switchColumn(const QString& flag)
{
    return col::flag(flag, "وضعیت", "● فعال", "○ غیرفعال");
}

std::function<RowColours(const db::Row&)> colouredBySwitch(const QString& flag)
{
    return [flag](const db::Row& row) { return RowColours{row.flag(flag) ? theme::green : theme::muted}; };
}
