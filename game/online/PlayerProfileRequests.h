#pragma once
// "create_player_profile" + "/" + user id + "/" + secret: the own profile's upload, a JSON POST, on
// the holder "SocialRequests". Each upload is a routine of its own (several can be in flight); the
// answer's "status" goes to the scene's PlayerProfileController: "added", "updated" or
// "duplicate_key" (any other status is logged). A failed upload is logged and changes nothing.
#include "engine/core/Ref.h"
#include "game/online/ProfileForm.h"

class PlayerProfileRequests : public ProfileForm
{
public:
    static constexpr const char* formKey = "create_player_profile";
    static constexpr const char* kUploadFailedError = "Profile upload failed! ";
    static constexpr const char* kUnknownStatusError = "Upload of player profile failed";

    /// The component on the holder, made when missing; nullptr while no scene is loaded.
    static PlayerProfileRequests* GetInstance();

    /// Uploads the JSON text; an empty one, or no server or identity, sends nothing.
    void createProfileRequest(std::string json);
    engine::Routine sendProfileRequest(std::string json);

    /// The user id of the last upload.
    std::string userId;

protected:
    void parseResult(const nlohmann::json& answer) override;

private:
    static inline engine::Ref<PlayerProfileRequests> _instance;
};
