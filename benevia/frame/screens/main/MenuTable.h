#pragma once

#include "ui/Catalogue.h"

/// A command of the main menu that opens a screen, by its name in the catalogue and with its default input.
struct MenuEntry {
    QString action;
    QString caption;
    QString screen;
    Opens opens;
    QString keys = {};
    QString menuText = {}; ///< When it is not the caption.
    QString followUp = {}; ///< A dialog that then opens on the `Id` which the first one has answered.
};

struct TopMenu {
    QString title;
    std::vector<MenuEntry> baseData; ///< In a submenu above the other entries.
    std::vector<MenuEntry> entries;
};

/// The menus whose commands need a login and a permission, from right to left.
const std::vector<TopMenu>& businessMenus();
