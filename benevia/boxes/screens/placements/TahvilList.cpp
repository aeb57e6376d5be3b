#include "boxes/screens/BoxLists.h"
#include "boxes/screens/placements/TahvilGholak.h"
#include "ui/Screens.h"
#include "ui/patterns/ListForm.h"

#include <QLabel>

namespace {

/// The donors who hold a box.
class TTahvilListForm : public Form {
public:
    TTahvilListForm() : Form("لیست تحویل گیرندگان")
    {
        Filter& search = filters.search("Search", "جستجو :",
                                        {{"ش. دهشمند", {"PersonId"}, Typed::Number},
                                         {"نام خانوادگي", {"Family"}},
                                         {"تاریخ ثبت", {"InsertDate"}, Typed::Date},
                                         {"تلفن تماس", {"Tell"}, Typed::Digits},
                                         {"تلفن همراه", {"Mobile"}, Typed::Digits},
                                         {"آدرس", {"Address"}}});
        fields().find("SearchCombo")->setValue(byFamily);
        search.input().onEnter([this] { load(); }).onKey("Down", [this] { grid.setFocus(); });
        setFirstFocus(search.input());

        Action& folder = rowAction(
            *this, grid, {"aTahvilFolder", "مشاهده پرونده تحویل گیرندگان", "Enter", "document-open-folder", Tone::Main},
            openHolderFolder);
        Action& handOver = action({"aNew", "ثبت تحویل گیرنده جدید", "Ins; Ctrl+N"}, [this] {
            TLib::ShowDialog<TTahvilGholakForm>();
            grid.reload();
        });
        grid.onEnter(folder);

        using namespace ui;
        setContent(Column{
            Group({}, Row{search.item(), Stretch()}),
            Grow(grid),
            Buttons{grid.newCountLabel(), Stretch(), folder, handOver, returnAction()},
        });
    }

private:
    static constexpr int byFamily = 2;

    void opened() override { load(); }
    void load()
    {
        grid.load(Sql("SELECT * FROM Person WHERE Gholak = 1 AND ? ORDER BY PersonId", filters.where())
                      .readingWhole("Person", "every holder of a box, found by a part of his name or number"));
    }

    Filters filters{this};
    Grid grid{this,
              {.columns = {col::number("PersonId", "ش دهشمند"), col::text("Name", "نام"),
                           col::text("Family", "نام خانوادگی"), col::date("BirthDate", "تاریخ تولد"),
                           col::date("InsertDate", "تاریخ ثبت"), col::text("FatherName", "نام پدر"),
                           col::number("Tell", "تلفن"), col::number("Mobile", "همراه"), col::text("Address", "آدرس")}}};
};

const Screen<TTahvilListForm> registered("TahvilListForm", Line::Boxes, Opens::AsPage);

} // namespace
