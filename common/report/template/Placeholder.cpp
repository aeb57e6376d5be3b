#include "report/template/Placeholder.h"

#include "report/template/Keywords.h"

#include <QRegularExpression>

namespace report {
namespace {

Placeholder placeholderOf(const QRegularExpressionMatch& match)
{
    Placeholder result{.dataset = match.captured("dataset"), .name = match.captured("name")};
    if (const QString function = match.captured("function").toLower(); function == "sum") {
        result.function = Placeholder::Function::Sum;
    } else if (function == "count") {
        result.function = Placeholder::Function::Count;
        result.dataset = std::exchange(result.name, {});
    }
    if (const auto format = formatWords.indexOf(match.captured("format").toLower()); format >= 0)
        result.format = Format(format);
    return result;
}

} // namespace

std::vector<TextPart> parseText(const QString& text)
{
    static const QRegularExpression pattern(
        R"(\[(?!\])(?:(?<function>sum|count)\()?(?:(?<dataset>\w+)\.)?(?<name>[a-z_]\w*#?)?(?(function)\)))"
        R"((?::(?<format>\w+))?\])",
        QRegularExpression::CaseInsensitiveOption);

    std::vector<TextPart> parts;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : pattern.globalMatch(text)) {
        parts.push_back({text.mid(done, match.capturedStart() - done), placeholderOf(match)});
        done = match.capturedEnd();
    }
    if (done < text.size())
        parts.push_back({text.mid(done), std::nullopt});
    return parts;
}

} // namespace report
