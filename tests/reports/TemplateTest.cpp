#include "core/Failure.h"
#include "core/Files.h"
#include "core/Paths.h"
#include "report/template/TemplateFile.h"
#include "report/template/TemplateJson.h"
#include "reports/Samples.h"
#include "support/Fixtures.h"

using namespace report;

namespace {

using TemplateTest = ProgramTest;

QString failureOf(const QString& name)
{
    try {
        loadTemplate(name);
    } catch (const Failure& failure) {
        return failure.text();
    }
    return {};
}

TEST_F(TemplateTest, AFileIsFoundWhateverTheCaseAndTheSlashes)
{
    const Template expected = loadTemplate(installSample("Receipt"));
    for (const char* name :
         {"samples/RECEIPT.fr3", R"(\Files\Report\Samples\Receipt.fr3)", "/files/Report/samples/receipt.FR3"})
        EXPECT_TRUE(loadTemplate(name) == expected) << name;
}

TEST_F(TemplateTest, AMissingOrDamagedFileIsNamedWithWhatIsWrong)
{
    EXPECT_TRUE(failureOf("Cash/Broken.fr3").contains(QRegularExpression("پیدا نشد:\n.*Files/Report/Cash/Broken.fr3")));

    const std::pair<const char*, const char*> cases[] = {
        {"", "سطر 1"},
        {"{\n\"bands\": [\n{]", "سطر 3"},
        {"{}", "bands"},
        {R"({"page": {"size": "A9"}, "bands": [{}]})", "page.size"},
        {R"({"page": {"margins": 200}, "bands": [{}]})", "page.margins"},
        {R"({"bands": [{}, {"rows": [["a", {"text": "b", "widht": 5}]]}]})", "bands[1].rows[0][1].widht"},
        {R"({"bands": [{"rows": [{"text": "a", "style": "bold huge"}]}]})", "rows[0].style"},
        {R"({"bands": [{"rows": [[{"width": 100}, {"width": 100}]]}]})", "rows[0]"},
        {R"({"bands": [{"objects": [{"at": [1, 2, 3]}]}]})", "objects[0].at"},
        {R"({"bands": [{"height": "5"}]})", "bands[0].height"},
        {R"({"bands": [{}, {"band": "detail", "style": "card"}]})", "bands[1].style"},
        {R"({"bands": [{"inset": 95}]})", "bands[0].inset"},
    };
    for (const auto& [json, place] : cases) {
        writeFile(programPath("Files/Report/Cash/Broken.fr3"), json);
        const QString text = failureOf("Cash/Broken.fr3");
        EXPECT_TRUE(text.contains("Broken.fr3") && text.endsWith(place)) << text.toStdString();
    }
}

TEST_F(TemplateTest, RowsPlaceTheirCellsFromTheRight)
{
    const Template layout = readTemplate(R"({"page": {"size": "label", "margins": [1, 2, 3, 8]}, "bands": [{"rows": [
        4, {"style": "card", "inset": 5, "rows": [{"height": 7, "gap": 2, "cells": [{"width": 20}, "a", "b"]}]}]}]})");

    const Band& band = layout.bands.at(0);
    QList<QRectF> places;
    for (const Object& object : band.objects)
        places << object.rect;
    EXPECT_EQ(places, QList<QRectF>({{0, 4, 90, 17}, {5, 9, 20, 7}, {27, 9, 28, 7}, {57, 9, 28, 7}}));
    EXPECT_EQ(band.height, 21);
}

TEST_F(TemplateTest, TheRowsWithinADataBandsFrameKeepItsInset)
{
    const Template layout = readTemplate(R"({"page": {"size": [100, 50], "margins": 5}, "bands": [
        {"band": "title", "rows": ["a"]},
        {"band": "detail", "rows": [["b", {"text": "c", "width": 30}]]},
        {"band": "data", "style": "card", "inset": 4, "frameColor": "ink", "rows": ["d"]}]})");

    QList<QRectF> places;
    for (const Band& band : layout.bands)
        places << band.objects.at(0).rect;
    EXPECT_EQ(places, QList<QRectF>({{0, 0, 90, 6}, {4, 0, 82, 6}, {4, 0, 52, 6}}));
    Style card = builtInStyle("card");
    card.frameColor = palette::ink;
    EXPECT_EQ(layout.band(BandKind::Data)->frame, card);
    EXPECT_EQ(layout.band(BandKind::Data)->inset, 4);
}

TEST_F(TemplateTest, WhatIsSavedLooksTheSame)
{
    const QString framed = "Order/Report_POrderGhabz.fr3";
    ASSERT_TRUE(loadTemplate(framed).band(BandKind::Data)->encloses());
    for (const QString& name : {installSample("Receipt"), installSample("Order"), installSample("List"), framed}) {
        const Template layout = loadTemplate(name);
        Template reread = readTemplate(writeTemplate(layout));
        // Places are saved to a thousandth of a millimetre.
        for (std::size_t band = 0; band < layout.bands.size(); ++band) {
            for (std::size_t index = 0; index < layout.bands[band].objects.size(); ++index) {
                const QRectF& original = layout.bands[band].objects[index].rect;
                const QRectF saved = std::exchange(reread.bands.at(band).objects.at(index).rect, original);
                EXPECT_LT(QLineF(saved.topLeft(), original.topLeft()).length(), 0.01);
                EXPECT_LT(QLineF(saved.bottomRight(), original.bottomRight()).length(), 0.01);
            }
        }
        EXPECT_TRUE(reread == layout) << name.toStdString();
    }
}

TEST_F(TemplateTest, EveryShippedTemplateLoadsAndFitsItsPaper)
{
    for (const QString& name : filesUnder(QCoreApplication::applicationDirPath() + "/Files/Report")) {
        const Template layout = loadTemplate(name);
        const QRectF room = QRectF({}, layout.paper.printable().size()).adjusted(0, 0, 0.01, 0.01);
        for (const Band& band : layout.bands) {
            EXPECT_LE(band.height, room.height()) << name.toStdString();
            for (const Object& object : band.objects)
                EXPECT_TRUE(object.rect.right() <= room.width() && object.rect.bottom() <= band.height + 0.01)
                    << name.toStdString() << ": " << object.text.toStdString();
        }
    }
}

} // namespace
