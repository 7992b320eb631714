#pragma once
// The dialog of the scene "OneTimeOffer" on "OneTimeOfferCanvas/SafeAreaPanel/OneTimeOfferPanel",
// opened once in a game by the first tracked boss-money spend. "Button" buys the real-money product
// "onetimeoffer" and shows its price in "Button/Price" from the frame on which the store knows it;
// the dialog closes once that purchase is granted, and stays open after a cancel or a failure.
// "Exit" and the back key close it.
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "game/foundation/PanelControllerBase.h"
#include "game/shop/OfferPurchase.h"

class OneTimeOfferPanelController : public PanelControllerBase
{
public:
    static constexpr const char* kSceneName = "OneTimeOffer";
    static constexpr const char* kPanelPath = "OneTimeOfferCanvas/SafeAreaPanel/OneTimeOfferPanel";

    OneTimeOfferPanelController();

    engine::Button* getExitButton() override;
    void buyOneTimeOffer();
    /// Unloads the dialog's scene.
    void closeScene();

protected:
    void awake() override;
    void start() override;
    void lateUpdate() override;

private:
    /// Waits for the purchase started by the buy button; closes the dialog once it was granted.
    engine::Routine AwaitConfirmPanel();
    void showPrice();

    engine::Ref<engine::Button> buyButton;
    engine::Ref<engine::Text> priceText;
    OfferPurchase _purchase;
};
