#pragma once

#include "core/Types.h"

#include <QString>

#include <optional>

/// The providers.
enum class TSamaneh { SMSMelli, SMSHooshmand, ArdinData, PishgamRayan };

/// In place of a line's number: the line that the message was queued for, or else the first line.
inline constexpr Id DefaultSmsLine = 0;

/// A line as it is loaded for one request, its credentials in the clear.
struct SmsLine {
    Id SmsLineNumber = 0;
    QString SmsLineUser; ///< The account, or the token of a `PishgamRayan` line.
    QString SmsLinePassword;
    QString SmsLineDargah;
    TSamaneh SmsLineProvider = TSamaneh::SMSMelli;
    bool SmsLineActive = false;
};

/// The time asked for; all zeros for at once. It is stored and shown, but no provider is told.
struct SmsSchedule {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minutes = 0;
};

/// The kind of record that a message is about. It decides the placeholders and the way to the donor.
struct SmsTopic {
    QString PartName;   ///< All, Person, Cash, Eshterak, Gholak, Order or Zebh
    QString ObjectName; ///< The record's table.
};

/// The topic of a text that knows only the donor.
inline const SmsTopic AnyDonor{"All", "Person"};

/// One text on its way to one mobile.
struct OutgoingSms {
    QString Girandeh;
    QString Matn;
};

/// What the provider calls a message that it has accepted; nothing for a message that it has not.
using SmsReference = std::optional<QString>;

/// What became of a message.
enum class SmsResult {
    Skipped, ///< Not wanted: the event is unknown, switched off or declined.
    Faulty,  ///< Not queued: the donor has no usable mobile, or a placeholder has no value.
    Queued,  ///< It waits for the timer, or for somebody who may send on its line.
    Failed,  ///< Sending was tried and did not succeed; the row is as it was.
    Sent,
};
