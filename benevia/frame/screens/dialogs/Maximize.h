#pragma once

#include "ui/Form.h"

/// A picture of the picture store, enlarged, with its print.
class TMaximizeForm : public Form {
public:
    struct Input {
        QString MaximizeTable;
        QString MaximizeField;
        QString MaximizeIdName;
        Id MaximizeId = 0;
    };

    explicit TMaximizeForm(const Input& input);
};
