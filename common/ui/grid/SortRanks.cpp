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

/// `textAt` is asked only for a text, `valueAt` only for a number; the views that `textAt` answers must last.
template <class KindAt, class TextAt, class ValueAt>
std::vector<int> ranksOf(int count, KindAt kindAt, TextAt textAt, ValueAt valueAt)
{
    std::vector<std::pair<Number, int>> numbers;
    std::vector<std::pair<int, int>> textOfIndex;
    std::vector<std::pair<QCollatorSortKey, int>> keys;
    QHash<QStringView, int> texts;

    for (int index = 0; index < count; ++index) {
        const Value::Kind kind = kindAt(index);
        if (kind == Value::Kind::Text) {
            const QStringView text = textAt(index);
            auto known = texts.find(text);
            if (known == texts.end()) {
                known = texts.insert(text, int(keys.size()));
                keys.emplace_back(db::persianCollator().sortKey(text.toString()), *known);
            }
            textOfIndex.emplace_back(index, *known);
        } else if (kind != Value::Kind::Null) {
            numbers.emplace_back(numberOf(valueAt(index)), index);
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

} // namespace

std::vector<int> sortRanks(int count, const std::function<Value(int index)>& valueAt)
{
    std::vector<Value> values;
    values.reserve(count);
    std::vector<QString> texts(count);
    for (int index = 0; index < count; ++index) {
        values.push_back(valueAt(index));
        if (values.back().kind() == Value::Kind::Text)
            texts[index] = values.back().text();
    }
    return ranksOf(
        count, [&](int index) { return values[index].kind(); }, [&](int index) { return QStringView(texts[index]); },
        [&](int index) { return values[index]; });
}

std::vector<int> sortRanks(const db::Table& rows, int column)
{
    return ranksOf(
        rows.size(), [&](int index) { return rows.kind(index, column); },
        [&](int index) { return rows.textView(index, column); }, [&](int index) { return rows.value(index, column); });
}
