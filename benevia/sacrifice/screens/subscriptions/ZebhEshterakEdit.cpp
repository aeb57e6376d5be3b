#include "donors/screens/shared/DonorField.h"
#include "sacrifice/records/ZebhCatalogue.h"
#include "sacrifice/records/ZebhSubscriptions.h"
#include "sacrifice/screens/subscriptions/SubscriptionTerms.h"
#include "ui/Catalogue.h"

/// Registers a subscription. One that is registered is changed in its folder.
class TZebhEshterakEditForm : public Form {
public:
    TZebhEshterakEditForm();

private:
    void opened() override { proposePrice(); }
    void proposePrice();
    void save();

    DonorField donor{this, {.editor = DonorFieldSpec::PersonNew}};
    ContactField phone{this, "Tell", "تلفن :", ContactField::Phones};
    DigitsField mobile{this, "Mobile", "تلفن همراه :", {.readOnly = true}};
    ContactField address{this, "Address", "آدرس :", ContactField::Addresses};
    ComboField agent{this, "MamorSabtId", "مامور ایجاد :", lookups::agentsByName(AgentRole::Deliverer, lookups::All)};
    SubscriptionTerms terms{this};
};

const Screen<TZebhEshterakEditForm> registered("ZebhEshterakEditForm", Line::Sacrifice, Opens::AsDialog);

TZebhEshterakEditForm::TZebhEshterakEditForm() : Form("افزودن اشتراک ذبح")
{
    donor.fillsName(terms.giver).fills(phone.labelled()).fills(mobile, "Mobile").fills(address.labelled());
    donor.leadsTo(terms.giver);
    for (ComboField* list : {&terms.type, &terms.purpose, &terms.animal})
        list->selectFirst();
    terms.animal.onChange([this] { proposePrice(); });

    using namespace ui;
    setDialogSize(860);
    setContent(Column{
        Group("دهشمند", Fields(2, {donor, terms.giver, phone, mobile, Wide(address)})),
        Group({}, Fields(3, {terms.street, agent, terms.date})),
        terms.sacrificeCard(),
        Group({}, Fields(1, {terms.comment})),
        Buttons{action({"aSave", "ذخیره", "Ctrl+S"}, [this] { save(); }), returnAction()},
    });
}

void TZebhEshterakEditForm::proposePrice()
{
    terms.price.changeTo(zebh::unitPrice(zebh::UsualPurpose, terms.animal.id()).number());
}

void TZebhEshterakEditForm::save()
{
    if (!terms.verify({&donor}))
        return;
    Id number = 0;
    if (!operation([&] { number = zebh::subscribe(fields().columns() + db::Columns{{"Mobile", mobile.value()}}); }))
        return;
    inform("شماره اشتراک " + QString::number(number) + " ثبت شد");
    accept();
}
