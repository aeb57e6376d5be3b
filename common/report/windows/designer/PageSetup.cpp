#include "report/windows/designer/PageSetup.h"

#include "core/Prompts.h"

namespace report {
namespace {

constexpr double largestPaper = 1200;
constexpr double leastRoom = 10;

} // namespace

PageSetupForm::PageSetupForm(const Paper& paper) : Form("تنظیم صفحه")
{
    setObjectName("ReportPageSetupForm");
    std::vector<Choice> sizes;
    for (const PaperSize& known : paperSizes())
        sizes.push_back({known.name, known.caption});
    standard.setChoices(sizes);

    standard.onChange([this] {
        if (!standard.isEmpty()) {
            const QSizeF chosen = paperSizes()[standard.index()].size;
            showSize(chosen, chosen.width() > chosen.height());
        }
    });
    landscape.onChange([this] { showSize(typedSize(), landscape.isChecked()); });
    FieldSet{&paperWidth, &paperHeight}.onChange([this] { nameSize(); });

    showSize(paper.size, paper.size.width() > paper.size.height());
    top.setValue(paper.margins.top());
    bottom.setValue(paper.margins.bottom());
    right.setValue(paper.margins.right());
    left.setValue(paper.margins.left());

    setContent(
        ui::Column{ui::Group("کاغذ (میلی متر)", ui::Fields(2, {standard, landscape, paperWidth, paperHeight})),
                   ui::Group("حاشیه ها (میلی متر)", ui::Fields(2, {top, bottom, right, left})),
                   ui::Buttons{action({"aOk", "تایید", "Ctrl+Enter", {}, Tone::Main}, [this] { confirmPaper(); }),
                               returnAction("aReturn", "انصراف")}});
}

void PageSetupForm::showSize(QSizeF size, bool sideways)
{
    if (sideways != (size.width() > size.height()))
        size.transpose();
    paperWidth.setValue(size.width());
    paperHeight.setValue(size.height());
    nameSize();
}

void PageSetupForm::nameSize()
{
    const auto known = std::ranges::find_if(paperSizes(), [this](const PaperSize& paper) {
        return paper.size == typedSize() || paper.size == typedSize().transposed();
    });
    standard.setValue(known == paperSizes().end() ? Value() : Value(known->name));
    landscape.setValue(paperWidth.real() > paperHeight.real());
}

void PageSetupForm::confirmPaper()
{
    const Paper paper{typedSize(), {left.real(), top.real(), right.real(), bottom.real()}};
    const QRectF room = paper.printable();
    if (paperWidth.real() > largestPaper || paperHeight.real() > largestPaper) {
        warn("اندازه کاغذ بیش از حد بزرگ است");
    } else if (room.width() < leastRoom || room.height() < leastRoom) {
        warn("با این اندازه و حاشیه ها جایی برای چاپ نمی ماند");
    } else {
        result = paper;
        accept();
    }
}

} // namespace report
