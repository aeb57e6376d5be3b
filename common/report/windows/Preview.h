#pragma once

#include "report/windows/Output.h"
#include "report/windows/PageView.h"
#include "ui/Form.h"

class QSpinBox;

namespace report {

/// The pages of a report, to look through, print and export.
class PreviewForm : public Form {
public:
    PreviewForm(const Document& document, const PrintOptions& options);

    PageView& view() { return view_; }

private:
    using Exporter = void (*)(const Document&, const QString&, const Progress&);

    void opened() override;
    ui::Item exportMenu();
    ui::Items pagingTools();
    ui::Items zoomTools();
    void exportAs(const QString& filter, Exporter exporter);
    void showPosition();

    Document document;
    PageView& view_;
    QSpinBox* pageBox;
    QLabel* zoomLabel;
};

} // namespace report
