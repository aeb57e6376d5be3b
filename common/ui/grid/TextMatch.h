#pragma once

#include <QString>

/// "Contains" for texts in memory. Like its twin in SQL it ignores case and the forms of yeh and kaf; it also takes
/// Persian digits for Latin ones.
class TextMatch {
public:
    explicit TextMatch(const QString& wanted = {});

    bool isEmpty() const { return wanted.isEmpty(); }
    /// Whether a number could hold the wanted text at all.
    bool isNumeric() const { return numeric; }
    bool isIn(QStringView text) const;

private:
    QString wanted;
    bool numeric;
};
