#pragma once
// A congratulations panel that lists rewards as tiles: each tile is a copy of the tile template (an
// image with a child text "RewardText") under the grid. Closing removes every tile and hides the
// panel. The revolver's cash-out summary and the daily-quest gift are such panels.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Sprite.h"

#include <string>

namespace engine
{
class Image;
class Text;
} // namespace engine

class RewardTilesPanel : public engine::Component
{
public:
    static constexpr const char* kRewardText = "RewardText";

    // Set in the scene.
    engine::Ref<engine::GameObject> congratulationsPanel;
    engine::Ref<engine::GameObject> congratulationsPanelGrid;
    std::string tileTemplate;

    /// The parts of the tile being filled.
    engine::Ref<engine::Image> rewardImageTransform;
    engine::Ref<engine::Text> rewardTextTransform;

    void closeCongratulationsPanel();

protected:
    void showPanel();
    /// A new tile at the end of the grid with the picture and the text.
    void addTile(engine::SpriteRef picture, const std::string& text);
    void setRewardTransformVariables(engine::GameObject& tile);
};
