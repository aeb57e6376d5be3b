#include "tablemend/Form1.h"

#include "core/Paths.h"
#include "core/Prompts.h"
#include "shared/ToolWindow.h"

#include <QRegularExpression>

namespace tablemend {
namespace {

GridColumns listColumns()
{
    return {col::number("id", "شماره"),
            col::number("DBVer", "ورژن پایگاه داده"),
            col::date("AppVer", "ورژن نرم افزار"),
            col::date("Date", "تاریخ ویرایش"),
            col::text("Comment", "توضیحات"),
            tool::scriptColumn("کد تغییر")};
}

} // namespace

TForm1::TForm1() : Form("Tablemend"), pages(new Tabs(this)), list(new Grid(this, {.columns = listColumns()}))
{
    setMapsLetters(false);
    setContent(pages->add({{"لیست آپدیت ها", listPage()}, {"ویرایش آپدیت", entryPage()}}));
    pages->setTabVisible(EntryPage, false);
    setDialogSize(1000, 600);
}

ui::Item TForm1::listPage()
{
    Action& add = action({"aNew", "جدید", "Ctrl+N"}, [this] { addRow(); });
    Action& edit = list->needsRow(action({"aEdit", "ویرایش", "Ctrl+E"}, [this] { editRow(); }));
    Action& remove = list->needsRow(action({"aDelete", "حذف"}, [this] { deleteRow(); }));
    list->onInsert(add).onEnter(edit);
    return ui::Column{list, ui::Buttons{add, edit, remove, returnAction()}};
}

ui::Item TForm1::entryPage()
{
    static const QRegularExpression fourNumbers(R"(^\d+(\.\d+){3}$)");
    AppVer.addRule([this] { return fourNumbers.match(AppVer.text()).hasMatch(); });
    tool::writeAsCode(SqlText);

    using namespace ui;
    return Column{Fields(4, {id, DBVer, AppVer, Date, Wide(Comment)}), SqlText,
                  Buttons{action({"aSave", "ذخیره", "Ctrl+S"}, [this] { save(); }),
                          action({"aCancel", "انصراف", "Esc"}, [this] { turnTo(ListPage); })}};
}

void TForm1::opened()
{
    const bool isReadable = tool::attempt("فایل DB.sqlite باز نشد.", [this] {
        scripts.emplace(programPath("DB.sqlite"));
        list->load([this] { return scripts->newestFirst(); });
    });
    if (!isReadable)
        close();
}

void TForm1::turnTo(Page page)
{
    pages->setTabVisible(page, true);
    pages->setCurrentIndex(page);
    pages->setTabVisible(page == ListPage ? EntryPage : ListPage, false);
    page == ListPage ? list->setFocus() : Comment.focus();
}

void TForm1::addRow()
{
    const db::UpdateScript proposal = scripts->proposal();
    editedId.reset();
    fields().clear();
    id.setValue(proposal.id);
    DBVer.setValue(proposal.DBVer);
    AppVer.setValue(proposal.AppVer);
    Date.setValue(proposal.Date);
    turnTo(EntryPage);
}

void TForm1::editRow()
{
    editedId = list->currentKey();
    fields().load(list->current());
    turnTo(EntryPage);
}

void TForm1::deleteRow()
{
    tool::attempt("ردیف حذف نشد.", [this] { scripts->remove(list->currentKey()); });
    list->reload();
}

void TForm1::save()
{
    if (!fields().check())
        return warn("موارد قرمز رنگ را کامل و درست وارد کنید.");
    const db::UpdateScript script{id.number(), DBVer.number(), AppVer.text(),
                                  Date.text(), SqlText.text(), Comment.text()};
    if (!tool::attempt("ردیف ذخیره نشد.", [&] { scripts->save(script, editedId); }))
        return;
    turnTo(ListPage);
    list->reload();
    list->locate(script.id);
}

} // namespace tablemend
