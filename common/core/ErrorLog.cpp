#include "core/ErrorLog.h"

#include "core/Failure.h"
#include "core/Files.h"
#include "core/Paths.h"
#include "core/Prompts.h"
#include "core/SolarUtl.h"
#include "core/VRVar.h"

#include <QDebug>

namespace {

QString activePageCaption;

QString classOf(const std::exception& error)
{
    if (dynamic_cast<const DatabaseError*>(&error))
        return "EDatabaseError";
    return dynamic_cast<const Failure*>(&error) ? "Failure" : "Exception";
}

void append(const std::exception& error, const QString& formCaption)
{
    if (dynamic_cast<const Refusal*>(&error))
        return;
    const QString line = classOf(error) + "---" + QString(error.what()).simplified() + '/' + formCaption + '/' +
                         currentTimeText() + TodayLongText + "/\n";
    try {
        appendToFile(programPath("Error.log"), line.toUtf8());
    } catch (const Failure&) {
        qWarning().noquote() << line.trimmed();
    }
}

QString textFor(const std::exception& error, const QString& primaryText)
{
    if (const auto* failure = dynamic_cast<const Failure*>(&error))
        return failure->text();

    const auto* database = dynamic_cast<const DatabaseError*>(&error);
    if (database && database->kind() == DatabaseError::Kind::ConnectionLost)
        return "ارتباط با پایگاه داده برقرار نیست. سرور و شبکه را بررسی کنید.";
    if (database && database->kind() == DatabaseError::Kind::NotInSchema)
        return QString("پایگاه داده بروز نیست: جدول یا ستونی را که این نرم افزار می خواهد ندارد. ") +
               UpdateDatabaseText;
    if (primaryText == CannotDeleteText)
        return primaryText;
    if (!database)
        return "امكان ذخيره درست اطلاعات وجود ندارد.";
    if (database->whileReading())
        return "اطلاعات از پایگاه داده خوانده نشد.";
    if (database->kind() == DatabaseError::Kind::Duplicate)
        return primaryText + " وارد شده تکراري است.";
    if (database->kind() == DatabaseError::Kind::InUse && !primaryText.isEmpty())
        return "جهت حذف ابتدا بايد " + primaryText + " را حذف کنيد.";
    return "ذخيره اطلاعات امکان پذير نيست.";
}

} // namespace

void setActivePageCaption(const QString& caption)
{
    activePageCaption = caption;
}

QString TLib::ErrorRecorder(const std::exception& ErrorMessage, const QString& FormName, const QString& PrimaryText)
{
    append(ErrorMessage, FormName);
    return textFor(ErrorMessage, PrimaryText);
}

void TLib::ErrorRecorder(const std::exception& ErrorMessage)
{
    append(ErrorMessage, activePageCaption);
}

void TLib::runReportingFailure(const std::function<void()>& task)
{
    try {
        task();
    } catch (const std::exception& error) {
        showError(ErrorRecorder(error, {}, {}));
    }
}
