#include "core/Text.h"
#include "donors/records/Donors.h"
#include "donors/records/Merge.h"
#include "donors/screens/merge/Edgham.h"
#include "donors/screens/shared/DonorColumns.h"
#include "ui/Screens.h"
#include "ui/Theme.h"
#include "ui/patterns/ListForm.h"

namespace {

enum SearchIn { DonorNumber, Family };

/// The search that led to the last merge, with which the page opens again.
struct {
    QString text;
    Id mode = Family;
} lastSearch;

Choices initials()
{
    std::vector<Choice> letters;
    for (const QChar letter : QString("آابپتثجچحخدذرزژسشصضطظعغفقكگلمنوهي"))
        letters.push_back({QString(letter), letter});
    letters.push_back({"", "همه"});
    return letters;
}

GridColumns mainColumns()
{
    const GridColumn sex = col::text("SexStr", "جنسیت").from([](const db::Row& donor) {
        return donor.isNull("Sex") ? "نامشخص" : donor.flag("Sex") ? "مذکر" : "مونث";
    });
    return registerColumns({"Name", "Family"}) + GridColumns{sex} +
           registerColumns({"Mobile", "Tell", "Mobile2", "HomeTell", "OfficeTell", "Address", "HomeAddr", "OfficeAddr",
                            "Fax", "PersonId"});
}

RowColours bySexAndBranch(const db::Row& donor)
{
    constexpr QColor otherBranch{0xec, 0xea, 0xcd};
    const QColor ofSex = donor.flag("Sex") ? theme::accent : theme::red;
    return {donor.isNull("Sex") ? QColor() : ofSex, donor.number("BranchId") > 1 ? otherBranch : QColor()};
}

} // namespace

/// Finds the donors who were registered twice: the register on the right, and on the left those like the current one.
class TEdghamListForm : public Form {
public:
    struct Input {
        QString initial = "آ"; ///< Of the families that are listed first.
    };

    explicit TEdghamListForm(const Input& input);

private:
    void opened() override { search(); }
    void search();
    void showCandidates();
    Action& sexAction(const ActionSpec& spec, const Value& sex);
    void merge();

    ComboField initial{this, "LetterCombo", "فیلتر :", initials(), {.width = 6}};
    TextField searched{this, "FamilyEdit", "جستجو :"};
    ComboField mode{this, "ModeCombo", {}, {{DonorNumber, "ش دهشمند"}, {Family, "نام خانوادگی"}}, {.width = 13}};
    CheckField sameName{this, "NameCheck", "مشابهت نام "};
    CheckField sameFamily{this, "FamilyCheck", "مشابهت نام خانوادگی"};
    CheckField samePhones{this, "PhonesCheck", "مشابهت تلفن ها "};
    Grid donorList{this, {.columns = mainColumns(), .key = "PersonId", .colours = bySexAndBranch, .name = "MainGrid"}};
    Grid candidates{this,
                    {.columns = registerColumns({"PersonId", "Name", "Family", "Mobile", "Mobile2", "Tell", "HomeTell",
                                                 "OfficeTell", "Fax", "Address", "HomeAddr", "OfficeAddr"}),
                     .emptyText = "دهشمند مشابهی یافت نشد",
                     .name = "CandidateGrid"}};
};

const Screen<TEdghamListForm> registered("EdghamListForm", Line::Donors, Opens::AsPage, {"ح"});

TEdghamListForm::TEdghamListForm(const Input& input) : Form("عملیات یکسان سازی")
{
    Action& show = action({"ARefresh", "نمایش"}, [this] { search(); });
    Action& start = action({"AEdgham", "آغاز عملیات یکسان سازی", {}, "merge", Tone::Main}, [this] { merge(); });

    initial.setClearable(false).setValue(input.initial);
    initial.onChange([this] {
        searched.clear();
        search();
    });
    searched.setValue(lastSearch.text);
    searched.onEnter([&show] { show.trigger(); });
    mode.setClearable(false).setValue(lastSearch.mode);
    sameName.setValue(true);
    sameFamily.setValue(true);
    FieldSet{&sameName, &sameFamily, &samePhones}.onChange([this] { showCandidates(); });
    donorList.onCurrentChange([this] { showCandidates(); });
    candidates.onEnter(candidates.needsRow(start));

    using namespace ui;
    const Group mainSide("دهشمند انتخابی در این قسمت دهشمند اصلی در نظر گرفته خواهد شد",
                         Column{Row{initial, Grow(searched), mode, show}, Grow(donorList)});
    const Group duplicateSide("دهشمند انتخابی در این قسمت در دهشمند اصلی ادغام خواهد شد",
                              Column{Row{sameName, sameFamily, samePhones, Stretch(), start}, Grow(candidates)});
    const Toolbar sexes{Text("مذکر : آبی - مونث : قرمز - نامشخص : مشکی", TextRole::Caption), Separator(),
                        sexAction({"aSetMale", "تنظیم مذکر F2", "F2"}, 1),
                        sexAction({"aSetFemale", "تنظیم مونث F3", "F3"}, 0),
                        sexAction({"aSetUnknown", "نامشخص F4", "F4"}, {})};
    setContent(Column{Grow(Split(Qt::Horizontal, {Grow(mainSide), Grow(duplicateSide)})),
                      Buttons{sexes, Stretch(), returnAction("AReturn")}});
}

void TEdghamListForm::search()
{
    const QString letter = initial.value().text();
    const QString text = searched.text().trimmed();
    Sql sought;
    if (mode.id() == DonorNumber)
        sought = equals("PersonId", parseNumber(text));
    else if (!text.isEmpty())
        sought = contains("Family", text);
    donorList.load(donors::byFamily(allOf({letter.isEmpty() ? Sql() : startsWith("Family", letter), sought}))
                       .readingWhole("Person", "the donors of a family's first letter or a part of it, in Persian "
                                               "order"));
}

void TEdghamListForm::showCandidates()
{
    candidates.clear();
    if (const db::Row donor = donorList.current()) {
        const Similarity similarity{sameName.isChecked(), sameFamily.isChecked(), samePhones.isChecked()};
        candidates.load(
            donors::byFamily(possibleDuplicatesOf(donor, similarity)).readingWhole("Person", donors::whyAlike));
    }
}

Action& TEdghamListForm::sexAction(const ActionSpec& spec, const Value& sex)
{
    const auto set = [sex](const db::Row& donor) { donors::overwrite(donor.number("PersonId"), "Sex", sex); };
    return rowAction(*this, donorList, spec, set).setScope(&donorList);
}

void TEdghamListForm::merge()
{
    lastSearch = {searched.text(), mode.id()};
    TLib::ShowDialog<TEdghamForm>({donorList.currentKey(), candidates.currentKey()});
    donorList.reload();
}
