#pragma once

#include "report/template/Template.h"
#include "ui/Fields.h"
#include "ui/Form.h"

namespace report {

/// Asks for the paper's size and margins.
class PageSetupForm : public Form {
public:
    std::optional<Paper> result;

    explicit PageSetupForm(const Paper& paper);

private:
    QSizeF typedSize() const { return {paperWidth.real(), paperHeight.real()}; }
    void showSize(QSizeF size, bool sideways);
    void nameSize();
    void confirmPaper();

    ComboField standard{this, "PaperSize", "اندازه کاغذ :"};
    CheckField landscape{this, "Landscape", "افقی"};
    DecimalField paperWidth{this, "PaperWidth", "پهنا :", {.required = true}};
    DecimalField paperHeight{this, "PaperHeight", "بلندی :", {.required = true}};
    DecimalField top{this, "MarginTop", "بالا :"};
    DecimalField bottom{this, "MarginBottom", "پایین :"};
    DecimalField right{this, "MarginRight", "راست :"};
    DecimalField left{this, "MarginLeft", "چپ :"};
};

} // namespace report
