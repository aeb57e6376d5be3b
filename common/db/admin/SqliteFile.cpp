#include "db/admin/SqliteFile.h"

#include <QSqlDatabase>

namespace db {
namespace {

class SqliteFileEngine : public Engine {
public:
    SqliteFileEngine(const QString& file, FileMode mode)
        : live_(sqlite(file, mode == FileMode::Create ? IfMissing::Create : IfMissing::Fail)), mode_(mode)
    {
    }

    QString driver() const override { return live_->driver(); }
    QStringList beginWriting() const override { return live_->beginWriting(); }
    DatabaseError::Kind classify(const QSqlError& error) const override { return live_->classify(error); }

    void address(QSqlDatabase& database) const override
    {
        live_->address(database);
        if (mode_ == FileMode::Read)
            database.setConnectOptions(database.connectOptions() + ";QSQLITE_OPEN_READONLY");
    }

    QStringList welcome(QSqlDatabase& database) const override
    {
        live_->welcome(database);
        return {};
    }

private:
    std::unique_ptr<Engine> live_;
    FileMode mode_;
};

} // namespace

std::unique_ptr<Engine> sqliteFile(const QString& file, FileMode mode)
{
    return std::make_unique<SqliteFileEngine>(file, mode);
}

} // namespace db
