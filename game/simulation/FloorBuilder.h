#pragma once
// Builds the floor objects of a business building's floor grid with placeholder art: each floor
// "Floor -" + n with its FloorIdle, FloorEffects and unlock animator, and its children door,
// "MoneyBucket", "Worker", "LevelButton", "Manager", "ElevatorNumberPlate" and
// "FloorLockedSymbol" with the unlock panel. Also the effect templates the floors throw.
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Sprite.h"

#include <memory>
#include <string>

class FloorBuilder
{
public:
    static constexpr float kFloorWidth = 820.f;
    static constexpr float kFloorHeight = 300.f;
    static constexpr const char* kUnlockPanel = "UnlockPanel";
    static constexpr const char* kPoofTemplate = "Prefabs/FloorPoof";
    static constexpr const char* kDebrisTemplate = "Prefabs/FloorDebris";
    /// Seconds of the "Buy" animation (its effects come at kBuyEffectsAt) and of "AlreadyUnlocked".
    static constexpr double kBuySeconds = 1.2;
    static constexpr double kBuyEffectsAt = 0.3;
    static constexpr double kAlreadyUnlockedSeconds = 0.25;

    /// The graphics folder of the scene: "SceneElements_" + its letter + "1".
    static std::string elementFolder(const std::string& sceneId);
    static engine::SpriteRef elementSprite(const std::string& sceneId, const std::string& subPath);

    /// Adds floor `number` (1 for the top floor) as the last child of the grid.
    static engine::GameObject& buildFloor(engine::GameObject& grid, const std::string& sceneId, int number);
    /// The floors' animator: "Idle", and on the triggers "Buy" and "AlreadyUnlocked" the clips
    /// whose events drive FloorEffects.
    static std::shared_ptr<const engine::AnimatorController> floorAnimator();
    /// Registers the debris and puff templates once.
    static void registerEffectTemplates();

private:
    static void buildWorkPlace(engine::GameObject& floor, const std::string& sceneId);
    static void buildLock(engine::GameObject& floor, const std::string& sceneId);
};
