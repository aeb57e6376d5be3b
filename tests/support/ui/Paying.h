#pragma once

#include "support/ui/UiDriver.h"

/// Scripts the next payment dialog: paid today, by that payment method.
inline void willPay(UiDriver& user, Id method)
{
    user.onDialog("PardakhtGhabzForm", [&user, method] {
        user.choose("PardakhtTypeCombo", method);
        user.trigger("aSave");
    });
}
