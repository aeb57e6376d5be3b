#include "donors/records/Routes.h"
#include "ui/Screens.h"
#include "ui/Theme.h"
#include "ui/patterns/DeleteAction.h"
#include "ui/patterns/ListForm.h"

namespace {

/// The result is the agent that was saved.
class TMamorEditForm : public Form {
public:
    struct Input {
        Id MamorEditId = 0; ///< 0 for a new agent.
    };
    std::optional<Id> result;

    explicit TMamorEditForm(const Input& input) : Form("اطلاعات ماموران"), agent(input.MamorEditId)
    {
        const ui::Items particulars{
            add<TextField>("MamorName", "نام:", {.length = 50}),
            add<TextField>("MamorFamily", "نام خانوادگي :", {.length = 50}),
            add<TextField>("FatherName", "نام پدر :", {.length = 50}),
            add<NumberField>("SaleVorod", "سال ورود :", {.length = 4}),
            add<DigitsField>("IdCertNo", " شناسنامه :", {.length = 10}),
            add<DigitsField>("NationalCode", "كد ملي :", {.length = 10}),
            add<DigitsField>("Phone", "تلفن تماس :", {.length = 11}),
            add<DigitsField>("Mobile", "موبايل :", {.length = 11}),
            ui::Wide(add<TextField>("Address", "آدرس :", {.length = 150})),
            add<DigitsField>("CodePosti", "كدپستي :", {.length = 10}),
        };
        const ui::Column roles{add<CheckField>("MGhabz", "مامور وصول مشترکین"),
                               add<CheckField>("MGholak", "مامور تخلیه قلک"),
                               add<CheckField>("MOrderCash", "مامور تحویل قبوض موردی و سفارشات")};
        setDialogSize(620);
        setContent(
            ui::Column{ui::Group({}, ui::Fields(2, particulars)), ui::Group("وظایف", roles),
                       ui::Buttons{action({"ASave", "ذخيره", "Ctrl+S"}, [this] { save(); }), returnAction("AReturn")}});
    }

private:
    void opened() override
    {
        if (agent != 0)
            fields().load(db::find("Mamor", "MamorId", agent));
    }

    void save()
    {
        if (!fields().check())
            return info().failure("مواردی که با رنگ قرمز مشخص شده را اصلاح کنید.");
        Id stored = 0;
        if (operation([&] { stored = saveAgent(agent, fields().edit()); })) {
            result = stored;
            accept();
        }
    }

    Id agent;
};

GridSpec agentGrid()
{
    return {.columns = {col::number("MamorId", "شماره"), col::text("MamorName", "نام"),
                        col::text("MamorFamily", "نام خانوادگي"), col::text("FatherName", "نام پدر"),
                        col::number("IdCertNo", "ش شناسنامه"), col::number("NationalCode", "كد ملي"),
                        col::number("Phone", "تلفن تماس"), col::number("Mobile", "تلفن همراه"),
                        col::number("CodePosti", "كد پستي"), col::number("SaleVorod", "سال ورود"),
                        col::flag("Active", "وضعیت", "فعال", "غیرفعال")},
            .colours = [](const db::Row& agent) { return RowColours{agent.flag("Active") ? QColor() : theme::muted}; }};
}

class TMamorForm : public ListForm {
public:
    TMamorForm() : ListForm({.caption = "ليست ماموران", .grid = agentGrid()})
    {
        Action& add = action({"aNew", "جديد", "Ctrl+N"}, [this] { edit(0); });
        Action& change = grid.needsRow(action({"aEdit", "ويرايش", "Ctrl+E"}, [this] { edit(grid.currentKey()); }));
        Action& erase = deleteAction(*this, grid, {"aDelete", "حذف", "Ctrl+Del"},
                                     [](const db::Row& agent) { removeAgent(agent.number("MamorId")); });
        Action& toggle = rowAction({"aChangeActive", "تغییر وضعیت", {}, "view-refresh"}, [](const db::Row& agent) {
            operation([&] { saveAgent(agent.number("MamorId"), {.entered = {{"Active", !agent.flag("Active")}}}); });
        });
        grid.onInsert(add).onEnter(change);
        layOut({}, {add, change, erase, toggle});
    }

private:
    Sql statement(const Sql&) const override { return "SELECT * FROM Mamor ORDER BY Active DESC, MamorId"; }

    void edit(Id agent)
    {
        const auto saved = TLib::ShowDialog<TMamorEditForm>({agent});
        grid.reload();
        if (saved)
            grid.locate(*saved);
    }
};

const Screen<TMamorForm> list("MamorForm", Line::Agents, Opens::AsPage);
const Screen<TMamorEditForm> editor("MamorEditForm", Line::Agents, Opens::AsDialog, {1});

} // namespace
