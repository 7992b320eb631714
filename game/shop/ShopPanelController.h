#pragma once
// The frame of the shop screen "ShopScene" on "ShopCanvas/SafeAreaPanel/ShopPanel": the top bar
// "Top Nav" shows the open city's cash and the boss money on every frame and holds the exit; the
// exit and the back key close the shop. The referral entries of the list stay hidden unless the
// scene clears `disableReferral`. Closing the shop ends a purchase the store sheet left started.
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/foundation/PanelControllerBase.h"

class ShopPanelController : public PanelControllerBase
{
public:
    static constexpr const char* kTopNav = "Top Nav";
    static constexpr const char* kContent = "Scroll View/Viewport/Content";

    engine::Button* getExitButton() override;
    /// The text below a child of the top bar ("Cash", "Super Cash").
    engine::Text* getText(engine::GameObject& parentTransform, const char* name) const;

    bool disableReferral = true;

protected:
    void awake() override;
    void update() override;
    void onDestroy() override;

private:
    engine::Ref<engine::Text> cashText;
    engine::Ref<engine::Text> superCashText;
};
