#pragma once

#include "core/Prompts.h"
#include "ui/Form.h"
#include "ui/grid/Grid.h"

namespace ui {
class ProgressBar;
}

inline constexpr auto NoRowSelectedText = "هیچ سطری انتخاب نشده است";
/// The `Batch::unit` of the batches that work receipt by receipt, in every line.
inline constexpr auto ReceiptUnit = "قبض";

/// One command over the ticked rows of a grid. Name only what differs from the usual, in this order.
struct Batch {
    /// Works on one row, as an operation of its own. It may also return a `bool`.
    using Step = std::function<Outcome(const db::Row&)>;
    struct Counts {
        int done = 0;
        int refused = 0;
        int failed = 0;
        bool stopped = false;
    };

    ActionSpec action;
    Step step = {};
    /// In place of `step`: asks once for what the step needs, and answers the step, or none to cancel. See picking().
    std::function<Step()> prepare = {};
    QString refused = {}; ///< Shown for each refused row whose step said nothing; "%1" stands for the row's key.
    QString done = {};    ///< Shown at the end, if any row was done, and every one.
    /// What a row is. When some rows were not done, the end names it in place of `done`, with how many were.
    QString unit = "رکورد";

    QString whenEmpty = NoRowSelectedText; ///< Empty for silence.
    /// "%1" stands for the number of rows. Empty for no question.
    QString question = "تعداد %1 رکورد انتخاب شده اند از انجام عملیات اطمینان دارید؟";
    QString cancelled = {}; ///< A warning for when `prepare` cancels.
    VRMsgType refusedAs = VRMsgType::Error;
    VRMsgType doneAs = VRMsgType::Information;
    bool stopsAtRefusal = false; ///< At the first row that is not done, leaving the ticks as they are.
    bool rereads = true;
    bool keepsTicks = false;
    bool allowsEmpty = false; ///< With no row ticked it asks all the same, and does nothing.
    /// Runs last, unless the batch was cancelled.
    std::function<void(const Counts&)> after = {};
};

/// A `Batch::prepare` from a picker, which answers a `std::optional`, and a step that takes the row and what was
/// picked.
template <class Pick, class Step>
std::function<Batch::Step()> picking(Pick pick, Step step)
{
    return [=]() -> Batch::Step {
        const auto picked = pick();
        if (!picked)
            return {};
        return [=](const db::Row& row) -> Outcome { return step(row, *picked); };
    };
}

/// Runs batches over one grid's ticked rows, in the order in which they were ticked.
class Batches {
public:
    Batches(Form* form, Grid& grid);

    Action& add(const Batch& batch);
    /// For a `ui::Menu` or a `ui::Toolbar`.
    ui::Items addAll(const std::vector<Batch>& batches);
    /// For an action that is declared elsewhere.
    Batch::Counts run(const Batch& batch);

    /// An action that takes the ticked rows at once, in the order shown: a print or an export. The ticks go when
    /// `work` answers true.
    Action& addOverTicked(const ActionSpec& spec, std::function<bool(const db::Table&)> work,
                          const QString& whenEmpty = {});
    Action& addSelectAll(const QString& name = "SelectAll");
    Action& addUnselectAll(const QString& name = "UnSelectAll");

    /// How far the last batch has come, for the layout.
    QWidget* progress() const { return progress_; }
    Form& form() const { return *form_; }
    Grid& grid() const { return grid_; }

private:
    bool hasTicks(const QString& whenEmpty) const;
    Batch::Counts walk(const Batch& batch, const Batch::Step& step);
    void showProgress(int done, int total);

    Form* form_;
    Grid& grid_;
    ui::ProgressBar* bar;
    QLabel* figures;
    QWidget* progress_;
};
