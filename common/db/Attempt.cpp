#include "db/Attempt.h"

#include "core/ErrorLog.h"
#include "core/Prompts.h"
#include "db/Transaction.h"

bool attempt(const QString& heading, const std::function<void()>& work)
{
    try {
        Transaction transaction;
        work();
        transaction.commit();
        return true;
    } catch (const std::exception& error) {
        showError(heading + '\n' + TLib::ErrorRecorder(error, {}));
        return false;
    }
}
