#include "db/Collation.h"

const QCollator& db::persianCollator()
{
    static const QCollator collator = [] {
        QCollator persian{QLocale(QLocale::Persian, QLocale::Iran)};
        persian.compare(u"a", u"b"); // it completes itself at its first use, which two threads must not share
        return persian;
    }();
    return collator;
}
