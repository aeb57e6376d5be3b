#pragma once

#include "report/Report.h"
#include "report/windows/designer/Canvas.h"
#include "report/windows/designer/Properties.h"

class QScrollArea;
class QTreeWidget;

namespace report {

/// Edits the template file of a report.
class DesignerForm : public Form {
public:
    explicit DesignerForm(const Report& report);

    Canvas& canvas() { return canvas_; }
    const Template& drafted() const { return draft.layout(); }

private:
    void opened() override;
    bool mayClose() override;

    ui::Item toolbar();
    ui::Item objectMenu();
    ui::Item bandMenu();
    ui::Item editMenu();
    void listFields();

    void addObject(Object object);
    void addText(const QString& text);
    void addPicture();
    void insertField();
    void editSelected();
    void setUpPage();
    void save();
    Report edited() const;

    Report report;
    Draft draft;
    Canvas& canvas_;
    Properties properties{this, draft};
    QScrollArea* desk;
    QTreeWidget* fieldTree;
    std::vector<Object> clipboard;
};

} // namespace report
