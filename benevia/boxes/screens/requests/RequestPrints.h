#pragma once

#include "db/Table.h"

// The papers of box requests. A request is a row of `requests::list`.

inline constexpr auto NewBoxFormFile = "Gholak/GholakRequestNew.fr3";
inline constexpr auto EmptyingFormFile = "Gholak/GholakRequestTakhliye.fr3";
inline constexpr auto GroupFormFile = "Gholak/GholakRequestGroup.fr3";
inline constexpr auto BoxLabelFile = "Gholak/GholakLabl.fr3";
inline constexpr auto AgentReportFile = "Gholak/MamorReport.fr3";

/// The form that the agent takes to the donor, whichever the request's kind calls for.
void previewRequestForm(const db::Row& request);
/// One form for several requests of a donor.
void previewGroupForm(const db::Table& group);
void previewBoxLabels(const db::Table& rows);
void previewRequestList(const db::Table& rows);
/// Asks for the agent and the two dates first.
void previewAgentReport();
