#pragma once
// Stand-in of the game-services sign-in SDK: authenticate() signs the local player in
// asynchronously and reports success with the player's id and name, or failure with a reason.
#include "platform/sdk/SdkModule.h"

#include <deque>
#include <functional>
#include <string>

namespace platform
{

struct SignInResult
{
    bool success = false;
    std::string playerId;
    std::string userName;
    /// Why the sign-in failed.
    std::string error;
};

class GameServices : public SdkModule
{
public:
    static constexpr double kSignInSeconds = 1.0;
    static constexpr const char* kDefaultPlayerId = "local-player";
    static constexpr const char* kDefaultUserName = "Player";

    static GameServices& instance();

    /// `done` is always called, on a later frame.
    void authenticate(std::function<void(const SignInResult&)> done);
    void signOut();
    bool isAuthenticated() const { return _signedIn.success; }
    const std::string& playerId() const { return _signedIn.playerId; }
    const std::string& userName() const { return _signedIn.userName; }

    // --- Test hooks: the outcome of the next sign-in (used once, in order; default success) ---
    void scriptNextSignIn(SignInResult result) { _scripts.push_back(std::move(result)); }
    static SignInResult success(std::string playerId, std::string userName)
    {
        return {true, std::move(playerId), std::move(userName), {}};
    }
    static SignInResult failure(std::string error) { return {false, {}, {}, std::move(error)}; }

private:
    SignInResult _signedIn;
    std::deque<SignInResult> _scripts;
};

} // namespace platform
