#pragma once

#include "ui/patterns/CodeList.h"

/// The editor of the product types or of the ceremony types. Each type is for congratulation or for condolence, and
/// the first ten keys are kept for those that come with the program.
class TypeListForm : public Form {
protected:
    explicit TypeListForm(const CodeListSpec& spec);

private:
    CodeList types;
    ComboField kind{this, "TabrikTasliat", "تبریک / تسلیت :", {{1, "تبریک"}, {0, "تسلیت"}}};
};
