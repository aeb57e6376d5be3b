#pragma once

#include "db/Table.h"
#include "sms/records/SmsTypes.h"

/// The `SMSField` rows that a message of this topic may use: the donor's, and those of its own record.
db::Table smsFieldsOf(const SmsTopic& topic);

/// `text` with a value in place of each placeholder; nothing when one of them has none.
std::optional<QString> FillSMSFields(QString text, const SmsTopic& topic, Id PersonId, Id ObjectId);

struct Recipient {
    Id PersonId = 0; ///< 0 when the record is missing, has no donor or is of an unknown kind.
    QString Mobile;  ///< As it is stored.
};

/// The donor behind a record, with his mobile, in one statement.
Recipient donorBehind(const QString& ObjectName, Id ObjectId);
