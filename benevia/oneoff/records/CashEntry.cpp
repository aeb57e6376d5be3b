#include "oneoff/records/CashEntry.h"

#include "core/Text.h"
#include "donors/records/PersonLib.h"

namespace cash {
namespace {

QString beforeUnit(qint64 count)
{
    return "تحویل " + QString::number(count) + ' ';
}

} // namespace

Outcome saveDraft(TCash& receipt)
{
    TCash saved = receipt;
    const Outcome outcome = operation([&] {
        const Outcome stored = saved.SaveChanges();
        if (stored)
            setDonorFlag(saved.PersonId, "Cash");
        return stored;
    });
    if (outcome)
        receipt = saved;
    return outcome;
}

const QStringList& units()
{
    static const QStringList usual{"عدد",       "بسته", "جعبه", "واحد", "کیلوگرم", "گرم",  "مثقال", "سوت",   "متر",
                                   "سانتی متر", "دست",  "سری",  "تخته", "جفت",     "طاقه", "قواره", "دستگاه"};
    return usual;
}

QString goodsPurpose(qint64 count, const QString& unit, const QString& goods)
{
    return beforeUnit(count) + unit + ' ' + goods;
}

QString unitIn(const QString& purpose, qint64 count, const QString& goods)
{
    // The stored text may have yeh and kaf in either form.
    const QString head = beforeUnit(count);
    if (!persianLetters(purpose).startsWith(head))
        return units().first();
    const QString rest = purpose.mid(head.size());
    const QString comparable = persianLetters(rest);
    if (const QString tail = ' ' + persianLetters(goods); comparable.endsWith(tail))
        return rest.chopped(tail.size());

    QString longest;
    for (const QString& unit : units()) {
        if (comparable.startsWith(unit) && unit.size() > longest.size())
            longest = unit;
    }
    return longest.isEmpty() ? units().first() : longest;
}

} // namespace cash
