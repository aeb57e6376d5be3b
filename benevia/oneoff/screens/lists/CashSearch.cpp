#include "oneoff/records/CashQueries.h"
#include "oneoff/screens/CashDesk.h"
#include "oneoff/screens/lists/CashColumns.h"
#include "ui/Catalogue.h"
#include "ui/patterns/ListForm.h"

class TCashSearchForm : public ListForm {
public:
    TCashSearchForm()
        : ListForm(
              {.caption = "جستجوي قبوض",
               .grid = {.columns = cashColumns({"CashId", "CashNo", "Ehdakonandeh", "Date", "Amount", "HesabName",
                                                "Babat", "PardakhtTypeName", "GirandehName", "CashStateName", "Cmnt"})},
               .search = {"Filter", "جستجو"},
               .searchesAtOnce = false})
    {
        filters.equal("No", "شماره قبض :", "Cash.CashNo");
        filters.equal("Serial", "سريال :", "Cash.CashId");
        filters.equal("Date", "تاريخ :", "Cash.Date", Typed::Date);
        filters.contains("Ehdakonandeh", "اهدا کننده :", {"Cash.Ehdakonandeh"});
        filters.equal("Amount", "مبلغ :", "Cash.Amount", Typed::Money);
        filters.contains("Cmnt", "توضیحات :", {"Cash.Cmnt"});

        Action& details = grid.needsRow(action({"show", "نمایش جزییات", "", "document-preview"},
                                               [this] { oneOffDesk().showDetails(grid.currentKey()); }));
        grid.onEnter(details);
        layOut({details});
        setDialogSize(1260, 580);
    }

private:
    Sql statement(const Sql& where) const override
    {
        requireSoundCriteria(fields());
        return cash::receipts(where).readingWhole("Cash|Person", cash::whyAnyReceipt);
    }
};

const Screen<TCashSearchForm> registered("CashSearchForm", Line::OneOff, Opens::AsDialog);
