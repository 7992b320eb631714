// The online subsystem's entries of the settings page: the reset button "ResetButton" and the
// reminder switch "Notifications" with its "OnButton" and "OffButton".
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/interface/SettingsScene.h"
#include "game/online/PushNotificationController.h"
#include "game/online/ResetButtonHandler.h"

namespace
{
// The entry is created without a click callback; the handler component goes on the button's own
// object instead.
void addResetButton(engine::GameObject& content)
{
    engine::Button& reset = SettingsScene::entry(content, SettingsScene::kFirstPartSlot, ResetButtonHandler::kEntryName,
                                                 "ResetGame", nullptr);
    reset.gameObject().addComponent<ResetButtonHandler>();
}

// Takes the slot right after the reset button, so a further entry here would need kFirstPartSlot +
// 2.
void addNotificationSwitch(engine::GameObject& content)
{
    engine::GameObject& holder =
        SettingsScene::entryHolder(content, SettingsScene::kFirstPartSlot + 1, PushNotificationController::kEntryName);
    // Added before the buttons because both click callbacks capture it by reference.
    auto& controller = holder.addComponent<PushNotificationController>();
    engine::Button& on = SettingsScene::holderButton(holder, PushNotificationController::kOnButton, "NotificationsOn",
                                                     [&controller] { controller.NotificationsButtonClickedON(); });
    engine::Button& off =
        SettingsScene::holderButton(holder, PushNotificationController::kOffButton, "NotificationsOff",
                                    [&controller] { controller.NotificationsButtonClickedOff(); });
    // The controller gets its buttons last, once both exist; until then it must not rely on them.
    controller.OnButton = &on.gameObject();
    controller.OffButton = &off.gameObject();
}

// The unnamed controller parameter is there to fit the signature addScenePart takes.
void addEntries(engine::GameObject& content, SettingsPanelController&)
{
    addResetButton(content);
    addNotificationSwitch(content);
}

// Registers during static initialisation, so the settings page needs no direct call into this
// code; the returned true just gives the constant a value.
const bool g_registered = []
{
    SettingsScene::addScenePart(&addEntries);
    return true;
}();
} // namespace
