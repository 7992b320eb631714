#pragma once
// One hired manager of a stage: title, effect (kind, strength, duration), cool-down, price and
// name, and the moment it was last activated. Its phases, measured by the device clock from the
// activation moment with e = effect time x the owner's effect factor and c = cool-down / the
// owner's cool-down factor: not activated; active from 0 to e seconds inclusive; cooling down up
// to e + c inclusive; beyond that the next query clears the stamp and it is ready again. The
// factors are read at every query. Saved in the scene save (members listed below, in this order).
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Sprite.h"
#include "game/foundation/IdleNumber.h"
#include "platform/json/JsonFields.h"

#include <cstdint>
#include <string>

class IManagerOwner;

class ManagerObject
{
public:
    enum class Titles : int
    {
        Junior = 0,
        Senior = 1,
        Executive = 2
    };
    enum class Effect : int
    {
        MoveSpeedIncrease = 1,
        EarnSpeedIncrease = 2,
        CapacityIncrease = 3,
        LoadSpeedIncrease = 4,
        UpgradeCostDecrease = 6
    };

    ManagerObject() = default;
    explicit ManagerObject(IManagerOwner* owningStage) { belongsTo(owningStage); }

    /// Sets the owner (after loading, for every loaded manager) and drops the cached picture.
    void belongsTo(IManagerOwner* stage);
    /// The owning stage while it exists; nullptr before belongsTo or after it was destroyed.
    IManagerOwner* owner() const;

    float EffectTimeWithSkillFactor() const;
    float CoolDownTimeWithSkillFactor() const;

    void activateManager();
    /// Seconds since activation; clears the stamp once the effect and the cool-down are over.
    float getSecondsPassed();
    bool isActive();
    bool isCoolingDown();
    float getRemainingEffectTime();
    float getRemainingCoolingDownTime();
    std::string getRemainingEffectTimeString() { return SecondsToTimeString(getRemainingEffectTime()); }
    std::string getRemainingCoolingDownTimeString() { return SecondsToTimeString(getRemainingCoolingDownTime()); }
    /// "2m05s" for 125.7, "59s" for 59.9, "05s" for 5.
    static std::string SecondsToTimeString(float f);
    /// Localized "Burn: " + remaining effect time, or "Wait: " + remaining cool-down.
    std::string GetEffectTimeString(bool showManagerEffectTime);
    std::string getTitleString() const;
    std::string getEffectTypeToString() const;
    static std::string titleName(Titles t);
    static std::string effectName(Effect e);

    /// Entry spriteIndex of the owner's pictures of the title; none for another title or index.
    engine::SpriteRef getSprite() const;
    /// The title colour; white for another title value.
    engine::Color getSpriteColor() const;
    static engine::Color titleColor(Titles t);

private:
    float effectSeconds() const { return EffectTimeWithSkillFactor(); }
    float coolDownSeconds() const { return CoolDownTimeWithSkillFactor(); }

    IManagerOwner* _idleBase = nullptr;
    engine::Ref<engine::Component> _idleBaseHandle;
    engine::SpriteRef _profileSprite;

public:
    int64_t activationTimeTicks = 0;
    float coolDownTime = 0.f;
    float effectTime = 0.f;
    Effect effectType = Effect::MoveSpeedIncrease;
    float effectValue = 0.f;
    std::string managerName;
    IdleNumber priceOfManager;
    int32_t spriteIndex = 0;
    Titles title = Titles::Junior;

    RAVELWICK_RECORD(ManagerObject, activationTimeTicks, coolDownTime, effectTime, effectType, effectValue, managerName,
                     priceOfManager, spriteIndex, title)
};
