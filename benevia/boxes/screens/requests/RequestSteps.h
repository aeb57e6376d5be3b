#pragma once

#include "db/Table.h"

/// The steps of a request that take questions, dialogs or papers. A request is a row of `requests::list`.
namespace requestSteps {

/// Hands it to an agent and shows the form; with the donor's other registered requests, if the user likes.
void handToAgent(const db::Row& request);
/// Places the new box, or takes the emptied one in.
void deliver(const db::Row& request);
/// Shows the form of all that an agent holds for the request's donor, if that is more than one request.
void printGroup(const db::Row& request);
void remove(const db::Row& request);

void showComment(const db::Row& request);
void showLog(const db::Row& request);

} // namespace requestSteps
