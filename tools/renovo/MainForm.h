#pragma once

#include "core/UpdateService.h"
#include "ui/Form.h"
#include "ui/grid/Grid.h"

class QProgressBar;

namespace renovo {

/// The updater's window. A run starts by itself a second after it is shown, and later by its button.
class TMainForm : public Form {
public:
    TMainForm();

private:
    void opened() override;
    bool mayClose() override { return !running; }

    void updateButtonClick();
    void refreshButtonClick();
    void showList(const QList<updates::Update>& list);

    MemoField& UpdateMemo;
    QProgressBar* ActionProgress;
    Grid* available;
    Action& updateButton;
    Action& refreshButton;
    QTimer firstRun;
    bool running = false;
};

} // namespace renovo
