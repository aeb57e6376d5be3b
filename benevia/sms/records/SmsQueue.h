#pragma once

#include "db/Sql.h"
#include "db/Table.h"
#include "sms/records/SmsTypes.h"

/// The rows of `SMSSend`. A row is claimed before it is handed to a provider and settled afterwards, so that two
/// computers cannot both send it although no transaction is open in between.
namespace smsqueue {

enum class Stage { Waiting, Sent };

struct NewMessage {
    OutgoingSms sms;
    Id line = DefaultSmsLine;
    Id PersonId = 0;
    std::optional<SmsTopic> topic;
    std::optional<Id> ObjectId;
    SmsSchedule schedule;
    bool approved = false; ///< By the user, who may send on its line.
};

/// Returns the new `SMSId`; a failure is shown.
std::optional<Id> add(const NewMessage& message);

struct Queueing {
    Id line = DefaultSmsLine;
    SmsSchedule schedule = {};
    bool approved = false;
};

/// Queues `text`, its placeholders filled, for the donor behind a record, inside the open operation or in one of
/// its own, so that the donor it reads is the donor it writes. Nothing when he has no usable mobile or a placeholder
/// has no value. A failure is shown once the operation has ended, and never undoes it.
std::optional<Id> queueFor(const QString& text, const SmsTopic& topic, Id ObjectId, const Queueing& queueing);
/// Gives the donor `to` the rows that still wait for the donor `from` about records of `topic` whose keys the query
/// `objects` selects, when those records pass to him. A row in the words of one of the topic's automatic events is
/// written anew in them for `to`, with his mobile; any other (a clerk's own text, or one that cannot be written for
/// `to`) is deleted, since only `from` could read it. A row that a computer has claimed is left alone. Answers how
/// many were deleted. A step of the open operation.
int followDonor(const SmsTopic& topic, const Sql& objects, Id from, Id to);
/// Deletes a row, unless it has been sent or is being sent.
Outcome reject(Id SMSId);
/// Rejects each of the rows whose mobile an earlier one has.
Outcome rejectRepeated(const db::Table& rows);

/// Takes those of the rows that are at `stage` and free, and returns them in the order given.
std::vector<db::Row> claim(const std::vector<Id>& SMSIds, Stage stage);
/// Marks as sent each claimed row that has a reference at its position, and returns their number. The others are
/// freed, unless the provider `mayHaveSent` them: those stay claimed, so that no timer sends them again, and a person
/// decides in the outbox.
int settle(const std::vector<db::Row>& claimed, const std::vector<SmsReference>& references, Id line,
           bool mayHaveSent = false);

} // namespace smsqueue
