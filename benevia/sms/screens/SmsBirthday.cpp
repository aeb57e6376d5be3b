#include "core/VRVar.h"
#include "sms/records/Birthdays.h"
#include "sms/records/SmsRun.h"
#include "sms/screens/SmsBatch.h"
#include "ui/Catalogue.h"
#include "ui/Overlays.h"

#include <map>

namespace {

/// Lists the donors who were born on a day, and greets them.
class TsmsBirthdayForm : public Form {
public:
    TsmsBirthdayForm() : Form("ارسال پیامک تولد")
    {
        day.onChange([this] { list(); });
        Action& show = action({"aFilter", "نمایش", "Ctrl+Enter"}, [this] { list(); });
        Action& send = action({"aSendSMS", "ارسال پیامک تبریک", {}, "mail-send"}, [this] { greet(); });

        using namespace ui;
        const Fields criteria(3, {day, filter("Cash", "قبوض موردی :"), filter("Eshterak", "مشترکین :"),
                                  filter("Gholak", "قلک :"), filter("Order", "تاج گل :"), filter("Zebh", "ذبح :")});
        setContent(Column{
            Group("دهشمندان", Row{Grow(criteria), Column{Stretch(), show}}),
            Grow(donors),
            Buttons{send, returnAction()},
        });
    }

private:
    ComboField& filter(const QString& flag, const QString& caption)
    {
        const Choices answers{{TakesPart::Yes, "بلی"}, {TakesPart::No, "خیر"}, {TakesPart::Either, "هردو"}};
        filters.push_back(&add<ComboField>(flag, caption, answers).setClearable(false));
        return *filters.back();
    }

    void opened() override
    {
        const BirthdayFilters saved = readBirthdayFilters();
        for (ComboField* field : filters)
            field->setValue(saved[field->name()]);
        day.setValue(TodaySolarDate);
        list();
    }

    void list()
    {
        BirthdayFilters chosen;
        for (const ComboField* field : filters)
            chosen[field->name()] = TakesPart(field->id());
        writeBirthdayFilters(chosen);
        if (day.isDate())
            donors.load(birthdayDonors(day.text(), chosen));
        else
            donors.clear();
    }

    void greet()
    {
        if (!requireSmsLine())
            return;
        const std::optional<QString> greeting = birthdayGreeting();
        if (!greeting)
            return showError("اطلاعات ورودی اشکال دارد");
        if (donors.isEmpty())
            return;
        std::map<Greeting, int> counts;
        const SmsRun run;
        {
            TPleasewaitForm wait; // gone before the counts are shown
            for (const db::Row donor : donors.shownRows()) {
                wait.setProgress(donor.index(), donors.size());
                ++counts[greetOnBirthday(donor.number("PersonId"), day.text(), *greeting, DefaultSmsLine)];
            }
        }
        reportSent(counts[Greeting::Sent], counts[Greeting::Failed]);
    }

    DateField day{this, "Date", "روز انتخابی :"};
    std::vector<ComboField*> filters;
    Grid donors{this,
                {.columns = {col::number("PersonId", "ش دهشمند").count(), col::text("Name", "نام"),
                             col::text("Family", "نام خانوادگی"), col::text("FatherName", "نام پدر"),
                             col::date("BirthDate", "تاریخ تولد"), col::text("Job", "شغل"),
                             col::number("Mobile", "همراه 1"), col::number("Mobile2", "همراه 2")}}};
};

const Screen<TsmsBirthdayForm> registered("smsBirthdayForm", Line::Sms, Opens::AsPage);

} // namespace
