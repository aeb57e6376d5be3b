#include "ui/patterns/Batches.h"

#include "core/MessageCounter.h"
#include "ui/Overlays.h"

#include <QLabel>
#include <QProgressBar>

namespace {

QString filledIn(QString text, const QString& value)
{
    return text.replace("%1", value);
}

/// The end of a batch that left some rows as they were: "از 4 قبض، 2 قبض انجام شد و 2 قبض انجام نشد".
QString tally(const QString& unit, const Batch::Counts& counts)
{
    const int notDone = counts.refused + counts.failed;
    return QString("از %1 %4، %2 %4 انجام شد و %3 %4 انجام نشد")
        .arg(counts.done + notDone)
        .arg(counts.done)
        .arg(notDone)
        .arg(unit);
}

} // namespace

Batches::Batches(Form* form, Grid& grid)
    : form_(form), grid_(grid), bar(new ui::ProgressBar), figures(ui::newLabel({}, ui::TextRole::Caption)),
      progress_(ui::Row{figures, bar}.widget())
{
    bar->setObjectName("Progress2");
    bar->setTextVisible(false);
    bar->setFixedWidth(160);
    bar->hide();
    progress_->setParent(form->shelf());
}

Action& Batches::add(const Batch& batch)
{
    return form_->action(batch.action, [this, batch] { run(batch); });
}

ui::Items Batches::addAll(const std::vector<Batch>& batches)
{
    ui::Items actions;
    for (const Batch& batch : batches)
        actions.emplace_back(add(batch));
    return actions;
}

Action& Batches::addOverTicked(const ActionSpec& spec, std::function<bool(const db::Table&)> work,
                               const QString& whenEmpty)
{
    return form_->action(spec, [=, this] {
        if (hasTicks(whenEmpty) && work(grid_.tickedRows()))
            grid_.untickAll();
    });
}

Action& Batches::addSelectAll(const QString& name)
{
    return form_->action({.name = name, .caption = "انتخاب همه", .icon = "checkbox"}, [this] { grid_.tickAll(); });
}

Action& Batches::addUnselectAll(const QString& name)
{
    return form_->action({.name = name, .caption = "عدم انتخاب", .icon = "edit-clear"}, [this] { grid_.untickAll(); });
}

bool Batches::hasTicks(const QString& whenEmpty) const
{
    if (grid_.tickedCount() == 0 && !whenEmpty.isEmpty())
        showError(whenEmpty);
    return grid_.tickedCount() > 0;
}

Batch::Counts Batches::run(const Batch& batch)
{
    if (!batch.allowsEmpty && !hasTicks(batch.whenEmpty))
        return {};
    if (!batch.question.isEmpty() && !confirm(filledIn(batch.question, QString::number(grid_.tickedCount()))))
        return {};
    const Batch::Step step = batch.prepare ? batch.prepare() : batch.step;
    if (!step) {
        if (!batch.cancelled.isEmpty())
            warn(batch.cancelled);
        return {};
    }

    const Batch::Counts counts = walk(batch, step);
    if (!counts.stopped && !batch.keepsTicks)
        grid_.untickAll();
    if (batch.rereads)
        grid_.reload();
    if (!counts.stopped && counts.done > 0 && !batch.done.isEmpty()) {
        const bool everyOne = counts.refused + counts.failed == 0;
        TLib::Message(everyOne ? batch.done : tally(batch.unit, counts), everyOne ? batch.doneAs : VRMsgType::Warning);
    }
    if (batch.after)
        batch.after(counts);
    return counts;
}

Batch::Counts Batches::walk(const Batch& batch, const Batch::Step& step)
{
    const db::Table rows = grid_.tickedRowsInTurn();
    Batch::Counts counts;
    MessageCounter messages;
    showProgress(0, rows.size());
    for (const db::Row& row : rows) {
        Outcome outcome = Outcome::Failed;
        const int toldBefore = messages.told();
        ui::guarded([&] { outcome = step(row); });
        showProgress(row.index() + 1, rows.size());
        const bool refused = outcome == Outcome::Refused;
        ++(outcome ? counts.done : refused ? counts.refused : counts.failed);
        // A failure has been explained already, and the reason for a refusal would be the wrong one; so would the
        // usual reason for a refusal that the step has explained.
        if (refused && !batch.refused.isEmpty() && messages.told() == toldBefore)
            TLib::Message(filledIn(batch.refused, row.text(grid_.keyColumn())), batch.refusedAs);

        const bool rowsRemain = row.index() + 1 < rows.size();
        counts.stopped = (!outcome && batch.stopsAtRefusal) || (rowsRemain && messages.hasHadEnough());
        if (counts.stopped)
            break;
    }
    return counts;
}

void Batches::showProgress(int done, int total)
{
    bar->show();
    if (bar->moveTo(done, total) || done == 0 || done == total)
        figures->setText(QString("%1 از %2 (%3٪)").arg(done).arg(total).arg(qint64(done) * 100 / std::max(total, 1)));
    ui::keepPainting();
}
