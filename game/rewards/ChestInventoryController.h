#pragma once
// The chest inventory (scene "ChestInventory", on "ChestUICanvas/SafeAreaPanel"): browse the owned
// chests or the owned card sets one rarity index (0 common to 3 legendary) at a time, each mode
// keeping its own index, and open one. A chest draws its worker cards and shows them in
// "ChestScene"; a card set is opened through the poster collection, which lays its cards out in a
// card deck under "CardDeckParent". Every opening path refuses a
// rarity with none owned, and an opening that yields nothing consumes nothing.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <string>

class CardPrefab;
class ChestPrefab;
class SceneChangeManager;

class ChestInventoryController : public engine::Component
{
public:
    static constexpr const char* kSceneName = "ChestInventory";
    static constexpr const char* kChestSceneName = "ChestScene";
    static constexpr const char* kControllerPath = "ChestUICanvas/SafeAreaPanel";
    static constexpr const char* kChestModel = "ChestPrefab";
    static constexpr const char* kCardSetModel = "CardPackPrefab";
    static constexpr const char* kNameText = "ChestNameText";
    static constexpr const char* kCounterText = "ChestCounter";
    static constexpr const char* kLeftButton = "LeftButton";
    static constexpr const char* kRightButton = "RightButton";
    static constexpr const char* kChestTab = "ChestTab";
    static constexpr const char* kCardSetTab = "CardSetTab";
    static constexpr const char* kShopButton = "ShopButton";
    static constexpr const char* kExitButton = "ExitButton";
    static constexpr const char* kOpenButton = "OpenButton";
    /// Where the card deck of an opened set is placed (the last child, over the whole inventory).
    static constexpr const char* kCardDeckParent = "CardDeckParent";

    /// Raised when a card deck of the running game closes; the inventory then re-initializes the
    /// card-set model.
    static bool& cardDeckJustDestroyed();

    /// Unless the click debounce refuses it, opens one item of the rarity index in the current mode.
    void onChestButtonClicked(int rarity);
    /// Opens one chest of the rarity the chest model shows, as onChestButtonClicked does in chest mode.
    void OnChestButtonClick();
    /// Opens one item without the debounce (the models' opening, after their wait).
    void openItem(int rarity);
    void onLeftButtonClicked() { browse(-1); }
    void onRightButtonClicked() { browse(+1); }
    void activateChestPrefab();
    void activateCardSetPrefab();
    void OpenShop();
    void onExitButtonClicked();
    void handleButtonActivationState(bool active);
    /// Opens one card set of the poster rarity (1 to 4) into a new card deck; false when nothing was drawn.
    bool openCardSet(int posterRarity);
    std::string getChestNameByCounter() const { return chestName(activeChest); }
    std::string getCardSetNameByCounter() const { return cardSetName(activeCardSet); }
    static std::string chestName(int index);
    static std::string cardSetName(int index);
    void setCounterText(const std::string& text);

    int activeChest = 0;
    int activeCardSet = 0;
    bool isChestPrefab = true;
    std::string activeSection = "Crates";

protected:
    void awake() override;
    void start() override;
    void update() override;

private:
    void browse(int step);
    void openChest(int rarity);
    void setNameText(const std::string& text);
    void bind(const char* child, void (ChestInventoryController::*handler)());

    engine::Ref<engine::Text> chestNameText;
    engine::Ref<engine::Text> chestcounter;
    engine::Ref<ChestPrefab> chestPrefab;
    engine::Ref<CardPrefab> cardPrefab;
    engine::Ref<engine::Button> leftButton;
    engine::Ref<engine::Button> rightButton;
    engine::Ref<engine::GameObject> cardDeckParentTransform;
    engine::Ref<SceneChangeManager> _sceneChangeManager;
};
