#pragma once
// The dated offers as drawn in the shop: the entry "Offers" of the special deals with one row per
// built-in offer ("Text", "TimeLeft", "ContentImage", "Button"), and the hidden result panel
// "OfferPanel" of the window ("Content" with "Title", "CloseOfferPanel" and the list
// "Scroll View"/"Viewport"/"Content" of hidden rows: a name, a picture and the amount picture).
// Both are handed to the ShopOfferManager with its pictures.
#include "engine/core/GameObject.h"

class ShopOfferManager;

class ShopOffersLayout
{
public:
    static constexpr int kResultRows = 6;

    static void buildOffers(engine::GameObject& section);
    static void buildResultPanel(engine::GameObject& window);
    /// Adds the manager to the window and hands it the rows, the panel and the pictures.
    static ShopOfferManager& addManager(engine::GameObject& window);
};
