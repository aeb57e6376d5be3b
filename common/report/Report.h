#pragma once

#include "db/Table.h"
#include "report/List.h"
#include "report/template/Template.h"

#include <QImage>

namespace report {

/// A template with its data, ready to be previewed, printed or exported. All names ignore case, and a name that the
/// template does not use is harmless.
class Report {
public:
    struct Dataset {
        QString name;
        db::Table rows;
    };

    Report(Template layout, QString name) : layout_(std::move(layout)), name_(std::move(name)) {}

    /// Loads a template file, such as "Cash/Report_Cash_List.fr3". Throws `Failure` when it is missing or damaged.
    static Report file(const QString& name);
    /// A list whose columns are as wide as these rows need.
    static Report list(const List& list, const db::Table& rows);

    Report& data(const QString& dataset, const db::Table& rows);
    /// Sets the variable of that name and the text object of that name. The value is printed as it is.
    Report& set(const QString& name, const Value& value);
    Report& picture(const QString& name, const QImage& image);

    Report& title(const QString& text) { return set("ReportNameText", text); }
    Report& condition(const QString& text) { return set("WhereText", text); }
    Report& footer(const QString& text) { return set("FooterMemo", text); }

    const Template& layout() const { return layout_; }
    void setLayout(Template layout) { layout_ = std::move(layout); }
    /// The template file's name, or the list's title.
    const QString& name() const { return name_; }
    /// What the user knows the report by.
    QString caption() const;

    const std::vector<Dataset>& datasets() const { return datasets_; }
    /// The first dataset for an empty name; null when there is none.
    const db::Table* dataset(const QString& name) const;
    /// By name in lower case.
    const QMap<QString, Value>& variables() const { return variables_; }
    QImage pictureNamed(const QString& name) const { return pictures_.value(name.toLower()); }

private:
    Template layout_;
    QString name_;
    std::vector<Dataset> datasets_;
    QMap<QString, Value> variables_;
    QMap<QString, QImage> pictures_;
};

} // namespace report
