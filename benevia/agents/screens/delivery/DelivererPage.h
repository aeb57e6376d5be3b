#pragma once

#include "agents/screens/account/DepositPanel.h"
#include "receipts/screens/delivery/DeliveryDesk.h"

/// All that the deliverer's pages of the one-off, order and sacrifice lines differ in.
struct DelivererSpec {
    const DeliveryDesk& desk;
    QString lineCaption;

    struct Receipts {
        GridColumns columns;
        report::List paper;
        QString payAllAction = "aPaySelectedGhabzes";
        /// Takes the receipt's key and the agent with whom it was listed. Without one, the desk's own rule holds.
        std::function<void(Id receipt, Id listedAgent)> pay = {};
        std::function<void(Id)> transfer = {};
        bool actionsNeedRow = false;
        /// The summary's own words for the states, in place of the stored ones.
        QMap<Id, QString> stateNames = {};
    } receipts;

    struct Ledger {
        QString viewCaption = "اطلاعات کامل این سطر";
        QString printAction = "aPrintMamorDetailedAcc";
        QString sumLabel = "جمع مبلغ :";
        Sql where = {};
        GridColumns moreColumns = {};
    } ledger = {};

    struct Money {
        QString collectionsPrintAction = "aPrintMamorVosoolList";
        CertificateWording certificate = {
            .heading = "شرح واریز انجام شده", .handedTo = "به امورمالی تحویل داده است.", .readsAgent = true};
        bool separatesThousands = true;
    } money = {};
};

/// A deliverer's receipts, ledger, collections and deposits in one line and one year.
class DelivererPage : public AgentPage {
public:
    ~DelivererPage() override;

    /// Adds a search named `name` to the filters. While a number is sought, its box takes only digits.
    Filter& addSearch(Filters& filters, const QString& name, const std::vector<Filters::SearchIn>& places);
    /// A list under the name of the agent and the year, and between the dates of that range if there is one.
    report::Report paper(const report::List& layout, const db::Table& rows, const Filter* dates = nullptr) const;

    const DelivererSpec spec;

protected:
    explicit DelivererPage(DelivererSpec spec);

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};
