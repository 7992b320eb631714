/*
 * Supplies the two identity parameters and a cached controller to the derived forms. A failed
 * lookup is not remembered, so the next call to controller() searches again.
 */
#include "game/online/ProfileForm.h"

#include "game/foundation/ServerIdentity.h"
#include "game/online/PlayerProfileController.h"

std::vector<FormBase::Parameter> ProfileForm::apiParameters() const
{
    return {{ServerIdentity::userId(), Part::UserId}, {ServerIdentity::secret(), Part::Secret}};
}

PlayerProfileController* ProfileForm::controller()
{
    if (!_playerProfileController)
        _playerProfileController = PlayerProfileController::find();
    return _playerProfileController.get();
}
