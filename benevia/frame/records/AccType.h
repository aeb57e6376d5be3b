#pragma once

/// The business lines, as every `AccTypeId` column numbers them.
enum class AccType { Eshterak = 1, Gholak = 2, Cash = 4, Order = 5, Zebh = 6, OnAccount = 7 };
