#include "core/Prompts.h"
#include "core/VRVar.h"
#include "orders/records/Ceremonies.h"
#include "orders/screens/ceremonies/CeremonyEdit.h"
#include "orders/screens/ceremonies/CeremonySearch.h"
#include "ui/Screens.h"
#include "ui/Theme.h"
#include "ui/patterns/ListForm.h"

/// The seventh-day ceremonies that still lack a place or a time. It closes with the last of them.
class THaftehAlarmForm : public Form {
public:
    THaftehAlarmForm() : Form("هشدار")
    {
        Action& complete =
            rowAction(*this, grid, {"aAddHafteh", "افزودن مراسم هفتم", "Ctrl+N", "list-add", Tone::Main},
                      [](const db::Row& row) { TLib::ShowDialog<TCeremonyEditForm>({row.number("CeremonyId")}); });
        Action& back =
            action({.name = "aReturn", .caption = "بازگشت", .keys = "Esc; Ctrl+A", .icon = "go-next", .secured = false},
                   [this] { close(); });
        grid.onEnter(complete).onRowsChange([this] {
            if (grid.isEmpty())
                close();
        });
        setDialogSize(520, 400);
        using namespace ui;
        setContent(Column{
            Row{Icon("dialog-warning", 32), Grow(Text("برای افراد زیر مراسم هفتم ثبت نشده است :", TextRole::Heading))},
            Grow(grid),
            Buttons{complete, back},
        });
    }

private:
    void opened() override
    {
        grid.load((ceremonies::select(ceremonies::incompleteSeventhDay()) + "ORDER BY CeremonyId")
                      .readingWhole("Ceremony", "the seventh days of every year that still lack a place or a time"));
    }

    Grid grid{this,
              {.columns = {col::text("CeremonyOwnerName", "نام مرحوم"), col::date("RecordDate", "تاریخ ثبت")},
               .key = "CeremonyId"}};
};

/// The ceremonies of one day.
class TCeremonyListForm : public ListForm {
public:
    TCeremonyListForm()
        : ListForm({.caption = "مراسم ها",
                    .grid = {.columns = ceremonyColumns() + GridColumns{col::number("CeremonyGroupId", "شماره گروه"),
                                                                        col::text("CeremonyGroupName", "گروه مراسم")},
                             .key = "CeremonyId"},
                    .search = {"aSearch", "نمایش", "Ctrl+F"}})
    {
        day.onChange([this] {
            if (static_cast<DateField&>(day.input()).isDate() && day.value() != TodaySolarDate)
                search();
        });
        grid.onRowsChange([this] { tellIfEmpty(); });

        Action& add = action({"aNew", "جدید", "Ctrl+N"}, [this] {
            const auto added = TLib::ShowDialog<TCeremonyEditForm>();
            grid.reload(); // even a cancelled entry may have renamed an owner or a place
            if (added)
                grid.locate(*added);
        });
        Action& edit = onCeremony({"aEdit", "ویرایش", "Ctrl+E"},
                                  [](Id ceremony) { TLib::ShowDialog<TCeremonyEditForm>({ceremony}); });
        Action& remove = onCeremony({"aDelete", "حذف", "Ctrl+D"}, [](Id ceremony) {
            if (confirm("از حذف این مراسم اطمینان دارید؟"))
                ceremonies::remove(ceremony);
        });
        grid.onEnter(edit);
        layOut({}, {add, edit, remove});
    }

private:
    Sql statement(const Sql& where) const override
    {
        return (ceremonies::select(where) + "ORDER BY CeremonyId")
            .readingWhole("Ceremony|CeremonyOwner", ceremonies::whyAnyCeremony);
    }
    void opened() override { checkSeventhDay.trigger(); }

    void raiseAlarmIfDue()
    {
        if (!db::exists("Ceremony",
                        allOf({ceremonies::incompleteSeventhDay(), equals("CeremonyDate", TodaySolarDate)})))
            return;
        TLib::ShowDialog<THaftehAlarmForm>();
        grid.reload();
    }

    Action& onCeremony(const ActionSpec& spec, std::function<void(Id)> work)
    {
        return action(spec, [this, work] {
            if (grid.isEmpty())
                return warn("هیچ مراسمی وجود ندارد");
            work(grid.currentKey());
            grid.reload();
        });
    }

    void tellIfEmpty()
    {
        const char* none =
            day.value() == TodaySolarDate ? "مراسمی برای امروز ثبت نشده است" : "مراسمی برای این تاریخ ثبت نشده است";
        info().display(grid.isEmpty() ? none : "", theme::red);
    }

    Filter& day = filters.equal("Date", "تاریخ:", "CeremonyDate", Typed::Date).startsAt(TodaySolarDate);
    Action& checkSeventhDay = action({.name = "aCheckHafteh", .caption = "هشدار مراسم هفتم", .secured = false},
                                     [this] { raiseAlarmIfDue(); });
};

const Screen<THaftehAlarmForm> haftehAlarm("HaftehAlarmForm", Line::Orders, Opens::AsDialog);
const Screen<TCeremonyListForm> ceremonyList("CeremonyListForm", Line::Orders, Opens::AsPage);
