#pragma once

#include "db/Connection.h"

/// The database of the Parsian accounting package, reached through the ODBC driver that Setting.ini names.
namespace accounting {

struct Login {
    QString instance;
    QString user;
    QString password;
};

/// What the table `Setting` holds. Throws when this computer's key does not open the password.
Login storedLogin();
/// Stores all three values or none, the password encrypted.
void store(const Login& login);

/// Opens the working year's database, such as db_1403, as a connection of its own: write to it inside a
/// `Transaction(*connection)`. Throws a `Failure` whose text is the whole message for the user.
std::unique_ptr<db::Connection> connect(const Login& login);

} // namespace accounting
