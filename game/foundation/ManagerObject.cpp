/*
 * Works out a manager's phase from a single stamp, activationTimeTicks, where 0 means ready. The
 * phase and remaining-time queries rely on getSecondsPassed, which resets the stamp once both
 * durations are over, so merely asking can change a saved member. Durations are scaled by the
 * owning stage's skill factors, and the texts, colours and pictures are chosen from the enum
 * values and spriteIndex.
 */
#include "game/foundation/ManagerObject.h"

#include "engine/core/DeviceClock.h"
#include "game/foundation/IManagerOwner.h"
#include "game/foundation/ScriptTexts.h"

#include <cstdio>
#include <cstdlib>

void ManagerObject::belongsTo(IManagerOwner* stage)
{
    _idleBase = stage;
    // The handle refers to the owner's component, which lets owner() notice a destroyed stage
    // before the plain pointer in _idleBase is used.
    _idleBaseHandle = stage ? &stage->managerOwnerComponent() : nullptr;
    _profileSprite.reset();
}

IManagerOwner* ManagerObject::owner() const
{
    return _idleBaseHandle ? _idleBase : nullptr;
}

float ManagerObject::EffectTimeWithSkillFactor() const
{
    IManagerOwner* stage = owner();
    return static_cast<float>(effectTime * (stage ? stage->getEffectTimeSkillFactor() : 1.0));
}

float ManagerObject::CoolDownTimeWithSkillFactor() const
{
    IManagerOwner* stage = owner();
    // A factor above 1 shortens the cool-down: 300 s with factor 2 becomes 150 s. Without an owner
    // the plain time counts.
    return static_cast<float>(coolDownTime / (stage ? stage->getCoolDownTimeSkillFactor() : 1.0));
}

void ManagerObject::activateManager()
{
    activationTimeTicks = engine::DeviceClock::now();
}

float ManagerObject::getSecondsPassed()
{
    auto passed =
        static_cast<float>(engine::DeviceClock::secondsBetween(activationTimeTicks, engine::DeviceClock::now()));
    if (passed > effectSeconds() + coolDownSeconds())
        activationTimeTicks = 0;
    // The elapsed time is returned even when the stamp was just cleared, so callers have to test
    // the stamp again afterwards.
    return passed;
}

bool ManagerObject::isActive()
{
    if (activationTimeTicks == 0) // never activated, or its cool-down is over: nothing to read off the clock
        return false;
    float passed = getSecondsPassed();
    return activationTimeTicks > 0 && passed <= effectSeconds();
}

bool ManagerObject::isCoolingDown()
{
    if (activationTimeTicks == 0)
        return false;
    float passed = getSecondsPassed();
    // With a 60 s effect and a 300 s cool-down, after 400 s the stamp has just been cleared while
    // 400 > 60 still holds; only the stamp test makes the answer false.
    return activationTimeTicks > 0 && passed > effectSeconds();
}

float ManagerObject::getRemainingEffectTime()
{
    float e = effectSeconds();
    return isActive() ? e - getSecondsPassed() : e;
}

float ManagerObject::getRemainingCoolingDownTime()
{
    float c = coolDownSeconds();
    // With 60 s of effect and 300 s of cool-down, 100 s after activation this gives 300 - (100 -
    // 60) = 260. A manager that is not cooling down reports the full 300.
    return isCoolingDown() ? c - (getSecondsPassed() - effectSeconds()) : c;
}

std::string ManagerObject::SecondsToTimeString(float f)
{
    int minutes = static_cast<int>(f / 60.f);
    int seconds = static_cast<int>(f - 60.f * static_cast<float>(minutes));
    char digits[16];
    // The sign is written apart because %02d counts it in the width: -5 gives "-05" here, not
    // "-5".
    std::snprintf(digits, sizeof digits, "%s%02d", seconds < 0 ? "-" : "", std::abs(seconds));
    return (minutes >= 1 ? std::to_string(minutes) + "m" : std::string()) + digits + "s";
}

std::string ManagerObject::GetEffectTimeString(bool showManagerEffectTime)
{
    if (showManagerEffectTime)
        return ScriptTexts::Localize("Burn") + ": " + getRemainingEffectTimeString();
    return ScriptTexts::Localize("Wait") + ": " + getRemainingCoolingDownTimeString();
}

std::string ManagerObject::titleName(Titles t)
{
    switch (t)
    {
    case Titles::Junior:
        return "Junior";
    case Titles::Senior:
        return "Senior";
    case Titles::Executive:
        return "Executive";
    }
    // The enum is stored as an int and can hold a number outside the listed titles; that number
    // then serves as the name.
    return std::to_string(static_cast<int>(t));
}

std::string ManagerObject::effectName(Effect e)
{
    switch (e)
    {
    case Effect::MoveSpeedIncrease:
        return "MoveSpeedIncrease";
    case Effect::EarnSpeedIncrease:
        return "EarnSpeedIncrease";
    case Effect::CapacityIncrease:
        return "CapacityIncrease";
    case Effect::LoadSpeedIncrease:
        return "LoadSpeedIncrease";
    case Effect::UpgradeCostDecrease:
        return "UpgradeCostDecrease";
    }
    return std::to_string(static_cast<int>(e));
}

std::string ManagerObject::getTitleString() const
{
    return ScriptTexts::Localize(titleName(title));
}

std::string ManagerObject::getEffectTypeToString() const
{
    return ScriptTexts::Localize(effectName(effectType));
}

engine::SpriteRef ManagerObject::getSprite() const
{
    IManagerOwner* stage = owner();
    const std::vector<engine::SpriteRef>* list = stage ? stage->managerSprites(title) : nullptr;
    if (!list || spriteIndex < 0 || spriteIndex >= static_cast<int>(list->size()))
        return nullptr;
    return (*list)[static_cast<size_t>(spriteIndex)];
}

engine::Color ManagerObject::titleColor(Titles t)
{
    switch (t)
    {
    case Titles::Junior:
        return engine::Color::rgba8(46, 204, 227);
    case Titles::Senior:
        return engine::Color::rgba8(227, 204, 46);
    case Titles::Executive:
        return engine::Color::rgba8(111, 209, 57);
    }
    return engine::Color::white();
}

engine::Color ManagerObject::getSpriteColor() const
{
    return titleColor(title);
}
