#pragma once

#include "sms/records/SmsTypes.h"
#include "ui/patterns/Batches.h"

/// The action "ارسال پیامک" of an operations page: asks for a text and queues it, for approval in the outbox, to
/// the donor behind each ticked row. The rows need the key column of the topic's table, here `EshterakId`:
///
///     batches.add(smsBatch({"Eshterak", "Eshterak"}))
///
/// Change `whenEmpty` or `keepsTicks` in the answer where a page differs.
Batch smsBatch(const SmsTopic& topic, const QString& actionName = "aSMS");

/// Whether the user may use any active line; says so if not.
bool requireSmsLine();

/// Tells how a round of sending went.
void reportSent(int sent, int faulty);
