#pragma once
// The game-services account on the persistent object "SocialUser". Authenticate asks the
// platform's sign-in while the tutorial-store value "AuthenticateSocialUser" is missing or 1 and
// stores its outcome there (1 success, 0 failure), otherwise fails at once; `authenticated` turns
// true when the attempt has finished either way. ClearAuthentication signs out and stores 0. The
// settings reach it as Service<ISocialSignIn>.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/foundation/ISocialSignIn.h"

#include <string>

class SocialUser : public engine::Component
{
public:
    static constexpr const char* kObjectName = "SocialUser";
    static constexpr const char* kTemplatePath = "Prefabs/SocialUser";
    static constexpr const char* kAuthenticateKey = ISocialSignIn::kAuthenticateKey;

    /// The persistent instance, made on first use (nullptr while no scene is loaded).
    static SocialUser* Instance();

    void Authenticate();
    void ClearAuthentication();

    /// The last sign-in attempt has finished, with success or failure.
    bool authenticated = false;
    std::string socialUserId;
    std::string userName;

private:
    void finish(bool success);
    /// Counts attempts so that the answer of an attempt replaced by a newer one is ignored.
    int _attempt = 0;
    static inline engine::Ref<SocialUser> _instance;
};
