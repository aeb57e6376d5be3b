#pragma once

#include "report/List.h"
#include "report/template/Template.h"

#include <functional>

namespace report {

/// The width, in millimetres, that the values of a cell need in its style.
using ContentWidth = std::function<double(const Object& cell)>;

/// Turns a list into bands. Without `contentWidth` the columns are sized by their kinds; with it, a list too wide for
/// the paper gets it sideways.
Template layOutList(const List& list, Paper paper, const ContentWidth& contentWidth = {});

} // namespace report
