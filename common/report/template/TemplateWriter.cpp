#include "report/template/Keywords.h"
#include "report/template/TemplateJson.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace report {
namespace {

QString json(const QString& text)
{
    return QString::fromUtf8(QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact)).mid(1).chopped(1);
}

QString json(bool flag)
{
    return flag ? "true" : "false";
}

QString json(double number)
{
    return QString::number(qRound(number * 1000) / 1000.0, 'g', 8);
}

QString json(const QColor& color)
{
    return json(colorWords.key(color, color.name()));
}

template <class Item>
QString json(const QList<Item>& items)
{
    QStringList texts;
    for (const Item& item : items)
        texts << json(item);
    return '[' + texts.join(", ") + ']';
}

/// A JSON object whose keys keep their order, which `QJsonObject` cannot do.
class Members {
public:
    void addJson(const QString& key, const QString& value) { members << json(key) + ": " + value; }
    template <class T>
    void add(const QString& key, const T& value)
    {
        addJson(key, json(value));
    }
    template <class T>
    void addUnless(const QString& key, const T& value, const T& usual = {})
    {
        if (value != usual)
            add(key, value);
    }
    QString text() const { return '{' + members.join(", ") + '}'; }

private:
    QStringList members;
};

QString oneToALine(const QStringList& items, int depth)
{
    const QString newLine = '\n' + QString(2 * depth, ' ');
    return items.isEmpty() ? "[]" : '[' + newLine + "  " + items.join(',' + newLine + "  ") + newLine + ']';
}

QString sidesText(int sides)
{
    QStringList words;
    for (int side = 0; side < sideWords.size(); ++side)
        if (sides & 1 << side)
            words << sideWords[side];
    return sides == AllSides ? "all" : words.join(' ');
}

void addStyle(Members& members, const Style& style)
{
    const Style usual;
    members.addUnless("font", style.font, usual.font);
    members.addUnless("size", style.size, usual.size);
    members.addUnless("bold", style.bold);
    members.addUnless("highlight", style.highlight);
    members.addUnless("color", style.color, usual.color);
    members.addUnless("fill", style.fill);
    members.addUnless("align", alignWords[int(style.align)], alignWords[int(usual.align)]);
    members.addUnless("valign", verticalAlignWords[int(style.verticalAlign)],
                      verticalAlignWords[int(usual.verticalAlign)]);
    members.addUnless("frame", sidesText(style.frame));
    members.addUnless("frameColor", style.frameColor, usual.frameColor);
    members.addUnless("frameWidth", style.frameWidth, usual.frameWidth);
    members.addUnless("dashed", style.dashed);
    members.addUnless("radius", style.radius);
    members.addUnless("padding", style.padding, usual.padding);
}

QString objectJson(const Object& object)
{
    Members members;
    const QRectF& rect = object.rect;
    members.add("at", QList{rect.x(), rect.y(), rect.width(), rect.height()});
    members.addUnless("name", object.name);
    const bool hasText = object.kind == ObjectKind::Text || object.kind == ObjectKind::Picture;
    members.addJson(objectWords[int(object.kind)], hasText ? json(object.text) : json(true));
    members.addUnless("format", formatWords[int(object.format)], formatWords[int(Format::Plain)]);
    members.addUnless("zero", object.zero);
    members.addUnless("grow", object.grow);
    addStyle(members, object.style);
    return members.text();
}

QString bandJson(const Band& band)
{
    Members members;
    members.add("band", bandWords[int(band.kind)]);
    members.addUnless("dataset", band.dataset);
    members.addUnless("by", band.by);
    members.addUnless("newPage", band.newPage);
    members.addUnless("striped", band.striped);
    addStyle(members, band.frame);
    members.addUnless("inset", band.inset);
    members.add("height", band.height);
    QStringList objects;
    for (const Object& object : band.objects)
        objects << objectJson(object);
    members.addJson("objects", oneToALine(objects, 2));
    return members.text();
}

QString paperJson(const Paper& paper)
{
    const QMarginsF& margins = paper.margins;
    Members members;
    members.add("size", QList{paper.size.width(), paper.size.height()});
    members.add("margins", QList{margins.top(), margins.right(), margins.bottom(), margins.left()});
    return members.text();
}

} // namespace

QByteArray writeTemplate(const Template& layout)
{
    Members fields;
    for (const auto& [dataset, names] : layout.fields.asKeyValueRange())
        fields.add(dataset, names.join(' '));
    QStringList bands;
    for (const Band& band : layout.bands)
        bands << bandJson(band);

    return QString("{\n  \"page\": %1,\n  \"fields\": %2,\n  \"bands\": %3\n}\n")
        .arg(paperJson(layout.paper), fields.text(), oneToALine(bands, 1))
        .toUtf8();
}

} // namespace report
