#pragma once

#include "ui/Form.h"
#include "ui/fields/TextFields.h"

/// A text for each of an editor's five commands.
struct EditorCommands {
    QString add, edit, remove, save, cancel;
};

struct EditorTexts {
    QString question = "آیا از حذف مطمئن هستید؟"; ///< Empty for no question.
    QString saved = "اطلاعات ذخیره شد.";
    QString deleted = "یک ردیف حذف شد.";
    QString invalid = "موارد قرمز شده را اصلاح کنید.";
    /// When given, an error comes in a message box under this line and not in the information label.
    QString saveFailed = {};
    QString deleteFailed = {};
    bool deletedInBox = false;
};

/// The usual variations.
namespace editor {

inline const EditorCommands names{"aNew", "aEdit", "aDelete", "aSave", "aCancel"};
inline const EditorCommands capitalNames{"ANew", "AEdit", "ADelete", "ASave", "ACancel"};

inline const EditorCommands keys{"Ctrl+N", "Ctrl+E", "Ctrl+Del", "Ctrl+S", "Alt+Backspace"};
inline const EditorCommands letterKeys{"Ctrl+N", "Ctrl+E", "Ctrl+D", "Ctrl+S", "Ctrl+R"};
inline const EditorCommands insertKeys{"Ins", "Ctrl+E", "Del", "Ctrl+S", "Alt+Backspace"};

inline const EditorTexts boxedTexts{.question = "آيا از حذف این ردیف مطمئن هستيد ؟",
                                    .deleted = "ردیف مورد نظر حذف شد",
                                    .saveFailed = "اطلاعات ذخیره نشد",
                                    .deleteFailed = "امکان حذف ردیف مورد نظر وجود ندارد. شرح خطا:"};

} // namespace editor

/// What the editors of a code list and of a tree share: new, edit, delete, save and cancel, and fields that show only
/// while a row is being entered.
class ListEditor {
public:
    virtual ~ListEditor() = default;
    Q_DISABLE_COPY_MOVE(ListEditor)

    /// A further field of the entry, loaded from the row and saved with it.
    void addField(Field& field) { entry.push_back(&field); }
    /// A further button beside new, edit and delete. It works on the current row, and the list is read again after it.
    Action& addTool(const ActionSpec& spec, std::function<void(const db::Row&)> work);
    /// The buttons, the list and the entry. Ask for it once, after the fields and the tools are added.
    ui::Item item(const ui::Items& moreTools = {});

    bool isEditing() const { return editing; }
    /// Runs after a save or a delete.
    void onChange(ui::Handler handler) { changed.add(std::move(handler)); }
    /// Runs when the entry has opened, before the user types.
    void onEntry(ui::Handler handler) { entering.add(std::move(handler)); }
    /// Reads the list again.
    virtual void reload() = 0;

protected:
    ListEditor(Form* form, const EditorCommands& names, const EditorCommands& keys, EditorTexts texts);

    virtual QWidget& list() = 0;
    /// The missing row when there is none.
    virtual db::Row current() const = 0;
    virtual void locate(Id key) = 0;
    virtual bool mayAdd() const { return true; }
    virtual bool mayEdit(const db::Row&) const { return true; }
    virtual bool mayDelete(const db::Row&) const { return true; }
    /// Called before the fields are loaded; `row` is the missing row for a new one.
    virtual void prepareEntry(const db::Row&) {}
    /// Whether the entry may be stored; if not, the user has been told why. It may still ask for something.
    virtual bool completeEntry();
    void setEditing(bool on);
    db::FieldNames fieldNames() const { return FieldSet(entry).names(); }
    virtual void setBrowsing(bool browsing) { list().setEnabled(browsing); }

    // These run inside a transaction, and throw what goes wrong.
    virtual Id insert(const db::Columns& columns) = 0;
    /// `row` is as the entry was filled from it. Write only what `db::editsSince` gives: `fieldNames()` names the
    /// fields.
    virtual Id update(const db::Row& row, const db::Columns& columns) = 0;
    virtual void remove(const db::Row& row) = 0;

    Form* const form;
    Action& newAction;
    Action& editAction;
    Action& deleteAction;
    Action& saveAction;
    Action& cancelAction;

private:
    void begin(const db::Row& row);
    void save();
    void deleteCurrent();
    bool write(const ui::Handler& work, const QString& subject, const QString& heading);
    Action& onRow(Action& action);

    EditorTexts texts;
    std::vector<Field*> entry;
    ui::Items tools;
    QWidget* entryPanel = nullptr;
    db::Row edited;
    bool editing = false;
    ui::Hook changed;
    ui::Hook entering;
};
