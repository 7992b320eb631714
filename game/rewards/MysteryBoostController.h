#pragma once
// The mystery boosts on the boosts page of the inventory ("MysteryBoosts"): its buttons
// "MysteryBoostButton" and "SuperMysteryBoostButton" each grant one boost drawn from their table
// into the boost store and show it on the result panel "MysteryBoostPanel" (its "BoostImage", closed
// by its "CloseButton"). Nothing limits how often the buttons grant, so they show only while the
// setting "mysteryBoostButtons" is on (off by default).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Sprite.h"
#include "game/foundation/BoostInfo.h"

#include <utility>
#include <vector>

namespace engine
{
class Button;
class GameObject;
class Image;
} // namespace engine

class MysteryBoostManager;

class MysteryBoostController : public engine::Component
{
public:
    static constexpr const char* kObjectName = "MysteryBoosts";
    static constexpr const char* kPanelObject = "MysteryBoostPanel";
    /// The factors that have a picture, in the order of boostSprites.
    static constexpr int kPictureFactors[] = {2, 4, 5, 10, 20, 50, 100, 500, 1000};

    void getMysteryBoost();
    void getSuperMysteryBoost();
    BoostInfo getMysteryBoostBoostInfo();
    BoostInfo getSuperMysteryBoostBoostInfo();
    /// The picture of the factor, or nullptr.
    engine::SpriteRef getSprite(int factor) const;
    void closeBoostPanel();

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void grant(BoostInfo boost);
    void bind(const char* path, void (MysteryBoostController::*handler)());

    MysteryBoostManager* _mysteryBoostManager = nullptr;
    std::vector<engine::SpriteRef> boostSprites;
    engine::Ref<engine::Image> boostImage;
    engine::Ref<engine::GameObject> boostPanel;
    std::vector<std::pair<engine::Ref<engine::Button>, int>> _bindings;
};
