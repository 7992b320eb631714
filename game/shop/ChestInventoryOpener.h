#pragma once
// The way from the shop and the not-enough dialogs to the chest inventory: the screen's canvas (when
// named) loses its canvas group, animator and mask, so nothing of it plays on while it goes; the
// counts of the inventory's card-set and chest models still loaded are refreshed; then every scene
// above the business is unloaded and "ChestInventory" is loaded over it.
#include <string>

class ChestInventoryOpener
{
public:
    static void open(const std::string& canvasName = {});
};
