// The consent panel's part of every business scene: DataPrivacy on "Game_UI" with its panel.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/online/DataPrivacy.h"
#include "game/simulation/BusinessScene.h"

namespace
{
void addConsentPanel(engine::Scene& scene, const std::string&)
{
    if (engine::GameObject* hud = scene.find(BusinessScene::kHudCanvas))
        DataPrivacy::buildPanel(*hud, hud->addComponent<DataPrivacy>());
}

const bool g_registered = []
{
    BusinessScene::addScenePart(BusinessScene::kOnlinePartOrder, &addConsentPanel);
    return true;
}();
} // namespace
