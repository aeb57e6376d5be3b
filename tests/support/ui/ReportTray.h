#pragma once

#include "report/windows/Output.h"

/// Takes what would have been previewed, printed or designed, for as long as it lives.
class ReportTray : public report::Outlet {
public:
    enum Way { Previewed, Printed, Designed };

    struct Printout {
        Way way;
        report::Document document;
        report::PrintOptions options;

        /// The template file's name, or the list's title.
        QString name() const { return document.report().name(); }
        /// All pages: a line for each printed line, with tabs between its cells from right to left.
        QString text() const { return document.text(); }
        /// Fails the test for each of the texts that is not printed.
        void expectTexts(const QStringList& texts) const;
    };

    ReportTray() : previous(install(this)) {}
    ~ReportTray() override { install(previous); }

    /// What has come since the last call.
    std::vector<Printout> take() { return std::exchange(printouts, {}); }
    /// Throws unless exactly one has.
    Printout takeOne();

private:
    void preview(const report::Document& document, const report::PrintOptions& options) override;
    bool print(const report::Document& document, const report::PrintOptions& options) override;
    void design(const report::Report& report) override;

    Outlet* previous;
    std::vector<Printout> printouts;
};
