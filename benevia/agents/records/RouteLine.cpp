#include "agents/records/RouteLine.h"

#include "db/RequireRow.h"

namespace routes {
namespace {

Sql joinTypes(const RouteLine& line)
{
    return Sql(QString("LEFT JOIN %1 ON %1.%2 = %3").arg(line.types, line.typeKey(), line.column(line.typeKey())));
}

Sql fromLedger(const RouteLine& line, const Sql& where)
{
    const Sql tables(QString("MamorAcc LEFT JOIN %1 ON %1.%2 = MamorAcc.ID"
                             " LEFT JOIN MonthType ON MonthType.MonthTypeId = %1.MonthTypeId"
                             " LEFT JOIN Street ON Street.StreetId = %1.StreetId")
                         .arg(line.receipts, line.receiptKey()));
    return Sql("FROM ? ? WHERE ?", tables, joinTypes(line), allOf({equals("MamorAcc.AccTypeId", line.kind), where}));
}

/// Columns of the receipts as terms of ORDER BY. The engines differ in where they put NULL.
Sql inOrderOf(const RouteLine& line, const QStringList& columns)
{
    QStringList terms;
    for (const QString& column : columns)
        terms << line.column(column) + " NULLS FIRST";
    return Sql(terms.join(", "));
}

Outcome changeStreet(Id street, const db::Columns& columns)
{
    return operation([&] { db::requireRow(db::update("Street", columns, equals("StreetId", street))); });
}

} // namespace

Sql streets(const RouteLine& line, Id agent, lookups::Rows rows)
{
    return Sql("SELECT * FROM Street WHERE ? ORDER BY ?, StreetId",
               allOf({equals(streetAgentColumn(line.role), agent), rows == lookups::Active ? "Active = 1" : Sql()}),
               alphabetical("StreetName"));
}

Sql isOffRoute(const RouteLine& line, Id agent)
{
    return Sql(line.column("StreetId") + " IN (SELECT StreetId FROM Street WHERE COALESCE(" +
                   streetAgentColumn(line.role) + ", 0) <> ?)",
               agent);
}

Outcome takeStreet(const RouteLine& line, Id street, Id agent)
{
    return changeStreet(street, {{streetAgentColumn(line.role), agent}});
}

Outcome passStreet(const RouteLine& line, Id street, Id from, const Value& to)
{
    const QString holder = streetAgentColumn(line.role);
    return operation([&] {
        db::requireRow(db::update("Street", {{holder, to}}, allOf({equals("StreetId", street), equals(holder, from)})),
                       "این خیابان دیگر در لیست این مامور نیست.");
    });
}

Outcome setStreetActive(Id street, bool active)
{
    return changeStreet(street, {{"Active", active}});
}

Sql receiptsByState(const RouteLine& line, const std::vector<NamedState>& states, const QString& amount,
                    const Sql& where)
{
    const auto figures = [&](const Sql& which, const QString& count, const QString& sum) {
        return Sql(
            QString("COUNT(*) FILTER (WHERE ?) AS %1, CAST(COALESCE(SUM(%2) FILTER (WHERE ?), 0) AS BIGINT) AS %3")
                .arg(count, line.column(amount), sum),
            which, which);
    };
    std::vector<Sql> columns{figures(allOf({}), "SumNO", "SumPrice")};
    for (const auto& [name, state] : states)
        columns.push_back(figures(equals(line.column(line.stateKey()), state), "No" + name, "Sum" + name));

    const Sql type(line.column(line.typeKey()) + ", " + line.typeName());
    return Sql("SELECT ?, ? FROM " + line.receipts + " ? WHERE ? GROUP BY ? ORDER BY ?", type, joined(columns, ", "),
               joinTypes(line), where, type, inOrderOf(line, {line.typeKey()}));
}

Sql ledger(const RouteLine& line, const Sql& where)
{
    return Sql("SELECT MamorAcc.*, MonthTypeName, StreetName, " + line.typeName() + " ? ORDER BY ?, MamorAccId",
               fromLedger(line, where), inOrderOf(line, {"MonthTypeId", line.typeKey(), "StreetId", line.source}));
}

Sql ledgerTotals(const RouteLine& line, const Sql& where)
{
    const Sql groups(QString("MamorAcc.Year, MamorAcc.Babat, %1.MonthTypeId, MonthTypeName, %1.StreetId, StreetName,"
                             " %1.%2, %3")
                         .arg(line.receipts, line.typeKey(), line.typeName()));
    return Sql("SELECT ?, CAST(SUM(MamorAcc.Amount) AS BIGINT) AS SumAmount ? GROUP BY ? ORDER BY ?, ?", groups,
               fromLedger(line, where), groups, inOrderOf(line, {"MonthTypeId", "StreetId", line.typeKey()}),
               alphabetical("MamorAcc.Babat"));
}

} // namespace routes
