#pragma once

#include "ui/Form.h"

#include <chrono>

class QProgressBar;

/// Brings the program up, step by step: the folders and Setting.ini, then the database. It is accepted when all is
/// ready; after a failure it shows the reason and closes.
class TSplashForm : public Form {
public:
    /// `pause` is how long a step stays readable.
    explicit TSplashForm(std::chrono::milliseconds pause = std::chrono::milliseconds(350));

private:
    void opened() override { begin(0); }
    void begin(std::size_t step);
    void finish(std::size_t step);

    std::chrono::milliseconds pause;
    QLabel* status;
    QProgressBar* bar;
};
