#include "core/Text.h"
#include "db/Attempt.h"
#include "donors/records/Names.h"
#include "donors/records/Routes.h"
#include "donors/screens/pickers/AgentPickers.h"
#include "donors/screens/pickers/StreetPickers.h"
#include "ui/Messages.h"
#include "ui/Screens.h"
#include "ui/patterns/Batches.h"
#include "ui/patterns/CodeList.h"

#include <QLabel>

namespace {

CodeListSpec streetList(CodeListSpec::Guard mayDelete)
{
    return {.table = "Street",
            .key = {"StreetId", "کد خیابان"},
            .name = {"StreetName", "خیابان", 100},
            .columns = {col::text("Deliverer", "مامور تحویل قبوض موردی و سفارشات "),
                        col::text("Collector", "مامور وصول مشترکین"), col::text("Emptier", "مامور تخلیه قلک"),
                        col::flag("Active", "وضعیت", "فعال", "غیر فعال"), col::decimal("Difficulty", "درجه سختی")},
            .select = Sql(QString("SELECT Street.*, %1 AS Collector, %2 AS Emptier, %3 AS Deliverer FROM Street"
                                  " LEFT JOIN Mamor Vosool ON Vosool.MamorId = MamorVosoolId"
                                  " LEFT JOIN Mamor Takhlieh ON Takhlieh.MamorId = MamorTakhliehId"
                                  " LEFT JOIN Mamor Tahvil ON Tahvil.MamorId = MamorTahvilId")
                              .arg(agentName("Vosool"), agentName("Takhlieh"), agentName("Tahvil"))),
            .order = alphabetical("StreetName") + ", StreetId",
            .ticks = true,
            .onInsert =
                [] {
                    return db::Columns{{"Difficulty", 1.0}, {"Active", true}};
                },
            .mayDelete = std::move(mayDelete),
            .texts = {.question = {}, .saveFailed = "اطلاعات ذخیره نشد", .deleteFailed = "حذف نشد"}};
}

Outcome set(const db::Row& street, const QString& column, const Value& value)
{
    return setOnStreet(street.number("StreetId"), column, value);
}

Batch assigning(const ActionSpec& action, AgentRole role, const QString& asWhat)
{
    const auto assign = [=](const db::Row& listed, Id agent) -> Outcome {
        const QString column = streetAgentColumn(role);
        const db::Row street = db::find("Street", "StreetId", listed["StreetId"]);
        if (!street.isNull(column) && !confirm(names::agent(street[column]) + asWhat + street.text("StreetName") +
                                               " میباشد.آیا قصد تغییرآن را دارید؟"))
            return Outcome::Refused;
        return set(listed, column, agent);
    };
    return {.action = action,
            .prepare = picking([role] { return TLib::ShowDialog<TMamorStreetSelectForm>({role}); }, assign)};
}

std::optional<double> askDifficulty()
{
    const auto typed = ui::askText("تعیین درجه سختی", "لطفا عدد درجه سختی را یک عدد بین 0 تا 2 وارد نمایید:");
    if (!typed)
        return {};
    bool isNumber = false;
    const double difficulty = latinDigits(*typed).replace(u'٫', '.').toDouble(&isNumber);
    if (isNumber && difficulty >= 0 && difficulty <= 2)
        return std::round(difficulty * 100) / 100;
    showError("مقدار وارد شده صحیح نمی باشد");
    return {};
}

std::vector<Batch> streetBatches()
{
    std::vector<Batch> all{
        assigning({"aMamorVosool", "افزودن مامور وصول مشترکین"}, AgentRole::Collector, " مامور وصول خیابان "),
        assigning({"aMamorTakhlieh", "افزودن مامور تخلیه قلک"}, AgentRole::Emptier, " مامور تخلیه خیابان "),
        assigning({"aMamorTahvil", "افزودن مامور تحویل قبوض موردی و سفارشات"}, AgentRole::Deliverer,
                  " مامور تحویل خیابان "),
        {.action = {"aDifficulty", "تعیین درجه سختی"},
         .prepare = picking(askDifficulty,
                            [](const db::Row& street, double value) { return set(street, "Difficulty", value); })},
        {{"aActive", "فعال کردن"}, [](const db::Row& street) { return set(street, "Active", true); }},
        {{"aInactive", "غیر فعال کردن"}, [](const db::Row& street) { return set(street, "Active", false); }},
    };
    for (Batch& batch : all) {
        batch.whenEmpty = "هیچ خیابانی انتخاب نشده است لطفا خیابان های انتخابی را تیک بزنید";
        batch.question = "تعداد %1 خیابان انتخاب شده اند عملیات گروهی انجام می شود\nادامه می دهید؟";
    }
    return all;
}

void mergeAway(const db::Row& street)
{
    const Id duplicate = street.number("StreetId");
    if (!confirm("خیابان " + street.text("StreetName") + " با کد " + QString::number(duplicate) +
                     " برای یکسان سازی انتخاب شده است\nادامه می دهید؟",
                 VRMsgType::Information))
        return;
    const auto kept = TLib::ShowDialog<TStreetSelectForm>();
    if (!kept)
        return showError("یکسان سازی انجام نشد\nخیابانی انتخاب نشده است");
    if (*kept == duplicate)
        return showError("یکسان سازی انجام نشد\nخیابان انتخابی با خیابان اصلی مشابه است");
    if (confirm(QString(" کد %1 با کد %2 ادغام خواهد شد \nآیا اطمینان دارید؟").arg(duplicate).arg(*kept)) &&
        attempt("عملیات انجام نشد", [&] { mergeStreets(duplicate, *kept); }))
        inform("یکسان سازی با موفقیت انجام شد");
}

/// The register of streets, with the agent that each has in each role.
class TMamorStreetListForm : public Form {
public:
    TMamorStreetListForm() : Form("خیابان های ماموران")
    {
        list.name.setCaption("نام خیابان :");
        list.onEntry([this] { following = 0; });
        list.onChange([this] { list.grid.locate(following); });
        list.addTool({"aMerge", "یکسان سازی خیابان های تکراری", {}, "merge"}, mergeAway);
        const ui::Items changes = batches.addAll(streetBatches());
        Action& selectAll = batches.addSelectAll();
        Action& unselectAll = batches.addUnselectAll();
        for (const ui::Item& change : changes)
            change.action->enabledWhen([this] { return !list.isEditing(); });

        setContent(ui::Column{ui::Grow(list.item({ui::Separator(), selectAll, unselectAll,
                                                  ui::Menu("انجام عملیات گروهی", changes, "run-build")})),
                              ui::Buttons{list.grid.newCountLabel(), list.grid.newTickedLabel(), batches.progress(),
                                          ui::Stretch(), returnAction()}});
    }

private:
    bool noteFollowing(const db::Row& deleted)
    {
        following = deleted.number("StreetId") + 1;
        return true;
    }

    Id following = 0; ///< Becomes current after a delete.
    CodeList list{this, streetList([this](const db::Row& street) { return noteFollowing(street); })};
    Batches batches{this, list.grid};
};

const Screen<TMamorStreetListForm> registered("MamorStreetListForm", Line::Agents, Opens::AsPage);

} // namespace
