#pragma once

#include "ui/Form.h"

/// The ledgers of donors and of agents differ only in whose row it is.
struct LedgerRowSpec {
    struct Shown {
        QString column;
        QString caption;
    };

    QString caption;
    QString key;
    Shown holder;
    Shown name;
    Shown family;
    /// The row, with the holder's names and `AccTypeName`.
    std::function<db::Row()> read;
};

/// Shows one row of a ledger.
class LedgerRowForm : public Form {
protected:
    explicit LedgerRowForm(const LedgerRowSpec& spec);
};
