#pragma once
// The reminder switch "Notifications" of the settings: "OnButton" shows while reminders are on (the
// plain preference "Notifications" 0 or absent) and switches them off (1); "OffButton" shows while
// they are off and switches them on. Switching off cancels nothing already scheduled; the next
// pause or quit then arms no reminder.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine
{
class GameObject;
}

class PushNotificationController : public engine::Component
{
public:
    static constexpr const char* kEntryName = "Notifications";
    static constexpr const char* kOnButton = "OnButton";
    static constexpr const char* kOffButton = "OffButton";

    void NotificationsButtonClickedON() { ChangeNotificationStatusToOff(); }
    void NotificationsButtonClickedOff() { ChangeNotificationStatusToOn(); }
    void ChangeNotificationStatusToOff();
    void ChangeNotificationStatusToOn();
    void SetButtonsToCurrentStatus(bool notificationsOn);

    engine::Ref<engine::GameObject> OnButton;
    engine::Ref<engine::GameObject> OffButton;

protected:
    void start() override;

private:
    static void store(int value);
};
