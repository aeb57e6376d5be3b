#include "basewright/SqlPage.h"

#include "core/Files.h"
#include "core/Paths.h"
#include "db/admin/Catalog.h"
#include "db/admin/Script.h"
#include "shared/ToolWindow.h"
#include "ui/Desktop.h"
#include "ui/Overlays.h"

#include <QScopeGuard>
#include <QStringDecoder>

namespace basewright {
namespace {

/// A script that broke off after its own BEGIN would keep the whole office from writing.
void abandonOpenTransaction()
{
    try {
        db::runNative(db::connection(), "ROLLBACK");
    } catch (const DatabaseError&) {
        // There was none.
    }
}

void RunSQLBtnClick(MemoField& memo)
{
    tool::attempt("اسکریپت اجرا نشد", [&] {
        const TPleasewaitForm waiting;
        auto onFailure = qScopeGuard(abandonOpenTransaction);
        for (const QString& batch : db::cutScript(memo.text(), Qt::CaseInsensitive)) {
            const qint64 changed = db::runBatch(db::connection(), batch);
            tool::appendLine(memo, "تعداد " + QString::number(changed) + " رکورد تغییر کردند");
        }
        onFailure.dismiss();
    });
}

void loadText(MemoField& memo, bool asUtf8)
{
    const QString file = ui::chooseFileToOpen("Load SQL Text", "SQL Text files (*.sql)", programPath("Update"));
    if (file.isEmpty())
        return;
    const QByteArray bytes = readFile(file);
    QStringDecoder decode(asUtf8 ? QStringDecoder::Utf8
                                 : QStringDecoder::encodingForData(bytes).value_or(QStringDecoder::System));
    const QString text = decode(bytes);
    // Its Persian would be stored as rows of question marks.
    if (decode.hasError())
        throw Refusal("متن این فایل خوانده نشد. آن را با کدگذاری UTF-8 ذخیره کنید.");
    memo.setValue(text);
}

} // namespace

ui::Item sqlPage(Form& form)
{
    auto& memo = form.add<MemoField>("SQLMemo", "", {.lines = MemoField::growing});
    tool::writeAsCode(memo);
    auto& unicode = form.add<CheckField>("UnicodeCheck", "Unicode");
    unicode.setValue(true);

    return ui::Column{
        memo,
        ui::Buttons{
            unicode,
            ui::Stretch(),
            form.action({"RunSQLBtn", "Run SQL Query", "F5", "media-playback-start", Tone::Main},
                        [&memo] { RunSQLBtnClick(memo); }),
            form.action({"LoadSQLBtn", "Load SQL Text", "", "document-open"},
                        [&] { loadText(memo, unicode.isChecked()); }),
            form.action({"ClearSQLBtn", "Clear SQL Text", "", "edit-clear"}, [&memo] { memo.clear(); }),
        },
    };
}

} // namespace basewright
