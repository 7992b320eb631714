#pragma once
// "check_facebook_saved": the game account linked to a social-network id, if any (no sender).
#include "game/online/IdentityAnswerForm.h"

class CheckFacebookForm : public IdentityAnswerForm
{
public:
    static constexpr const char* formKey = "check_facebook_saved";

    void Request(std::string userId, std::string secret, std::string facebookId);
    bool hasResult() const { return HasResult(); }

protected:
    std::vector<Parameter> apiParameters() const override;

private:
    std::string _userId;
    std::string _secret;
    std::string _facebookId;
};
