#pragma once
// The unlock effects of one floor object, driven by the events of the floor's animation clips:
// Activate (during "Buy") throws debris and dust puffs at five heights around the effect origin;
// AnimationFinished (end of "Buy") and AlreadyUnlockedFinished (end of "AlreadyUnlocked", played
// at scene start by floors unlocked before) remove the animator and hand the floor back to the
// grid's FloorController, which announces it with "NFUL".
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

class FloorController;

class FloorEffects : public engine::Component
{
public:
    static constexpr const char* kEffectParent = "ScrollContents";
    static constexpr const char* kCanvas = "Canvas";
    static constexpr int kEffectHeights = 5;
    static constexpr int kDebrisPerHeight = 2;

    /// The scene's values: the templates by resource path, where the effects start (the floor
    /// itself when none), the spacing of the five heights and the random spread of the puffs.
    void configure(std::string poofTemplate, std::string debrisTemplate, engine::GameObject* effectTransform,
                   float distance = 64.f, float randomFactor = 12.f);

    void Activate();
    void AnimationFinished();
    void AlreadyUnlockedFinished();

protected:
    void awake() override;
    void start() override;

private:
    FloorController* grid();
    void removeAnimator();
    void throwDebris(engine::GameObject& parent, engine::Vec3 at);
    void throwPoof(engine::GameObject& parent, engine::Vec3 at);
    float canvasScale() const;

    std::string _poofTemplate;
    std::string _debrisTemplate;
    engine::Ref<engine::GameObject> _effectTransform;
    float _distance = 64.f;
    float _randomFactor = 12.f;
    engine::Ref<FloorController> _floorController;
};
