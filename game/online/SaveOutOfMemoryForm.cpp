/*
 * Sends one report with six text values, which Request() stores and apiParameters() hands to the
 * form base.
 */
#include "game/online/SaveOutOfMemoryForm.h"

void SaveOutOfMemoryForm::Request(std::string userId, std::string secret, std::string build, std::string device,
                                  std::string os, std::string runtime)
{
    // Filled before startRequest(), so the request finds this report's values. Only the user id
    // and secret carry a Part tag; the rest keep the default.
    _parameters = {{std::move(userId), Part::UserId},
                   {std::move(secret), Part::Secret},
                   {std::move(build)},
                   {std::move(device)},
                   {std::move(os)},
                   {std::move(runtime)}};
    startRequest(formKey);
}

std::vector<FormBase::Parameter> SaveOutOfMemoryForm::apiParameters() const
{
    return _parameters;
}
