#pragma once

class Form;
class QMenuBar;

/// Declares every command of the main menu as an action of the main window, and answers the bar that shows them.
QMenuBar* newMainMenuBar(Form& window);
