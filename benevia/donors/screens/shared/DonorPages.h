#pragma once

#include "donors/records/PersonClass.h"
#include "ui/Form.h"

/// Says in the information label that the red fields stop the save.
void tellRedFields(Form& form, const QString& where = {});

/// The two tabs of a folder on which a donor's own data is shown and edited, each with its save button.
///
///     DonorPages pages{this, DonorPages::Whole, [this] { reload(); number.focus(); }};
///     tabs.add({{"F1 اطلاعات دهشمند", pages.first({"ASave", "ذخیره"})}, {"F2 اطلاعات تکمیلی", pages.second(...)}});
class DonorPages {
public:
    enum Extent {
        Whole,
        Brief, ///< The first page has only the names, the contacts and the comment, and it checks every telephone.
    };

    /// `saved` runs after each save.
    DonorPages(Form* form, Extent extent, ui::Handler saved);

    // Ask for each once.
    ui::Item first(const ActionSpec& save);
    ui::Item second(const ActionSpec& save);

    /// A row of `Person`, or the missing row. What was typed is dropped, but while the donor is the same, a red frame
    /// on the page out of view stays, and stops the other page's save too.
    void load(const db::Row& donor);
    /// Checks a page of the folder, one of these two or another, and tells the user what stands in the way of its save.
    bool maySave(const FieldSet& page) const;

private:
    using Page = std::vector<Field*>;

    template <class Kind, class... Rest>
    Kind& add(Page& page, const QString& name, const QString& caption, const Rest&... rest);
    ui::Item personalData();
    ui::Item contacts();
    ui::Item lines();
    Action& saveAction(const ActionSpec& spec, const Page& page);
    void save(const Page& page);

    Form* form;
    Extent extent;
    ui::Handler saved;
    Page firstPage;
    Page secondPage;
    Id donor = 0;
    /// As the pages were filled, to which they save.
    TPerson person{db::Row()};
};
