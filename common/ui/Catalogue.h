#pragma once

#include "core/Types.h"

#include <QString>

#include <any>
#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

class Form;

/// The branch of the permission tree on which a screen hangs. `Common` screens are open to everybody.
enum class Line { Common, Frame, Donors, Volunteers, OneOff, Subscriptions, Boxes, Orders, Sacrifice, Agents, Sms };

/// How the menu opens a screen. A caller may still choose the other way.
enum class Opens { AsPage, AsDialog };

struct ScreenEntry {
    QString name;
    Line line;
    Opens opens;
    const std::type_info* type;
    /// Takes the class's `Input`, or an `Id` for the first member of it, or nothing for the defaults.
    std::function<std::unique_ptr<Form>(const std::any& input)> make;
    /// The `result` of a closed dialog; nothing when it was cancelled.
    std::function<std::any(Form& form)> resultOf;
    /// An `Input` that shows something on the demonstration data.
    std::any sample;
};

/// Every screen of the program, by name.
namespace Catalogue {

void add(ScreenEntry entry);
/// Sorted by line, then by name.
std::vector<const ScreenEntry*> all();
/// Null when there is none.
const ScreenEntry* find(const QString& name);
const ScreenEntry* find(const std::type_info& type);

/// The Latin name of a line, as its folder has it.
QString nameOf(Line line);
QString captionOf(Line line);

} // namespace Catalogue

template <class T>
concept TakesInput = requires
{
    typename T::Input;
};

/// A dialog that answers has a public `std::optional<...> result`.
template <class T>
concept GivesResult = requires(T form)
{
    form.result.has_value();
};

/// Enters a form class into the catalogue. One line in the screen's own source file:
///
///     const Screen<TBranchListForm> registered("BranchListForm", Line::Frame, Opens::AsDialog);
template <class T>
class Screen {
public:
    Screen(const char* name, Line line, Opens opens) { enter(name, line, opens, {}); }

    template <TakesInput Same = T>
    Screen(const char* name, Line line, Opens opens, typename Same::Input sample)
    {
        enter(name, line, opens, std::move(sample));
    }

private:
    static void enter(const char* name, Line line, Opens opens, std::any sample)
    {
        Catalogue::add({name, line, opens, &typeid(T), make, resultOf, std::move(sample)});
    }

    static std::unique_ptr<Form> make([[maybe_unused]] const std::any& input)
    {
        if constexpr (TakesInput<T>) {
            using Input = typename T::Input;
            if constexpr (requires(Id id) { Input{id}; }) {
                if (const Id* id = std::any_cast<Id>(&input))
                    return std::make_unique<T>(Input{*id});
            }
            return std::make_unique<T>(input.has_value() ? std::any_cast<Input>(input) : Input{});
        } else {
            return std::make_unique<T>();
        }
    }

    static std::any resultOf(Form& form)
    {
        T& dialog = static_cast<T&>(form);
        if constexpr (GivesResult<T>)
            return dialog.result ? std::any(*dialog.result) : std::any();
        else
            return dialog.isAccepted() ? std::any(true) : std::any();
    }
};
