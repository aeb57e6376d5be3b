#include "report/windows/Preview.h"

#include "core/Prompts.h"
#include "report/Exports.h"
#include "report/windows/ExcelExport.h"
#include "ui/Desktop.h"
#include "ui/Overlays.h"
#include "ui/Theme.h"

#include <QLabel>
#include <QSpinBox>

namespace report {

PreviewForm::PreviewForm(const Document& document, const PrintOptions& options)
    : Form("پیش نمایش - " + document.report().caption()), document(document), view_(*new PageView(document)),
      pageBox(new QSpinBox), zoomLabel(ui::newLabel({}))
{
    setObjectName("ReportPreviewForm");
    Action& print = action({"aPrint", "چاپ", "Ctrl+P", "document-print", Tone::Main},
                           [this, options] { Outlet::current().print(this->document, options); });

    ui::Items tools{print, exportMenu(), ui::Separator()};
    std::ranges::copy(pagingTools(), back_inserter(tools));
    tools.push_back(ui::Separator());
    std::ranges::copy(zoomTools(), back_inserter(tools));
    tools.push_back(ui::Stretch());
    tools.push_back(returnAction());
    setContent(ui::Column{ui::Toolbar(tools), ui::Grow(view_)});

    setDialogSize(theme::dialogRoom.width(), theme::dialogRoom.height());
    setFirstFocus(&view_);
    view_.changed.add([this] { showPosition(); });
}

void PreviewForm::opened()
{
    showPosition();
}

ui::Item PreviewForm::exportMenu()
{
    const auto entry = [this](const QString& name, const QString& caption, const QString& filter,
                              Exporter exporter) -> Action& {
        return action({name, caption}, [=, this] { exportAs(filter, exporter); });
    };
    return ui::Menu(
        "ذخیره در فایل",
        {entry("aPdf", "فایل PDF", "PDF (*.pdf)", exportPdf), entry("aExcel", "فایل اکسل", workbookFilter, exportExcel),
         entry("aSvg", "تصویر SVG", "SVG (*.svg)", exportSvg), entry("aText", "فایل متنی", "متن (*.txt)", exportText)},
        "document-export");
}

ui::Items PreviewForm::pagingTools()
{
    const int count = document.pageCount();
    pageBox->setObjectName("PageBox");
    pageBox->setRange(1, count);
    pageBox->setLocale(QLocale::c());
    pageBox->setKeyboardTracking(false);
    pageBox->setButtonSymbols(QAbstractSpinBox::NoButtons);
    pageBox->setAlignment(Qt::AlignCenter);
    connect(pageBox, &QSpinBox::valueChanged, this, [this](int page) { view_.showPage(page - 1); });

    const auto turn = [this](const ActionSpec& spec, int pages) -> Action& {
        return action(spec, [=, this] { view_.showPage(view_.page() + pages); }).enabledWhen([=, this] {
            return view_.page() != (pages < 0 ? 0 : document.pageCount() - 1);
        });
    };
    return {turn({"aFirst", "اول", "Home", "go-top"}, -count),
            turn({"aPrevious", "قبلی", "PgUp", "go-up"}, -1),
            ui::Width(64, pageBox),
            ui::Text(QString("از %1").arg(count)),
            turn({"aNext", "بعدی", "PgDown", "go-down"}, 1),
            turn({"aLast", "آخر", "End", "go-bottom"}, count)};
}

ui::Items PreviewForm::zoomTools()
{
    zoomLabel->setAlignment(Qt::AlignCenter);
    return {action({"aZoomIn", "بزرگ تر", "+; Shift++; Ctrl++", "zoom-in"}, [this] { view_.zoomBy(1); }),
            ui::Width(48, zoomLabel),
            action({"aZoomOut", "کوچک تر", "-; Ctrl+-", "zoom-out"}, [this] { view_.zoomBy(-1); }),
            action({"aFitWidth", "پهنای صفحه", {}, "zoom-fit-width"}, [this] { view_.fitWidth(); }),
            action({"aFitPage", "تمام صفحه", {}, "zoom-fit-page"}, [this] { view_.fitPage(); })};
}

void PreviewForm::exportAs(const QString& filter, Exporter exporter)
{
    const QString path = ui::chooseFileToSave("ذخیره در فایل", filter);
    if (path.isEmpty())
        return;
    {
        TPleasewaitForm wait;
        exporter(document, path, [&](int done, int total) { wait.setProgress(done, total); });
    }
    inform("فایل با موفقیت ساخته شد");
}

void PreviewForm::showPosition()
{
    const QSignalBlocker quiet(pageBox);
    pageBox->setValue(view_.page() + 1);
    zoomLabel->setText(QString("%1%").arg(qRound(view_.zoom() * 100)));
}

} // namespace report
