#include "report/windows/designer/KnownFields.h"

#include "report/template/Placeholder.h"

namespace report {
namespace {

using FieldVisitor = std::function<void(const QString& dataset, const QString& field, bool isAmount)>;

void forEachUsedField(const Template& layout, const FieldVisitor& visit)
{
    static const QStringList variables = {"Organization", "Today", "UserName"};
    const Band* data = layout.band(BandKind::Data);
    for (const Band& band : layout.bands) {
        const QString dataset = band.kind == BandKind::Detail || !data ? band.dataset : data->dataset;
        for (const QString& field : band.by)
            visit(dataset, field, false);
        for (const Object& object : band.objects) {
            if (object.kind != ObjectKind::Text)
                continue;
            for (const auto& [words, used] : parseText(object.text)) {
                if (!used || used->name.isEmpty() || used->name.endsWith('#') ||
                    variables.contains(used->name, Qt::CaseInsensitive))
                    continue;
                const bool isAmount = used->function == Placeholder::Function::Sum ||
                                      used->format.value_or(object.format) != Format::Plain;
                visit(used->dataset.isEmpty() ? dataset : used->dataset, used->name, isAmount);
            }
        }
    }
}

} // namespace

QMap<QString, QStringList> knownFields(const Report& report)
{
    QMap<QString, QStringList> fields = report.layout().fields;
    const auto add = [&](const QString& dataset, const QString& field, bool) {
        if (!fields[dataset].contains(field, Qt::CaseInsensitive))
            fields[dataset] << field;
    };
    forEachUsedField(report.layout(), add);
    for (const auto& [dataset, rows] : report.datasets())
        for (const QString& column : rows.columns())
            add(dataset, column, false);
    for (QStringList& names : fields)
        names.sort(Qt::CaseInsensitive);
    return fields;
}

Report withSampleRows(Report report)
{
    constexpr int rowCount = 3;
    constexpr Rials amount = 1'250'000;

    QStringList amounts;
    forEachUsedField(report.layout(), [&](const QString&, const QString& field, bool isAmount) {
        if (isAmount)
            amounts << field;
    });
    const auto known = knownFields(report);
    for (const auto& [dataset, fields] : known.asKeyValueRange()) {
        if (const db::Table* given = report.dataset(dataset); given && !given->isEmpty())
            continue;
        std::vector<Value> row;
        for (const QString& field : fields)
            row.push_back(amounts.contains(field, Qt::CaseInsensitive) ? Value(amount) : Value(field));
        report.data(dataset, db::Table(fields, std::vector(rowCount, row)));
    }
    return report;
}

} // namespace report
