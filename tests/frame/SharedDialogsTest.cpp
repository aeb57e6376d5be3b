#include "db/Pictures.h"
#include "demo/Demo.h"
#include "frame/Office.h"
#include "frame/screens/dialogs/Maximize.h"
#include "frame/screens/dialogs/PardakhtGhabz.h"
#include "frame/screens/dialogs/ReportOption.h"

using testing::ElementsAre;

namespace {

using SharedDialogs = UiTest;

TEST_F(SharedDialogs, APaymentNeedsAMethodAndARealDate)
{
    const auto& dialog = user.open<TPardakhtGhabzForm>();
    EXPECT_EQ(user.text("VarizDateEdit"), "1405/10/05");
    user.trigger("aSave");
    EXPECT_EQ(user.redFields(), QStringList{"PardakhtTypeCombo"});
    user.choose("PardakhtTypeCombo", 1);
    for (const char* date : {"14050731", ""}) {
        user.type("VarizDateEdit", date);
        user.trigger("aSave");
    }
    EXPECT_THAT(prompts.take(), ElementsAre("نحوه پرداخت انتخاب نشده است", mentions("تاریخ"), mentions("تاریخ")));
    EXPECT_FALSE(dialog.result);

    user.type("VarizDateEdit", "14050730");
    user.press("Enter; Enter; Enter; Enter");
    ASSERT_TRUE(dialog.result);
    EXPECT_THAT(*dialog.result, testing::FieldsAre(1, "", CurrentUserId, "1405/07/30"));
}

TEST_F(SharedDialogs, AReportWithoutATitleIsCancelled)
{
    const auto& titled = user.open<TReportOptionForm>({"عنوان", "پانوشت"});
    user.trigger("aPrint");
    EXPECT_TRUE(titled.result);
    EXPECT_EQ(TReportOptionForm::lastFooter(), "پانوشت");

    const auto& untitled = user.open<TReportOptionForm>({"", "پانوشت"});
    user.trigger("aPrint");
    EXPECT_FALSE(untitled.isOpen() || untitled.result);
}

TEST_F(SharedDialogs, AnEnlargedPictureFillsOnePage)
{
    demo::fill();
    QImage photo(30, 40, QImage::Format_RGB32);
    photo.fill(Qt::red);
    QBuffer file;
    photo.save(&file, "png");
    TLib::SavePic(file.data(), "Users", "Pic", "UserId", 2);

    user.open<TMaximizeForm>({"Users", "Pic", "UserId", 2});
    user.trigger("aPrint");
    const QImage page = reports.takeOne().document.image(0);
    EXPECT_EQ(page.pixelColor(page.width() / 10, page.height() / 2), QColor(Qt::red));
}

} // namespace
