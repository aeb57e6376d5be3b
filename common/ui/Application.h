#pragma once

#include "ui/Messages.h"

#include <QApplication>

namespace ui {

/// Gives the running QApplication the theme, the keyboard rules and the Persian texts of Qt's own windows.
/// Only the first call does anything.
void setUp();

} // namespace ui

/// The application object of a program with windows: set up, with messages in windows, and standing whatever an
/// event throws.
class Application : public QApplication {
public:
    Application(int& argc, char** argv, const QString& programName);
    ~Application() override;

    bool notify(QObject* receiver, QEvent* event) override;

private:
    WindowPrompts prompts;
};
