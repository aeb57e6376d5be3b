#pragma once

#include "ui/Form.h"
#include "ui/Tabs.h"
#include "ui/fields/TextFields.h"

/// The keys that step through a table in a box that holds the key of a record.
struct Stepping {
    QString table;
    QString key;
    Id step = 1;                ///< Left subtracts it and Right adds it: 100 where keys end in the branch code.
    Value up = {};              ///< What Up puts into the box.
    bool stepsFromEmpty = true; ///< Left and Right take an empty box for 0.
};

/// Gives a number box Left, Right and Up, and Home and End for the smallest and the largest key.
void addSteppingKeys(NumberField& box, const Stepping& stepping);

/// A tab of a folder on which the record is edited: its cards, and its save button right under them at the end of
/// the line, so that it stands in one place on every folder and apart from the folder's own row of buttons.
ui::Item editingTab(const ui::Items& cards, const ui::Item& save);

struct FolderSpec {
    QString caption;
    QString numberCaption;
    Stepping record;
    Id first = 0; ///< The record shown at opening.
    QString back = "aReturn";
};

/// One record with everything attached to it: a header with the number box, tabs that are read while in view, and a
/// row of buttons. Every change of the number shows that record. Add the tabs, then call layOut().
class FolderForm : public Form {
public:
    explicit FolderForm(const FolderSpec& spec);

    /// The row that read() gave; the missing row when the box names no record.
    const db::Row& record() const { return record_; }
    /// The key of the record shown, and 0 for none, whatever stands in the box.
    Id recordId() const { return record_ ? shownKey : 0; }
    void showRecord(Id key) { number.changeTo(key); }
    /// Reads the record and the tab in view again.
    void reload();

protected:
    /// The record with the names joined to it.
    virtual db::Row read(Id key) = 0;
    /// Fills the header and the fields from record(). The tab in view is read after it.
    virtual void display() = 0;

    /// Reads the record again and displays it, but leaves the tabs alone.
    void readRecord();
    /// `header` stands after the number box, and `buttons` before the way back.
    void layOut(const ui::Items& header, const ui::Items& buttons = {});
    /// Shows the state of the record; an invalid colour for none.
    void tintHeader(const QColor& colour);
    /// An action that is enabled while a record is shown, and after which the folder is read again.
    Action& recordAction(const ActionSpec& spec, ui::Handler work);

    NumberField number;
    Tabs tabs;

private:
    QString back;
    QWidget* headerCard = nullptr;
    db::Row record_;
    Id shownKey = 0;
};
