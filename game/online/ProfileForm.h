#pragma once
// The base of the profile forms: the call carries the stored identity alone ("/" + user id + "/" +
// secret), and its answer is for the PlayerProfileController of the open scene.
#include "engine/core/Ref.h"
#include "game/online/FormBase.h"

class PlayerProfileController;

class ProfileForm : public FormBase
{
protected:
    std::vector<Parameter> apiParameters() const override;
    /// The controller on the open scene's "Scripts", looked up again when it is gone with its scene.
    PlayerProfileController* controller();

private:
    engine::Ref<PlayerProfileController> _playerProfileController;
};
