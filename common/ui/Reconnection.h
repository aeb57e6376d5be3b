#pragma once

namespace ui {

inline constexpr auto ReconnectCaption = "بازیابی کانکشن";

/// Opens the program's connection anew, and says so. Throws while the database cannot be reached.
void reconnect();

/// While the connection is lost, the form in front carries a bar that offers reconnect(): under a dialog the main
/// window's own button is out of reach, and closing the dialog would lose what was typed. This shows or hides that bar.
void offerReconnection();

} // namespace ui
