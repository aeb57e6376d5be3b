#pragma once

#include <QString>

#include <exception>
#include <functional>

/// As the `PrimaryText` of a failed delete, this is the whole answer.
inline constexpr auto CannotDeleteText = "امکان حذف وجود ندارد.";

/// What brings a database up to the schema of the programs.
inline constexpr auto UpdateDatabaseText =
    "پایگاه داده را با برنامه Renovo، یا با «DB Update» در برنامه Basewright، بروز کنید و سپس برنامه را دوباره باز کنید.";

/// Names the page that errors without a form of their own are logged under.
void setActivePageCaption(const QString& caption);

namespace TLib {

/// Appends a line to Error.log and returns the Persian text for the user. `PrimaryText` names the thing that
/// was entered. Never throws. A `Refusal` is not an error, so it is not logged.
QString ErrorRecorder(const std::exception& ErrorMessage, const QString& FormName, const QString& PrimaryText = {});

/// Only logs, under the caption of the active page.
void ErrorRecorder(const std::exception& ErrorMessage);

/// Runs work whose failure undoes nothing before it: what it throws is logged and shown.
void runReportingFailure(const std::function<void()>& task);

} // namespace TLib
