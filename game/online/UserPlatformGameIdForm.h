#pragma once
// "add_user_platform_game_id": links the game account to the platform account. The answer's
// "status" is kept; a status containing "added" or "already_saved" is a success.
#include "game/online/FormBase.h"
#include "game/online/PlatformAccountParameters.h"

class UserPlatformGameIdForm : public FormBase
{
public:
    static constexpr const char* formKey = "add_user_platform_game_id";

    void Request(std::string userId, std::string secret, std::string platformId, std::string platform);
    bool HasResult() const { return hasResult; }
    bool IsStatusOk() const { return hasResult && status; }
    const std::string& StatusString() const { return statusString; }

protected:
    std::vector<Parameter> apiParameters() const override;
    void parseResult(const nlohmann::json& answer) override;

private:
    PlatformAccountParameters _call;
    bool hasResult = false;
    bool status = false;
    std::string statusString;
};
