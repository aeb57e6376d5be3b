#include "frame/screens/users/GroupUserEdit.h"

#include "core/ErrorLog.h"
#include "core/Prompts.h"
#include "frame/records/Users.h"
#include "frame/screens/users/TypedKey.h"
#include "ui/Catalogue.h"

static const Screen<TGroupUserEditForm> registered("GroupUserEditForm", Line::Frame, Opens::AsDialog, {2});

TGroupUserEditForm::TGroupUserEditForm(const Input& input) : Form("گروه کاربری"), edited(input.GroupUserEditId)
{
    setMapsLetters(false);
    offerTypedKey(key, "GroupUser", edited, "کد وارد شده تکراری است.");
    setDialogSize(520);
    setContent(ui::Column{
        ui::Group("", ui::Fields(1, {key, name, duties})),
        ui::Buttons{action({"aSave", "ذخیره", "Ctrl+S"}, [this] { save(); }), returnAction()},
    });
}

void TGroupUserEditForm::opened()
{
    if (edited != 0)
        fields().load(db::find("GroupUser", "GroupUserId", edited));
}

void TGroupUserEditForm::save()
{
    if (!fields().check())
        return;
    try {
        users::saveGroup({key.number(), name.text(), duties.text(), fields().edit().shown, fields().names()}, edited);
    } catch (const DatabaseError& error) {
        TLib::ErrorRecorder(error);
        return warn("!!!امكان ذخيره درست اطلاعات وجود ندارد");
    }
    result = key.number();
    accept();
}
