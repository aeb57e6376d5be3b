#include "frame/screens/dialogs/ReportOption.h"

#include "ui/Catalogue.h"

namespace {

const Screen<TReportOptionForm> registered("ReportOptionForm", Line::Common, Opens::AsDialog, {"لیست دهشمندان"});

QString previousFooter;

} // namespace

TReportOptionForm::TReportOptionForm(const Input& input) : Form("عنوان گزارش")
{
    auto& title = add<TextField>("ReportTitle", "عنوان گزارش :");
    auto& footer = add<TextField>("ReportFooter", "پانوشت گزارش :");
    title.setValue(input.ReportTitle);
    footer.setValue(input.ReportFooter);

    auto& print = action({.name = "aPrint", .caption = "چاپ", .keys = "Ctrl+P", .tone = Tone::Main}, [&, this] {
        if (!title.isEmpty())
            result = Result{title.text(), footer.text()};
        result ? accept() : goBack();
    });
    onClosed([this] { previousFooter = result ? result->ReportFooter : QString(); });

    setDialogSize(540);
    setContent(ui::Column{ui::Group("", ui::Fields(1, {title, footer})), ui::Buttons{print, returnAction()}});
}

QString TReportOptionForm::lastFooter()
{
    return previousFooter;
}
