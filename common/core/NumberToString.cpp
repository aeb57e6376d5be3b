#include "core/NumberToString.h"

#include "core/SolarUtl.h"

namespace {

constexpr auto joiner = " و ";
constexpr const char* belowTwenty[] = {"",       "يک",     "دو",     "سه",   "چهار",  "پنج",    "شش",
                                       "هفت",    "هشت",    "نه",     "ده",   "يازده", "دوازده", "سيزده",
                                       "چهارده", "پانزده", "شانزده", "هفده", "هجده",  "نوزده"};
constexpr const char* tens[] = {"", "", "بيست", "سي", "چهل", "پنجاه", "شصت", "هفتاد", "هشتاد", "نود"};
constexpr const char* hundreds[] = {"", "يکصد", "دويست", "سيصد", "چهارصد", "پانصد", "ششصد", "هفتصد", "هشتصد", "نهصد"};
constexpr const char* scales[] = {"", "هزار", "ميليون", "ميليارد", "تريليون"};

QString belowThousand(int value)
{
    const int rest = value % 100;
    QStringList words{hundreds[value / 100], tens[rest / 10], belowTwenty[rest < 20 ? rest : rest % 10]};
    words.removeAll("");
    return words.join(joiner);
}

} // namespace

QString NumberToWords(const QString& digits)
{
    const QString text = digits.trimmed();
    if (text.size() > 15 || !(text.isEmpty() || IsDigitsOnly(text)))
        return "عدد مورد نظر بسيار بزرگ است و يا معتبر نيست";
    if (text == "0")
        return "صفر";

    QStringList groups;
    qint64 rest = text.toLongLong();
    for (const char* scale : scales) {
        if (const int group = int(rest % 1000))
            groups.prepend(belowThousand(group) + ' ' + scale);
        rest /= 1000;
    }
    return groups.join(joiner);
}

QString NumberToWords(Rials amount)
{
    return NumberToWords(QString::number(amount));
}
