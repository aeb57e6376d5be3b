#include "report/windows/designer/Designer.h"

#include "core/Failure.h"
#include "core/Files.h"
#include "report/template/TemplateFile.h"
#include "report/windows/Output.h"
#include "report/windows/PageView.h"
#include "report/windows/designer/KnownFields.h"
#include "report/windows/designer/PageSetup.h"
#include "ui/Desktop.h"
#include "ui/Messages.h"
#include "ui/Screens.h"
#include "ui/Theme.h"

#include <QScrollArea>
#include <QTreeWidget>

namespace report {
namespace {

constexpr int placeholderRole = Qt::UserRole;

const std::pair<const char*, const char*> standardPlaceholders[] = {
    {"شماره ردیف", "[Line#]"},       {"شماره صفحه", "[Page#]"},     {"تعداد صفحه ها", "[TotalPages#]"},
    {"تعداد سطرها", "[COUNT()]"},    {"جمع مبلغ", "[SUM(Amount)]"}, {"تاریخ امروز", "[Today]"},
    {"نام موسسه", "[Organization]"}, {"نام کاربر", "[UserName]"},
};

void addPlaceholder(QTreeWidgetItem* parent, const QString& caption, const QString& placeholder)
{
    (new QTreeWidgetItem(parent, {caption}))->setData(0, placeholderRole, placeholder);
}

/// Empty when the user cancels.
QString choosePicture()
{
    const QString path = ui::chooseFileToOpen("انتخاب تصویر", "تصویر (*.png *.jpg *.jpeg *.bmp)");
    if (path.isEmpty())
        return {};
    const QString source = embedPicture(readFile(path));
    if (loadPicture(source).isNull())
        throw Refusal("فایل انتخاب شده تصویر نیست");
    return source;
}

} // namespace

DesignerForm::DesignerForm(const Report& report)
    : Form("طراحی گزارش - " + report.caption()), report(report), draft(report.layout()), canvas_(*new Canvas(draft)),
      desk(new QScrollArea), fieldTree(new QTreeWidget)
{
    setObjectName("ReportDesignerForm");
    desk->setWidget(&canvas_);
    desk->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    desk->setFocusProxy(&canvas_);
    desk->viewport()->setStyleSheet(".QWidget { background: " + deskColor.name() + "; }");
    canvas_.doubleClicked.add([this] { editSelected(); });

    listFields();
    Action& insert = action({"aInsertField", "درج فیلد", "Enter"}, [this] { insertField(); });
    insert.setScope(fieldTree);
    connect(fieldTree, &QTreeWidget::itemDoubleClicked, this, [&insert] { insert.trigger(); });

    setContent(ui::Column{toolbar(), ui::Grow(ui::Row{ui::Width(396, properties.panel()), ui::Grow(desk),
                                                      ui::Width(180, ui::Column{ui::Grow(fieldTree), insert})})});
    setDialogSize(theme::dialogRoom.width(), theme::dialogRoom.height());
    setFirstFocus(&canvas_);
}

void DesignerForm::opened()
{
    canvas_.fitWidth(desk->viewport()->width());
}

ui::Item DesignerForm::toolbar()
{
    return ui::Toolbar{
        action({"aSave", "ذخیره", "Ctrl+S"}, [this] { save(); }),
        action({"aPreview", "پیش نمایش", "Ctrl+P", "document-print-preview"},
               [this] { preview(withSampleRows(edited())); }),
        action({"aPageSetup", "تنظیم صفحه", {}, "document-properties"}, [this] { setUpPage(); }),
        ui::Separator(),
        action({"aUndo", "واگرد", "Ctrl+Z", "edit-undo"}, [this] { draft.undo(); }).enabledWhen([this] {
            return draft.canUndo();
        }),
        action({"aRedo", "از نو", "Ctrl+Y; Ctrl+Shift+Z", "edit-redo"}, [this] { draft.redo(); }).enabledWhen([this] {
            return draft.canRedo();
        }),
        ui::Separator(),
        objectMenu(),
        editMenu(),
        bandMenu(),
        ui::Separator(),
        action({"aZoomIn", "بزرگ تر", "Ctrl++", "zoom-in"}, [this] { canvas_.zoomBy(1); }),
        action({"aZoomOut", "کوچک تر", "Ctrl+-", "zoom-out"}, [this] { canvas_.zoomBy(-1); }),
        ui::Stretch(),
        returnAction()};
}

ui::Item DesignerForm::objectMenu()
{
    const Object line{.kind = ObjectKind::Line, .rect = {0, 0, 60, 2}, .style = builtInStyle("accent")};
    const Object box{.kind = ObjectKind::Box, .rect = {0, 0, 40, 6}, .style = {.frame = AllSides}};
    return ui::Menu("افزودن",
                    {action({"aAddText", "متن", "Insert", "insert-text"}, [this] { addText("متن"); }),
                     action({"aAddLine", "خط", {}, "draw-line"}, [=, this] { addObject(line); }),
                     action({"aAddBox", "کادر", {}, "draw-rectangle"}, [=, this] { addObject(box); }),
                     action({"aAddPicture", "تصویر", {}, "insert-image"}, [this] { addPicture(); })},
                    "list-add");
}

ui::Item DesignerForm::editMenu()
{
    const auto onCanvas = [this](const ActionSpec& spec, const ui::Handler& handler) -> Action& {
        return action(spec, handler).setScope(&canvas_);
    };
    const auto hasSelection = [this] { return draft.object() != nullptr; };
    const auto copy = [this] { clipboard = draft.selectedObjects(); };
    const auto cut = [=, this] {
        copy();
        draft.removeObjects();
    };
    return ui::Menu(
        "ویرایش",
        {onCanvas({"aEdit", "ویرایش متن یا تصویر", "Enter; F2"}, [this] { editSelected(); }).enabledWhen(hasSelection),
         onCanvas({"aCut", "برش", "Ctrl+X", "edit-cut"}, cut).enabledWhen(hasSelection),
         onCanvas({"aCopy", "کپی", "Ctrl+C", "edit-copy"}, copy).enabledWhen(hasSelection),
         onCanvas({"aPaste", "چسباندن", "Ctrl+V", "edit-paste"}, [this] { draft.addObjects(clipboard); }),
         onCanvas({"aDelete", "حذف", "Del"}, [this] { draft.removeObjects(); }).enabledWhen(hasSelection)},
        "document-edit");
}

ui::Item DesignerForm::bandMenu()
{
    ui::Items entries;
    for (int index = 0; index <= int(BandKind::PageFooter); ++index) {
        const auto kind = BandKind(index);
        if (kind == BandKind::GroupFooter)
            continue;
        const QString caption = kind == BandKind::GroupHeader ? "گروه" : captionOf(kind);
        entries.push_back(action({QString("aAddBand%1").arg(index), "افزودن " + caption}, [=, this] {
                              draft.addBand(kind);
                          }).enabledWhen([=, this] { return draft.canAddBand(kind); }));
    }
    entries.push_back(ui::Separator());
    entries.push_back(action({"aDeleteBand", "حذف بخش انتخاب شده"}, [this] { draft.removeBand(); }).enabledWhen([this] {
        return draft.canRemoveBand();
    }));
    return ui::Menu("بخش ها", entries, "view-split-top-bottom");
}

void DesignerForm::listFields()
{
    fieldTree->setObjectName("FieldTree");
    fieldTree->setHeaderHidden(true);
    fieldTree->setUniformRowHeights(true);
    fieldTree->setIndentation(theme::margin);

    const Band* data = draft.layout().band(BandKind::Data);
    const auto known = knownFields(report);
    for (const auto& [dataset, fields] : known.asKeyValueRange()) {
        auto* parent = new QTreeWidgetItem(fieldTree, {dataset.isEmpty() ? "فیلدها" : dataset});
        const QString prefix = dataset.isEmpty() || (data && dataset == data->dataset) ? QString() : dataset + '.';
        for (const QString& field : fields)
            addPlaceholder(parent, field, '[' + prefix + field + ']');
    }
    auto* parent = new QTreeWidgetItem(fieldTree, {"متغیرها"});
    for (const auto& [caption, placeholder] : standardPlaceholders)
        addPlaceholder(parent, caption, placeholder);
    fieldTree->expandAll();
}

void DesignerForm::addObject(Object object)
{
    // Never exactly over another, where it would seem that nothing had happened.
    const auto taken = [&](const Object& other) { return other.rect.topLeft() == object.rect.topLeft(); };
    while (std::ranges::any_of(draft.band().objects, taken))
        object.rect.translate(5, 0);
    draft.addObjects({object});
    canvas_.setFocus();
}

void DesignerForm::addText(const QString& text)
{
    addObject({.rect = {0, 0, 40, Style().rowHeight()}, .text = text});
}

void DesignerForm::addPicture()
{
    if (const QString source = choosePicture(); !source.isEmpty())
        addObject({.kind = ObjectKind::Picture, .rect = {0, 0, 20, 20}, .text = source});
}

void DesignerForm::insertField()
{
    const QTreeWidgetItem* item = fieldTree->currentItem();
    const QString placeholder = item ? item->data(0, placeholderRole).toString() : QString();
    if (placeholder.isEmpty())
        return;
    if (draft.selection().size() == 1 && draft.object()->kind == ObjectKind::Text)
        draft.editObjects(
            [&](Object& object) { object.text += object.text.isEmpty() ? placeholder : ' ' + placeholder; });
    else
        addText(placeholder);
}

void DesignerForm::editSelected()
{
    const Object* selected = draft.object();
    if (selected && selected->kind == ObjectKind::Text) {
        properties.textField().focus();
    } else if (selected && selected->kind == ObjectKind::Picture) {
        draft.select(draft.bandIndex(), {draft.selection().last()});
        if (const QString source = choosePicture(); !source.isEmpty())
            draft.editObjects([&](Object& object) { object.text = source; });
    }
}

void DesignerForm::setUpPage()
{
    if (const auto paper = TLib::ShowDialog(PageSetupForm(draft.layout().paper)))
        draft.setPaper(*paper);
}

void DesignerForm::save()
{
    saveTemplate(report.name(), draft.layout());
    draft.markSaved();
    info().success("قالب گزارش ذخیره شد");
}

bool DesignerForm::mayClose()
{
    if (!draft.isModified())
        return true;
    const std::optional<bool> wanted = ui::askYesNoCancel("تغییرات قالب گزارش ذخیره نشده است. ذخیره شود؟");
    if (wanted.value_or(false))
        save();
    return wanted.has_value();
}

Report DesignerForm::edited() const
{
    Report result = report;
    result.setLayout(draft.layout());
    return result;
}

} // namespace report
