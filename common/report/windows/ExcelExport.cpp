#include "report/windows/ExcelExport.h"

#include "core/Prompts.h"
#include "ui/Desktop.h"
#include "ui/Overlays.h"

namespace report {

bool exportToExcel(const db::Table& rows)
{
    const QString path = ui::chooseFileToSave("انتقال داده ها به اکسل", workbookFilter);
    if (path.isEmpty())
        return false;
    {
        TPleasewaitForm wait;
        TLib::exportexcel(path, rows, [&](int done, int total) { wait.setProgress(done, total); });
    }
    inform("فایل اکسل با موفقیت ساخته شد");
    return true;
}

} // namespace report
