#include "core/Text.h"
#include "core/Checks.h"
#include "core/Failure.h"
#include "core/MD5.h"
#include "core/NumberToString.h"
#include "support/Fixtures.h"

#include <QCryptographicHash>

TEST(Text, SpellsAmounts)
{
    const QString invalid = "عدد مورد نظر بسيار بزرگ است و يا معتبر نيست";
    const std::pair<const char*, QString> cases[] = {
        {"0", "صفر"},
        {"", ""},
        {" 0005", "پنج "},
        {"21", "بيست و يک "},
        {"115", "يکصد و پانزده "},
        {"1005", "يک هزار و پنج "},
        {"1250000", "يک ميليون و دويست و پنجاه هزار"},
        {"900010000000020", "نهصد تريليون و ده ميليارد و بيست "},
        {"1000000000000000", invalid},
        {"1,000", invalid},
        {"-5", invalid},
    };
    for (const auto& [digits, words] : cases)
        EXPECT_EQ(NumberToWords(digits), words) << digits;
}

TEST(Text, MoneyKeepsEveryRial)
{
    EXPECT_EQ(TLib::StringToPrice("9007199254740993"), "9,007,199,254,740,993");
    EXPECT_EQ(TLib::StringToPrice(-123456), "-123,456");
    EXPECT_EQ(TLib::StringToPrice(0), "0");
    EXPECT_THROW(TLib::StringToPrice("12a"), Failure);
    EXPECT_EQ(TLib::PriceToString(" ۴,٥67 "), "4567");
    EXPECT_EQ(parseNumber("-۱۲٬000"), -12000);
    EXPECT_EQ(parseNumber("99999999999999999999"), std::nullopt);
}

TEST(Text, ChecksWhatIsTyped)
{
    struct Case {
        bool (*check)(const QString&);
        QStringList good, bad;
    };
    const Case cases[] = {
        {TLib::CheckFarsi, {"علی 12", ""}, {"علی a", "علی\nZ"}},
        {TLib::CheckEnglish, {" a_B-1.;, "}, {"abc def", "علی", "café"}},
        {TLib::CheckTelphone, {"1234567", "12345678", "02112345678"}, {"123456789", "123456a", "1234567\n"}},
        {TLib::CheckCodemeli, {"0499370899", "499370899", "049-937089-9"}, {"0499370898", "1111111111", ""}},
        {TLib::checkEmail, {"ali.rad@my-host.ir"}, {"Ali@host.ir", "ali.host.ir", "ali@host."}},
    };
    for (const auto& [check, good, bad] : cases) {
        for (const QString& text : good)
            EXPECT_TRUE(check(text)) << qPrintable(text);
        for (const QString& text : bad)
            EXPECT_FALSE(check(text)) << qPrintable(text);
    }
}

TEST(Text, MapsLettersAndCodes)
{
    EXPECT_EQ(arabicLetters("\u06CC\u06A9 a"), "\u064A\u0643 a");
    EXPECT_EQ(TLib::CodeUnicode("فd"), "1061$001");
    EXPECT_EQ(TLib::DecodeUnicode("1061$001"), "فd");
}

TEST(Text, DigestsAgreeWithQtAroundTheBlockEnds)
{
    for (QString text; text.size() < 130; text += 'x')
        ASSERT_EQ(TLib::HashFile(text), QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
    EXPECT_EQ(TMD5().AsGUID(), "{D41D8CD9-8F00-B204-E980-0998ECF8427E}");
}

TEST(Text, SetsLatinRunsApartInPersianText)
{
    const struct {
        QString text, shown;
    } cases[] = {
        {"علی | admin | UserId: 3 | PC | 05/10/03 14:00:00",
         "علی | \u2066admin\u2069 | \u2066UserId: 3\u2069 | \u2066PC\u2069 | \u206605/10/03 14:00:00\u2069"},
        {"ساعت14:00-16:00.", "ساعت\u206614:00-16:00\u2069."},
        {"مبلغ 50% (12)", "مبلغ \u206650%\u2069 (\u206612\u2069)"},
        {"admin | PC", "admin | PC"},
        {"علی", "علی"},
    };
    for (const auto& [text, shown] : cases) {
        EXPECT_EQ(isolatedRuns(text), shown);
        EXPECT_EQ(withoutIsolates(isolatedRuns(text)), text);
    }
}
