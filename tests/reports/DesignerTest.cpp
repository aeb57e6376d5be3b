#include "report/windows/designer/Designer.h"
#include "core/Files.h"
#include "core/Paths.h"
#include "report/Exports.h"
#include "report/template/TemplateFile.h"
#include "report/windows/designer/KnownFields.h"
#include "reports/Samples.h"
#include "support/ui/UiTest.h"

using namespace report;

namespace {

class DesignerTest : public UiTest {
protected:
    DesignerTest()
    {
        writeFile(programPath("Files/Report/" + name), R"({"fields": {"D": "Mobile"}, "bands": [
            {"band": "title", "rows": [{"text": "Title", "height": 10}]},
            {"band": "data", "dataset": "D", "height": 30, "objects": [
                {"at": [0, 0, 190, 30], "box": true}, {"at": [10, 5, 40, 10], "text": "[Amount]"}]}]})");
        designer = &static_cast<DesignerForm&>(user.open(std::make_unique<DesignerForm>(Report::file(name))));
    }

    const Band& data() const { return *designer->drafted().band(BandKind::Data); }
    const Object& amount() const { return data().objects.at(1); }

    /// A point of the data band, in millimetres.
    QPoint at(const QPointF& place) const
    {
        return designer->canvas().shown(1, {place, QSizeF(0, 0)}).topLeft().toPoint();
    }

    void drag(const QPointF& from, const QPointF& to)
    {
        Canvas* canvas = &designer->canvas();
        QTest::mousePress(canvas, Qt::LeftButton, {}, at(from));
        QTest::mouseMove(canvas, at((from + to) / 2));
        QTest::mouseMove(canvas, at(to));
        QTest::mouseRelease(canvas, Qt::LeftButton, {}, at(to));
        user.settle();
    }
    void click(const QPointF& place) { drag(place, place); }

    void leave(const QString& answer)
    {
        user.onDialog("AMessageDlgForm", [=, this] { user.trigger(answer); });
        user.press("Esc");
    }

    const QString name = "Cash/Test.fr3";
    DesignerForm* designer;
};

TEST_F(DesignerTest, WhatIsMovedRestyledAndSavedPrintsSo)
{
    drag({30, 10}, {90.3, 19.8});
    user.press("Left; Up");
    EXPECT_EQ(amount().rect, QRectF(71, 14, 40, 10));
    user.type("Size", "18");
    user.tick("Bold");
    user.choose("Format", "مبلغ");
    user.press("Ctrl+S");

    const QString pdf = programPath("out.pdf");
    exportPdf(Document(Report::file(name).data("D", sampleReceipts(1))), pdf);
    const auto word = QRegularExpression(R"re(xMax="([\d.]+)" yMax="([\d.]+)">10,000<)re")
                          .match(outputOf("pdftotext", {"-bbox", pdf, "-"}));
    ASSERT_TRUE(word.hasMatch());
    EXPECT_NEAR(word.captured(1).toDouble() * millimetresPerPoint, 210 - 10 - 71 - 1, 0.5);
    EXPECT_NEAR(word.captured(2).toDouble() * millimetresPerPoint, 10 + 10 + 14 + 10, 2);
    EXPECT_TRUE(outputOf("pdffonts", {pdf}).contains("Bold"));
    EXPECT_EQ(loadTemplate(name).bands[1].objects[1].style.size, 18);
}

TEST_F(DesignerTest, EachGestureIsUndoneAndRedoneWhole)
{
    const Template original = designer->drafted();
    click({30, 10});
    drag({50, 15}, {70, 25});
    EXPECT_EQ(amount().rect, QRectF(10, 5, 60, 20));
    drag({100, 30.5}, {100, 10});
    EXPECT_EQ(data().height, 25) << "as low as its objects allow";
    drag({30, 10}, {400, 10});
    EXPECT_EQ(amount().rect.right(), 190);
    user.press("Del");
    EXPECT_EQ(data().objects.size(), 1);

    user.press("Ctrl+Z; Ctrl+Z; Ctrl+Z; Ctrl+Z");
    EXPECT_TRUE(designer->drafted() == original);
    EXPECT_FALSE(user.canTrigger("aUndo"));
    user.press("Ctrl+Y");
    click({30, 10});
    user.press("Shift+Down");
    EXPECT_EQ(amount().rect, QRectF(10, 5, 60, 21));
    EXPECT_FALSE(user.canTrigger("aRedo"));
}

TEST_F(DesignerTest, FieldsAndGroupsAreAddedAndPreviewedWithoutData)
{
    user.press("PgDown; PgDown");
    auto& fields = user.widget<QTreeWidget>("FieldTree");
    fields.setCurrentItem(fields.findItems("Mobile", Qt::MatchRecursive).value(0));
    user.focus("FieldTree");
    user.press("Enter");
    EXPECT_EQ(data().objects.back().text, "[Mobile]");

    user.trigger(QString("aAddBand%1").arg(int(BandKind::GroupHeader)));
    user.type("By", "MamorId");
    user.trigger("aAddText");
    user.type("Text", "Group [MamorId]");
    user.trigger("aPreview");
    reports.takeOne().expectTexts({"Title\nGroup MamorId\nMobile\n"});

    EXPECT_EQ(designer->drafted().bands.size(), 4);
    user.trigger("aDeleteBand");
    EXPECT_EQ(designer->drafted().bands.size(), 2);
}

TEST_F(DesignerTest, SeveralObjectsAreCopiedToAnotherBandAndAPictureIsKeptInTheFile)
{
    click({30, 10});
    QTest::mouseClick(&designer->canvas(), Qt::LeftButton, Qt::ShiftModifier, at({150, 20}));
    user.press("Ctrl+C; PgUp; PgUp; Ctrl+V");

    const QString picture = programPath("stamp.png");
    writeImage(QImage(8, 4, QImage::Format_RGB32), picture);
    for (const QString& path : {programPath("Files/Report/" + name), picture}) {
        user.onChoosePath(path);
        user.trigger("aAddPicture");
    }
    EXPECT_EQ(prompts.take(), QStringList{"فایل انتخاب شده تصویر نیست"});
    user.press("Ctrl+S");
    QFile::remove(picture);

    const Band title = loadTemplate(name).bands[0];
    ASSERT_EQ(title.objects.size(), 4);
    EXPECT_EQ(title.objects[1].text, "[Amount]");
    EXPECT_EQ(title.height, 30) << "grown to hold the box";
    EXPECT_EQ(loadPicture(title.objects[3].text).size(), QSize(8, 4));
}

TEST_F(DesignerTest, EveryShippedTemplateOpensAndPrintsTheSameOnceSaved)
{
    const auto printed = [](const QString& file) { return Document(withSampleRows(Report::file(file))).text(); };
    for (const QString& file : filesUnder(QCoreApplication::applicationDirPath() + "/Files/Report")) {
        SCOPED_TRACE(file.toStdString());
        const QString before = printed(file);
        user.open(std::make_unique<DesignerForm>(Report::file(file)));
        user.press("Ctrl+S; Esc");
        ASSERT_TRUE(QFile::exists(templatePath(file)));
        EXPECT_EQ(printed(file), before);
    }
}

TEST_F(DesignerTest, ANarrowerPageKeepsEverythingOnIt)
{
    user.onDialog("ReportPageSetupForm", [this] {
        user.choose("PaperSize", "A6");
        user.type("MarginLeft", "100");
        user.trigger("aOk");
        EXPECT_EQ(prompts.take().size(), 1);
        user.type("MarginLeft", "0");
        user.trigger("aOk");
    });
    user.trigger("aPageSetup");
    EXPECT_EQ(designer->drafted().paper.size, QSizeF(105, 148));
    EXPECT_EQ(amount().rect, QRectF(5, 5, 20, 10));
}

TEST_F(DesignerTest, TheFrameOfTheDataBandIsShownMovesWhatItHoldsAndIsSaved)
{
    const QString framed = "Order/Framed.fr3";
    writeFile(programPath("Files/Report/" + framed), R"({"bands": [
        {"band": "title", "rows": ["[T]"]},
        {"band": "data", "style": "card", "inset": 5, "rows": [["[A]", {"text": "[B]", "width": 40}]]},
        {"band": "detail", "rows": ["[C]"]}]})");
    auto& edited = static_cast<DesignerForm&>(user.open(std::make_unique<DesignerForm>(Report::file(framed))));
    const auto places = [&] {
        QList<QRectF> rects;
        for (const Band& band : edited.drafted().bands)
            for (const Object& object : band.objects)
                rects << object.rect;
        return rects;
    };
    EXPECT_EQ(places(), QList<QRectF>({{0, 0, 190, 6}, {5, 0, 140, 6}, {145, 0, 40, 6}, {5, 0, 180, 6}}));

    const auto frameShown = [this] { return user.field("BandFrame").editor()->isVisible(); };
    EXPECT_FALSE(frameShown()) << "the title has no frame";
    user.press("PgDown; PgDown");
    ASSERT_TRUE(frameShown());
    EXPECT_TRUE(user.field("BandFrame").value().flag());
    user.type("BandInset", "14");
    EXPECT_EQ(places(), QList<QRectF>({{0, 0, 190, 6}, {14, 0, 126, 6}, {140, 0, 36, 6}, {14, 0, 162, 6}}));
    user.press("Ctrl+S");

    const Band data = *loadTemplate(framed).band(BandKind::Data);
    EXPECT_EQ(data.frame, builtInStyle("card"));
    EXPECT_EQ(data.inset, 14);
    EXPECT_EQ(loadTemplate(framed).bands.at(2).objects.at(0).rect, QRectF(14, 0, 162, 6));

    user.tick("BandFrame", false);
    user.type("BandInset", "0");
    EXPECT_FALSE(edited.drafted().band(BandKind::Data)->encloses());
    EXPECT_EQ(places().last(), QRectF(0, 0, 190, 6));
    user.trigger("aUndo");
    user.trigger("aUndo");
    EXPECT_TRUE(edited.drafted() == loadTemplate(framed));
}

TEST_F(DesignerTest, UnsavedChangesAreAskedAboutAndSurviveAFailedSave)
{
    drag({30, 10}, {50, 10});
    leave("aStay");
    ASSERT_TRUE(designer->isOpen());

    const QString folder = programPath("Files/Report/Cash");
    ASSERT_TRUE(QDir(folder).removeRecursively());
    writeFile(folder, "in the way");
    leave("aYes");
    ASSERT_TRUE(designer->isOpen());
    EXPECT_EQ(prompts.take().size(), 1);

    QFile::remove(folder);
    leave("aYes");
    EXPECT_FALSE(designer->isOpen());
    EXPECT_EQ(loadTemplate(name).bands[1].objects[1].rect.x(), 30);
}

} // namespace
