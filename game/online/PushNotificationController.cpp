/*
 * Keeps the stored preference and the two buttons in step: start() reads the value once, and each
 * switch stores the new value before it changes the buttons. The stored number counts "off", so it
 * is the reverse of the bool the buttons get.
 */
#include "game/online/PushNotificationController.h"

#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "game/foundation/SaveLoadManager.h"

void PushNotificationController::start()
{
    SetButtonsToCurrentStatus(engine::PlayerPrefs::GetInt(SaveLoadManager::kNotificationsKey, 0) == 0);
}

void PushNotificationController::store(int value)
{
    engine::PlayerPrefs::SetInt(SaveLoadManager::kNotificationsKey, value);
    engine::PlayerPrefs::Save();
}

void PushNotificationController::ChangeNotificationStatusToOff()
{
    store(1);
    SetButtonsToCurrentStatus(false);
}

void PushNotificationController::ChangeNotificationStatusToOn()
{
    store(0);
    SetButtonsToCurrentStatus(true);
}

void PushNotificationController::SetButtonsToCurrentStatus(bool notificationsOn)
{
    // The buttons are checked separately, so with one reference empty the other still follows the
    // status.
    if (OnButton)
        OnButton->setActive(notificationsOn);
    if (OffButton)
        OffButton->setActive(!notificationsOn);
}
