/*
 * Keeps the call's two parameters as members, filled at wake and again before each send, so
 * apiParameters only has to hand them over, model first, then language.
 */
#include "game/online/CreateUserForm.h"

#include "platform/device/DeviceInfo.h"
#include "platform/device/SystemLanguage.h"

void CreateUserForm::awake()
{
    IdentityAnswerForm::awake();
    takeDevice();
}

void CreateUserForm::takeDevice()
{
    _device = platform::DeviceInfo::deviceModel();
    _country = platform::SystemLanguage::name(platform::SystemLanguage::current());
}

void CreateUserForm::Request()
{
    takeDevice();
    startRequest(formKey);
}

std::vector<FormBase::Parameter> CreateUserForm::apiParameters() const
{
    return {{_device}, {_country}};
}
