// Times the product beside its floors, and prints a line for each job and engine. See docs/speed.md.

#include "bench/Bench.h"
#include "bench/UpdateRun.h"
#include "frame/records/Users.h"
#include "support/PlanWatch.h"
#include "support/ui/UiTest.h"

#include <QApplication>
#include <QCommandLineParser>

namespace {

struct Job {
    const char* name;
    Comparison (*run)(const Bench&);
    double mostRatio;
};

constexpr Job allJobs[] = {
    {"donor-search", jobs::donorSearch, 2},   {"duplicate-finder", jobs::duplicateFinder, 2},
    {"receipt-list", jobs::receiptList, 2},   {"receipt-sort", jobs::receiptSort, 2},
    {"receipt-run", jobs::receiptRun, 2},     {"receipt-pay", jobs::receiptPay, 2},
    {"receipt-print", jobs::receiptPrint, 2}, {"pay-growth", jobs::payGrowth, 1.5},
    {"folder-growth", jobs::folderGrowth, 2}, {"merge-growth", jobs::mergeGrowth, 1.5},
    {"open-growth", jobs::openGrowth, 2},
};

/// With fewer there would not be enough to work on.
constexpr int fewestDonors = 400;
constexpr int mostRounds = 3;

struct Plan {
    std::vector<Job> jobs;
    int donors;
    int rounds;
    QRegularExpression screens;
    QString originals;
};

/// The jobs on one engine. It is a test, so that an error on the way is reported and not timed.
class Run : public UiTest {
public:
    Run(const Plan& plan, const QString& engine) : plan(plan), engine(engine) {}

private:
    void TestBody() override
    {
        const QString originals = plan.originals.isEmpty() ? installation.folder() : plan.originals;
        Charity large(plan.donors, originals), small(std::max(plan.donors / 100, fewestDonors), originals);
        const Agreeing agreeing;
        const Bench bench{user, large, small, plan.rounds, plan.screens};
        // As in an office, where each opening and each command reads the clerk who has logged in again.
        large.enter();
        ASSERT_TRUE(users::logIn("admin", "admin"));
        for (const Job& job : plan.jobs) {
            large.enter();
            const Comparison measured = job.run(bench);
            clearDesk();
            ASSERT_FALSE(HasFailure()) << job.name;
            print(job, measured);
        }
    }

    void print(const Job& job, const Comparison& measured) const
    {
        std::printf("%s\t%s\t%.1f\t%.1f\t%.2f\t%.0f\n", job.name, qPrintable(engine), measured.product.milliseconds,
                    measured.floor.milliseconds, measured.ratio(), measured.product.peakMegabytes);
        std::fflush(stdout);
        if (measured.ratio() > job.mostRatio)
            qInfo("  %s misses its ratio of %g", job.name, job.mostRatio);
        if (constexpr double noticeable = 200; measured.product.frozenMilliseconds > noticeable)
            qInfo("  %s froze the window for %.0f ms", job.name, measured.product.frozenMilliseconds);
    }

    const Plan& plan;
    QString engine;
};

/// Takes the place of the test framework's own report, which would mix with the table.
class FailurePrinter : public testing::EmptyTestEventListener {
    void OnTestPartResult(const testing::TestPartResult& result) override
    {
        if (result.failed())
            qCritical("%s:%d: %s", result.file_name() ? result.file_name() : "bench", result.line_number(),
                      result.summary());
    }
};

void registerRun(const Plan& plan, const QString& engine)
{
    testing::RegisterTest("Bench", qPrintable(engine), nullptr, nullptr, __FILE__, __LINE__, [&plan, engine]() -> Run* {
        TestDatabase::engine = engine == "sqlite" ? TestDatabase::Engine::SQLite : TestDatabase::Engine::PostgreSQL;
        return new Run(plan, engine);
    });
}

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);

    QCommandLineParser options;
    options.addHelpOption();
    options.addPositionalArgument("jobs", "Only these jobs, such as receipt-list.", "[JOB...]");
    options.addOptions({{"engine", "Only sqlite, or only postgresql.", "ENGINE"},
                        {"donors", "The size of the charity, a multiple of 100 from 500.", "N", "100000"},
                        {"rounds", "Take the best of 1, 2 or 3 rounds.", "N", "3"},
                        {"screens", "Let open-growth open only the screens whose names match.", "REGEX"},
                        {"keep", "Keep the generated SQLite files here, for the next run.", "FOLDER"},
                        {"plans", "Judge the plan of each statement, as the tests do; for a tiny charity."},
                        {"update", "In place of the jobs, time the update of the charity from release 1.0."}});
    options.process(application);

    Plan plan{.donors = options.value("donors").toInt(),
              .rounds = options.value("rounds").toInt(),
              .screens = QRegularExpression(options.value("screens")),
              .originals = options.isSet("keep") ? QDir(options.value("keep")).absolutePath() : QString()};
    const QStringList named = options.positionalArguments();
    std::ranges::copy_if(allJobs, back_inserter(plan.jobs),
                         [&](const Job& job) { return named.isEmpty() || named.contains(job.name); });
    QStringList engines{"sqlite", "postgresql"};
    if (options.isSet("engine"))
        engines.removeIf([&](const QString& engine) { return engine != options.value("engine"); });
    if (engines.isEmpty() || std::ssize(plan.jobs) < named.size() || plan.donors <= fewestDonors ||
        plan.donors % 100 != 0 || plan.rounds < 1 || plan.rounds > mostRounds)
        options.showHelp(2);

    for (const QString& engine : engines)
        if (options.isSet("update"))
            registerUpdateRun(plan.donors, plan.originals, engine);
        else
            registerRun(plan, engine);
    std::optional<PlanWatch> guard;
    if (options.isSet("plans"))
        guard.emplace();
    testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
    delete listeners.Release(listeners.default_result_printer());
    listeners.Append(new FailurePrinter);
    return RUN_ALL_TESTS();
}
