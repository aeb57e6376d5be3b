#include "donors/records/Volunteers.h"
#include "core/Files.h"
#include "core/Paths.h"
#include "db/Pictures.h"
#include "demo/Demo.h"
#include "donors/screens/volunteers/VolunteerFolder.h"
#include "support/ui/GridDriver.h"
#include "support/ui/UiTest.h"

#include <QFile>

namespace {

class Volunteers : public UiTest {
protected:
    Volunteers() { demo::fill(); }

    void chooseAssessments()
    {
        for (const char* list : {"Family", "Social", "Cover", "Financial"})
            user.choose(list + QString("TypeCombo"), 1);
        user.choose("CulturalTypeCombo", 3);
    }

    void enterWork(const QString& action, Id project, const QString& hours)
    {
        user.onDialog("VolunteerProjehForm", [&] {
            user.choose("ProjehCombo", project);
            user.choose("ActivityCombo", 5);
            user.choose("QualityCombo", 1);
            user.type("RzEdit1", hours);
            user.type("RzEdit2", "1");
            user.trigger("aSave");
            if (user.formName() == "VolunteerProjehForm")
                user.press("Esc");
        });
        user.trigger(action);
    }

    QString newPicture(const QString& name, const QColor& colour = Qt::blue) const
    {
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(colour);
        return writeImage(image, installation.folder() + '/' + name);
    }

    static QString scanOf(Id document)
    {
        return pictureFolder() + QString("/vo_VolunteerPic/Pic/%1.scan").arg(document);
    }

    /// The rows of one donor in each volunteer table.
    static QList<qint64> rowCounts(Id donor)
    {
        QList<qint64> counts;
        for (const char* table : {"", "Activity", "Skill", "Projeh", "Pic"})
            counts << db::count(QString("vo_Volunteer") + table, equals("PersonId", donor));
        return counts;
    }
};

TEST_F(Volunteers, FromEntryToRemoval)
{
    user.open("VolunteerEditForm");
    user.type("DonorIdEdit", "201");
    user.press("Enter; Insert");
    chooseAssessments();
    user.onDialog("VolunteerFolderForm", [&] {
        EXPECT_EQ(user.text("Edit1"), "5");
        user.type("FatherName", "جواد");
        user.trigger("aPersonSave1");

        user.press("F3");
        EXPECT_EQ(user.field("CulturalTypeCombo").value(), Value(3));
        user.type("VolunteerIdEdit", "50");
        user.trigger("aVolunteerSave");
        EXPECT_EQ(user.text("Edit1"), "50");
        user.trigger("aActive");
        EXPECT_EQ(rows("SELECT VolunteerId, Active FROM vo_Volunteer WHERE PersonId = 201"), QStringList{"50|0"});

        user.press("F4");
        user.widget<CheckTree>("vo_ActivityTree").toggle(2);
        user.widget<CheckTree>("vo_SkillTree").toggle(4);
        user.press("F5");
        enterWork("aProjehNew", 1, "8");
        user.press("F6");
        user.trigger("Action1");
        user.choose("PicTypeCombo", 1);
        user.onChoosePath(newPicture("card.jpg"));
        user.trigger("aPicSave");
        EXPECT_EQ(rowCounts(201), QList<qint64>({1, 2, 1, 1, 1}));

        prompts.answer(true);
        user.trigger("aDeleteVoluntreer");
    });
    user.trigger("aSaveClose");

    EXPECT_EQ(prompts.take(), QStringList({"اطلاعات ثبت شد", "اطلاعات بدرستی ثبت شد",
                                           "عملیات غیر قابل بازگشت است اطمینان دارید؟", "داوطلب با موفقیت حذف شد"}));
    EXPECT_EQ(rowCounts(201), QList<qint64>({0, 0, 0, 0, 0}));
    EXPECT_EQ(rowCounts(101), QList<qint64>({1, 2, 2, 2, 1}));
    EXPECT_EQ(db::find("Person", "PersonId", 201).text("FatherName"), "جواد");
    EXPECT_TRUE(db::exists("Log", equals("Work", "ثبت  داوطلب جدید201")));
}

TEST_F(Volunteers, TheEntryRefusesAnUnknownDonorAndOneWhoIsRegistered)
{
    user.open("VolunteerEditForm");
    user.trigger("aSaveNew");
    EXPECT_EQ(user.redFields().size(), 6);
    chooseAssessments();
    user.type("DonorIdEdit", "1010");
    user.trigger("aSaveNew");
    EXPECT_EQ(user.redFields(), QStringList{"DonorIdEdit"});
    EXPECT_EQ(user.text("VolunteerEdit").trimmed(), "");

    user.type("DonorIdEdit", "801");
    user.trigger("aSaveNew");
    EXPECT_EQ(prompts.take(), QStringList{"دهشمند انتخابی قبلا با کد داوطلبی 2 ثبت شده است و قابل ثبت نیست"});
    EXPECT_EQ(db::count("vo_Volunteer"), 4);

    user.type("DonorIdEdit", "201");
    user.trigger("aSaveNew");
    EXPECT_EQ(db::count("vo_Volunteer"), 5);
    EXPECT_EQ(user.focused(), "DonorIdEdit");
    EXPECT_EQ(user.redFields(), QStringList{});
    for (const Field* field : user.form().fields())
        EXPECT_TRUE(field->isEmpty()) << field->name().toStdString();
}

TEST_F(Volunteers, TheFolderKeepsNothingOfTheVolunteerBefore)
{
    user.open<TVolunteerFolderForm>({101});
    user.press("F6");
    user.trigger("aPicEdit");
    user.type("PersonIdEdit", "201");
    user.press("Enter");
    EXPECT_EQ(prompts.take(), QStringList{NoVolunteerText});
    EXPECT_TRUE(GridDriver(user)->isEmpty());
    for (const char* action : {"aPicSave", "aPicDelete", "Action1", "aActive", "aDeleteVoluntreer", "aDonorEdit"})
        EXPECT_FALSE(user.canTrigger(action)) << action;

    user.press("F3");
    user.trigger("aVolunteerSave");
    EXPECT_EQ(user.info(), "اطلاعات ورودي اشكال دارد و ذخيره نمي شود");
    EXPECT_EQ(user.text("CmntEdit"), "");

    prompts.take();
    user.type("Edit1", "9");
    user.press("Enter");
    EXPECT_EQ(prompts.take(), QStringList{"شماره داوطلب وارد شده وجود ندارد"});
    user.type("Edit1", "2");
    user.press("Enter");
    EXPECT_EQ(user.text("PersonIdEdit"), "801");
    EXPECT_EQ(user.text("CmntEdit"), "همکاری در اردوهای درمانی");
}

TEST_F(Volunteers, TheFolderKeepsWhatAnotherComputerChangedMeanwhileAndRefusesToUndoIt)
{
    const Sql stored = "SELECT VolunteerId, Comment FROM vo_Volunteer WHERE PersonId = 101";
    user.open<TVolunteerFolderForm>({101});
    user.press("F3");
    db::execute("UPDATE vo_Volunteer SET Comment = 'روزهای فرد' WHERE PersonId = 101");
    user.type("VolunteerIdEdit", "50");
    user.trigger("aVolunteerSave");
    EXPECT_EQ(rows(stored), QStringList{"50|روزهای فرد"});

    db::execute("UPDATE vo_Volunteer SET VolunteerId = 60 WHERE PersonId = 101");
    user.type("VolunteerIdEdit", "70");
    user.trigger("aVolunteerSave");
    EXPECT_THAT(prompts.take(), testing::ElementsAre(containing("«شماره داوطلب»")));
    EXPECT_EQ(user.text("VolunteerIdEdit"), "70");
    EXPECT_EQ(rows(stored), QStringList{"60|روزهای فرد"});
}

TEST_F(Volunteers, OneWhoWasRemovedElsewhereTakesNoTickAndLeavesTheFolder)
{
    user.open<TVolunteerFolderForm>({101});
    user.press("F4");
    volunteers::remove(101);
    user.widget<CheckTree>("vo_SkillTree").toggle(4);
    EXPECT_EQ(prompts.take(), QStringList{NoVolunteerText});
    EXPECT_EQ(rowCounts(101), QList<qint64>({0, 0, 0, 0, 0}));

    user.press("F6");
    EXPECT_FALSE(user.canTrigger("Action1"));
}

TEST_F(Volunteers, ADocumentIsAJpegFileThatGoesOnlyWithItsRow)
{
    user.open<TVolunteerFolderForm>({1201});
    user.press("F6");
    user.trigger("Action1");
    user.trigger("aPicSave");
    EXPECT_EQ(prompts.take(), QStringList{"نوع مدرک مشخص نشده است"});

    user.choose("PicTypeCombo", 2);
    for (const QString& refused : {QString(), newPicture("card.png")}) {
        user.onChoosePath(refused);
        user.trigger("aPicSave");
        EXPECT_EQ(db::count("vo_VolunteerPic"), 2);
    }
    const QString file = newPicture("card.jpg");
    user.onChoosePath(file);
    user.trigger("aPicSave");
    EXPECT_EQ(rows("SELECT PicTypeId, Pic FROM vo_VolunteerPic WHERE PersonId = 1201"), QStringList{"2|3"});
    EXPECT_EQ(readFile(scanOf(3)), readFile(file));
    EXPECT_EQ(user.widget<PictureBox>().bytes(), readFile(file));

    const QString better = newPicture("better.jpg", Qt::red);
    user.trigger("aPicEdit");
    user.onChoosePath(better);
    user.trigger("aPicSave");
    EXPECT_EQ(user.widget<PictureBox>().bytes(), readFile(better));

    {
        Transaction neverCommitted;
        volunteers::removeDocument(3);
    }
    EXPECT_TRUE(QFile::exists(scanOf(3)));
    prompts.answer(true);
    user.trigger("aPicDelete");
    EXPECT_FALSE(QFile::exists(scanOf(3)));
    EXPECT_EQ(db::count("vo_VolunteerPic"), 2);
    EXPECT_TRUE(user.widget<PictureBox>().image().isNull());
}

TEST_F(Volunteers, ADocumentKeepsWhatAnotherComputerChangedMeanwhileAndRefusesToUndoIt)
{
    // Document 2 of volunteer 801 is a scanned letter of the third kind.
    const QByteArray letter = volunteers::pictureOf(2);
    const QByteArray red = readFile(newPicture("red.jpg", Qt::red));
    const QString blue = newPicture("blue.jpg");
    const auto repicture = [](const QByteArray& picture) {
        ASSERT_TRUE(TLib::SavePic(picture, "vo_VolunteerPic", "Pic", "VolunteerPicId", 2));
    };
    const struct {
        std::function<void()> theirs;
        Id myKind;
        QString refused; ///< Empty when the entry is saved.
        Id kind;
        QByteArray picture;
    } cases[] = {
        {[] { db::execute("UPDATE vo_VolunteerPic SET PicTypeId = 2 WHERE VolunteerPicId = 2"); }, 1, "«نوع اصل مدرک»",
         2, letter},
        {[&] { repicture(red); }, 3, "«تصویر مدرک»", 3, red},
        {[] { db::execute("UPDATE vo_VolunteerPic SET PicTypeId = 2 WHERE VolunteerPicId = 2"); },
         3,
         {},
         2,
         readFile(blue)},
    };
    user.open<TVolunteerFolderForm>({801});
    user.press("F6");
    for (const auto& [theirs, myKind, refused, kind, picture] : cases) {
        db::execute("UPDATE vo_VolunteerPic SET PicTypeId = 3 WHERE VolunteerPicId = 2");
        repicture(letter);
        user.widget<Grid>("PicGrid").reload();
        user.trigger("aPicEdit");
        inProcesses(1, [&](int) { theirs(); });
        user.choose("PicTypeCombo", myKind);
        user.onChoosePath(blue);
        user.trigger("aPicSave");
        if (refused.isEmpty()) {
            EXPECT_EQ(user.info(), "اطلاعات ذخیره شد.");
        } else {
            EXPECT_THAT(user.info(), containing(refused));
            EXPECT_EQ(user.field("PicTypeCombo").value(), myKind);
            if (user.canTrigger("aPicCancel"))
                user.trigger("aPicCancel");
        }
        EXPECT_EQ(db::find("vo_VolunteerPic", "VolunteerPicId", 2).number("PicTypeId"), kind);
        EXPECT_EQ(volunteers::pictureOf(2), picture);
    }
}

TEST_F(Volunteers, TheHistoryHasOneRowForAProject)
{
    expectDatabaseErrors();
    user.open<TVolunteerFolderForm>({101});
    user.press("F5");
    GridDriver history(user);
    EXPECT_EQ(history->footerText("MajmoeSaat"), "34");

    enterWork("aProjehEdit", 2, "7");
    EXPECT_EQ(prompts.take(), QStringList{"پروژه وارد شده تکراري است."});
    prompts.answer(true);
    history.select(2);
    user.trigger("aProjehDelete");
    enterWork("aProjehEdit", 2, "7");
    EXPECT_EQ(rows("SELECT PersonId, ProjehId, MajmoeSaat FROM vo_VolunteerProjeh ORDER BY 1"),
              QStringList({"101|2|7", "801|1|16", "1201|2|12"}));
}

TEST_F(Volunteers, ProjectsAndWorkKeepWhatAnotherComputerChangedMeanwhileAndRefuseToUndoIt)
{
    const auto work = [&] {
        if (user.formName() == "VolunteerFolderForm")
            return;
        user.open<TVolunteerFolderForm>({801});
        user.press("F5");
    };
    const auto projects = [&] {
        user.form().close();
        user.open("ProjehListForm");
    };
    const QString worked = "SELECT MajmoeSaat, MajmoeDay FROM vo_VolunteerProjeh WHERE PersonId = 801";
    const QString project = "SELECT ProjehName, ProjehAddress FROM vo_Projeh WHERE ProjehId = 1";
    const struct {
        std::function<void()> open;
        QString dialog, action, theirs, field, typed;
        QString refused; ///< Empty when the save goes through.
        QString stored, kept;
    } cases[] = {
        {work,
         "VolunteerProjehForm",
         "aProjehEdit",
         "UPDATE vo_VolunteerProjeh SET MajmoeDay = 5 WHERE PersonId = 801",
         "RzEdit1",
         "20",
         {},
         worked,
         "20|5"},
        {work, "VolunteerProjehForm", "aProjehEdit",
         "UPDATE vo_VolunteerProjeh SET MajmoeSaat = 30 WHERE PersonId = 801", "RzEdit1", "22", "«مجموع ساعت»", worked,
         "30|5"},
        {projects,
         "ProjehEditForm",
         "aEdit",
         "UPDATE vo_Projeh SET ProjehAddress = 'انبار' WHERE ProjehId = 1",
         "ProjehName",
         "ارزاق",
         {},
         project,
         "ارزاق|انبار"},
    };
    for (const auto& [open, dialog, action, theirs, field, typed, refused, stored, kept] : cases) {
        open();
        user.onDialog(dialog, [&] {
            inProcesses(1, [&](int) { db::execute(Sql(theirs)); });
            user.type(field, typed);
            user.trigger("aSave");
            if (user.formName() == dialog) {
                EXPECT_THAT(prompts.take(), testing::ElementsAre(containing(refused)));
                EXPECT_EQ(user.text(field), typed);
                user.press("Esc");
            }
        });
        user.trigger(action);
        EXPECT_EQ(rows(Sql(stored)), QStringList{kept});
        prompts.take();
    }
}

TEST_F(Volunteers, OnlyAProjectWithoutHistoryIsDeleted)
{
    expectDatabaseErrors();
    user.open("ProjehListForm");
    prompts.answer(true);
    user.trigger("aDelete");
    EXPECT_EQ(user.info(), "امکان حذف وجود ندارد.");

    user.onDialog("ProjehEditForm", [&] { user.trigger("aSave"); });
    user.trigger("aNew");
    EXPECT_EQ(rows("SELECT ProjehName, StartDate, EndDate FROM vo_Projeh WHERE ProjehId = 3"), QStringList{"||"});
    prompts.answer(true);
    user.trigger("aDelete");
    EXPECT_EQ(GridDriver(user).column("ProjehId"), QStringList({"1", "2"}));
}

TEST_F(Volunteers, TheSearchTellsTheActiveFromTheRest)
{
    user.open("VolunteerSearchForm");
    GridDriver found(user);
    EXPECT_EQ(found->size(), 4);
    user.choose("RzRadioGroup1", "غیر فعال");
    user.trigger("aSearch");
    EXPECT_EQ(found.column("PersonId"), QStringList{"2501"});
    user.type("VolunteerEdit", "101");
    user.press("Enter");
    EXPECT_TRUE(found->isEmpty());
}

TEST_F(Volunteers, TheBatchesReachTheDonorsBehindTheTicked)
{
    db::execute("DELETE FROM PersonGroup");
    user.open("VolunteerOperationForm");
    user.trigger("AFilter");
    GridDriver list(user);
    list.tick({801});
    prompts.answer(true);
    user.onDialog("GroupSelectForm", [&] {
        user.choose("Combo", 2);
        user.trigger("aSelect");
    });
    user.trigger("aGroupInsert");
    EXPECT_EQ(rows("SELECT PersonId, GroupId FROM PersonGroup ORDER BY 2"), QStringList({"801|1", "801|2"}));

    list.tick({1201});
    user.onDialog("SMSMessageForm", [&] {
        user.type("سلام");
        user.trigger("aRequestSend");
    });
    user.trigger("aSMS");
    EXPECT_EQ(rows("SELECT PersonId FROM SMSSend ORDER BY SMSId DESC LIMIT 1"), QStringList{"1201"});

    list.tick({101});
    const QString file = installation.folder() + "/volunteers.xlsx";
    user.onChoosePath(file);
    user.trigger("AExport");
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_EQ(list->tickedCount(), 0);
}

TEST_F(Volunteers, TheProjectFiltersMeetInOneProjectAndThePrintTakesTheTicked)
{
    user.open("VolunteerOperationForm");
    GridDriver list(user);
    const auto narrowTo = [&](const QString& filter, Id choice) {
        user.tick(filter + "Check");
        user.choose(filter + "Combo", choice);
        user.trigger("AFilter");
        return list.column("PersonId");
    };
    EXPECT_EQ(narrowTo("Activity", 1), QStringList({"101", "801"}));

    user.trigger("APrint");
    EXPECT_EQ(prompts.take(), QStringList{"هیچ سطری انتخاب نشده است"});
    list.tick({801});
    user.onDialog("ReportOptionForm", [&] { user.trigger("aPrint"); });
    user.trigger("APrint");
    reports.takeOne().expectTexts({"لیست داوطلبان انتخابی", "همکاری در اردوهای درمانی", "تعداد داوطلبان : 1"});

    user.turnTo(1, "FilterTabs");
    EXPECT_EQ(narrowTo("ProjehActivity", 2), QStringList({"101", "801"}));
    EXPECT_EQ(narrowTo("Projeh", 1), QStringList{"801"});
}

} // namespace
