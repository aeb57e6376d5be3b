#include "boxes/screens/requests/GholakRequestEdit.h"

#include "boxes/records/GholakLib.h"
#include "boxes/records/Placements.h"
#include "boxes/screens/pickers/GholakPickers.h"
#include "boxes/screens/pickers/GholakSearch.h"
#include "core/ErrorLog.h"
#include "core/Prompts.h"
#include "core/VRVar.h"
#include "frame/records/Lookups.h"
#include "ui/Screens.h"

const Screen<TGholakRequestEditForm> registered("GholakRequestEditForm", Line::Boxes, Opens::AsDialog, {101, 1});

using requests::Kind;

namespace {

/// The stored kinds, and then one that stands for both.
Sql kinds()
{
    return Sql("SELECT * FROM (?) Stored UNION ALL SELECT 3, CAST(? AS TEXT) ORDER BY 1", requests::kinds(),
               "تخلیه و جدید");
}

Sql activeTypes()
{
    return lookups::namesByName("GholakType", "Active = 1");
}

} // namespace

TGholakRequestEditForm::TGholakRequestEditForm(const Input& input)
    : Form("درخواست قلک"), input(input),
      kind(this, "GholakRequestTypeCombo", "نوع درخواست :", kinds(), {.required = true, .stored = false}),
      newType(this, "GholakTypeCombo", "نوع قلک جدید :", activeTypes(), {.required = true, .stored = false}),
      emptiedType(this, "TakhliyeTypeCombo", "نوع قلک تخیله :", TGholakLib::CreateGholakTypesList(), {.stored = false}),
      reporter(this, "MamorSabtCombo", "مامور ايجاد :", TGholakLib::CreateMamorList(), {.column = "MamorSabtId"}),
      agent(this, "MamorCombo", "مامور تخلیه :", TGholakLib::CreateMamorList(), {.column = "MamorId"})
{
    Action& lookUp = action({"aGholakSelect", "انتخاب قلک"}, [this] { lookUpBox(); });
    kind.onChange([this, &lookUp] {
        const bool hadNoBox = !boxNumber.isVisible();
        showFieldsOfKind();
        if (hadNoBox)
            lookUp.trigger();
    });
    donor.fillsName(recipient).fills(phone).fills(mobile).fills(address).onSettled([&lookUp] { lookUp.trigger(); });
    donor.onChange([this] { boxNumber.clear(); });
    count.addRule([this] { return count.number() > 0; });
    boxNumber.addButton(action({"aGholakNoSearch", "جستجوی قلک", {}, "edit-find"}, [this] { searchBox(); }));

    street.addSearch(reporter);
    street.onChange([this] { proposeAgent(); });
    agent.requiredWhen([this] { return asksForEmptying(); });
    Action& saveAction = action({"aSave", "ذخیره", "Ctrl+S"}, [this] { save(); });
    saveAction.enabledWhen([this] { return !donor.isEmpty(); });

    using namespace ui;
    setDialogSize(780);
    setContent(Column{
        Group("درخواست", Fields(2, {kind, donor, newType, count, boxNumber, emptiedType})),
        Group("مسیر", Fields(2, {street, Stretch(), reporter, agent})),
        Group("تحویل گیرنده", Fields(2, {Wide(recipient), Wide(address), phone, mobile})),
        Group("", Fields(2, {date, Stretch(), Wide(comment)})),
        Stretch(),
        Buttons{saveAction, returnAction()},
    });
    donor.onEnter([this] {
        if (!donor.isEmpty() && !asksForNewBox())
            street.focus();
    });
}

void TGholakRequestEditForm::opened()
{
    count.setValue(1);
    date.setValue(TodaySolarDate);
    request = requests::read(input.GholakRequestEditId);
    if (request) {
        street.offerAlso(request.number("StreetId"));
        fields().load(request);
        kind.setValue(request["GholakRequestTypeId"]);
        newType.setValue(request["GholakTypeId"]);
        emptiedType.setValue(request["GholakTypeId"]);
        boxNumber.setValue(request["GholakNo"]);
    } else if (input.GholakRequestEditId != 0) {
        warn("درخواست قلک وجود ندارد");
        return dismiss();
    }
    showFieldsOfKind();
}

bool TGholakRequestEditForm::asksForNewBox() const
{
    return kind.value() != Kind::Emptying;
}

bool TGholakRequestEditForm::asksForEmptying() const
{
    return kind.value() != Kind::NewBox;
}

void TGholakRequestEditForm::showFieldsOfKind()
{
    FieldSet{&boxNumber, &emptiedType}.setVisible(asksForEmptying());
    newType.setVisible(asksForNewBox());
    count.setVisible(asksForNewBox() && !request);
    donor.leadsTo(asksForNewBox() ? newType : street, &kind);
    if (!asksForEmptying())
        boxNumber.clear();
    if (!asksForNewBox()) {
        newType.clear();
        count.setValue(1);
    }
}

void TGholakRequestEditForm::lookUpBox()
{
    if (donor.isEmpty() || !asksForEmptying())
        return;
    const db::Table held = db::query(placements::heldBy(donor.id()));
    if (held.isEmpty())
        info().failure("برای این دهشمند قلکی یافت نشد", 1000);
    else if (held.size() == 1)
        takeBox(held[0].number("GholakNo"), held[0].number("GholakTypeId"), held[0].number("StreetId"));
    else if (const auto box = TLib::ShowDialog<TGholakSelectForm>({donor.id()}))
        takeBox(box->GholakSelectGholakNo, box->GholakSelectTypeId, box->GholakSelectStreetId);
    else
        warn("قلک دهشمند انتخاب نشده است");
}

void TGholakRequestEditForm::searchBox()
{
    const auto box = TLib::ShowDialog<TGholakSearchForm>({.GholakSearchSelectMode = true});
    if (!box || box->GholakSearchGholakNo == 0)
        return;
    if (box->GholakSearchPersonId != donor.id()) {
        donor.changeTo(box->GholakSearchPersonId);
        donor.setValue(donor.value()); // Settles him, so that leaving the field does not look for a box again.
    }
    takeBox(box->GholakSearchGholakNo, box->GholakSearchTypeId, box->GholakSearchStreetId);
}

void TGholakRequestEditForm::takeBox(Id number, Id type, Id itsStreet)
{
    boxNumber.setValue(number);
    emptiedType.setValue(type);
    street.offerAlso(itsStreet);
    street.changeTo(itsStreet);
}

void TGholakRequestEditForm::proposeAgent()
{
    if (const Id emptier = db::find("Street", "StreetId", street.id()).number("MamorTakhliehId"))
        agent.setValue(emptier);
}

requests::Box TGholakRequestEditForm::boxToEmpty()
{
    if (!boxNumber.isEmpty() && !emptiedType.isEmpty())
        return requests::Box::find(boxNumber.number(), emptiedType.id());
    emptiedType.selectFirst();
    return {boxNumber.number(), emptiedType.id()};
}

bool TGholakRequestEditForm::isDuplicate(const requests::Box& box) const
{
    return !(request && box.number == input.GholakRequestEditGholakNo) && requests::wasEmptied(donor.id(), box.key);
}

void TGholakRequestEditForm::save()
{
    if (!fields().check())
        return info().failure("موارد قرمز شده را اصلاح کنید.");
    const auto emptied = asksForEmptying() ? std::optional(boxToEmpty()) : std::nullopt;
    if (emptied && isDuplicate(*emptied))
        return info().failure("درخواست قلک تکراری است", 2000);

    const db::Columns details = fields().columns();
    try {
        if (!request)
            requests::add(details, emptied, newType.id(), asksForNewBox() ? std::max<int>(count.number(), 1) : 0);
        else if (emptied)
            requests::edit(request, details, Kind::Emptying, *emptied);
        else
            requests::edit(request, details, Kind::NewBox, {.type = newType.id()});
    } catch (const std::exception& error) {
        const QString explanation = TLib::ErrorRecorder(error, caption());
        info().failure(explanation);
        return showError(explanation);
    }
    accept();
}
