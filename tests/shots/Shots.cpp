// shots FOLDER [PATTERN]: writes a picture of each tab of each screen whose "<line>_<form>" matches the pattern,
// filled with the demonstration data, and of the first page of each report that it prints. It names the screens that
// do not fit the smallest display.

#include "shots/Shots.h"

#include "core/VRVar.h"
#include "demo/Demo.h"
#include "support/ui/Explorer.h"
#include "support/ui/UiTest.h"
#include "ui/Theme.h"

#include <QtWidgets>

namespace {

QDir destination;

class Shot : public UiTest {
public:
    explicit Shot(const ScreenEntry& entry) : entry(entry) {}

private:
    void TestBody() override
    {
        demo::fill();
        OrganizationName = "موسسه خیریه مهر";
        user.onOtherDialogs([] {});

        // A page is shown where it lives.
        const ScreenEntry* main = Catalogue::find("MainForm");
        const auto window = main && (entry.opens == Opens::AsPage || &entry == main) ? main->make({}) : nullptr;
        if (window) {
            window->open();
            window->showNormal();
            window->resize(theme::display);
            user.settle();
        }

        Form& form = &entry == main ? *window : user.open(entry.name, entry.sample);
        EXPECT_TRUE(form.isOpen()) << "It closed at once; give it a sample in its Screen line";
        explorer.forEachTab(form, [&](const QString& place) {
            explorer.runFilters(form);
            EXPECT_EQ(misfitOf(form), "");
            save(form.window()->grab().toImage(), place);
        });
        if (&entry != main)
            saveReports(form);
    }

    /// The first page of whatever the screen prints. What needs some input comes in the second round. A print that
    /// several tabs share is kept once, under the first tab that made it.
    void saveReports(Form& form)
    {
        const Agreeing agreeing;
        explorer.confirmDialogs();
        QSet<QString> saved;
        QSet<QByteArray> pages;
        for (const bool filled : {false, true}) {
            explorer.forEachTab(form, [&](const QString& place) {
                if (filled)
                    explorer.fillFields(form);
                explorer.runFilters(form);
                explorer.runPrints(form, [&](const Action& action) {
                    const QString suffix = place + (place.isEmpty() ? "print-" : "-print-") + action.name();
                    for (const ReportTray::Printout& printout : reports.take()) {
                        if (printout.way == ReportTray::Designed || saved.contains(suffix))
                            continue;
                        const QImage page = printout.document.image(0);
                        const QByteArray sameness = QCryptographicHash::hash(
                            QByteArrayView(page.constBits(), page.sizeInBytes()), QCryptographicHash::Sha1);
                        saved.insert(suffix);
                        if (!pages.contains(sameness))
                            save(page, suffix);
                        pages.insert(sameness);
                    }
                });
            });
        }
    }

    void save(const QImage& picture, const QString& suffix) const { savePicture(picture, entry.name, suffix); }

    const ScreenEntry& entry;
    Explorer explorer{user};
};

} // namespace

void savePicture(const QImage& picture, const QString& name, const QString& suffix)
{
    const QString file = destination.filePath(name + (suffix.isEmpty() ? "" : '-' + suffix) + ".png");
    EXPECT_TRUE(picture.save(file));
    qInfo().noquote() << file;
}

int main(int argc, char** argv)
{
    GTEST_FLAG_SET(brief, true);
    testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();

    destination.setPath(QDir(arguments.value(1, "shots")).absolutePath());
    destination.mkpath(".");
    const QRegularExpression wanted(arguments.value(2), QRegularExpression::CaseInsensitiveOption);
    for (const ScreenEntry* entry : Catalogue::all()) {
        if (wanted.match(Catalogue::nameOf(entry->line) + '_' + entry->name).hasMatch())
            testing::RegisterTest("Shot", qPrintable(entry->name), nullptr, nullptr, __FILE__, __LINE__,
                                  [entry]() -> Shot* { return new Shot(*entry); });
    }
    registerCompanionShots(wanted);
    return RUN_ALL_TESTS();
}
