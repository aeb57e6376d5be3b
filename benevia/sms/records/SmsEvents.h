#pragma once

#include "core/Types.h"

#include <QString>

/// What the office may change of an automatic event, a row of `SMSAuto`.
namespace smsevents {

Outcome setActive(Id SMSAutoId, bool active);
Outcome setMessage(Id SMSAutoId, const QString& message);
Outcome setLine(Id SMSAutoId, Id line);

} // namespace smsevents
