// The online subsystem's entries of the settings page: the reset button "ResetButton".
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/interface/SettingsScene.h"
#include "game/online/ResetButtonHandler.h"

namespace
{
void addEntries(engine::GameObject& content, SettingsPanelController&)
{
    engine::Button& reset = SettingsScene::entry(content, SettingsScene::kFirstPartSlot, ResetButtonHandler::kEntryName,
                                                 "ResetGame", nullptr);
    reset.gameObject().addComponent<ResetButtonHandler>();
}

const bool g_registered = []
{
    SettingsScene::addScenePart(&addEntries);
    return true;
}();
} // namespace
