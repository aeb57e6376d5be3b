#include "agents/records/Shifts.h"
#include "agents/records/Vouchers.h"
#include "core/MessageCounter.h"
#include "core/VRVar.h"
#include "frame/records/Lookups.h"
#include "report/windows/GridList.h"
#include "report/windows/Output.h"
#include "ui/Overlays.h"
#include "ui/Screens.h"
#include "ui/Tabs.h"
#include "ui/grid/Grid.h"

#include <QDir>
#include <QFileInfo>

namespace {

GridColumns receiptColumns()
{
    return {col::text("VosoolUser", "کاربر وصول کننده"),
            col::number("GhabzID", "سریال قبض").count(),
            col::number("GhabzNo", "ش قبض"),
            col::text("Ehdakonandeh", "اهداکننده"),
            col::date("Date", "تاریخ"),
            col::text("HesabName", "نام حساب"),
            col::text("Babat", "بابت").width(18),
            col::money("Amount", "مبلغ").sum(),
            col::text("GhabzState", "وضعیت قبض"),
            col::date("VosoolDate", "تاریخ وصول"),
            col::date("EbtalDate", "تاریخ ابطال"),
            col::text("PardakhtTypeName", "نحوه پرداخت"),
            col::text("PardakhtCmnt", "شرح پرداخت"),
            col::text("Cmnt", "توضیحات"),
            col::number("PrintNo", "تعداد چاپ")};
}

GridSpec sumsBy(const QString& name, const GridColumns& by, const QString& userCaption = "کاربر وصول کننده")
{
    return {.columns = GridColumns{col::text("VosoolUser", userCaption).count()} + by +
                       GridColumns{col::money("SumAmount", "جمع مبلغ").sum()},
            .name = name};
}

report::List receiptsPaper()
{
    using enum report::Column::Kind;
    return {
        .title = "گزارش وصولی کاربر ",
        .rowNumber = {},
        .columns = {{"GhabzNo", "ش قبض", Number},
                    {"Ehdakonandeh", "اهدا کننده"},
                    {"PardakhtCmnt", "شرح پرداخت"},
                    {"HesabName", "حساب"},
                    {"Amount", "مبلغ", Money, true},
                    {"GhabzState", "وضعیت"},
                    {"PrintNo", "چاپ", Number}},
        .groups = {{.by = {"VosoolDate", "UserId"},
                    .heading = {"تاریخ وصول : [VosoolDate]", "کاربروصول کننده : [VosoolUser]"},
                    .totals = {"جمع شیفت : [SUM(Amount):money]"}},
                   {.by = {"PardakhtTypeName"}, .heading = {"نحوه پرداخت : [PardakhtTypeName]"}, .sumLabel = "جمع :"}}};
}

QString datesInWords(const ShiftCriteria& criteria)
{
    return (criteria.from.isEmpty() ? "" : "از " + criteria.from) + (criteria.to.isEmpty() ? "" : " تا " + criteria.to);
}

using VoucherWriter = std::function<ShiftExport(const db::Table&)>;

/// Goes on after a shift that has failed, unless the user has had enough of them.
ShiftExport writeEach(const std::vector<Shift>& all, const Value& method, const VoucherWriter& write)
{
    TPleasewaitForm wait;
    MessageCounter messages;
    ShiftExport done;
    size_t turn = 0;
    for (; turn < all.size() && !messages.hasHadEnough(); ++turn) {
        wait.setProgress(turn, all.size());
        done += write(shifts::receiptsOf(all[turn], method));
    }
    done.whole = done.whole && turn == all.size();
    return done;
}

/// The folders that hold the files, as the user writes them.
QString foldersOf(const QStringList& files)
{
    QStringList folders;
    for (const QString& file : files) {
        if (const QString folder = QDir::toNativeSeparators(QFileInfo(file).absolutePath()); !folders.contains(folder))
            folders << folder;
    }
    return folders.join("، ");
}

} // namespace

/// What the users have collected over all the lines, and its export to the accounts.
class TShiftReportForm : public Form {
public:
    TShiftReportForm();

private:
    ShiftCriteria criteria() const { return {from.text(), to.text(), user.value(), method.value()}; }
    bool checkDates();
    void read();
    ui::Item summary(Grid& grid, const QString& printAction, const QString& title);

    std::vector<Shift> shiftsToExport();
    void exportShifts(const VoucherWriter& write, const QString& done);

    DateField from{this, "StartDateEdit", "از تاریخ :"};
    DateField to{this, "EndDateEdit", "تا تاریخ :"};
    ComboField user{this, "KarbarCombo", "کاربر : ", shifts::users(), {.width = 22}};
    ComboField method{this, "PardakhtTypeCombo", "نحوه پرداخت :", lookups::namesByName("PardakhtType"), {.width = 18}};
    Tabs tabs{this};
    Grid receipts{this, {.columns = receiptColumns(), .key = "GhabzID", .sortable = false, .name = "Receipts"}};
    Grid byShift{this, sumsBy("ByShift", {col::date("Date", "تاریخ"), col::text("PardakhtTypeName", "نحوه پرداخت")})};
    Grid byAccount{this, sumsBy("ByAccount", {col::text("HesabName", "نام حساب")}, "کاربر")};
    Grid byMethod{this, sumsBy("ByMethod", {col::text("PardakhtTypeName", "نحوه پرداخت")})};

    ShiftCriteria shown;
    ParsianBooks parsian;
};

const Screen<TShiftReportForm> registered("ShiftReportForm", Line::Agents, Opens::AsPage);

TShiftReportForm::TShiftReportForm() : Form("گزارش مالی")
{
    from.setValue(TodaySolarDate);
    to.setValue(TodaySolarDate);

    Action& show = action({"aFilter", "نمایش"}, [this] { read(); });
    Action& print = action({"AReport", "نمایش گزارش", {}, "document-print"},
                           [this] { report::preview(report::Report::list(receiptsPaper(), receipts.shownRows())); });
    Action& toNoavaran = action({"aNoavaranJson", "ساخت سند نوآوران تحت داس", {}, "document-export"},
                                [this] { exportShifts(WriteNoavaranJson, "فایل با موفقیت ساخته شد"); });
    Action& toParsian = action({"aParsianSanad", "ساخت سند پارسیان", {}, "document-export"}, [this] {
        if (parsian.EnsureAccountingConnection())
            exportShifts(std::bind_front(&ParsianBooks::WriteParsianVouchers, &parsian), "سند با موفقیت ساخته شد");
    });

    using namespace ui;
    setContent(Column{
        Group("جزئيات حساب ها", Row{from, to, user, method, show, Stretch(), returnAction()}),
        tabs.add({
            {"کلیه قبوض وصول شده", Column{Toolbar{print, Separator(), toNoavaran, toParsian}, receipts}},
            {"خلاصه دریافتی به تفکیک شیفت ها", summary(byShift, "aPrint2", "خلاصه دریافتی به تفکیک شیفت")},
            {"خلاصه دریافتی به تفکیک حسابها", summary(byAccount, "aPrint3", "خلاصه وصولی به تفکیک حساب دریافتی")},
            {"خلاصه دریافتی به تفکیک نحوه پرداخت", summary(byMethod, "aPrint4", "خلاصه دریافتی به تفکیک نحوه پرداخت")},
        }),
    });
}

bool TShiftReportForm::checkDates()
{
    const bool real = FieldSet{&from, &to}.check();
    if (!real)
        showError("تاریخ وارد شده معتبر نیست");
    return real;
}

void TShiftReportForm::read()
{
    if (!checkDates())
        return;
    shown = criteria();
    for (Grid* grid : {&receipts, &byShift, &byAccount, &byMethod})
        grid->clear(); // should a read fail, no list may keep the rows of other criteria
    receipts.load(shifts::receipts(shown));
    byShift.load(shifts::sumsByShift(shown));
    byAccount.load(shifts::sumsByAccount(shown));
    byMethod.load(shifts::sumsByMethod(shown));
}

ui::Item TShiftReportForm::summary(Grid& grid, const QString& printAction, const QString& title)
{
    Action& print = action({printAction, "چاپ"}, [this, &grid, title] {
        const report::List list{.title = title, .rowNumber = "ردیف", .columns = {{"VosoolUser", "کاربر وصول کننده"}}};
        QStringList others;
        for (const GridColumn& column : grid.columns())
            others << column.name;
        others.removeFirst();
        report::preview(report::gridList(list, grid, grid.shownRows(), others).condition(datesInWords(shown)));
    });
    return ui::Column{ui::Toolbar{print}, grid};
}

std::vector<Shift> TShiftReportForm::shiftsToExport()
{
    if (receipts.isEmpty())
        throw Refusal("ابتدا قبوض وصول شده را با دکمه نمایش فهرست کنید");
    if (user.isEmpty() && !confirm("کاربر انتخاب نشده برای کلیه کاربران ساخته شود؟"))
        return {};
    if (!from.isDate() || !to.isDate()) {
        showError("تاریخ شروع و پایان باید مشخص باشد");
        return {};
    }
    auto found = shifts::within(criteria());
    if (found.empty())
        throw Refusal("در این بازه قبضی وصول نشده است");
    return found;
}

void TShiftReportForm::exportShifts(const VoucherWriter& write, const QString& done)
{
    const std::vector<Shift> all = shiftsToExport();
    if (all.empty())
        return;
    const ShiftExport exported = writeEach(all, method.value(), write);
    if (!exported.whole)
        return;
    QStringList said;
    if (exported.entered > 0)
        said << done;
    if (!exported.files.isEmpty())
        said << QString("%1 فایل در پوشه %2 نوشته شد.").arg(exported.files.size()).arg(foldersOf(exported.files));
    if (exported.before > 0)
        said << QString("سند %1 قبض پیش از این ساخته شده بود و دوباره ساخته نشد.").arg(exported.before);
    if (exported.elsewhere > 0)
        said << QString("سند %1 قبض هم اکنون در رایانه دیگری ساخته می شود و اینجا ساخته نشد. "
                        "اگر چنین نیست، چند دقیقه دیگر دوباره بسازید.")
                    .arg(exported.elsewhere);
    inform(said.join('\n'));
}
