#pragma once

#include "report/Document.h"

namespace report {

struct PrintOptions {
    int copies = 1;
    bool collate = true;
    /// Without the dialog, the print goes to the printer last chosen in it, or else to the default one.
    bool dialog = true;
};

/// Shows the pages until the user closes them. The options are those of the preview's print button.
void preview(const Report& report, const PrintOptions& options = {});
/// False when the user cancels or there is nothing to print. Throws `Failure` when there is no printer, or it fails.
bool print(const Report& report, const PrintOptions& options = {});

/// Opens the designer on a template file, such as "Cash/Report_Cash_List.fr3".
void design(const QString& file);
/// The same for a report made by `Report::file`, whose data the designer offers and previews.
void design(const Report& report);

/// Where reports end up. The tests put a tray in the place of the windows and the printer.
class Outlet {
public:
    virtual ~Outlet() = default;

    static Outlet& current();
    /// Null brings the real one back. Returns the predecessor.
    static Outlet* install(Outlet* outlet);

    virtual void preview(const Document& document, const PrintOptions& options);
    virtual bool print(const Document& document, const PrintOptions& options);
    virtual void design(const Report& report);
};

} // namespace report
