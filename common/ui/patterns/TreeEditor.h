#pragma once

#include "ui/patterns/ListEditor.h"
#include "ui/patterns/Tree.h"

struct TreeEditorSpec {
    QString caption = {}; ///< Of the form.
    TreeTable tree;
    QString nameCaption;
    int nameLength = 50;
    EditorCommands names = editor::names;
    EditorCommands keys = editor::keys;
    EditorTexts texts = {.invalid = "اطلاعات ورودی به صورت صحیح کامل نشده است"};
};

/// Adds, renames, moves and deletes the nodes of a tree. A node cannot move into its own branch, and one with
/// children is not deleted: either would cut rows off from the root.
class TreeEditor : public ListEditor {
public:
    TreeEditor(Form* form, const TreeEditorSpec& spec);

    void reload() override { view.load(); }

private:
    QWidget& list() override { return view; }
    db::Row current() const override { return view.current(); }
    void locate(Id key) override { view.locate(key); }
    void prepareEntry(const db::Row& row) override;
    Id insert(const db::Columns& columns) override;
    Id update(const db::Row& row, const db::Columns& columns) override;
    void remove(const db::Row& row) override;
    void requireParent(Id moved) const;

    TreeView view;
    const TreeTable& tree = view.tree;
    TextField name;
    ComboField parent;
};

/// A form that is a tree editor and nothing else.
class TreeEditorForm : public Form {
public:
    explicit TreeEditorForm(const TreeEditorSpec& spec);

private:
    TreeEditor editor;
};
