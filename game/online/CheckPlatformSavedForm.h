#pragma once
// "check_platform_saved": the game account already linked to a platform account, if any.
#include "game/online/IdentityAnswerForm.h"
#include "game/online/PlatformAccountParameters.h"

class CheckPlatformSavedForm : public IdentityAnswerForm
{
public:
    static constexpr const char* formKey = "check_platform_saved";

    void Request(std::string userId, std::string secret, std::string platformId, std::string platform);

protected:
    std::vector<Parameter> apiParameters() const override;
    void parseResult(const nlohmann::json& answer) override;

private:
    PlatformAccountParameters _call;
};
