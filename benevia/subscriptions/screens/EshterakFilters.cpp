#include "subscriptions/screens/EshterakFilters.h"

#include "donors/records/Lookups.h"
#include "donors/screens/shared/DonorFilters.h"
#include "subscriptions/records/EshterakQueries.h"

namespace {

void addChoices(Filters& filters, const std::vector<Filters::Option>& moreStates)
{
    std::vector<Filters::Option> states{{"فعال", "Eshterak.Hazf = 0"}, {"حذف", "Eshterak.Hazf = 1"}};
    states.insert(states.end(), moreStates.begin(), moreStates.end());
    const Sql agents = lookups::agents(AgentRole::Collector, lookups::All);

    filters.oneOf("EshterakState", "وضعيت :", states);
    filters.lookup("EshterakType", "نوع اشتراك :", "Eshterak.GhabzTypeId", lookups::periodTypes(lookups::Active));
    filters.lookup("Street", "خيابان :", "Eshterak.StreetId", lookups::streets(AgentRole::Collector));
    filters.contains("Comment", "شرح :", {"Eshterak.Comment"});
    filters.lookup("InsertMamor", "مامور ايجاد :", "Eshterak.MamorSabtId", agents);
    filters.lookup("VosoolMamor", "مامور وصول :", "Street.MamorVosoolId", agents);
    filters.lookup("HazfMamor", "مامور حذف :", "Eshterak.MamorHazfId", agents);
}

void addNumbers(Filters& filters)
{
    filters.between("Number", "از ش اشتراك :", "Eshterak.EshterakId", Typed::Number);
}

void addComparisons(Filters& filters)
{
    filters.compare("Date", "تاريخ ثبت :", "Eshterak.SabtDate", Typed::Date);
    filters.compare("Hazf", "تاريخ حذف :", "Eshterak.HazfDate", Typed::Date);
    filters.compare("Price", "مبلغ اشتراک :", "Eshterak.Amount", Typed::Money);
}

} // namespace

void addSubscriptionFilters(Filters& filters)
{
    addChoices(filters, {{"حذف موقت", subscriptions::isPaused()}, {"حذف کامل", subscriptions::isEndedForGood()}});
    filters.lookup("HazfType", "دلیل حذف :", "Eshterak.HazfTypeId", lookups::removalReasonsByName());
    addNumbers(filters);

    // A date that is the empty text would count as earlier than any.
    filters.newPage();
    addComparisons(filters);
    filters.compare("BirthDay", "تاریخ تولد :", "NULLIF(Person.BirthDate, '')", Typed::Date);
    filters.compare("ReActive", "تاريخ فعالسازی مجدد:", "NULLIF(Eshterak.ReActiveDate, '')", Typed::Date);
    filters.yesNo("Sex", "جنسیت :", "Person.Sex", "مذکر", "مونث");
    filters.contains("Job", "شغل :", {"Person.Job"});

    filters.newPage();
    filters.contains("Address", "آدرس :", {"Eshterak.Address"}).wide();
    addDonorGroupFilter(filters, "Eshterak.PersonId");
    addDonorTagFilter(filters, "Eshterak.PersonId");
}

void addSubscriptionYardstick(Filters& filters)
{
    addChoices(filters, {});
    addNumbers(filters);
    addComparisons(filters);
}

void addSubscriberSearch(Filters& filters)
{
    filters.equal("EEshterak", "ش اشتراك :", "Eshterak.EshterakId");
    filters.contains("Name", "نام :", {"Person.Name"});
    filters.contains("Family", "نام خانوادگي :", {"Person.Family"});
    filters.contains("Phone", "تلفن :", {"Eshterak.Phone"}, Typed::Digits);
    filters.contains("Mobile", "تلفن همراه :", {"Eshterak.Mobile"}, Typed::Digits);
    filters.contains("Address", "آدرس :", {"Eshterak.Address"});
    filters.lookup("Street", "خيابان :", "Eshterak.StreetId", lookups::streets(AgentRole::Collector, lookups::All));
    filters.equal("Comment", "مبلغ :", "Eshterak.Amount", Typed::Money);
}
