#pragma once

#include "core/Types.h"

#include <QString>

/// An amount of up to fifteen digits in Persian words; anything else gives a text that says so.
/// The words end in a blank unless the last three digits are zeros.
QString NumberToWords(const QString& digits);
QString NumberToWords(Rials amount);
