#pragma once

#include "db/Sql.h"
#include "db/Table.h"
#include "sms/records/SmsTypes.h"

#include <vector>

/// Raises an automatic event (a `Name` of `SMSAuto`) for a record, as the installation's settings say. Call it
/// inside the operation: its message is queued there, and so is committed or rolled back with what it tells of, and
/// it goes to the provider once that is committed and the command that ran it has told its outcome (`Errand`), if
/// `sendAtOnce` (by default `DirectSMSAutoSend`). Nothing that happens to the message undoes the operation.
///
///     raiseSmsEvent("EshterakGhabzPardakht", GhabzId);
void raiseSmsEvent(const QString& event, Id ObjectId, std::optional<bool> sendAtOnce = {});
/// Whether the event is switched on, as a column `SmsEventOn` for the statement that writes what it tells of to bring
/// along. A run or a batch then asks nothing more while it is off.
Sql smsEventSwitch(const QString& event);
/// A condition that holds while the event is switched off, for a statement that may only write what it tells of
/// then: its transaction may be committed with it, since no message is to be queued.
Sql smsEventIsOff(const QString& event);
/// Raises the event for a row that brought its `smsEventSwitch`, only if it was on.
void raiseSmsEvent(const QString& event, Id ObjectId, const db::Row& broughtSwitch);

/// What a mobile number that `Tprojehsms::checkmobile` refuses lacks.
inline constexpr auto MobileDigitsText = "شماره موبایل باید 10 یا 11 رقم باشد";

/// The SMS service. Every message is first a row of the queue `SMSSend`, and is sent from there, at once or later.
/// Whatever sends waits for the provider, so it must be called outside any transaction.
namespace Tprojehsms {

/// Queues `text`, its placeholders filled, for the donor behind a record, and returns the `SMSId`; inside the open
/// operation, if there is one. On the default line a message waits until somebody approves it in the outbox; on any
/// other the timer sends it.
std::optional<Id> Requestsms(const QString& text, const SmsTopic& topic, Id ObjectId, Id Line = DefaultSmsLine,
                             const SmsSchedule& schedule = {});
/// Queues, and sends at once.
SmsResult sendsms(const QString& text, const SmsTopic& topic, Id ObjectId, Id Line = DefaultSmsLine,
                  const SmsSchedule& schedule = {});

/// Queues the message of an automatic event. Without `AutoSend` the user is asked first, so it must then be called
/// outside any transaction; `templateactive` overrules the event's switch; `DirectSend` sends at once, except on a
/// GSM line.
SmsResult sendsmsAuto(const QString& event, Id ObjectId, bool AutoSend, bool templateactive, bool DirectSend);

/// Queues a test message to a number as it was typed, and returns the `SMSId`.
std::optional<Id> requestTest(const QString& mobile, const QString& text, Id Line);

/// Sends a queued row: `Sent`, `Failed`, or `Queued` when the user may not send on the line. A row that has been
/// sent, or that another computer is sending, is left alone. `ShowError` shows a failure to reach the provider.
SmsResult DirectSend(Id SMSId, Id Line = DefaultSmsLine, bool ShowError = true);
/// Sends a sent row once more, on its own line.
SmsResult resend(Id SMSId);

inline constexpr int LargestGroup = 100;
/// Sends up to `LargestGroup` queued rows in one request, and returns how many the provider accepted.
int SendGroupSMS(const std::vector<Id>& SMSIdList, Id Line);

/// One tick of the main window's timer: sends the 21 latest of today's queued rows that have a line. Never throws;
/// false after an error, when the timer is to stay off.
bool sendUnsent();

/// Asks for the delivery state of a sent row and stores it. Without an answer the row stays as it is.
std::optional<QString> checksms(Id SMSId);
/// The credit of a line's account.
std::optional<QString> checkmojody(Id Line);
std::optional<QString> checkmojody(const std::optional<SmsLine>& account);

/// The mobile as eleven digits; none unless it is 10 or 11 digits.
std::optional<QString> checkmobile(const QString& mobile);

/// Whether the user may send on this line, and not only queue.
bool checkDirectSendSecurity(Id Line);
/// Whether the user may use any active line.
bool checkLinesSecurity();

/// Nothing unless the line exists, is complete and has a known provider.
std::optional<SmsLine> GetSetting(Id Line);
/// Whether the line could be used. The provider is not asked.
bool checkwebservice(Id Line);
/// The line that stands in for `DefaultSmsLine`: the first active line of a provider, and not of a GSM modem; 0 when
/// there is none.
Id firstLine();

} // namespace Tprojehsms
