#include "core/VRVar.h"
#include "frame/SampleForm.h"
#include "support/ui/UiTest.h"

#include <QClipboard>

namespace {

class FieldTest : public UiTest {
protected:
    TSampleForm& form = user.open<TSampleForm>();
};

/// A gift's amounts of each kind, its purpose, which fills itself in when it is entered while empty, and a comment.
class TGiftForm : public Form {
public:
    TGiftForm() : Form("هدیه")
    {
        Action& save = action({"aSave", "ذخیره", "Ctrl+S"}, [this] { saved = fields().check(); });
        setContent(ui::Column{ui::Fields(1, {optional, required, mayBeNothing, purpose, comment}), save});
    }

    class PurposeField : public TextField {
    public:
        using TextField::TextField;

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::FocusIn && isEmpty())
                setValue("نذر");
            return TextField::eventFilter(watched, event);
        }
    };

    MoneyField optional{this, "Optional", "تخفیف :"};
    MoneyField required{this, "Required", "مبلغ :", {.required = true}};
    MoneyField mayBeNothing{this, "MayBeNothing", "هزینه ارسال :", {.check = VREditType::Number, .required = true}};
    PurposeField purpose{this, "Babat", "بابت :", {.required = true}};
    TextField comment{this, "Cmnt", "توضيحات :", {.required = true}};
    bool saved = false;
};

TEST_F(FieldTest, ShapesWhatIsTyped)
{
    const struct {
        QString field, typed, shown;
        Value value;
    } cases[] = {
        {"PersonId", "۱a2٣", "123", 123},
        {"Mobile", "0912-345", "0912345", "0912345"},
        {"Amount", "12 ", "12,000", 12000},
        {"Amount", "999999999999999", "999,999,999,999,999", 999999999999999},
        {"Amount", "9999999999999999", "9,999,999,999,999,999", {}},
        {"PersonId", "1234567890123456789", "1234567890123456789", {}},
        {"Weight", "1234567890123456.5", "1234567890123456.5", {}},
        {"Amount", "", "", {}},
        {"Weight", "1.2.5", "1.25", 1.25},
        {"Weight", ".", "", {}},
        {"Date", "۱۴۰۳05/129", "1403/05/12", "1403/05/12"},
        {"Time", "0930", "09:30", "09:30"},
        {"Year", "۱۴۰۲", "1402", 1402},
        {"Name", "یکی دو سه چهار", "يكي دو سه ", "يكي دو سه "},
        {"Password", "یک", "یک", "یک"},
        {"Cmnt", "1234567890123456789012", "12345678901234567890", "12345678901234567890"},
    };
    for (const auto& [field, typed, shown, value] : cases) {
        user.type(field, typed);
        EXPECT_EQ(user.text(field), shown);
        EXPECT_EQ(user.field(field).value(), value);
    }

    KafoYe = false;
    user.type("Name", "یک");
    EXPECT_EQ(user.text("Name"), "یک");
}

TEST_F(FieldTest, AnAmountRefusesASignAPointAndALetterWithAHint)
{
    const struct {
        QString typed, shown, hint;
    } cases[] = {
        {"-1250000", "1,250,000", NotAnAmountText}, {"12.5", "125", NotAnAmountText}, {"1e6", "16", NotAnAmountText},
        {"۱۲abc۵", "125", NotAnAmountText},         {"۱۲٬۵۰۰", "12,500", ""},         {"1,250", "1,250", ""},
    };
    for (const auto& [typed, shown, hint] : cases) {
        user.type("Amount", "");
        user.field("Amount").hint({});
        user.type("Amount", typed);
        EXPECT_EQ(user.text("Amount"), shown) << typed.toStdString();
        EXPECT_EQ(user.field("Amount").hintShown(), hint) << typed.toStdString();
    }
}

TEST_F(FieldTest, APastedAmountKeepsItsValueOrIsRefusedWhole)
{
    const struct {
        QString pasted, shown;
    } cases[] = {
        {"1,200,000 ", "1,200,000"}, {"1 200 000", "1,200,000"}, {"۱٬۲۰۰٬۰۰۰", "1,200,000"},
        {"-1,200,000", "5"},         {"1200.50", "5"},           {"۱٬۲۰۰٬۰۰۰ ریال", "5"},
    };
    for (const auto& [pasted, shown] : cases) {
        QGuiApplication::clipboard()->setText(pasted);
        user.type("Amount", "5");
        user.field("Amount").hint({});
        QMetaObject::invokeMethod(form.amount.editor(), "selectAll");
        user.press("Ctrl+V");
        EXPECT_EQ(user.text("Amount"), shown) << pasted.toStdString();
        EXPECT_EQ(user.field("Amount").hintShown(), shown == "5" ? NotAnAmountText : "") << pasted.toStdString();
    }
}

TEST_F(FieldTest, AnAmountIsFramedAndHintedByWhetherItIsRequired)
{
    user.open<TGiftForm>();
    using enum Field::Frame;
    const struct {
        QString field, typed;
        Field::Frame frame;
        QString hint;
    } cases[] = {
        {"Optional", "", Plain, ""},
        {"Optional", "0", Plain, ""},
        {"Optional", "5", Plain, ""},
        {"Required", "", Red, ""},
        {"Required", "000", Red, ZeroAmountText},
        {"Required", "5", Green, ""},
        {"MayBeNothing", "0", Green, ""},
        {"MayBeNothing", "", Red, ""},
    };
    for (const auto& [field, typed, frame, hint] : cases) {
        SCOPED_TRACE((field + " " + typed).toStdString());
        user.type(field, typed);
        user.field(field).hint({});
        EXPECT_EQ(user.field(field).check(), frame != Red);
        EXPECT_EQ(user.field(field).frame(), frame);
        EXPECT_EQ(user.field(field).hintShown(), hint);
    }
}

TEST_F(FieldTest, ARefusedSaveLeavesTheFocusInAFieldThatIsStillRed)
{
    auto& gift = user.open<TGiftForm>();
    user.type("Required", "5");
    user.type("MayBeNothing", "0");
    user.press("Ctrl+S");
    EXPECT_FALSE(gift.saved);
    EXPECT_EQ(user.text("Babat"), "نذر");
    EXPECT_EQ(user.redFields(), QStringList{"Cmnt"});
    EXPECT_EQ(user.focused(), "Cmnt");

    user.type("Cmnt", "دفتر");
    user.type("Babat", "");
    user.focus("Required");
    user.press("Ctrl+S");
    EXPECT_TRUE(gift.saved) << "the purpose filled itself in as the check brought the focus to it";
    EXPECT_EQ(user.focused(), "Babat");
}

TEST_F(FieldTest, WhatIsCopiedFromAReadOnlyFieldLeavesWithoutTheMarksThatOrderItsLatinRuns)
{
    form.address.setValue("ساعت 14:00-16:00، پلاک 9");
    user.focus("Address");
    QMetaObject::invokeMethod(form.address.editor(), "selectAll");
    user.press("Ctrl+C");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "ساعت 14:00-16:00، پلاک 9");
}

TEST_F(FieldTest, BackspaceErasesAcrossASeparator)
{
    user.type("Date", "140305");
    EXPECT_EQ(user.text("Date"), "1403/05/");
    user.press("Backspace; Backspace; Backspace");
    EXPECT_EQ(user.text("Date"), "140");

    user.type("Amount", "125000");
    user.press("Left; Left; Left; Backspace");
    EXPECT_EQ(user.text("Amount"), "12,000");
}

TEST_F(FieldTest, IsFramedOnLeavingAndOnSaving)
{
    user.type("Mobile", "0912345678");
    user.press("Enter");
    EXPECT_EQ(user.redFields(), QStringList{"Mobile"});

    user.type("Date", "14031230");
    user.type("Time", "2460");
    user.press("F2; Ctrl+S");
    EXPECT_EQ(user.redFields(), QStringList({"Name", "Mobile", "Time"}));
    EXPECT_EQ(user.focused(), "Name");
    EXPECT_NE(user.info(), "");

    user.type("علي");
    user.type("Mobile", "09123456789");
    user.type("Date", "14041230");
    form.time.setVisible(false);
    user.press("Ctrl+S");
    EXPECT_EQ(user.redFields(), QStringList{"Date"});
    EXPECT_EQ(form.mobile.frame(), Field::Frame::Green);
}

TEST_F(FieldTest, AFieldThatTheFormStartsAfreshIsNotFramedWhenTheFocusLeaves)
{
    user.type("Name", "علي");
    FieldSet{&form.name, &form.mobile}.load({}); // as a save and new does, with the focus still in the field
    user.focus("Mobile");
    EXPECT_EQ(user.redFields(), QStringList());

    user.focus("Name");
    user.focus("Mobile");
    EXPECT_EQ(user.redFields(), QStringList{"Name"});
}

TEST(Checks, KnowEachKindOfText)
{
    using enum VREditType;
    const Installation installation;
    const struct {
        VREditType kind;
        QString good, bad;
    } cases[] = {
        {AllText, "x", ""},
        {TextFarsi, "علي 2", "علي a"},
        {TextEnglish, "a_1", "a b"},
        {Amount, "1,000", "0"},
        {Tel, "22334455", "223344556"},
        {Date, "1405/10/05", "1405/10/06"},
        {Mobile, "09121234567", "9121234567"},
        {Codemeli, "0499370899", "0499370898"},
    };
    for (const auto& [kind, good, bad] : cases) {
        EXPECT_TRUE(TLib::CheckEdit(good, kind, true)) << int(kind);
        EXPECT_FALSE(TLib::CheckEdit(bad, kind, true)) << int(kind);
        EXPECT_TRUE(TLib::CheckEdit("", kind, false)) << int(kind);
    }
}

TEST_F(FieldTest, SavesUntouchedWhatItLoaded)
{
    const QString tooLong = "نامي بسيار درازتر از ده حرف";
    const db::Table stored({"Name", "Mobile", "BranchId", "Amount", "Address"}, {{tooLong, {}, 77, -1500, "تهران"}});
    const FieldSet some{&form.name, &form.mobile, &form.branch, &form.amount, &form.address};
    some.load(stored[0]);
    EXPECT_EQ(user.text("Name"), tooLong);
    EXPECT_EQ(user.text("Amount"), "-1,500");
    EXPECT_FALSE(some.isModified());
    EXPECT_EQ(some.columns(), db::Columns({{"Name", tooLong}, {"Mobile", {}}, {"BranchId", 77}, {"Amount", -1500}}));

    user.choose("BranchId", 1);
    EXPECT_EQ(form.branch.storedValue(), Value(1));
    user.press("Delete");
    EXPECT_TRUE(form.branch.isEmpty());
}

TEST_F(FieldTest, AListPutsFixedItemsAboveItsRows)
{
    form.branch.setChoices({{{-1, "همه"}}, Sql("SELECT BranchId, BranchName, 42 AS Extra FROM Branch")});
    form.branch.selectFirst();
    EXPECT_EQ(form.branch.id(), -1);
    EXPECT_FALSE(form.branch.row());
    user.focus("BranchId");
    user.press("Down");
    form.branch.reload();
    EXPECT_EQ(form.branch.row().number("Extra"), 42);
}

TEST_F(FieldTest, AListKeepsLatinRunsInOrderAndFindsThemByTheirFirstLetter)
{
    form.branch.setChoices({{{1, "منزل"}, {2, "0912 345 همراه"}, {3, "ساعت 14:00-16:00"}}});
    form.branch.selectFirst();
    user.focus("BranchId");
    user.type("0");
    EXPECT_EQ(form.branch.value(), Value(2));
    EXPECT_EQ(user.text("BranchId"), "0912 345 همراه");
    user.choose("BranchId", 3);
    EXPECT_EQ(form.branch.comboBox()->currentText(), "ساعت \u206614:00-16:00\u2069");
}

TEST_F(FieldTest, TellsOnlyOfTheUsersChanges)
{
    int changes = 0;
    form.fields().onChange([&] { ++changes; });
    for (Field* field : form.fields())
        field->setValue(0);
    form.branch.reload();
    EXPECT_EQ(changes, 0);

    user.tick("Peyk");
    user.choose("Sex", "آقا");
    user.type("Amount", "5");
    EXPECT_EQ(changes, 3);
}

TEST_F(FieldTest, ALeaveHandlerMayOpenADialog)
{
    int leaves = 0;
    form.name.onLeave([&] {
        ++leaves;
        TLib::ShowDialog<TSampleForm>();
        form.name.focus();
    });
    user.onDialog("SampleForm", [&] { user.press("Esc"); });
    user.type("Name", "علي");
    user.press("Enter");
    EXPECT_EQ(leaves, 1);
    EXPECT_EQ(user.focused(), "Name");
}

TEST_F(FieldTest, TheCalendarMovesBySolarMonths)
{
    user.type("Date", "14030631");
    user.press("Alt+Down; PgDown; Enter");
    EXPECT_EQ(user.text("Date"), "1403/07/30");
    user.press("Alt+Down; Left; Down; Enter");
    EXPECT_EQ(user.text("Date"), "1403/08/08");
    user.press("Alt+Down; Home; Esc");
    EXPECT_EQ(user.text("Date"), "1403/08/08");
    EXPECT_TRUE(form.isOpen());
}

} // namespace
