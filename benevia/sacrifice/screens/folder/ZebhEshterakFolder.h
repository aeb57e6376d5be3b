#pragma once

#include "sacrifice/records/ZebhEshterakClass.h"
#include "sacrifice/screens/subscriptions/SubscriptionTerms.h"
#include "ui/patterns/FolderForm.h"

/// One sacrifice subscription, with its donor's receipts and order lines of a year, and its changes.
class TZebhEshterakFolderForm : public FolderForm {
public:
    struct Input {
        Id ZebhEshterakFolderId = 0; ///< 0 takes the one that the folder was last opened on.
    };

    explicit TZebhEshterakFolderForm(const Input& input);

private:
    db::Row read(Id key) override;
    void display() override;
    Id donorId() const { return record().number("PersonId"); }
    /// An action that is enabled while a subscription is shown.
    Action& onRecord(const ActionSpec& spec, const ui::Handler& work);

    void findByDonor();
    void editDonor();
    void toggleState();

    ui::Item detailsTab();
    void save();
    void selectContacts();

    // The lists, in ZebhEshterakTabs.cpp.
    Tabs::Tab receiptsTab();
    Tabs::Tab ordersTab();
    Tabs::Tab changesTab();
    /// A condition on `ZebhGhabz`, which no receipt meets while no subscription is shown.
    Sql receiptsOfYear() const;
    void printReceipts() const;

    NumberField donorBox{this, "DonorIdEdit", "ش دهشمند :"};
    bool followsDonor = false;
    ValueLabel state{this, "StateLabel", "وضعیت :"};
    YearField year{this, "YearEdit", "سال :"};

    TextField name{this, "Name", "نام :", {.readOnly = true}};
    TextField family{this, "Family", "نام خانوادگی :", {.readOnly = true}};
    TextField father{this, "FatherName", "نام پدر :", {.readOnly = true}};
    DigitsField phone{this, "Tell", "تلفن :", {.readOnly = true}};
    DigitsField mobile{this, "Mobile", "تلفن همراه :", {.readOnly = true}};
    TextField address{this, "Address", "آدرس :", {.readOnly = true}};
    SubscriptionTerms terms{this};
    ValueLabel deliverer{this, "Mamor", "مامور تحویل :"};
    ValueLabel registeredBy{this, "MamorSabt", "مامور ایجاد :"};
    ValueLabel ended{this, "HazfDate", "تاریخ حذف :"};
    ValueLabel reason{this, "HazfTypeName", "دلیل حذف :"};
    ValueLabel endedBy{this, "MamorHazf", "مامور حذف :"};
    ValueLabel reactivation{this, "ReActiveDate", "فعالسازی مجدد :"};

    const FieldSet names{&name, &family, &father};
    const FieldSet contacts{&phone, &mobile, &address};
    const FieldSet history{&deliverer, &registeredBy, &ended, &reason, &endedBy, &reactivation};
    QWidget* endingCard = nullptr;
    /// As the fields were filled, to which they save.
    std::optional<TZebhEshterak> subscription;
};
