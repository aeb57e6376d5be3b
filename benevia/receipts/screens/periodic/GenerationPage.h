#pragma once

#include "ui/Form.h"
#include "ui/Tabs.h"
#include "ui/grid/Grid.h"

namespace ui {
class ProgressBar;
}

inline constexpr auto HolderDeletedText = "این مشترک حذف شده است و امکان ساخت قبض  وجود ندارد";
inline constexpr auto IncompleteRequestText = "لطفا اطلاعات درخواستی را کامل وارد نمایید";
/// A run whose every receipt has been made already, or that has none to make.
inline constexpr auto NothingToIssueText = "قبض جدیدی برای ساخت وجود ندارد";

/// What stands beside a typed subscription number: the `EhdaKonandeh` of its row, which may be the missing one.
QString subscriberCaption(const db::Row& subscription, bool deleted);

struct GenerationSpec {
    QString caption;
    GridColumns columns; ///< Of both lists.
    QString key;
    QString hint = {}; ///< Above the ways of making receipts.
    bool ticksPrinted = false;
};

/// Where a line makes the receipts of a period, in several ways, and prints a range of them. Declare the fields and
/// the actions, then call layOut().
class GenerationPage : public Form {
public:
    explicit GenerationPage(const GenerationSpec& spec);

protected:
    struct Way {
        QString caption;
        ui::Item inputs;
        ui::Items buttons;
    };

    /// `range` chooses what `printTools` work on; `buttons` stand at the foot of both tabs.
    void layOut(const std::vector<Way>& ways, const ui::Items& range, const ui::Items& printTools,
                const ui::Items& buttons);
    /// An action whose failure is shown under "عملیات انجام نشد".
    Action& attemptAction(const ActionSpec& action, const ui::Handler& work);
    Action& designerAction(const QString& name, const QString& caption, const QString& file);
    /// The list of the tab in view.
    Grid& shownList() { return tabs.currentIndex() == 0 ? made : printed; }

    // The steps of a run.

    /// Asks whether the subscriptions whose pause is over are to be active again, and makes them so, up to the first
    /// failure.
    void offerReactivation(const std::vector<Id>& due, const std::function<Outcome(Id)>& reactivate);
    /// Whether to go on although so many receipts of the period exist. Asks only if there are any.
    bool confirmDespite(qint64 existing);
    /// Asks before a run makes so many receipts, the first with that number. When it would make none it says so, and
    /// asks nothing.
    bool confirmRun(int receipts, Id firstNumber);
    /// The same question after a line's own account of what the run will make.
    bool confirmRun(int receipts, const QString& plan);
    /// Calls `issue` for each row while the bar advances, and tells how many receipts that made.
    void issueEach(const db::Table& rows, const std::function<Outcome(const db::Row&)>& issue);
    void tellIssued(int receipts);

    Grid made;
    Grid printed;
    Tabs& wayTabs = *new Tabs(this, "WayTabs");

private:
    QString hint;
    // The form owns the tabs: as members they would delete the lists that lie in them.
    Tabs& tabs = *new Tabs(this);
    ui::ProgressBar* progress;
};
