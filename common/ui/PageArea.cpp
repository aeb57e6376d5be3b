#include "ui/PageArea.h"

#include "core/ErrorLog.h"
#include "ui/Form.h"

#include <QVBoxLayout>

namespace {

QList<PageArea*> areas;

} // namespace

PageArea::PageArea(QWidget* parent) : QWidget(parent)
{
    setObjectName("MainControl");
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    (new QVBoxLayout(this))->setContentsMargins({});
    areas.append(this);
    onChange([this] { setActivePageCaption(page ? page->caption() : QString()); });
}

PageArea::~PageArea()
{
    changed = {};
    if (page)
        page->dismiss();
    areas.removeOne(this);
}

PageArea* PageArea::current()
{
    return areas.isEmpty() ? nullptr : areas.last();
}

void PageArea::setPage(std::unique_ptr<Form> form)
{
    if (page)
        page->dismiss();
    page = form.release();
    layout()->addWidget(page);
    connect(page, &QWidget::windowTitleChanged, this, [this] { changed.run(); });
    page->onClosed([this] {
        layout()->removeWidget(page);
        ui::retire(std::exchange(page, nullptr));
        changed.run();
    });
    changed.run();
    page->open();
}
