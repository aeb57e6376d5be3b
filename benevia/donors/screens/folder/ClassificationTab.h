#pragma once

#include "donors/screens/folder/PropertyList.h"
#include "ui/Chips.h"
#include "ui/fields/SuggestField.h"
#include "ui/patterns/Tree.h"

/// One donor's groups, tags and property values. Every change is stored at once.
class ClassificationTab {
public:
    explicit ClassificationTab(Form* form);

    /// 0 empties it.
    void load(Id donor);
    /// Ask for it once.
    ui::Item item();

private:
    ui::Item tagBox();
    void loadTags();
    /// The tag in the picker, which is entered if it is new; 0 for none.
    Id pickedTag();
    void changeTag(Outcome (*change)(Id tag, Id donor));

    Form* form;
    Id donor = 0;
    CheckTree groups;
    SuggestField tagPicker;
    Chips tags;
    PropertyList properties;
};
