#include "report/layout/Evaluator.h"

#include "core/VRVar.h"
#include "report/layout/Formatting.h"

namespace report {
namespace {

bool has(const db::Table* table, const QString& field)
{
    return table && table->columnIndex(field) >= 0;
}

Value cell(const db::Table* table, int row, const QString& field)
{
    const int column = table && row < table->size() ? table->columnIndex(field) : -1;
    return column < 0 ? Value() : table->value(row, column);
}

QString keyOf(const db::Table* table, int row, const QStringList& fields)
{
    QString key;
    for (const QString& field : fields)
        key += cell(table, row, field).text() + QChar::Null;
    return key;
}

Format formatOf(const Placeholder& placeholder, const Object& object)
{
    const bool plainSum = placeholder.function == Placeholder::Function::Sum && object.format == Format::Plain;
    return placeholder.format.value_or(plainSum ? Format::Money : object.format);
}

} // namespace

Evaluator::Evaluator(const Report& report)
    : report(report), standardVariables{{"organization", VRVar::OrganizationName},
                                        {"today", VRVar::TodaySolarDate},
                                        {"username", VRVar::CurrentUserFirstName + ' ' + VRVar::CurrentUserFamily}}
{
    const Band* data = report.layout().band(BandKind::Data);
    master = report.dataset(data ? data->dataset : QString());

    const Band* details = report.layout().band(BandKind::Detail);
    if (!details || details->dataset.isEmpty())
        return;
    detail = report.dataset(details->dataset);
    link = details->by;
    for (int row = 0; detail && row < detail->size(); ++row)
        detailsByLink[keyOf(detail, row, link)].push_back(row);
}

int Evaluator::rowCount() const
{
    if (master)
        return master->size();
    // A template that asks for no data, such as a page with one picture, is printed once.
    const Band* data = report.layout().band(BandKind::Data);
    return data && data->dataset.isEmpty() ? 1 : 0;
}

QString Evaluator::key(int row, const QStringList& fields) const
{
    return keyOf(master, row, fields);
}

const std::vector<int>& Evaluator::detailRows(int row) const
{
    static const std::vector<int> none;
    const auto found = detailsByLink.constFind(key(row, link));
    return found == detailsByLink.cend() ? none : *found;
}

Text Evaluator::text(const Object& object, const Context& context) const
{
    if (const Value* given = textSetByName(object))
        return {formatted(*given, object.format, object.zero), {}};

    Text text;
    for (const auto& [words, placeholder] : partsOf(object)) {
        text.string += words;
        if (!placeholder)
            continue;
        const QString shown = formatted(valueOf(*placeholder, context), formatOf(*placeholder, object), object.zero);
        if (object.style.highlight)
            text.values.append({text.string.size(), shown.size()});
        text.string += shown;
    }
    return text;
}

Value Evaluator::value(const Object& object, const Context& context) const
{
    const auto& parts = partsOf(object);
    if (!textSetByName(object) && parts.size() == 1 && parts[0].words.isEmpty() && parts[0].placeholder) {
        const Format format = formatOf(*parts[0].placeholder, object);
        const Value value = valueOf(*parts[0].placeholder, context);
        if (isNumber(value) && (format == Format::Plain || format == Format::Money))
            return value;
    }
    return text(object, context).string;
}

const Value* Evaluator::textSetByName(const Object& object) const
{
    if (object.name.isEmpty())
        return nullptr;
    const auto found = report.variables().constFind(object.name.toLower());
    return found == report.variables().cend() ? nullptr : &*found;
}

const std::vector<TextPart>& Evaluator::partsOf(const Object& object) const
{
    const auto [entry, isNew] = parsedTexts.try_emplace(object.text);
    if (isNew)
        entry->second = parseText(object.text);
    return entry->second;
}

Value Evaluator::valueOf(const Placeholder& placeholder, const Context& context) const
{
    if (placeholder.function != Placeholder::Function::None)
        return aggregate(placeholder, context);
    if (!placeholder.dataset.isEmpty())
        return field(report.dataset(placeholder.dataset), placeholder.name, context);

    const QString name = placeholder.name.toLower();
    if (name == "line#")
        return context.line;
    if (name == "row#")
        return context.row + 1;
    if (name == "page#")
        return context.page;
    if (name == "totalpages#")
        return context.pageCount;
    if (report.variables().contains(name))
        return report.variables()[name];

    if (context.detailRow >= 0 && has(detail, name))
        return field(detail, name, context);
    if (has(master, name))
        return field(master, name, context);
    for (const Report::Dataset& dataset : report.datasets())
        if (has(&dataset.rows, name))
            return field(&dataset.rows, name, context);
    return standardVariables.value(name);
}

Value Evaluator::field(const db::Table* table, const QString& name, const Context& context) const
{
    if (table == master)
        return cell(table, context.row, name);
    if (table != detail)
        return cell(table, 0, name);
    if (context.detailRow >= 0)
        return cell(table, context.detailRow, name);
    const auto& rows = detailRows(context.row);
    return rows.empty() ? Value() : cell(table, rows.front(), name);
}

Value Evaluator::aggregate(const Placeholder& placeholder, const Context& context) const
{
    const bool counting = placeholder.function == Placeholder::Function::Count;
    const db::Table* table = master;
    if (!placeholder.dataset.isEmpty())
        table = report.dataset(placeholder.dataset);
    else if (!counting && !has(master, placeholder.name))
        table = detail;

    Sum sum;
    const auto add = [&](int row) { sum.add(counting ? Value(1) : cell(table, row, placeholder.name)); };
    if (table && table != master && table != detail) {
        for (int row = 0; row < table->size(); ++row)
            add(row);
    } else if (table) {
        for (int row = context.rows.first; row < context.rows.end; ++row) {
            if (table == master)
                add(row);
            else
                std::ranges::for_each(detailRows(row), add);
        }
    }
    return sum.value();
}

} // namespace report
