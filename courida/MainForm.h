#pragma once

#include "ui/Form.h"

#include <QSystemTrayIcon>

#include <chrono>

namespace courida {

/// Shows that the greetings are going out, and closes by itself.
class TMainForm : public Form {
public:
    struct Input {
        std::chrono::milliseconds beforeRun = std::chrono::seconds(1);
        /// Passes once after the run, and once more if donors were greeted, for the balloon to be read.
        std::chrono::milliseconds pause = std::chrono::seconds(5);
    };

    explicit TMainForm(const Input& input);

    /// Whether the database could not be opened, or the run broke off.
    bool hasFailed() const { return failed; }

private:
    void opened() override;
    bool attempt(const ui::Handler& step);
    void Timer1Timer();
    bool SendBirthdaySms();

    Input input;
    QSystemTrayIcon trayIcon;
    bool failed = false;
};

} // namespace courida
