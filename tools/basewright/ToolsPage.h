#pragma once

#include "ui/Form.h"

namespace basewright {

/// The page "Tools": backups, the restore and the maintenance of the open database.
ui::Item toolsPage(Form& form, Action& attach, Action& detach);

/// `proposed` if its drive has room for `bytes`; otherwise asks for another folder until one has. Empty when the
/// user gives up, or the free space cannot be read.
QString folderWithRoom(qint64 bytes, QString proposed);

} // namespace basewright
