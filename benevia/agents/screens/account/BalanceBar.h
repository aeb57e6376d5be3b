#pragma once

#include "agents/records/AgentAccount.h"
#include "ui/Form.h"

/// What an agent has collected, what he has handed in, and the difference.
class BalanceBar {
public:
    struct Names {
        QString collected;
        QString deposited;
        QString difference;
    };

    BalanceBar(Form* form, const Names& names);

    /// The difference is what the agent owes: red while he does, yellow when he has handed in too much, else green.
    void show(const Balance& balance);
    /// Without colours, and the other way round: deposited less collected.
    void showPlain(const Balance& balance, bool withSeparators = true);
    void clear();

    ui::Item item();

private:
    void display(const QString& collectedText, const QString& depositedText, const QString& differenceText,
                 const QString& standing);

    ValueLabel collected;
    ValueLabel deposited;
    ValueLabel difference;
};
