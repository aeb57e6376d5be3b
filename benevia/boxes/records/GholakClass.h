#pragma once

#include "donors/records/WriteThroughRecord.h"

enum class GholakState { NotPlaced = 0, Placed = 1, Retired = 2 };

inline constexpr auto NoSuchBoxText = "قلکی به این شماره یافت نشد.";
inline constexpr auto NoHolderText = "قلک تحویل گیرنده فعال ندارد.";

/// A box. `set` (see `WriteThroughRecord`) takes State and GholakTypeID; a new type leaves the box's key as it is.
class TGholak : public WriteThroughRecord {
public:
    explicit TGholak(Id GholakID);

    GholakState State() const { return row().as<GholakState>("GholakStateId"); }
    Outcome setState(GholakState state) { return set("State", state); }
    bool isRetired() const { return State() >= GholakState::Retired; }

    /// Throws a `Refusal` unless the box can be placed with a donor.
    void requireFree() const;
};

/// The key of a box: the digits of the number written on it, then those of its type. Box 125 of type 14 is 12514.
/// 0 when that is beyond 64 bits.
Id boxKey(Id number, Id type);
