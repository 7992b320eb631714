/*
 * Turns an amount into a queue of flying icons and drains it in the fixed steps. Cash adds to the
 * pending sum and derives icon count, spacing and attempts per step from the whole of it;
 * fixedUpdate then spends the queue through SpawnCashPrefab, which resets the timer. The received
 * sum is kept apart and grows only through SendCash. Item icons skip the queue.
 */
#include "game/rewards/AnimateRewardsScript.h"

#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "game/foundation/DoubleClickSuppressor.h"
#include "game/foundation/SceneChangeManager.h"
#include "game/rewards/SuperCashFlyer.h"

#include <cmath>

void AnimateRewardsScript::configure(Setup setup)
{
    _cashPrefab = std::move(setup.cashPrefab);
    _flyingCashTarget = setup.flyingCashTarget;
    _animator = setup.animator;
    _targetType = setup.targetType;
    _currencySprite = std::move(setup.currencySprite);
    _chestRaritySprites = std::move(setup.chestRaritySprites);
    _cardPackRaritySprites = std::move(setup.cardPackRaritySprites);
    _debugText = setup.debugText;
}

bool AnimateRewardsScript::isSuperCashTransform() const
{
    return gameObject().name().find("SUPERCASH") != std::string::npos;
}

void AnimateRewardsScript::handleSuperCashTransform()
{
    // The name is tested in awake, so it has to be set before then; a negative _shopClick means
    // the button is not bound yet.
    if (!isSuperCashTransform())
        return;
    _sceneChangeManager = SceneChangeManager::find();
    if (auto* button = getComponent<engine::Button>(); button && _shopClick < 0)
        _shopClick = button->onClick.addListener([this] { goToShop(); });
}

void AnimateRewardsScript::goToShop()
{
    if (DoubleClickSuppressor::suppress())
        return;
    if (!_sceneChangeManager)
        _sceneChangeManager = SceneChangeManager::find();
    if (SceneChangeManager* scenes = _sceneChangeManager.get())
        scenes->LoadShopWithPanel(kShopPanel);
}

void AnimateRewardsScript::Cash(double amount, engine::GameObject* cashParent, engine::Vec3 spawnPosition)
{
    // The icon count is the root of the pending amount: nothing to root, nothing to fly.
    if (!(amount > 0.0) || !std::isfinite(amount))
        return;
    _cashLeftToSpawn += amount;
    // A call before the queue is empty recounts from the joined sum instead of adding counts: 100
    // gives 10 icons, and another 300 with nothing launched yet gives 20, not 10 + 18.
    _cashPrefabsLeftToSpawn = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(_cashLeftToSpawn))));
    _cashParent = cashParent;
    _spawnPosition = spawnPosition;
    // The limits are exclusive: exactly 5000 still gets the 0.01 s delay, exactly 250 the slowest
    // tier.
    if (_cashLeftToSpawn > 5000.0)
    {
        _spawnDelay = 0.0;
        cashPerFrame = 5;
    }
    else if (_cashLeftToSpawn > 1000.0)
    {
        _spawnDelay = 0.01;
        cashPerFrame = 5;
    }
    else if (_cashLeftToSpawn > 250.0)
    {
        _spawnDelay = 0.025;
        cashPerFrame = 3;
    }
    else
    {
        _spawnDelay = 0.05;
        cashPerFrame = 1;
    }
}

void AnimateRewardsScript::fixedUpdate()
{
    // The timer advances once per attempt, so several attempts a step shorten the spacing.
    for (int attempt = 0; attempt < cashPerFrame; ++attempt)
    {
        // An idle queue stops the timer as well, since the skip comes before the advance.
        if (_cashPrefabsLeftToSpawn < 1 || _cashLeftToSpawn <= 0.0)
            continue;
        // Dividing by the icons still to come spreads the rounding: 10 flies as 4 icons carrying
        // 2, 3, 2 and 3, since 2.5 rounds to 2 and 8 / 3 to 3, and the last one takes the rest.
        if (_t > _spawnDelay)
            SpawnCashPrefab(std::nearbyint(_cashLeftToSpawn / _cashPrefabsLeftToSpawn), _cashParent.get(),
                            _spawnPosition);
        _t += engine::Time::fixedDeltaTime();
    }
}

engine::GameObject* AnimateRewardsScript::launchIcon(engine::GameObject* cashParent, engine::Vec3 spawnPosition)
{
    engine::Resources::Placement placement;
    placement.parent = cashParent ? cashParent : gameObject().parent();
    placement.worldPosition = spawnPosition;
    return engine::Resources::instantiate(_cashPrefab, placement);
}

void AnimateRewardsScript::SpawnCashPrefab(double amount, engine::GameObject* cashParent, engine::Vec3 spawnPosition)
{
    if (engine::GameObject* icon = launchIcon(cashParent, spawnPosition))
        if (auto* flyer = icon->getComponent<SuperCashFlyer>())
            flyer->InitInstance(amount, *this);
    // The queue shrinks even when no icon could be made; otherwise a missing template would be
    // tried again in step after step without end.
    _t = 0.0;
    _cashPrefabsLeftToSpawn -= 1;
    _cashLeftToSpawn -= amount;
}

void AnimateRewardsScript::SpawnItemFlyer(int rarityType, engine::GameObject* cashParent, engine::Vec3 spawnPosition,
                                          TARGETTYPE targetType)
{
    if (engine::GameObject* icon = launchIcon(cashParent, spawnPosition))
        if (auto* flyer = icon->getComponent<SuperCashFlyer>())
            flyer->InitInstance(rarityType, *this, static_cast<int>(targetType));
}

engine::SpriteRef AnimateRewardsScript::itemSprite(TARGETTYPE type, int rarity) const
{
    const std::vector<engine::SpriteRef>& sprites =
        type == TARGETTYPE::CardPack ? _cardPackRaritySprites : _chestRaritySprites;
    // Rarity 0, a negative one or one past the list gives no picture; the lower bound is tested
    // first, so a negative value never reaches the unsigned cast.
    return rarity >= 1 && static_cast<size_t>(rarity) <= sprites.size() ? sprites[static_cast<size_t>(rarity - 1)]
                                                                        : nullptr;
}

void AnimateRewardsScript::SendCash(double amount)
{
    _receivedCash += amount;
    UpdateDebugText();
}

void AnimateRewardsScript::Pop()
{
    if (engine::Animator* animator = _animator.get())
        animator->setTrigger(kPopTrigger);
}

void AnimateRewardsScript::UpdateDebugText()
{
    // std::to_string writes a double with six decimals, so 10 shows as 10.000000.
    if (engine::Text* text = _debugText.get())
        text->setText(std::to_string(_receivedCash));
}
