#pragma once

#include "ui/Form.h"

/// Asks for the title and the footer of a report. An empty title counts as cancelled.
class TReportOptionForm : public Form {
public:
    struct Input {
        QString ReportTitle;
        QString ReportFooter = {};
    };
    using Result = Input;
    std::optional<Result> result;

    explicit TReportOptionForm(const Input& input);

    /// What the previous opening answered, for the prints that propose it again.
    static QString lastFooter();
};
