#include "ui/grid/SortRanks.h"

#include "db/Collation.h"

#include <QHash>
#include <algorithm>

namespace {

/// Whole part and fraction: a double alone would confuse neighbouring 64-bit numbers.
using Number = std::pair<qint64, double>;

Number numberOf(const Value& value)
{
    const qint64 whole = value.number();
    return {whole, value.kind() == Value::Kind::Real ? value.real() - double(whole) : 0};
}

} // namespace

std::vector<int> sortRanks(int count, const std::function<Value(int)>& valueAt)
{
    std::vector<std::pair<Number, int>> numbers;
    std::vector<std::pair<int, int>> textOfIndex;
    std::vector<std::pair<QCollatorSortKey, int>> keys;
    QHash<QString, int> texts;

    for (int index = 0; index < count; ++index) {
        const Value value = valueAt(index);
        if (value.kind() == Value::Kind::Text) {
            auto known = texts.find(value.text());
            if (known == texts.end()) {
                known = texts.insert(value.text(), int(keys.size()));
                keys.emplace_back(db::persianCollator().sortKey(known.key()), *known);
            }
            textOfIndex.emplace_back(index, *known);
        } else if (!value.isNull()) {
            numbers.emplace_back(numberOf(value), index);
        }
    }

    std::vector<int> ranks(count, 0);
    int rank = 0;

    std::ranges::sort(numbers);
    for (size_t i = 0; i < numbers.size(); ++i) {
        rank += i == 0 || numbers[i - 1].first != numbers[i].first;
        ranks[numbers[i].second] = rank;
    }

    std::sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<int> rankOfText(keys.size());
    for (const auto& [key, text] : keys)
        rankOfText[text] = ++rank;
    for (const auto& [index, text] : textOfIndex)
        ranks[index] = rankOfText[text];
    return ranks;
}
