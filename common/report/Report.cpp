#include "report/Report.h"

#include "report/layout/Evaluator.h"
#include "report/template/ListLayout.h"
#include "report/template/TemplateFile.h"

#include <QFileInfo>

namespace report {
namespace {

/// Measures the longest value among rows spread over the whole list.
double contentWidth(const Evaluator& evaluator, const Object& cell)
{
    constexpr int samples = 300;
    const int count = evaluator.rowCount();
    const bool isTotal = std::ranges::any_of(parseText(cell.text), [](const TextPart& part) {
        return part.placeholder && part.placeholder->function != Placeholder::Function::None;
    });
    // A total is the same in every row, and walks them all.
    const int step = isTotal ? count : count / samples + 1;
    QString longest;
    for (int row = 0; row < count; row += step) {
        const QString text = evaluator.text(cell, {.rows = {0, count}, .row = row}).string;
        if (text.size() > longest.size())
            longest = text;
    }
    return textWidth(longest, cell.style);
}

} // namespace

Report Report::file(const QString& name)
{
    return {loadTemplate(name), name};
}

Report Report::list(const List& list, const db::Table& rows)
{
    Report report({}, list.title);
    report.data(list.dataset, rows);
    const Evaluator evaluator(report);
    report.setLayout(layOutList(list, {}, [&](const Object& cell) { return contentWidth(evaluator, cell); }));
    return report;
}

Report& Report::data(const QString& dataset, const db::Table& rows)
{
    std::erase_if(datasets_, [&](const Dataset& old) { return old.name.compare(dataset, Qt::CaseInsensitive) == 0; });
    datasets_.push_back({dataset, rows});
    return *this;
}

Report& Report::set(const QString& name, const Value& value)
{
    variables_[name.toLower()] = value;
    return *this;
}

Report& Report::picture(const QString& name, const QImage& image)
{
    pictures_[name.toLower()] = image;
    return *this;
}

QString Report::caption() const
{
    const QString title = variables_.value("reportnametext").text().simplified();
    if (!title.isEmpty())
        return title;
    return name_.endsWith(".fr3", Qt::CaseInsensitive) ? QFileInfo(name_).completeBaseName() : name_.simplified();
}

const db::Table* Report::dataset(const QString& name) const
{
    for (const Dataset& dataset : datasets_)
        if (name.isEmpty() || dataset.name.compare(name, Qt::CaseInsensitive) == 0)
            return &dataset.rows;
    return nullptr;
}

} // namespace report
