#pragma once

#include "core/Types.h"

#include <QString>

/// What the lines copy from the register into their own rows.
namespace demo {

struct Street {
    Id id;
    QString name;
    Id collector;
    Id emptier;
    Id deliverer;
    double difficulty;
};

struct Donor {
    Id id;
    QString name;
    QString family;
    QString fullName;
    QString mobile;
    QString phone;
    QString address;
    Street street;
    int placeOnRoute;
};

Street street(Id id);
Donor donor(Id id);

} // namespace demo
