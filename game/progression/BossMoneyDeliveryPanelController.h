#pragma once
// The delivery dialog of the scene "BossMoneyDelivery", started with the delivery to pay. It shows
// the boss money due (the delivery's daily amount x "DaysSinceLastDelivery") and the days left
// until the first delivery ends; after a clock set back ("CheaterFlag" 1) it shows the accusation
// and pays nothing. "CollectButton" pays once per dialog: the boss money, for a premium delivery as
// many revolver tickets as days, then the deliveries' dates move to now, the shop state and the
// game save are written and the dialog closes 2.5 s later (a cheater's closes at once). Closed
// with the back key it pays nothing, and the same delivery is offered at the next start.
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/BossMoneyDelivery.h"
#include "game/foundation/IStartDialog.h"
#include "game/foundation/PanelControllerBase.h"

#include <cstdint>
#include <string>

class BossMoneyDeliveryPanelController : public PanelControllerBase, public IStartDialog<BossMoneyDelivery>
{
public:
    static constexpr const char* kSceneName = "BossMoneyDelivery";
    static constexpr const char* kImageObject = "BossMoneyDeliveryImage";
    static constexpr const char* kAmountObject = "BossMoneyAmountText";
    static constexpr const char* kTimeLeftObject = "TimeLeft";
    static constexpr const char* kDescriptionObject = "DescriptionText";
    static constexpr const char* kCollectButtonObject = "CollectButton";
    static constexpr float kUnloadDelaySeconds = 2.5f;
    static constexpr const char* kCheaterText =
        "You are accused of cheating because you set back the system time, your package got permanently removed "
        "if you think this is a mistake, please contact the support";
    /// The image's sprites: normal, premium and cheater delivery.
    static constexpr const char* bossMoneyDeliverySprites[3] = {"Sprites/BossMoneyDelivery/NormalDelivery",
                                                                "Sprites/BossMoneyDelivery/PremiumDelivery",
                                                                "Sprites/BossMoneyDelivery/CheaterDelivery"};

    engine::Button* getExitButton() override { return nullptr; }
    void startDialog(BossMoneyDelivery delivery) override;
    void collectBossMoney();

    int64_t bossMoneyToAdd = 0;

protected:
    void awake() override;

private:
    static bool isCheater();
    void fillPanel();

    BossMoneyDelivery _delivery;
    int _days = 0;
    bool _started = false;
    bool _collected = false;
    engine::Ref<engine::Image> _image;
    engine::Ref<engine::Text> _amount;
    engine::Ref<engine::Text> _timeLeft;
    engine::Ref<engine::Text> _description;
    engine::Ref<engine::Button> _collectButton;
};
