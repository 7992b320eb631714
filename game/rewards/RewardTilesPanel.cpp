/*
 * Fills a grid with reward tiles copied from a template and empties it on closing. The two part
 * references point at one tile at a time, the latest added.
 */
#include "game/rewards/RewardTilesPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void RewardTilesPanel::showPanel()
{
    if (engine::GameObject* panel = congratulationsPanel.get())
        panel->setActive(true);
}

void RewardTilesPanel::addTile(engine::SpriteRef picture, const std::string& text)
{
    engine::GameObject* grid = congratulationsPanelGrid.get();
    engine::GameObject* tile = grid ? engine::Resources::instantiate(tileTemplate, grid) : nullptr;
    if (!tile)
        return;
    // Must come before the filling, or the picture and text would go into the previous tile.
    setRewardTransformVariables(*tile);
    if (engine::Image* image = rewardImageTransform.get())
        image->setSprite(std::move(picture));
    if (engine::Text* label = rewardTextTransform.get())
        label->setText(text);
}

void RewardTilesPanel::setRewardTransformVariables(engine::GameObject& tile)
{
    rewardImageTransform = tile.getComponent<engine::Image>();
    engine::GameObject* text = tile.findChild(kRewardText);
    // A template without the text child clears the reference, so the old tile's label is not
    // overwritten.
    rewardTextTransform = text ? text->getComponent<engine::Text>() : nullptr;
}

void RewardTilesPanel::closeCongratulationsPanel()
{
    // Emptying the grid keeps old rewards out of the next showing.
    if (engine::GameObject* grid = congratulationsPanelGrid.get())
        for (const auto& child : grid->children())
            engine::GameObject::destroy(child.get());
    if (engine::GameObject* panel = congratulationsPanel.get())
        panel->setActive(false);
}
