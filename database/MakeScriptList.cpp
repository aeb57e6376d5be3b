// Run by the build: makes DB.sqlite with the given files as its first update script.

#include "core/Files.h"
#include "core/SolarUtl.h"
#include "db/admin/UpdateScripts.h"

#include <QCoreApplication>
#include <QDebug>

int main(int argc, char** argv)
try {
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();

    QStringList batches;
    for (const QString& file : arguments.mid(2))
        batches << readFile(file);
    db::writeScripts(arguments.value(1),
                     {{1, 1, "1.0.0.0", currentSolarDate(), batches.join("\nGO\n\n"), "ساخت پایگاه داده"}});
} catch (const std::exception& error) {
    qCritical() << error.what();
    return 1;
}
