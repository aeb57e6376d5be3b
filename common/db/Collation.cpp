#include "db/Collation.h"

const QCollator& db::persianCollator()
{
    static const QCollator collator{QLocale(QLocale::Persian, QLocale::Iran)};
    return collator;
}
