#pragma once

#include "db/Value.h"

/// Looks up the name behind a key: `names::street(id)`. Empty when there is no such row.
struct NameOf {
    const char* table;
    const char* keyColumn;
    const char* expression;

    QString operator()(const Value& key) const;
    /// The name, or "وجود ندارد" when there is no such row.
    QString orMissing(const Value& key) const;
};

/// An expression: the name and the family of the donor or the user joined as `alias`; empty where there is none.
QString nameAndFamily(const QString& alias);

namespace names {

inline constexpr NameOf donor{"Person", "PersonId", "COALESCE(Name, '') || ' ' || COALESCE(Family, '')"};
inline constexpr NameOf agent{"Mamor", "MamorId", "COALESCE(MamorName, '') || ' ' || COALESCE(MamorFamily, '')"};
/// The family first, as the lists of agents to choose from show an agent (`lookups::agents`).
inline constexpr NameOf agentAsListed{"Mamor", "MamorId",
                                      "TRIM(COALESCE(MamorFamily, '') || ' ' || COALESCE(MamorName, ''))"};
inline constexpr NameOf street{"Street", "StreetId", "StreetName"};
inline constexpr NameOf periodType{"GhabzType", "GhabzTypeId", "GhabzTypeName"};
inline constexpr NameOf period{"MonthType", "MonthTypeId", "MonthTypeName"};
inline constexpr NameOf removalReason{"HazfType", "HazfTypeId", "HazfTypeName"};
inline constexpr NameOf paymentMethod{"PardakhtType", "PardakhtTypeId", "PardakhtTypeName"};
inline constexpr NameOf receiptText{"Matn", "MatnId", "MatnText"};

} // namespace names
