// The boost pieces of a business scene's HUD as the simulation reaches them (Service<IBoostHud>):
// the overlay of the running boosts and the hint arrow over the boost button.
#include "engine/core/ProcessState.h"
#include "game/foundation/Service.h"
#include "game/rewards/BoostsInfoPanelController.h"
#include "game/rewards/BouncingArrow4Boost.h"
#include "game/simulation/IBoostHud.h"

namespace
{
class BoostHud : public IBoostHud
{
public:
    void attachOverlay(engine::GameObject& entrance) override
    {
        if (BoostsInfoPanelController* overlay = BoostsInfoPanelController::getInstance())
            overlay->SetParent(entrance);
    }
    void detachOverlay() override
    {
        if (BoostsInfoPanelController* overlay = BoostsInfoPanelController::known())
            overlay->ClearParent();
    }
    void showOverlay(bool visible) override
    {
        if (BoostsInfoPanelController* overlay = BoostsInfoPanelController::getInstance())
            overlay->setActive(visible);
    }
    void showHintArrow(bool visible) override
    {
        if (BouncingArrow4Boost* arrow = BouncingArrow4Boost::Instance())
            arrow->SetActive(visible);
    }
};

IBoostHud& makeBoostHud(IBoostHud&)
{
    return engine::processState<BoostHud>();
}

const Service<IBoostHud>::Provider g_provider(&makeBoostHud);
} // namespace
