#include "frame/screens/GetHesab.h"

#include "core/Prompts.h"
#include "db/Edits.h"
#include "ui/Screens.h"

const Screen<TGetHesabForm> registered("GetHesabForm", Line::Frame, Opens::AsDialog, {11, 102, 3001});

TGetHesabForm::TGetHesabForm(const Input& input) : Form("تنظیم حساب")
{
    kol.setValue(nullIfZero(input.GetHesabKol));
    moien.setValue(nullIfZero(input.GetHesabMoien));
    tafsily.setValue(nullIfZero(input.GetHesabTafsily));
    setContent(ui::Column{
        ui::Group({}, ui::Fields(1, {kol, moien, tafsily})),
        ui::Buttons{action({"aSave", "ذخیره", "Ctrl+S"}, [this] { save(); }), returnAction()},
    });
}

void TGetHesabForm::save()
{
    if (std::ranges::any_of(fields(), [](const Field* field) { return field->value().isNull(); }))
        return warn("اطلاعات درخواستی وارد نشده است");
    result = {kol.number(), moien.number(), tafsily.number()};
    accept();
}

GridColumns accountingCodeColumns()
{
    return {col::number("Tafsily", "تفصیلی"), col::number("Moien", "معین"), col::number("Kol", "کل")};
}

ActionSpec accountingCodesAction()
{
    return {.name = "aGetHesab", .caption = "تنظیم حساب", .icon = "configure"};
}

void editAccountingCodes(const QString& table, const db::Row& row, const QStringList& required)
{
    const auto typed = TLib::ShowDialog<TGetHesabForm>({row.number("Kol"), row.number("Moien"), row.number("Tafsily")});
    if (!typed)
        return;
    const db::Columns codes{
        {"Kol", typed->GetHesabKol}, {"Moien", typed->GetHesabMoien}, {"Tafsily", typed->GetHesabTafsily}};
    const auto isMissing = [&](const auto& code) { return required.contains(code.first) && code.second == 0; };
    if (std::ranges::none_of(codes, isMissing)) {
        const db::FieldNames names{{"Kol", "حساب کل"}, {"Moien", "حساب معین"}, {"Tafsily", "حساب تفصیلی"}};
        operation([&] {
            db::updateEdits({table, table + "Id", row[table + "Id"]}, {db::valuesIn(row, codes), codes, names});
        });
    }
}
