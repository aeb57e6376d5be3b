#include "receipts/screens/periodic/GenerationPage.h"

#include "core/Prompts.h"
#include "receipts/screens/periodic/PrintChecks.h"
#include "report/windows/Output.h"
#include "ui/Overlays.h"

QString subscriberCaption(const db::Row& subscription, bool deleted)
{
    if (!subscription)
        return "مشترک وارد شده وجود ندارد";
    return subscription.text("EhdaKonandeh") + (deleted ? " (حذف شده است)" : "");
}

GenerationPage::GenerationPage(const GenerationSpec& spec)
    : Form(spec.caption), made(this, {.columns = spec.columns, .key = spec.key, .name = "Made"}),
      printed(this, {.columns = spec.columns, .key = spec.key, .ticks = spec.ticksPrinted, .name = "Printed"}),
      hint(spec.hint), progress(new ui::ProgressBar(shelf()))
{
    progress->setObjectName("Progress");
    progress->setFixedWidth(220);
    progress->hide();
}

void GenerationPage::layOut(const std::vector<Way>& ways, const ui::Items& range, const ui::Items& printTools,
                            const ui::Items& buttons)
{
    using namespace ui;
    for (const Way& way : ways)
        wayTabs.add({{way.caption, Group({}, Column{way.inputs, Stretch(), Buttons(way.buttons)})}});
    wayTabs.setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    Items making{wayTabs, Grow(made)};
    if (!hint.isEmpty())
        making.insert(making.begin(), Text(hint, TextRole::Hint));
    Items rangeLine = range;
    rangeLine.push_back(Stretch());
    Items foot{progress, Stretch()};
    foot.insert(foot.end(), buttons.begin(), buttons.end());
    foot.emplace_back(returnAction("AReturn"));

    setContent(Column{
        Grow(tabs.add({{"ایجاد قبوض", Column(making)},
                       {"چاپ قبوض", Column{Group({}, Row(rangeLine)), Toolbar(printTools), Grow(printed)}}})),
        Buttons(foot),
    });
}

Action& GenerationPage::attemptAction(const ActionSpec& spec, const ui::Handler& work)
{
    return action(spec, [work] { tryTo(work); });
}

Action& GenerationPage::designerAction(const QString& name, const QString& caption, const QString& file)
{
    return action({name, caption, {}, "document-edit-sign"}, [file] { report::design(file); });
}

void GenerationPage::offerReactivation(const std::vector<Id>& due, const std::function<Outcome(Id)>& reactivate)
{
    if (due.empty() || !confirm("با توجه به تاريخ موجود سيستم تعداد " + QString::number(due.size()) +
                                " مشترك حذف شده بايد فعال شوند" + '\n' + "آيا مشتركين مذكور فعال شوند ؟"))
        return;
    if (std::ranges::none_of(due, [&](Id subscription) { return reactivate(subscription) == Outcome::Failed; }))
        inform("همه مشتركين مذكور فعال شدند!");
}

bool GenerationPage::confirmDespite(qint64 existing)
{
    return existing == 0 || confirm("تعداد " + QString::number(existing) + " قبض قبلا ساخته شده اند " + '\n' +
                                    "آیا از ادامه عملیات اطمینان دارید؟");
}

bool GenerationPage::confirmRun(int receipts, Id firstNumber)
{
    return confirmRun(receipts, "تعداد " + QString::number(receipts) + " قبض باید ساخته شود " +
                                    "قبوض ساخته شده از شماره ردیف " + QString::number(firstNumber) + " شروع می شوند");
}

bool GenerationPage::confirmRun(int receipts, const QString& plan)
{
    if (receipts == 0) {
        inform(NothingToIssueText);
        return false;
    }
    return confirm(plan + '\n' + "آیا از شروع عملیات اطمینان دارید؟", VRMsgType::Error);
}

void GenerationPage::issueEach(const db::Table& rows, const std::function<Outcome(const db::Row&)>& issue)
{
    progress->moveTo(0, rows.size());
    progress->show();
    int issued = 0;
    for (const db::Row& row : rows) {
        const Outcome outcome = issue(row);
        if (outcome)
            ++issued;
        // With the database gone, each row that is left would bring a message of its own.
        const bool moreFollow = row.index() + 1 < rows.size();
        if (outcome == Outcome::Failed && moreFollow && !confirm("ساخت قبوض باقی مانده ادامه یابد؟"))
            break;
        progress->moveTo(row.index() + 1, rows.size());
        ui::keepPainting();
    }
    progress->hide();
    tellIssued(issued);
}

void GenerationPage::tellIssued(int receipts)
{
    if (receipts > 0)
        info().success(QString("%1 قبض ساخته شد").arg(receipts), 6000);
    else
        info().failure("قبض جدیدی ساخته نشد");
}
