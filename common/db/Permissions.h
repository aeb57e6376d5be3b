#pragma once

#include "db/Table.h"

#include <QSet>

/// What a user group may do. Forms are named without their T ("MainForm"); group 0 is nobody.
namespace permissions {

/// This group may do everything, whatever its rows say, so that an office cannot lock itself out.
inline constexpr Id administrators = 1;

/// A form is open to a group unless a row denies it.
bool mayOpen(const QString& formName, Id group);

/// The names of the form's actions that a row denies. A form that is only a grouping node has none.
QSet<QString> deniedActions(const QString& formName, Id group);

/// The main menu is the other way round: of its listed actions, those that no row allows.
QSet<QString> deniedMenuActions(Id group);

/// `GroupUserId` and `GroupName` of the groups that a user can belong to.
db::Table userGroups();

} // namespace permissions
