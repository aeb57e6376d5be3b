#pragma once

#include "sms/records/gateways/SmsGateway.h"

namespace courida {

/// Courida's choice of clients for `Tsms`: SOAP for provider 0, REST for provider 1, and none for the others.
std::unique_ptr<SmsGateway> gatewayOf(const SmsLine& line);

} // namespace courida
