#pragma once

#include <QString>

#include <functional>

inline constexpr auto NotSavedHeading = "اطلاعات ذخیره نشد. شرح خطا: ";

/// An `operation` for the screens whose error message has a first line of its own: what `work` throws is logged and
/// shown under `heading`, nothing is written, and the answer is false.
bool attempt(const QString& heading, const std::function<void()>& work);
