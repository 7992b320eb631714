/*
 * Polls the station's money every frame and mirrors it in two children that start looks up once.
 */
#include "game/simulation/TransferStationController.h"

#include "game/foundation/GameSceneManager.h"
#include "game/simulation/BuildingObjects.h"

void TransferStationController::start()
{
    _imageTransform = gameObject().findChild("Image");
    _textTransform = gameObject().findChild("Text");
    // Sets the display right away, so the children do not show their scene state until the next
    // update.
    update();
}

void TransferStationController::update()
{
    const IdleNumber money = GameSceneManager::getMoneyInTransferStation();
    const bool any = money.getValue() > 0.0;
    BuildingObjects::show(_imageTransform.get(), any);
    BuildingObjects::show(_textTransform.get(), any);
    if (any)
        BuildingObjects::setText(_textTransform.get(), money.ToString());
}
