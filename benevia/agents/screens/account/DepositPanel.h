#pragma once

#include "agents/screens/account/AccountList.h"
#include "ui/patterns/Filters.h"

/// The words in which the certificates of a deposit differ.
struct CertificateWording {
    QString heading = {};
    QString afterAmount = " ریال را به صورت";
    QString handedTo = "به قسمت امور مشترکین تحویل داده است.";
    /// The name and family of the deposit's agent, in place of the text of the page's list.
    bool readsAgent = false;
};

struct DepositPanelSpec {
    GridColumns columns;
    /// Of the list's print, which can ask the panel for its `dates`.
    AccountList::Paper listPaper;
    /// Runs after a deposit was entered, changed or deleted, and the list was read again.
    ui::Handler changed;
    QString datesCaption = "تاريخ واریز از :";
    ActionSpec filter = {"aVarizFilter", "فیلتر"};
    /// Followed by New, Edit, Delete, Print and ListPrint.
    QString actionStem = "AVariz";
    /// Empty deletes without asking.
    QString deleteQuestion = {};
    CertificateWording certificate = {};
    /// Everybody's deposits, while no agent is chosen.
    bool readsWithoutAgent = false;
};

/// An agent's deposits between two dates: entering, changing and deleting one, its certificate, and their list.
class DepositPanel : public AccountList {
    Filters filters;

public:
    DepositPanel(AgentPage& page, DepositPanelSpec spec);

    /// Called once.
    ui::Item item();
    /// Runs after the filter button has read the list.
    void onFiltered(ui::Handler handler) { filtered.add(std::move(handler)); }

    /// The fields "VarizDateStartEdit" and "VarizDateEndEdit".
    Filter& dates;

private:
    void enter();
    void change(const db::Row& deposit);
    void remove(const db::Row& deposit);
    void printCertificate(const db::Row& deposit) const;
    void reread(std::optional<Id> deposit);

    DepositPanelSpec spec;
    ui::Hook filtered;
};
