#pragma once

#include "ui/Form.h"
#include "ui/grid/Grid.h"

/// The project history in a volunteer's folder.
class ProjectsTab {
public:
    explicit ProjectsTab(Form* form);

    /// Ask for it once.
    ui::Item item();
    /// 0 for nobody.
    void load(Id donor);

private:
    void enter(Id project);

    Form* form;
    Grid grid;
    Id volunteer = 0;
};
