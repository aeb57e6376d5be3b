#pragma once

#include "sms/screens/SmsBatch.h"

namespace report {
class Report;
}

struct ClassifySpec {
    QString donorColumn = "PersonId";
    bool addsSilently = false; ///< With no row ticked, the three that add say nothing.
    bool keepsTicks = false;
    bool allowsEmpty = false; ///< See `Batch`.
};

struct PrintSpec {
    ActionSpec action;
    QString file;       ///< "Cash/Report_Cash_Full.fr3"
    QString title = {}; ///< Proposed in the title dialog. Without one there is no dialog, as for envelopes.
    QStringList datasets = {"frxDBDataset1"};
    QString whenEmpty = {};
    bool keepsTicks = false;
    bool designs = false; ///< Opens the designer with the data, in place of the preview.
    /// Adds further variables or data.
    std::function<void(report::Report&)> complete = {};
    bool cancelUnticks = false; ///< The ticks also go when the title dialog is cancelled.
};

/// The commands that every operations page offers on its ticked rows. It only declares actions, so a local will do:
///
///     const DonorBatches ready(batches);
///     layOut({ready.classificationMenu(), ready.add(smsBatch({"Cash", "Cash"})), ready.excel()});
class DonorBatches {
public:
    enum class Ticks {
        InGrid,
        Stored, ///< In the database: they are read again first and they stay, and nothing is asked or refused.
    };

    explicit DonorBatches(Batches& batches, Ticks ticks = Ticks::InGrid) : batches(batches), ticks(ticks) {}

    /// Adding and removing a tag, a group and a property value.
    ui::Items classification(const ClassifySpec& spec = {}) const;
    ui::Item classificationMenu(const ClassifySpec& spec = {}) const;
    Action& excel(const QString& name = "AExport", const QString& whenEmpty = {}) const;
    /// Previews the rows in a template file, which also gets the variables PrintDate and ReportUser.
    Action& print(const PrintSpec& spec) const;
    Action& designer(const ActionSpec& action, const QString& file) const;
    /// Any other batch, in the manner of these ticks.
    Action& add(Batch batch) const;

private:
    void readTicks() const;
    Action& overTicked(const ActionSpec& action, const QString& whenEmpty,
                       std::function<bool(const db::Table&)> work) const;

    Batches& batches;
    Ticks ticks;
};
