#pragma once
// The game-services account as the settings screen asks it (game/online provides it). The neutral
// answer has no account service: nothing is available, nothing starts, nothing finishes.
class ISocialSignIn
{
public:
    /// The tutorial-store key of the switch: 1 while signed in or signing in, 0 after a failure or a sign-out.
    static constexpr const char* kAuthenticateKey = "AuthenticateSocialUser";

    virtual ~ISocialSignIn() = default;
    /// Whether there is an account service to ask now.
    virtual bool available() { return false; }
    virtual void Authenticate() {}
    virtual void ClearAuthentication() {}
    /// The last sign-in attempt has finished, with success or failure.
    virtual bool authenticated() { return false; }
};
