#pragma once
// The delivery check of a business scene (on "Scripts"; it runs once, when the component starts,
// after the shop state's own start). Ended deliveries are dropped first. With the first running
// delivery d0: a local date before d0's last payment date marks the player as a cheater for good
// ("CheaterFlag" 1), drops every delivery and shows the accusation; otherwise, when d0 is due (a day
// or more since its last payment date, or that date in a later month) and has not ended, the dialog
// "BossMoneyDelivery" opens with d0, or with one premium delivery of 450 a day when two or more
// run. The days since d0's last payment are stored under "DaysSinceLastDelivery" for the dialog.
// Nothing is paid and no date moves before the dialog's collect button is pressed.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/foundation/BossMoneyDelivery.h"

class SceneChangeManager;

class BossMoneyDeliveryController : public engine::Component
{
public:
    static constexpr const char* kDaysSinceLastDeliveryPref = "DaysSinceLastDelivery";
    static constexpr const char* kCheaterFlagPref = "CheaterFlag";
    static constexpr int kPremiumBossMoneyPerDay = 450;

    /// Whole days from the date of the first delivery's last payment to today's date (0 without one).
    static int getTotalDaysSinceLastDelivery();
    /// The first delivery is due and has not ended.
    static bool isDeliveryAvailable();
    /// Runs the check; the scene's start calls it once.
    void checkDeliveries();

protected:
    void start() override;

private:
    void openDialog(const BossMoneyDelivery& delivery);

    engine::Ref<SceneChangeManager> _sceneChangeManager;
};
