#pragma once
// The ticket offer of the revolver screen, on "RevolverCanvas/SafeAreaPanel/RevolverPanel": the top
// bar's "TopNav/OfferButton" opens the panel "TicketOffer", which sells 10 revolver tickets for
// 1500 boss money ("Content/BMButton": paid, granted and written with the game save at once, or
// "NotEnoughBossMoney" when short) or as the real-money product "ticketoffer"
// ("Content/CashButton", its price in "Price" once the store knows it). Either purchase ends with
// `confirmPanel` ("TicketOfferConfirm"). "Content/Exit" hides the panel and unbinds all four
// buttons: the offer opens again only once the screen is loaded anew.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/shop/OfferPurchase.h"

#include <functional>
#include <utility>
#include <vector>

class TicketOfferPanelController : public engine::Component
{
public:
    static constexpr int kBossMoneyPrice = 1500;
    static constexpr int kTickets = 10;

    TicketOfferPanelController();

    void openOfferPanel();
    void onBossMoneyButtonClicked();
    void onCashMoneyButtonClicked();
    void onExitButtonClicked();

    /// Set in the scene.
    engine::Ref<engine::GameObject> confirmPanel;

protected:
    void start() override;
    void onDestroy() override;

private:
    /// Waits for the real-money purchase; once granted, shows the offer and its confirmation.
    engine::Routine AwaitConfirmPanel();
    void bind(engine::Ref<engine::Button>& button, std::function<void()> handler);
    void removeListeners();
    void setShown(engine::Ref<engine::GameObject>& object, bool shown);

    engine::Ref<engine::GameObject> offerPanelTransform;
    engine::Ref<engine::Button> offerButtonTransform;
    engine::Ref<engine::Button> bossMoneyButon;
    engine::Ref<engine::Button> cashButon;
    engine::Ref<engine::Button> exitButton;
    engine::Ref<engine::Text> priceText;
    std::vector<std::pair<engine::Ref<engine::Button>, int>> _listeners;
    OfferPurchase _purchase;
};
