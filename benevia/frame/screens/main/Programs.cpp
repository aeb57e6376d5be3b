#include "frame/screens/main/Programs.h"

#include "core/Failure.h"
#include "core/VRVar.h"
#include "ui/PageArea.h"

#include <QProcess>

void startProgram(const QString& file)
{
    if (!QProcess::startDetached(file, {}))
        throw Failure("این برنامه اجرا نشد:\n" + file);
}

void endProgram()
{
    BackupOnClose = false;
    if (const PageArea* pages = PageArea::current())
        pages->window()->close();
}
