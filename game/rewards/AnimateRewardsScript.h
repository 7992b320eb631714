#pragma once
// The reward fly-in of a HUD counter ("CASH", "SUPERCASH BACKGROUND", "ChestInventory"): Cash
// queues money icons, ceil(sqrt(pending amount)) of them, and the fixed steps launch them from the
// spawn point, each carrying the pending amount / icons left rounded to a whole number (halves to
// even); an item icon (chest or card set) is launched at once. Arriving icons pop the counter; only
// money icons add to the received sum. Purely visual: callers have credited the reward already.
// The premium counter's own button opens the shop on "Diamonds".
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Sprite.h"
#include "engine/ui/Text.h"
#include "game/foundation/IRewardCounter.h"

#include <string>
#include <vector>

class SceneChangeManager;

class AnimateRewardsScript : public engine::Component, public IRewardCounter
{
public:
    enum class TARGETTYPE : int
    {
        Money = 0,
        Chest = 1,
        CardPack = 2
    };
    static constexpr const char* kPopTrigger = "Pop";
    static constexpr const char* kIconTemplate = "Prefabs/RewardFlyer";
    static constexpr const char* kShopPanel = "Diamonds";

    /// Set up with the HUD: the icon template, where icons fly to, the counter's animator, the kind
    /// of counter and the pictures (chest and card-set pictures by rarity 1 to 4, index rarity - 1).
    struct Setup
    {
        std::string cashPrefab = kIconTemplate;
        engine::GameObject* flyingCashTarget = nullptr;
        engine::Animator* animator = nullptr;
        TARGETTYPE targetType = TARGETTYPE::Money;
        engine::SpriteRef currencySprite;
        std::vector<engine::SpriteRef> chestRaritySprites;
        std::vector<engine::SpriteRef> cardPackRaritySprites;
        engine::Text* debugText = nullptr;
    };
    void configure(Setup setup);

    /// Queues money icons; a non-positive or non-finite amount queues nothing.
    void Cash(double amount, engine::GameObject* cashParent, engine::Vec3 spawnPosition) override;
    /// Launches one chest or card-set icon (rarity 1 to 4) at once.
    void SpawnItemFlyer(int rarityType, engine::GameObject* cashParent, engine::Vec3 spawnPosition,
                        TARGETTYPE targetType);
    /// Launches one money icon carrying `amount` and takes it out of the queue.
    virtual void SpawnCashPrefab(double amount, engine::GameObject* cashParent, engine::Vec3 spawnPosition);
    void SendCash(double amount);
    void Pop();
    void UpdateDebugText();
    /// Unless the click debounce refuses it, opens the shop on its "Diamonds" panel.
    void goToShop();
    bool isSuperCashTransform() const;

    engine::GameObject* flyingCashTarget() const { return _flyingCashTarget.get(); }
    engine::SpriteRef currencySprite() const { return _currencySprite; }
    engine::SpriteRef itemSprite(TARGETTYPE type, int rarity) const;
    TARGETTYPE targetType() const { return _targetType; }
    double receivedCash() const { return _receivedCash; }
    int prefabsLeftToSpawn() const { return _cashPrefabsLeftToSpawn; }
    double cashLeftToSpawn() const { return _cashLeftToSpawn; }
    double spawnDelay() const { return _spawnDelay; }
    int getCashPerFrame() const { return cashPerFrame; }

protected:
    void awake() override { handleSuperCashTransform(); }
    void fixedUpdate() override;

private:
    void handleSuperCashTransform();
    /// A new icon under the parent (the counter's own parent when none is given) at the position.
    engine::GameObject* launchIcon(engine::GameObject* cashParent, engine::Vec3 spawnPosition);

    std::string _cashPrefab = kIconTemplate;
    engine::Ref<engine::GameObject> _flyingCashTarget;
    engine::Ref<engine::Animator> _animator;
    int _cashPrefabsLeftToSpawn = 0;
    double _cashLeftToSpawn = 0.0;
    double _t = 0.0;
    engine::Ref<engine::GameObject> _cashParent;
    engine::Vec3 _spawnPosition;
    double _spawnDelay = 0.0;
    engine::Ref<engine::Text> _debugText;
    double _receivedCash = 0.0;
    int cashPerFrame = 1;
    engine::SpriteRef _currencySprite;
    engine::Ref<SceneChangeManager> _sceneChangeManager;
    TARGETTYPE _targetType = TARGETTYPE::Money;
    std::vector<engine::SpriteRef> _chestRaritySprites;
    std::vector<engine::SpriteRef> _cardPackRaritySprites;
    int _shopClick = -1;
};
