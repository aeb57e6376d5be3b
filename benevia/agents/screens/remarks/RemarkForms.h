#pragma once

#include "agents/records/Remarks.h"
#include "ui/patterns/CodeList.h"
#include "ui/patterns/ListForm.h"

/// All that the screens of the commendations and those of the violations differ in.
struct RemarkTopic {
    RemarkBook book;
    QString listCaption;
    QString kindCaption;
    QString printTitle;
    QString kindsCaption;

    QString entryForm; ///< Its name in the catalogue; it takes the remark's key.
    QString entryCaption;
    QString keyLabel;
    QString agentLabel;
    QString commentLabel;
    QString kindLabel;
};

/// The parts of the work, which a remark stores by name.
std::vector<Choice> partsOfTheWork();

class RemarkListForm : public ListForm {
protected:
    /// `topic` must outlive the form.
    explicit RemarkListForm(const RemarkTopic& topic);

private:
    Sql statement(const Sql& where) const override { return topic.book.list(where); }
    void addFilters();
    void enter(Id remark);

    const RemarkTopic& topic;
};

class RemarkEntryForm : public Form {
public:
    std::optional<Id> result; ///< The remark's key.

protected:
    /// Changes the remark `edited`, or enters a new one for 0.
    RemarkEntryForm(const RemarkTopic& topic, Id edited);

private:
    void opened() override;
    void searchDonor();
    void save();

    RemarkBook book;
    Id edited;
    NumberField key;
    ComboField agent;
    DateField date;
    ComboField part;
    ComboField kind;
    NumberField donor;
    NumberField reference;
    MemoField comment;
};

class RemarkKindsForm : public CodeListForm {
protected:
    explicit RemarkKindsForm(const RemarkTopic& topic);
};
