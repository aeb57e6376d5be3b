#pragma once

#include "ui/Handler.h"
#include "ui/Layout.h"

#include <QTabWidget>

class Form;

/// Tabs whose data is read only while they are in view.
///
/// Their contents are laid out in their pages only as the form is first polished, before its children are: until then
/// a content that has no parent waits outside the form (`Form::park`), and one that has waits where it is. Qt polishes
/// again every polished widget of a tree that moves to another parent, and a page in view is polished as soon as it is
/// added; so tabs that stand deep in a form's layout would otherwise polish their first page once for each level of the
/// layout, and cost an opening the time of several paints.
class Tabs : public QTabWidget {
public:
    struct Tab {
        QString caption;
        ui::Item content;
        ui::Handler load = {}; ///< Runs whenever the tab comes into view, and on reload().
        QString key = {};      ///< "F2". A caption that starts with the key, as "F2 قبوض" does, needs none.
    };

    explicit Tabs(Form* form, const QString& name = "Tabs");

    /// Answers the tabs themselves, so that the call can stand inside a layout expression.
    Tabs& add(const std::vector<Tab>& tabs);
    /// Reads the data of the tab in view again; the others are read when they come into view.
    void reload();
    /// Runs after the user or the code has turned to another tab.
    void onChange(ui::Handler handler) { changed.add(std::move(handler)); }

    /// Puts each content into its page. The form calls it; so does anything that asks the tabs for their size.
    void placeContents() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    struct Unplaced {
        QWidget* page;
        ui::Item content;
    };

    Form* form;
    std::vector<ui::Hook> loaders;
    mutable std::vector<Unplaced> unplaced;
    mutable bool polished = false;
    ui::Hook changed;
};
