#pragma once

#include "receipts/screens/delivery/ReceiptDetails.h"
#include "ui/grid/Grid.h"

/// One order receipt with its products, its operations and its prints.
class TOrderGhabzDetailsForm : public ReceiptDetailsForm {
public:
    struct Input {
        Id OrderGhabzDetailsId = 0; ///< 0 opens the form empty.
    };

    explicit TOrderGhabzDetailsForm(Input input);

private:
    db::Row read(Id receipt) const override;
    void showMore(const db::Row& receipt) override;
    void edit() override;
    void changed(Change change) override;

    ui::Item particulars();
    ui::Items operationMenu();
    ui::Items printMenu();
    Action& menuEntryFor(Action& key, const QString& icon, ui::Handler work);

    void log(const QString& action, const QString& work) const;
    void pay();
    void payFromCredit();
    void askAndSplit();
    report::Report paper(const QString& file) const;
    void printGivers() const;

    Grid grid;
    ValueLabel creditLabel{this, "EtebarLabel", "موجودی حساب اعتباری :", {.stored = false}};
};
