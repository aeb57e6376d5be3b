#include "core/Failure.h"
#include "report/List.h"
#include "report/template/BandReader.h"
#include "report/template/Keywords.h"
#include "report/template/ListLayout.h"
#include "report/template/TemplateJson.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace report {
namespace {

QSizeF sizeOf(const JsonNode& node)
{
    if (node.isArray()) {
        const auto size = node.lengths(2);
        return {size[0], size[1]};
    }
    const auto found = std::ranges::find(paperSizes(), node.text("A4"), &PaperSize::name);
    if (found == paperSizes().end())
        node.fail();
    return found->size;
}

Paper paperOf(const JsonNode& node)
{
    node.allowOnly({"size", "landscape", "margins"});
    Paper paper{.size = sizeOf(node["size"])};
    if (node["landscape"].flag() && paper.size.width() < paper.size.height())
        paper.size.transpose();

    const JsonNode margins = node["margins"];
    const auto sides = margins.isArray() ? margins.lengths(4) : std::vector(4, margins.length(10));
    paper.margins = {sides[3], sides[0], sides[1], sides[2]};
    if (paper.printable().isEmpty())
        margins.fail();
    return paper;
}

Column columnOf(const JsonNode& node)
{
    node.allowOnly({"field", "title", "kind", "width", "sum"});
    static const QStringList kinds = {"text", "number", "money", "date", "flag"};
    return {.field = node["field"].text(),
            .title = node["title"].text(),
            .kind = node["kind"].choice(kinds, Column::Text),
            .sum = node["sum"].flag(),
            .width = node["width"].length()};
}

Group groupOf(const JsonNode& node)
{
    node.allowOnly({"by", "heading", "sumLabel", "totals", "closing", "newPage"});
    return {.by = node["by"].texts(),
            .heading = node["heading"].texts(),
            .sumLabel = node["sumLabel"].text(),
            .totals = node["totals"].texts(),
            .closing = node["closing"].texts(),
            .newPage = node["newPage"].flag()};
}

List listOf(const JsonNode& node)
{
    node.allowOnly({"title", "condition", "dataset", "rowNumber", "columns", "lines", "groups", "sumLabel", "totals",
                    "closing", "date", "pageNumber"});
    List list{.title = node["title"].text(),
              .condition = node["condition"].text(),
              .dataset = node["dataset"].text(),
              .totals = node["totals"].texts(),
              .closing = node["closing"].texts()};
    list.rowNumber = node["rowNumber"].text(list.rowNumber);
    list.sumLabel = node["sumLabel"].text(list.sumLabel);
    list.date = node["date"].text(list.date);
    list.pageNumber = node["pageNumber"].text(list.pageNumber);
    for (const JsonNode& column : node["columns"].items())
        list.columns.push_back(columnOf(column));
    for (const JsonNode& line : node["lines"].items())
        list.lines.push_back(line.texts());
    for (const JsonNode& group : node["groups"].items())
        list.groups.push_back(groupOf(group));
    return list;
}

/// The room that the data band keeps around the rows of the bands that it leads, within `width`.
double insetOf(const JsonNode& bands, double width)
{
    for (const JsonNode& band : bands.items()) {
        if (band["band"].choice(bandWords, BandKind::Data) != BandKind::Data)
            continue;
        const JsonNode inset = band["inset"];
        if (2 * inset.length() >= width)
            inset.fail();
        return inset.length();
    }
    return 0;
}

JsonNode parse(const QByteArray& json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (!document.isObject())
        throw Failure(QString("خطا در سطر %1").arg(json.left(error.offset).count('\n') + 1));
    return {document.object(), {}};
}

} // namespace

Template readTemplate(const QByteArray& json)
{
    const JsonNode root = parse(json);
    root.allowOnly({"page", "styles", "fields", "list", "bands"});

    const Paper paper = paperOf(root["page"]);
    Template result = root["list"].exists() ? layOutList(listOf(root["list"]), paper) : Template{.paper = paper};

    BandReader reader(root["styles"], paper.printable().width(), insetOf(root["bands"], paper.printable().width()));
    for (const JsonNode& band : root["bands"].items())
        result.add(reader.read(band));
    if (result.bands.empty())
        root["bands"].fail();

    for (const QString& dataset : root["fields"].keys())
        result.fields[dataset] = root["fields"][dataset].text().split(' ', Qt::SkipEmptyParts);
    return result;
}

} // namespace report
