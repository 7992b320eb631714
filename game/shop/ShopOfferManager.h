#pragma once
// The dated shop offers of the shop screen: when the screen starts, each offer fills its row under
// `shopOffersParent` ("SpecialDeals/Offers", one row per offer by position: "Text", "TimeLeft",
// "ContentImage", "Button"), hidden outside the offer's window; the time left is written once. A tap
// on a row's button grants its package at once, every time (chests, each boost and instant cash
// one by one, boss money), saves the game and lists what was granted on `offerPanel`
// ("ShopPanel/OfferPanel", rows under "Content/Scroll View/Viewport/Content": a name, a picture
// and the amount picture). An offer without a row, or a result past the panel's rows, is skipped
// and logged.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Sprite.h"
#include "game/shop/ShopOffer.h"
#include "game/shop/ShopPackage.h"

#include <string>
#include <vector>

namespace engine
{
class GameObject;
}

class ShopOfferManager : public engine::Component
{
public:
    using ShopItemTypes = ShopPackage::ShopItemTypes;
    static constexpr const char* kOfferListPath = "Content/Scroll View/Viewport/Content";

    void setShopOffers();
    /// Grants the package of the offer named `productID` (the last of that name); none grants nothing.
    void buyProduct(const std::string& productID);
    void addProducts(const ShopPackage& items);
    void showProducts(const ShopPackage& items);
    void setOfferPanelValues(int position, ShopItemTypes type, const ShopPackage& items, int positionInList);
    static std::string getNameForItem(ShopItemTypes type);
    engine::SpriteRef getSpriteForItem(ShopItemTypes type, const ShopPackage& items, int position,
                                       int positionInList) const;
    engine::SpriteRef getAmountOfItem(ShopItemTypes type, const ShopPackage& items, int position) const;
    /// The boost picture of the factor (x2 ... x2000), none for another factor.
    static engine::SpriteRef getSprite(int factor);
    /// "1h:02m:05.0s" below a day (negative spans too), "1d:1h:01m" from a day on.
    static std::string TimeSpanToString(long seconds);
    void createFirstShopPackage();

    // Set in the scene.
    engine::Ref<engine::GameObject> shopOffersParent;
    engine::Ref<engine::GameObject> offerPanel;
    /// 0 boss money, 1 common, 2 rare, 3 epic, 4 legendary chest, 5 instant cash.
    std::vector<engine::SpriteRef> itemSprites;
    std::vector<engine::SpriteRef> amountSprites;

protected:
    void start() override;

private:
    void fillRow(engine::GameObject& row, const ShopOffer& offer);
    engine::SpriteRef itemSprite(size_t index) const;

    std::vector<ShopOffer> _allShopOffers;
    ShopPackage _shopPackage1;
};
