#pragma once
// "notifications_off": asks for (Request) or stores (On: "/2", Off: "/1") the player's choice of
// notifications on the server. Only an asked-for answer is read: "notifcations" "on" or "off".
#include "game/online/FormBase.h"

class NotificationsOffForm : public FormBase
{
public:
    static constexpr const char* formKey = "notifications_off";

    enum class RequestType
    {
        Request = 0,
        On = 1,
        Off = 2
    };

    void Request(std::string userId, std::string secret, RequestType requestType);
    bool hasResult() const { return _hasResult; }
    bool isOn() const { return _hasResult && _isOn; }
    bool isOff() const { return !_hasResult || !_isOn; }

protected:
    std::vector<Parameter> apiParameters() const override;
    void parseResult(const nlohmann::json& answer) override;

private:
    std::string _userId;
    std::string _secret;
    RequestType _requestType = RequestType::Request;
    bool _hasResult = false;
    bool _isOn = false;
};
