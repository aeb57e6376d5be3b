#pragma once

#include "core/Types.h"

#include <QString>
#include <vector>

namespace permissions {

/// A form or an action, with what one group may do about it.
struct Node {
    enum class Kind { Form, Action };

    Kind kind = Kind::Form;
    Id id = 0;
    QString caption;
    bool settable = false; ///< False for a node that only groups others.
    bool byDefault = true; ///< Whether it is allowed while the group has no row for it.
    bool allowed = true;
    std::vector<Node> children = {}; ///< A form's actions come before its forms.
};

/// All forms and actions under one root.
Node treeOf(Id group);

/// Allows what is stored as denied, and denies what is allowed. A form takes every action below it along, except
/// those that have actions below themselves.
Outcome toggle(const Node& node, Id group);

} // namespace permissions
