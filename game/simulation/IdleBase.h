#pragma once
// The base of the three idle stages (floor, elevator, base) and the one source of their numbers:
// getIdleValue combines a stage kind's value hooks (start value, per-level factors or summands,
// corrections) with the factors of prestige and the skill tree (memoised per type, prestige flag
// and level) and the live factors of the hired manager, worker cards, the Don bonus and poster
// tools. On top of it: level buying in steps of 1, 5, 10 or Max, boost levels that pay boss
// money, and the random creation of managers. The stage's saved state is its props record
// (getIdleManagerIdle).
//
// Lifecycle: awake (the scene object is created) refreshes the skill factors and subscribes to the
// cash-change broadcast "CMCH" and to changes of the skill factors (which drop the memoised
// prices); start reads the kept buy amount and warms the values of the supported types at the
// maximum level; onDestroy ends the subscriptions.
#include "engine/core/Bus.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Sprite.h"
#include "engine/ui/Button.h"
#include "game/foundation/IManagerOwner.h"
#include "game/foundation/ManagerObject.h"
#include "game/foundation/SkillItemType.h"
#include "game/simulation/IdleBaseTypes.h"
#include "game/simulation/IdlePropsBaseClass.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class IdleBase : public engine::Component, public IdleBaseTypes, public IManagerOwner
{
public:
    using VoidDelegate = std::function<void()>;
    using Effect = ManagerObject::Effect;
    using Titles = ManagerObject::Titles;

    static constexpr int kBuyAmountMax = -1;
    static constexpr double kSmallestValue = 0.1;
    static constexpr const char* kBuyAmountKeyPrefix = "BuyAmount_";
    static constexpr const char* kOverrideKeyPrefix = "Override:";
    static constexpr const char* kRecruitManagerScene = "RecruitManagerScene";

    enum class BuyResult
    {
        Bought,
        NotEnoughCash,
        NoRecord
    };

    // Values.
    /// The stage value of a type at a 0-based level; includePrestige is false only for the floors'
    /// idle-cash calculation. Never below 0.1.
    IdleNumber getIdleValue(IdleTypeIds type, int level, bool includePrestige);
    IdleNumber getExpectedCurrentValue(IdleTypeIds type) { return getIdleValue(type, getIdleLevel(), true); }
    /// The first type, in enumeration order, whose non-empty label equals `label`.
    std::optional<IdleTypeIds> getIdleTypeIdFromName(const std::string& label);
    void OverrideIdleValue(IdleTypeIds type, const IdleNumber& value)
    {
        overrideValues[type] = value;
        ++_overridesRevision;
    }
    void RemoveOverrideIdleValue(IdleTypeIds type)
    {
        overrideValues.erase(type);
        ++_overridesRevision;
    }
    /// Grows with every override set or removed, so that a reader of a value that follows only the
    /// level and the overrides can keep it.
    unsigned overridesRevision() const { return _overridesRevision; }
    /// Deletes the stored override keys of all current overrides; with addValue writes them anew.
    void makeOverrideIdleValuePersistent(bool addValue);
    std::string overrideKey(IdleTypeIds type);

    // Buy amounts and costs.
    int getBuyAmount(bool dontCache);
    bool isMaxFactorBuyAmount() const { return buyAmount == kBuyAmountMax; }
    /// 1, 5, 10 or -1 (Max), kept in the preferences under buyAmountKey(); other values are refused.
    bool setBuyAmount(int i);
    void SwitchUpdate();
    void UpgradeStatsChanged();
    /// Adds a listener of buy-amount changes; returns its id for removal.
    int addUpgradeStatsListener(VoidDelegate listener);
    void removeUpgradeStatsListener(int id);
    std::string buyAmountKey();

    IdleNumber getLevelUpCost();
    IdleNumber getLevelUpCost(int actLevel, int amount);
    int getLevelUpLevel() { return getIdleLevel() + getBuyAmount(false); }
    int getMaxBuyAmount(bool dontCache);
    int getMaxBuyAmount_Main(int currentLevel, const IdleNumber& cashMoney);
    bool enoughMoneyAvailableToBuyLevel();
    bool isLevelUpPossible();
    /// Buys the buy amount when the current city's cash covers it (the caller refuses a purchase
    /// past GetMaxLevel), pays boss money per boost level passed, and saves in every case.
    BuyResult BuyLevel();

    /// The stage's level button: opens the level-up dialog ("LevelScene") with this stage (debounced).
    void OnLevelButtonClicked();
    static constexpr const char* kLevelScene = "LevelScene";

    bool isBoostLevel(int level);
    int getLastBoostLevel(int level) const;
    int getNextBoostLevel(int level) const;
    std::string getLevelTitle();
    /// The text of the stage's level button: "Level", a line break and the level counted from 1.
    std::string getLevelButtonText();

    // Managers.
    ManagerObject createManager(const IdleNumber& buyPrice);
    /// Appends a new manager, assigns it when none is assigned; -1 without a props record.
    int hireManagerAndReturnIndex(const IdleNumber& buyPrice);
    /// The icon of a manager effect kind (the manager dialogs show it).
    static engine::SpriteRef getEffectPanelSprite(Effect effect);
    /// The manager button (debounced): the click sound and the recruit dialog "RecruitManagerScene"
    /// started with this stage.
    void OnManagerButtonClicked();
    /// The stage's manager slot, whose button opens the recruit dialog; nullptr without one.
    virtual engine::GameObject* getManagerTransform() = 0;
    /// The effect button: activates the assigned manager (debounced); false when nothing happened.
    bool OnEffectButtonClicked();
    bool activateAssignedManager();

    // IManagerOwner.
    engine::Component& managerOwnerComponent() override { return *this; }
    const std::vector<engine::SpriteRef>* managerSprites(Titles title) const override;

    // Hooks of a stage kind.
    virtual IdleType getIdleType() const = 0;
    virtual double getDonFactorForIdleValue(IdleTypeIds type) = 0;
    virtual double getUpgradeCostDecreaseFactor() { return 1.0; }
    virtual IdlePropsBaseClass* getIdleManagerIdle() = 0;
    virtual int getIdleLevel();
    int getIdleLevelStartingWith1() { return getIdleLevel() + 1; }
    virtual std::vector<IdleTypeIds> getSupportedIdleTypeIds() const = 0;
    virtual IdleNumber getCorrectValueForIdleTypAndLevel(const IdleNumber& value, IdleTypeIds type, int level) = 0;
    virtual IdleNumber getStartValueForIdleId(IdleTypeIds type, int level) = 0;
    virtual double getStartValueCostsFactorForScene(const std::string& sceneId) = 0;
    virtual IdleNumber getAbsoluteIdleValueForIdleTypeIdAndLevel(IdleTypeIds type, int level) = 0;
    /// The factor of one level; 0 means that the level uses its summand instead.
    virtual IdleNumber getFactorForIdleTypeIdAndLevel(IdleTypeIds type, int level) = 0;
    /// The summand of one level; NaN means none.
    virtual IdleNumber getSummandForIdleTypeIdAndLevel(IdleTypeIds type, int level);
    /// The localized label of a value type; empty for types the stage does not show.
    virtual std::string getIdleName(IdleTypeIds type) = 0;
    virtual double startValueCorrectionFactor() { return 1.0; }
    virtual int getAmountMoneyWorkers(int level) = 0;
    virtual IdleNumber calcManagerEffect(Effect effect, const IdleNumber& value, float effectValue) = 0;
    virtual IdleNumber getBossMoney4Boost() = 0;
    virtual const std::vector<int>& GetBoostLevels() const = 0;
    virtual int GetMaxLevel() const = 0;
    virtual std::string getBaseTitle(bool baseNameOnly, bool translate) = 0;
    virtual std::vector<Effect> getAllowedEffectTypes() const = 0;
    virtual float getMinEffectValue(Titles title, Effect effect) = 0;
    virtual float getMaxEffectValue(Titles title, Effect effect) = 0;

    /// The skill factor of a kind (1 until the skill tree exists).
    static double skillFactor(SkillItemType kind);
    /// The open business scene's id.
    static std::string currentSceneId();

    // State (not saved).
    int buyAmount = 1;
    bool isBoost = false;
    int currentSwitch = 0;
    std::vector<engine::SpriteRef> JuniorSprites;
    std::vector<engine::SpriteRef> SeniorSprites;
    std::vector<engine::SpriteRef> ExecutiveSprites;
    float time4IdleManager = 10.f;
    float time4CustomManager = 1.f;

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;
    /// The Button of the manager slot, bound at start; nullptr before or without one.
    engine::Button* managerButton() const { return _managerButton.get(); }

private:
    struct MemoKey
    {
        IdleTypeIds type;
        bool includePrestige;
        auto operator<=>(const MemoKey&) const = default;
    };
    /// The assigned manager and whether it is active: a change makes the cached price stale.
    using ManagerState = std::pair<int, bool>;

    IdleNumber getIdleValueInternNew(IdleTypeIds type, int level, bool includePrestige);
    IdleValueComponents levelOperation(IdleTypeIds type, int level);
    IdleNumber getManagerValue(const IdleNumber& value, IdleTypeIds type);
    IdleNumber getCardFactor(IdleTypeIds type);
    double getToolsFactorForIdleType(IdleTypeIds type);
    double prestigeFactor();
    double levelUpCostSkillDivisor();
    ManagerState managerState();
    bool boostLevelListed(int level) const;
    void readBuyAmount();
    void applyStoredOverrides();
    void OnCashMoneyChanged();
    void OnSkillFactorsChanged();
    void raiseUpgradeStats();

    std::map<MemoKey, std::map<int, IdleNumber>> cashedIdleValues;
    std::map<IdleTypeIds, std::map<int, IdleValueComponents>> internLevelDictionary;
    std::map<IdleTypeIds, IdleNumber> overrideValues;
    unsigned _overridesRevision = 0;

    int getLevelUpCost_idleLevel = -1;
    int getLevelUpCost_buyAmount = -1;
    IdleNumber getLevelUpCost_cacheValue{-1.0};
    ManagerState getLevelUpCost_managerState{-1, false};
    bool dontUseCacheOnLevelUpCost = true;
    int getMaxBuyAmount_level = -1;
    IdleNumber getMaxBuyAmount_cashMoney{-1.0};
    int getMaxBuyAmount_cachedValue = 1;
    bool dontUseCacheOnMaxBuyAmount = true;

    void bindManagerButton();
    /// Opens the dialog scene with this stage as its argument.
    void openDialogWithThisStage(const char* sceneName);

    engine::Ref<engine::Button> _managerButton;
    int _managerButtonListener = 0;
    std::map<int, VoidDelegate> _upgradeStatsListeners;
    int _nextUpgradeStatsListener = 1;
    engine::Bus::SubscriptionId _cashChangedSubscription = 0;
    int _skillFactorsListener = 0;
};
