#include "boxes/records/GholakClass.h"

namespace {

const WriteThroughRecord::Description& description()
{
    static const WriteThroughRecord::Description box{
        "Gholak",
        "پرونده قلک",
        "ش قلک",
        {
            {.name = "State", .work = "تغییر وضعیت قلک", .action = "تغییر وضعیت", .column = "GholakStateId"},
            {.name = "GholakTypeID", .work = "تغییر نوع قلک", .action = "تغییر نوع قلک"},
        },
    };
    return box;
}

} // namespace

TGholak::TGholak(Id GholakID) : WriteThroughRecord(description(), GholakID) {}

void TGholak::requireFree() const
{
    if (!exists())
        throw Refusal(NoSuchBoxText);
    if (isRetired())
        throw Refusal("وضعیت این قلک غیر قابل تحویل است");
    if (db::exists("GholakPerson", Sql("GholakId = ? AND Hazf = 0", id())))
        throw Refusal("این قلک تحویل شخص دیگری است و قابل تحویل نیست");
}

Id boxKey(Id number, Id type)
{
    return QString("%1%2").arg(number).arg(type).toLongLong();
}
