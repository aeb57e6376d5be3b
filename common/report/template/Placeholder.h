#pragma once

#include "report/template/Template.h"

#include <optional>

namespace report {

/// What stands in square brackets in a text: [Amount], [Orders.Amount:money], [SUM(Amount)], [COUNT()], [Page#].
struct Placeholder {
    enum class Function { None, Sum, Count };

    Function function = Function::None;
    QString dataset;
    QString name;
    std::optional<Format> format;
};

/// Fixed words and the placeholder that follows them, if any.
struct TextPart {
    QString words;
    std::optional<Placeholder> placeholder;
};

/// Brackets that hold anything but a placeholder stay as they are.
std::vector<TextPart> parseText(const QString& text);

} // namespace report
