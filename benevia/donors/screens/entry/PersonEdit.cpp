#include "donors/screens/entry/PersonEdit.h"

#include "ui/Screens.h"

namespace {

const Screen<TPersonEditForm> editor("PersonEditForm", Line::Donors, Opens::AsDialog, {101});
const Screen<TPersonNewForm> registration("PersonNewForm", Line::Donors, Opens::AsDialog, {101});

} // namespace

TPersonEditForm::TPersonEditForm(const Input& input) : PersonEntryForm(input.PersonEditPersonId)
{
    Action& saveAndClose = action({"aSave", "ذخيره", "Ctrl+S"}, [this] {
        if (!save())
            return;
        result = {donorId(), donorName()};
        accept();
    });
    layOut(First::PersonalData, {saveAndClose, returnAction()});
}

TPersonNewForm::TPersonNewForm(const Input& input) : PersonEntryForm(input.PersonNewPersonId)
{
    const auto finish = [this](bool opensFolder) {
        if (!save({{"Accept", 1}}))
            return;
        result = {donorId(), donorName()};
        if (opensFolder)
            TLib::ShowDialog("PersonDocForm", donorId());
        accept();
    };
    layOut(First::Contacts,
           {action({"aSaveClose", "ذخیره و بستن Ctrl+Enter", "Ctrl+Enter; Ctrl+S"}, [=] { finish(false); }),
            action({"aSaveFolder", "ذخیره و رفتن به پرونده", {}, "document-open-folder", Tone::Plain},
                   [=] { finish(true); }),
            returnAction()});
}
