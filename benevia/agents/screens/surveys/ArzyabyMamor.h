#pragma once

#include "ui/Form.h"
#include "ui/grid/Grid.h"

/// The scores that the surveys give each agent.
class TArzyabyMamorForm : public Form {
public:
    TArzyabyMamorForm();

private:
    void opened() override { read(); }
    void read();
    void print() const;

    DateField from;
    DateField to;
    Grid grid;
    QString shownDates;
};
