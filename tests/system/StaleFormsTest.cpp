// The editors of records that are written through (`WriteThroughRecord`) keep the record that they were filled from:
// another computer's change of a field after the form was opened survives its save, and its user's change of the
// same field is refused.

#include "demo/Demo.h"
#include "support/ui/UiTest.h"

namespace {

class StaleForms : public UiTest {
protected:
    StaleForms() { demo::fill(); }
};

/// A form and the row that it edits, by the names of two of its fields, which are also their columns.
struct Editor {
    const char* form;
    Id key;
    QString table;
    QString keyColumn;
    QString field;   ///< Changed by another computer, and then by the form's user.
    QString caption; ///< How the refusal calls it.
    QString other;   ///< Changed by the form's user alone.
};

const Editor editors[]{
    {"PersonDocForm", demo::sampleDonor, "Person", "PersonId", "Family", "نام خانوادگي", "FatherName"},
    {"EshterakForm", demo::sampleSubscription, "Eshterak", "EshterakId", "Comment", "توضيحات", "EhdaKonandeh"},
    {"ZebhEshterakFolderForm", demo::sampleSacrificeSubscription, "ZebhEshterak", "ZebhEshterakId", "Cmnt", "توضیحات",
     "Ehdakonandeh"},
    {"GholakPersonForm", demo::samplePlacement, "GholakPerson", "GholakPersonId", "Comment", "توضيحات",
     "TahvilGirandeh"},
    {"PersonEditForm", demo::sampleDonor, "Person", "PersonId", "Job", "شغل", "FatherName"},
};

TEST_F(StaleForms, AnEditorOpenedBeforeAnotherComputersChangeRefusesToUndoItButSavesAnotherField)
{
    for (const Editor& editor : editors) {
        SCOPED_TRACE(editor.form);
        const Sql stored(QString("SELECT %1, %2 FROM %3 WHERE %4 = ?")
                             .arg(editor.field, editor.other, editor.table, editor.keyColumn),
                         editor.key);
        const auto elsewhere = [&](const QString& value) {
            inProcesses(1, [&](int) {
                db::update(editor.table, {{editor.field, value}}, equals(editor.keyColumn, editor.key));
            });
        };

        user.open(editor.form, editor.key);
        const QString untouched = rows(stored).value(0).section('|', 1);
        elsewhere("بهار");
        user.type(editor.field, "زمستان");
        user.press("Ctrl+S");
        EXPECT_THAT(prompts.take(), testing::ElementsAre(containing("«" + editor.caption + "»")));
        EXPECT_EQ(user.text(editor.field), "زمستان");
        EXPECT_EQ(rows(stored), QStringList{"بهار|" + untouched});
        user.form().close();

        user.open(editor.form, editor.key);
        elsewhere("پاییز");
        user.type(editor.other, "تابستان");
        user.press("Ctrl+S");
        EXPECT_EQ(rows(stored), QStringList{"پاییز|تابستان"});
        EXPECT_THAT(prompts.take(), testing::IsEmpty());
        if (user.formName() == editor.form)
            user.form().close();
    }
}

} // namespace
