#pragma once

#include "db/Edits.h"

inline constexpr auto NoSuchRemarkText = "این ردیف دیگر وجود ندارد.";

/// What the office notes down about its agents: commendations in one book, and violations in another just like it.
struct RemarkBook {
    QString table;

    QString keyColumn() const { return table + "Id"; }
    QString kindTable() const { return table + "Type"; }
    QString kindColumn() const { return kindTable() + "Id"; }
    QString kindNameColumn() const { return kindTable() + "Name"; }

    /// Keys and names, by name.
    Sql kinds() const;
    /// The latest first, with the name of the kind and the agent's as `MamorStr`. In `where` the table is `Remark`.
    Sql list(const Sql& where) const;

    /// Stores what was edited of the remark `edited`, refusing what another computer has changed meanwhile, or a new
    /// one for 0, and answers its key. The year is taken from `date`. Throws.
    Id save(Id edited, const QString& date, const db::Edit& edit) const;
    /// Throws.
    void remove(Id remark) const;
};
