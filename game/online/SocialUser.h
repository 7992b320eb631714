#pragma once
// The game-services account on the persistent object "SocialUser", with the account forms. It
// signs in when asked (the settings, and a first start's account creation), while the value
// "AuthenticateSocialUser" is missing or 1 (stored as 1 on success, 0 on failure; otherwise it
// fails at once); `authenticated` turns true when an attempt has finished either way. After a
// sign-in its linking machine (one step a frame) links the stored game account to the platform
// account once an identity with a secret of at least 5 characters is stored: a platform account
// already linked to this game account ends it, one linked to another account is left to the
// restore (never taken over here), an unlinked one is linked. The settings reach it as
// Service<ISocialSignIn>.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/foundation/ISocialSignIn.h"

#include <string>
#include <vector>

class CheckPlatformSavedForm;
class CreateUserForm;
class UserPlatformGameIdForm;

class SocialUser : public engine::Component
{
public:
    static constexpr const char* kObjectName = "SocialUser";
    static constexpr const char* kTemplatePath = "Prefabs/SocialUser";
    static constexpr const char* kAuthenticateKey = ISocialSignIn::kAuthenticateKey;
    /// The text keys of the game-service platforms' display names (Android, then iOS).
    static constexpr const char* kAndroidPlatformKey = "PlatformNameAndroid";
    static constexpr const char* kIosPlatformKey = "PlatformNameIos";
    /// Shortest secret the linking calls send.
    static constexpr size_t kMinimumSecretLength = 5;

    enum class State
    {
        StartCheckPlatformSavedFormRequest = 0,
        WaitForCheckPlatformSavedFormRequestAnswer = 1,
        WaitForOldUserWithSameSocialId = 2,
        StartUserPlatformGameIdFormRequest = 3,
        WaitForUserPlatformGameIdFormRequestAnswer = 4,
        NothingToDo = 5
    };

    /// The persistent instance, made on first use (nullptr while no scene is loaded).
    static SocialUser* Instance();

    void Authenticate();
    void ClearAuthentication();
    /// Asks the server for a new account once (a creation already running is not repeated); its
    /// id and secret become the stored identity.
    void RequestCreateUser();

    std::string getPlatformName() const;
    const std::vector<std::string>& getPlatformNames();
    bool HasInfos() const { return hasInfos; }
    const std::string& GetUserName() const { return userName; }
    const std::string& GetUserId() const { return socialUserId; }
    bool IsAuthenticated() const { return authenticated; }
    State updateState() const { return _updateState; }

    /// The last sign-in attempt has finished, with success or failure.
    bool authenticated = false;
    /// The sign-in data is usable.
    bool hasInfos = false;
    std::string socialUserId;
    std::string userName;
    std::vector<std::string> platformNames;

protected:
    void start() override;
    void update() override;

private:
    void finish(bool success);
    engine::Routine createUser();
    void startCheck();
    void waitForCheck();
    void startLink();
    /// The stored identity, when the linking calls may send it.
    bool readLinkParameters();

    engine::Ref<CheckPlatformSavedForm> _checkPlatformSavedForm;
    engine::Ref<UserPlatformGameIdForm> _userPlatformGameIdForm;
    engine::Ref<CreateUserForm> _createUserForm;
    std::string userId4Request;
    std::string secret4Request;
    std::string platformId4Request;
    std::string platform4Request;
    State _updateState = State::StartCheckPlatformSavedFormRequest;
    bool _creating = false;
    /// Counts attempts so that the answer of an attempt replaced by a newer one is ignored.
    int _attempt = 0;
    static inline engine::Ref<SocialUser> _instance;
};
