#pragma once

#include "report/Report.h"
#include "report/layout/TextBlock.h"
#include "report/template/Placeholder.h"

#include <QHash>

#include <unordered_map>

namespace report {

/// The rows from `first` up to, but without, `end`.
struct RowRange {
    int first = 0;
    int end = 0;
};

/// Where in the data and the document a band is printed.
struct Context {
    /// The master rows that sums and counts cover: those of the row, the group, the page or the whole report.
    RowRange rows;
    int row = 0;
    int detailRow = -1;
    /// The row's number within its group, or a detail row's under its master.
    int line = 0;
    int page = 0;
    int pageCount = 0;
};

/// Gives placeholders their values. The report must outlive it.
class Evaluator {
public:
    explicit Evaluator(const Report& report);

    /// How often the data band is printed.
    int rowCount() const;
    /// Equal for master rows that agree in the fields.
    QString key(int row, const QStringList& fields) const;
    const std::vector<int>& detailRows(int row) const;

    Text text(const Object& object, const Context& context) const;
    /// The value itself for an object that shows nothing but one number; otherwise its text.
    Value value(const Object& object, const Context& context) const;

private:
    const Value* textSetByName(const Object& object) const;
    const std::vector<TextPart>& partsOf(const Object& object) const;
    Value valueOf(const Placeholder& placeholder, const Context& context) const;
    Value field(const db::Table* table, const QString& name, const Context& context) const;
    Value aggregate(const Placeholder& placeholder, const Context& context) const;

    const Report& report;
    const db::Table* master = nullptr;
    const db::Table* detail = nullptr;
    QStringList link;
    QHash<QString, std::vector<int>> detailsByLink;
    QHash<QString, Value> standardVariables;
    mutable std::unordered_map<QString, std::vector<TextPart>> parsedTexts;
};

} // namespace report
