#include "agents/records/Vouchers.h"
#include "core/VRVar.h"
#include "db/Database.h"

namespace {

Sql given(VoucherPackage package, const db::Row& receipt)
{
    return Sql("Package = ? AND AccTypeId = ? AND GhabzID = ?", static_cast<int>(package), receipt["AccTypeId"],
               receipt["GhabzID"]);
}

} // namespace

ShiftExport& ShiftExport::operator+=(const ShiftExport& other)
{
    entered += other.entered;
    before += other.before;
    whole = whole && other.whole;
    return *this;
}

bool exportedVouchers::has(VoucherPackage package, const db::Row& receipt)
{
    return db::exists("VoucherExport", given(package, receipt));
}

void exportedVouchers::remember(VoucherPackage package, const db::Row& receipt, const Value& document)
{
    db::insert("VoucherExport", {{"Package", static_cast<int>(package)},
                                 {"AccTypeId", receipt["AccTypeId"]},
                                 {"GhabzID", receipt["GhabzID"]},
                                 {"VosoolDate", receipt["VosoolDate"]},
                                 {"Document", document},
                                 {"CreateInfo", TLib::UserInfo()}});
}
