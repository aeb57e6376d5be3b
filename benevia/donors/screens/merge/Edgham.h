#pragma once

#include "ui/Form.h"

/// Two records of one donor side by side: values are taken over one by one, then the duplicate is merged away.
/// It is accepted when that has been done.
class TEdghamForm : public Form {
public:
    struct Input {
        Id EdghamMainPersonId = 0;
        Id EdghamDuplicatePersonId = 0;
    };
    /// A column of `Person` as the dialog offers it.
    struct Entry;

    explicit TEdghamForm(const Input& input);

private:
    struct Side {
        Id donor;
        QString prefix; ///< Of its fields' names.
        db::Row row = {};
        std::vector<Field*> fields = {};
    };

    void opened() override;
    ui::Item comparison(const std::vector<Entry>& entries);
    Field& addField(Side& side, const Entry& entry);
    QWidget* copyButton(const QString& source, const QString& target);
    void copy(const QString& source, const QString& target);
    void write(Side& side, const QString& column, const Value& value);
    void merge();

    Side main;
    Side duplicate;
};
