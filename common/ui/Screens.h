#pragma once

#include "ui/Catalogue.h"
#include "ui/Form.h"

#include <optional>

namespace ui {

/// Makes the form the main window's page in place of the present one, if the user's group may open it.
void showPage(std::unique_ptr<Form> form);
/// Shows the form modally over its dimmed owner until it closes, if the user's group may open it.
/// True when it was accepted.
bool runDialog(Form& form);
/// Answers the dialog's result; nothing when it was cancelled.
std::any runDialog(const QString& formName, const std::any& input);

/// The first half of runDialog(): opens the form as a modal dialog in front of all others, and does not wait.
void openDialog(Form& form);

/// The innermost dialog, or else the program's window; null when nothing is shown.
QWidget* frontWindow();

/// The page and the open dialogs, the innermost last.
std::vector<Form*> openScreens();
/// Closes every open dialog, the innermost first, without asking them.
void closeDialogs();

} // namespace ui

namespace TLib {

/// Opens a form as the page: `Show<TPersonListForm>()`.
template <class T>
void Show()
{
    if constexpr (TakesInput<T>)
        ui::showPage(std::make_unique<T>(typename T::Input{}));
    else
        ui::showPage(std::make_unique<T>());
}

template <TakesInput T>
void Show(typename T::Input input)
{
    ui::showPage(std::make_unique<T>(std::move(input)));
}

/// Runs a dialog that the caller has made, and answers its `result`, or whether it was accepted if it has none.
template <std::derived_from<Form> T>
auto ShowDialog(T&& form)
{
    [[maybe_unused]] const bool accepted = ui::runDialog(form);
    if constexpr (GivesResult<T>)
        return std::move(form.result);
    else
        return accepted;
}

/// `if (auto saved = ShowDialog<TPersonEditForm>({.PersonEditPersonId = id}))`
template <TakesInput T>
auto ShowDialog(typename T::Input input = {})
{
    return ShowDialog(T(std::move(input)));
}

template <class T>
requires(!TakesInput<T>) auto ShowDialog()
{
    return ShowDialog(T());
}

// By name, for a screen of a line that the caller does not stand on. The input is the screen's `Input`, or an `Id`
// for the first member of it. A name that the catalogue lacks throws.

void Show(const QString& formName, const std::any& input = {});
/// True when the dialog was accepted or left a result.
bool ShowDialog(const QString& formName, const std::any& input = {});

/// `AskDialog<Id>("CeremonySearchForm")`: the `result` of the dialog, which must be of that type.
template <class Result>
std::optional<Result> AskDialog(const QString& formName, const std::any& input = {})
{
    const std::any result = ui::runDialog(formName, input);
    return result.has_value() ? std::optional(std::any_cast<Result>(result)) : std::nullopt;
}

/// As a page or as a dialog, whichever the catalogue says.
void Open(const QString& formName, const std::any& input = {});

} // namespace TLib
