#pragma once
// "create_user" + "/" + device model + "/" + the system language's English name: a new account.
#include "game/online/IdentityAnswerForm.h"

class CreateUserForm : public IdentityAnswerForm
{
public:
    static constexpr const char* formKey = "create_user";

    /// Takes the device model and the language anew and sends the call.
    void Request();

protected:
    void awake() override;
    std::vector<Parameter> apiParameters() const override;

private:
    void takeDevice();
    std::string _device;
    std::string _country;
};
