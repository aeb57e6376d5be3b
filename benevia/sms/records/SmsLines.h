#pragma once

#include "sms/records/SmsTypes.h"

/// The provider that an `SMSSamanehId` names.
std::optional<TSamaneh> samanehOf(const QString& SMSSamanehId);

/// Whether the line's messages are only approved here, and sent by other means.
bool isGsmLine(Id line);
