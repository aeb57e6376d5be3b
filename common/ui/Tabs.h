#pragma once

#include "ui/Handler.h"
#include "ui/Layout.h"

#include <QTabWidget>

class Form;

/// Tabs whose data is read only while they are in view.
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

protected:
    void showEvent(QShowEvent* event) override;

private:
    Form* form;
    std::vector<ui::Hook> loaders;
    ui::Hook changed;
};
