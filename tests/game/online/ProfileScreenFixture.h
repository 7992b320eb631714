#pragma once
// The screen "PlayerProfile" as the player opens it: the real business with the player's profile
// (identity 1234, the upload answered "added"), friends handed over by the loopback server's
// "get_friends", and the HUD's social button. Helpers tap the tabs and read what the screen shows.
#include "ProfileFixture.h"

#include "engine/core/ChildLookup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/foundation/SceneChangeManager.h"
#include "game/online/FriendProfilesRequest.h"

#include <string>
#include <vector>

class ProfileScreenFixture : public ProfileFixture
{
protected:
    static constexpr const char* kScreen = "PlayerProfile";
    static constexpr const char* kCanvas = "PlayerProfileCanvas/";
    static constexpr const char* kFriends = "get_friends";

    ProfileScreenFixture()
    {
        storeIdentity();
        respond("create_player_profile/", ravelwick::test::LoopbackResponse::json(R"({"status":"added"})"));
    }

    /// A friend as the server sends one: name, portrait, the four cities' idle cash, last business.
    struct Friend
    {
        std::string name;
        int picture = 1;
        double newYork = 0.0, chicago = 0.0, hollywood = 0.0, lasVegas = 0.0;
        std::string last = "A1";
    };
    /// The answer of "get_friends": the invited count first, then the friends, as one JSON string literal.
    static ravelwick::test::LoopbackResponse friendsAnswer(const std::vector<Friend>& friends, int invited = 0)
    {
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        list.push_back({{"invited", invited}});
        for (const Friend& f : friends)
            list.push_back({{"name", f.name},
                            {"picture", f.picture},
                            {"NewYorkIC", f.newYork},
                            {"ChicagoIC", f.chicago},
                            {"HollywoodIC", f.hollywood},
                            {"LasVegasIC", f.lasVegas},
                            {"lastUnlockedLocation", f.last}});
        return ravelwick::test::LoopbackResponse::json(nlohmann::json(list.dump()).dump());
    }
    /// Opens the business with these friends on the server and waits for them to arrive.
    void openBusinessWithFriends(const std::vector<Friend>& friends, int invited = 0)
    {
        respond(std::string(kFriends) + "/", friendsAnswer(friends, invited));
        openBusiness();
        FriendProfilesRequest* request = FriendProfilesRequest::GetInstance();
        ASSERT_TRUE(request);
        ASSERT_TRUE(stepUntil([&] { return request->isFriendRequestCompleted() && !request->requestRunning(); }));
        ASSERT_EQ(controller().getFriendList().size(), friends.size());
    }

    /// The HUD's social button, the load of the screen, and past the click debounce.
    void openScreen()
    {
        ASSERT_TRUE(tap("Game_UI/SocialButton").clicked());
        frames(engine::SceneManager::kPrepareFrames + 3);
        ASSERT_TRUE(sceneLoaded(kScreen));
        gameSeconds(0.6);
    }
    /// A tap on an object of the screen (path below the canvas), then past the click debounce.
    engine::TapResult tapOn(const std::string& path)
    {
        engine::TapResult result = tap(kCanvas + path);
        gameSeconds(0.6);
        return result;
    }
    void pressBack()
    {
        input->pressKey(engine::Key::Escape);
        frames(engine::SceneManager::kPrepareFrames + 3);
    }

    static engine::GameObject* object(const std::string& path) { return engine::GameObject::find(kCanvas + path); }
    static bool shown(const std::string& path)
    {
        engine::GameObject* found = object(path);
        return found && found->activeInHierarchy();
    }
    std::string screenText(const std::string& path) const { return text(kCanvas + path); }
    /// The name of the picture an image shows ("<none>" without one).
    static std::string picture(const std::string& path)
    {
        engine::Image* image = engine::componentAt<engine::Image>(object(path), "");
        return image && image->sprite() ? image->sprite()->name : std::string("<none>");
    }
    static engine::Color colour(const std::string& path)
    {
        engine::Image* image = engine::componentAt<engine::Image>(object(path), "");
        return image ? image->color() : engine::Color{};
    }
    static bool pressable(const std::string& path)
    {
        engine::Button* button = engine::componentAt<engine::Button>(object(path), "");
        return button && button->isInteractable();
    }
    /// The Player file's own profile.
    nlohmann::ordered_json savedProfile() { return file(SaveFileType::Player)["playerProfile"]; }
};
