#pragma once

#include "sms/records/gateways/SmsGateway.h"

namespace courida {

/// Courida's choice of clients for `Tsms`: SOAP for provider 0 where `SoapAddress` is set, and else Benevia's.
std::unique_ptr<SmsGateway> gatewayOf(const SmsLine& line);

} // namespace courida
