#pragma once

#include "ui/Handler.h"

#include <QWidget>

#include <memory>

class Form;

/// The part of the main window that holds its single page. TLib::Show fills the newest one.
class PageArea : public QWidget {
public:
    explicit PageArea(QWidget* parent = nullptr);
    ~PageArea() override;

    static PageArea* current();

    /// Null while the area is empty.
    Form* CurrentPageForm() const { return page; }
    /// Frees the present page and opens the new one.
    void setPage(std::unique_ptr<Form> form);
    /// Runs when a page has come or gone, or has changed its caption.
    void onChange(ui::Handler handler) { changed.add(std::move(handler)); }

private:
    Form* page = nullptr;
    ui::Hook changed;
};
