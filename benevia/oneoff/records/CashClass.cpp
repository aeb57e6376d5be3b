#include "oneoff/records/CashClass.h"

TCash::TCash(Id id) : DeliveryReceipt(oneOffLine(), id)
{
    const db::Row& row = stored();
    Ehdakonandeh = row.text("Ehdakonandeh");
    Price = row.flag("Price");
    KalaId = row.number("KalaId");
    HesabId = row.number("HesabId");
    GirandehId = row.number("GirandehId");
}

Id TCash::NewCashId()
{
    return db::nextBranchKey("Cash", "CashId");
}

db::Columns TCash::prepareSave()
{
    AmountCreate = Amount;
    if (Price)
        KalaId = 0;

    db::Columns columns{
        {"Ehdakonandeh", Ehdakonandeh}, {"Price", Price}, {"HesabId", nullIfZero(HesabId)}, {"Number", Number}};
    if (Price || KalaId != 0)
        columns.emplace_back("KalaId", nullIfZero(KalaId));
    if (GirandehId != 0)
        columns.emplace_back("GirandehId", GirandehId);
    if (!exists()) {
        for (const char* unset : {"PardakhtCmnt", "PrintDate", "VosoolDate", "EbtalDate"})
            columns.emplace_back(unset, "");
    }
    return columns;
}

db::FieldNames TCash::ownFieldNames() const
{
    return {{"Ehdakonandeh", "اهدا کننده"},
            {"Price", "نوع"},
            {"KalaId", "کالا"},
            {"HesabId", "حساب"},
            {"GirandehId", "گیرنده"}};
}
