#include "boxes/records/BoxReceipts.h"
#include "boxes/records/GholakClass.h"
#include "boxes/records/GholakLib.h"
#include "boxes/screens/counting/ShomareshEdit.h"
#include "boxes/screens/pickers/GholakDalilHazf.h"
#include "boxes/screens/receipts/BoxReceiptColumns.h"
#include "core/Prompts.h"
#include "ui/Catalogue.h"
#include "ui/patterns/ListForm.h"

namespace {

GridColumns columns()
{
    return boxReceiptColumns({"Radif", "GholakGhabzId", "GholakNo", "GholakTypeName", "GholakId", "PersonId",
                              "TahvilGirandeh", "GholakTakhliehTypeName", "MonthTypeName", "GholakGhabzStateName",
                              "TakhliehDate", "Amount"},
                             {{"GholakTakhliehTypeName", "نوع قبض"}, {"Amount", "مبلغ قلک"}});
}

/// The counting desk: finds a receipt as fast as its number is typed, and records its count on F1.
class TShomareshForm : public ListForm {
public:
    TShomareshForm();

private:
    Sql statement(const Sql& where) const override { return boxReceipts::list(where, "GholakGhabz.GholakId, Radif"); }
    void addFilters();
    void addNumbers();
    void count(const db::Row& row);
    static void takeBoxBack(const db::Row& row);
};

const Screen<TShomareshForm> registered("ShomareshForm", Line::Boxes, Opens::AsPage);

TShomareshForm::TShomareshForm()
    : ListForm({.caption = "ثبت مبلغ قلک های شمارش شده",
                .grid = {.columns = columns(), .key = "GholakGhabzId"},
                .search = {"aSearch", "نمایش"},
                .searchesAtOnce = false})
{
    addFilters();
    addNumbers();
    Action& counting = rowAction({"aShomaresh", "ثبت شمارش F1", "F1", "wallet-open", Tone::Main},
                                 [this](const db::Row& row) { count(row); });
    grid.onEnter(counting);
    layOut({counting, rowAction({"aHazf", "غیرفعال کردن قلک"}, takeBoxBack)});
}

void TShomareshForm::addFilters()
{
    using namespace TGholakLib;
    dynamic_cast<YearField&>(filters.year("Year", "سال :", "GholakGhabz.Year").input()).setRange(1380, 1500);
    Filter& type = filters.lookup("GhabzType", "نوع قبض :", "GholakGhabz.GholakTakhliehTypeId", CreateGhabzTypesList());
    filters.lookup("Mounth", "دوره :", "GholakGhabz.MonthTypeId").follows(type, [](const Value& chosen) {
        return CreateGhabzDoreh(chosen.number());
    });
    filters.lookup("GholakType", "نوع قلک :", "Gholak.GholakTypeId", CreateGholakTypesList());
    filters.lookup("Mamor", "مامور :", "GholakGhabz.MamorId", CreateMamorList());
    filters.lookup("GhabzState", "وضعیت :", "GholakGhabz.GholakGhabzStateId", CreateGholakGhabzStateList());
}

/// They stand in this order from the right, so that an arrow leads to the neighbour on its side.
void TShomareshForm::addNumbers()
{
    Field& serial = filters.equal("Radif", "ردیف :", "GholakGhabz.Radif").input();
    Field& box = filters.equal("GholakNo", "ش. قلک :", "Gholak.GholakNo").input();
    Field& donor = filters.equal("PersonId", "ش. دهشمند:", "GholakGhabz.PersonId").input();

    for (Field* number : {&serial, &box, &donor}) {
        number->onChange([this] { search(); }).onKey("Up", [this] { grid.setFocus(); });
        // A scanner ends with Enter, and its next number must replace this one.
        number->onEnter([number] { number->focus(); });
    }
    const auto leads = [](Field& from, const QString& key, Field& to) {
        from.onKey(key, [&from, &to] {
            if (!from.isEmpty())
                from.changeTo({});
            to.focus();
        });
    };
    leads(box, "Left", donor);
    leads(box, "Right", serial);
    leads(donor, "Right", box);
    leads(serial, "Left", box);
    setFirstFocus(box);
}

void TShomareshForm::count(const db::Row& row)
{
    const auto receipt = TGholakGhabz::listedWith(row.number("GholakGhabzId"), row.number("MamorId"));
    if (awaitsCount(receipt.fGholakGhabzStateId, receipt.fAmount))
        countReceipt(receipt);
    else
        showError("امکان ثبت مبلغ برای قبض انتخابی وجود ندارد");

    Field& box = filters["GholakNo"].input();
    Field& donor = filters["PersonId"].input();
    (box.isEmpty() && !donor.isEmpty() ? donor : box).focus();
}

void TShomareshForm::takeBoxBack(const db::Row& row)
{
    const TGholakPerson placement(row.number("GholakId"), row.number("PersonId"), false);
    if (!placement.row())
        return showError(NoHolderText);
    if (askAndRemove(placement, row.number("MamorId")))
        inform("قلک از تحویل گیرنده گرفته شد!!!");
}

} // namespace
