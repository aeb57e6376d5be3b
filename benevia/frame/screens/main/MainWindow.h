#pragma once

#include "ui/Form.h"

#include <QTimer>

class PageArea;

/// The main window: the menu, a banner with the page's title and the user, the page, and the status bar.
class TMainForm : public Form {
public:
    struct Input {
        /// One round of sending the queued messages; false after an error.
        std::function<bool()> sendUnsent;
    };

    explicit TMainForm(Input input);
    ~TMainForm() override;

private:
    void opened() override;
    bool mayClose() override;

    QWidget* newBanner();
    QWidget* newStatusBar();
    void showUser();
    void welcome();
    void logOut();
    void sendQueuedSms();

    std::function<bool()> sendUnsent;
    PageArea* pages;
    QLabel* portrait;
    QLabel* userName;
    QLabel* groupName;
    QLabel* activeUser;
    QLabel* branch;
    CheckField sendsSms{this, "RzCheckBox1", "ارسال پیامکهای ارسال نشده"};
    QTimer smsTimer{this};
};
