#pragma once

#include "ui/Layout.h"

// What the login page, the splash and the other faces of the program are made of.

inline constexpr auto programTitle = "نرم افزار يکپارچه مديريت دهشمندان";

/// The logo, or a Breeze icon, above a title; both centred.
ui::Item emblem(const QString& title, const QString& icon = {});
QLabel* centredLabel(const QString& name, const QString& text, ui::TextRole role);
/// A whole page: a roomy card of that width on faint tilework.
ui::Item centredCard(int width, const ui::Items& items);

/// A command with a line that explains it, as a row of a card.
struct Offer {
    Action& action;
    QString explanation;
};
/// A page that only leads on: a card of a few commands and the way back.
ui::Item offerCard(const ui::Item& heading, const std::vector<Offer>& offers, Action& back);
