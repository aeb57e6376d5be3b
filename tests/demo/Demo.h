#pragma once

#include "core/Types.h"

/// A small charity to look at and to test on. Its history ends on the clock's today, and is the same on every run.
namespace demo {

/// Fills a new database, in one transaction. Only the permission tables stay as they are: their keys are those of
/// the catalogue of screens.
void fill();

// Rows that are worth showing. Where a row has a donor or an agent, it is `sampleDonor` or `sampleAgent`.

constexpr Id sampleUser = 1; ///< "admin" of group 1, whose password is "admin".
constexpr Id clerkUser = 2;  ///< "karimi" of `clerkGroup`. Every user's password is the user name.
constexpr Id clerkGroup = 2;

constexpr Id sampleDonor = 101;     ///< Takes part in every line, has credit, is a volunteer and was born today.
constexpr Id duplicateDonor = 4001; ///< `sampleDonor` entered a second time, with no history.
constexpr Id sampleAgent = 1;       ///< Holds all three roles on `sampleStreet`.
constexpr Id sampleStreet = 1;
constexpr Id sampleProject = 1;
constexpr Id sampleCall = 1;

constexpr Id sampleSubscription = 1;
/// Its receipt for this month, printed and not yet paid.
Id sampleSubscriptionReceipt();

constexpr Id sampleBox = 111; ///< Number 1 of type 11.
constexpr Id samplePlacement = 101;
/// Its receipt for this month, emptied and not yet counted. It lies in `sampleCountingBatch`.
Id sampleBoxReceipt();
constexpr Id sampleCountingBatch = 2;
constexpr Id sampleBoxRequest = 101;

// In each of the next three lines the sample receipt is in collection, and the draft is one to edit.
constexpr Id sampleSacrificeSubscription = 1;
constexpr Id sampleSacrificeReceipt = 101;
constexpr Id draftSacrificeReceipt = 201;
constexpr Id sampleSacrificeOrder = 101;

constexpr Id sampleOrderReceipt = 101;
constexpr Id draftOrderReceipt = 201;
constexpr Id sampleProductOrder = 101;
constexpr Id sampleProduct = 1;
constexpr Id sampleCeremony = 101;
constexpr Id sampleCeremonyOwner = 101;
constexpr Id samplePlace = 101;

constexpr Id sampleCashReceipt = 101;
constexpr Id draftCashReceipt = 201;
constexpr Id sampleAccount = 2; ///< Asks for details.

constexpr Id sampleDonorLedgerRow = 101; ///< Of a subscription receipt, like the next.
constexpr Id sampleAgentLedgerRow = 101;
constexpr Id sampleDeposit = 101;
constexpr Id sampleSurvey = 1;
constexpr Id sampleCommendation = 1;
constexpr Id sampleViolation = 1;
constexpr Id sampleSms = 101;
constexpr Id sampleSmsLine = 30001405;

} // namespace demo
