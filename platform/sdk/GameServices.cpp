#include "platform/sdk/GameServices.h"

namespace platform
{

GameServices& GameServices::instance()
{
    return instanceOf<GameServices>();
}

void GameServices::authenticate(std::function<void(const SignInResult&)> done)
{
    SignInResult result = success(kDefaultPlayerId, kDefaultUserName);
    if (!_scripts.empty())
    {
        result = std::move(_scripts.front());
        _scripts.pop_front();
    }
    post(kSignInSeconds,
         [this, result = std::move(result), done = std::move(done)]
         {
             _signedIn = result.success ? result : SignInResult{};
             if (done)
                 done(result);
         });
}

void GameServices::signOut()
{
    _signedIn = {};
}

} // namespace platform
