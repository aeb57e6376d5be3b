#pragma once

#include "donors/screens/shared/DonorPages.h"
#include "donors/screens/volunteers/Assessments.h"
#include "donors/screens/volunteers/DocumentsTab.h"
#include "donors/screens/volunteers/ProjectsTab.h"
#include "ui/patterns/FolderForm.h"
#include "ui/patterns/Tree.h"

/// Everything about one volunteer. It follows the donor number at every key, so that all pages and actions always
/// concern the volunteer who is shown, or nobody.
class TVolunteerFolderForm : public FolderForm {
public:
    struct Input {
        Id VolunteerFolderPersonId = 0; ///< 0 opens an empty folder.
    };

    explicit TVolunteerFolderForm(const Input& input);

private:
    void opened() override;
    db::Row read(Id key) override;
    void display() override;

    void equipNumberBoxes();
    ui::Item volunteerPage();
    ui::Item treesPage();

    void warnUnlessVolunteer();
    void findByVolunteerNumber();
    void saveVolunteerPage();
    void switchState();
    void removeVolunteer();

    NumberField soughtNumber{this, "Edit1", "كد داوطلب:", {.column = "VolunteerId", .width = 8}};
    ValueLabel name{this, "FamilyLabel", "نام و نام خانوادگي : "};
    ValueLabel state{this, "StateLabel", {}, {.width = 8}};
    DonorPages pages;
    Assessments lists{this, /*required*/ false};
    NumberField volunteerNumber{this, "VolunteerIdEdit", "شماره داوطلب :", {.column = "VolunteerId"}};
    MemoField comment{this, "CmntEdit", "توضيحات داوطلب :", {.column = "Comment", .length = 500, .lines = 5}};
    FieldSet volunteerFields{&lists.family,    &lists.social,    &lists.cultural, &lists.cover,
                             &lists.financial, &volunteerNumber, &comment};
    CheckTree skills;
    CheckTree activities;
    ProjectsTab projects{this};
    DocumentsTab documents{this};
};
