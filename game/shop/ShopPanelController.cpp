#include "game/shop/ShopPanelController.h"

#include "engine/core/GameObject.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/IShopManager.h"
#include "game/foundation/Service.h"

#include <string>

engine::Button* ShopPanelController::getExitButton()
{
    engine::GameObject* exit = gameObject().findChild(std::string(kTopNav) + "/Exit");
    return exit ? exit->getComponent<engine::Button>() : nullptr;
}

engine::Text* ShopPanelController::getText(engine::GameObject& parentTransform, const char* name) const
{
    engine::GameObject* text = parentTransform.findChild(std::string(name) + "/Text");
    return text ? text->getComponent<engine::Text>() : nullptr;
}

void ShopPanelController::awake()
{
    PanelControllerBase::awake();
    if (engine::Button* exit = exitButton.get())
        bindExitClick(*exit);
    if (engine::GameObject* top = gameObject().findChild(kTopNav))
    {
        cashText = getText(*top, "Cash");
        superCashText = getText(*top, "Super Cash");
    }
    engine::GameObject* content = gameObject().findChild(kContent);
    if (disableReferral && content)
        for (const char* entry : {"referal code", "ReferalCode"})
            if (engine::GameObject* referral = content->findChild(entry))
                referral->setActive(false);
}

void ShopPanelController::update()
{
    if (engine::Text* cash = cashText.get())
        cash->setText(GameManager::statics().cashMoney.ToString());
    if (engine::Text* bossMoney = superCashText.get())
        bossMoney->setText(std::to_string(GameManager::getBossMoney()));
}

void ShopPanelController::onDestroy()
{
    PanelControllerBase::onDestroy();
    Service<IShopManager>::get().setStartedInAppPurchase(false);
}
