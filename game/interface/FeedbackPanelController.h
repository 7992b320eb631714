#pragma once
// The rating request of the scene "FeedbackScene" (panel "FeedbackCanvas/FeedbackPanel"), opened by
// the floor grid when "Floor -7" is bought while the player has never answered. "RateButton" opens
// the game's store page, stores "rated" and closes; "CloseButton" stores "declined" and closes;
// "DiscordButton" opens the community chat and leaves the request open and unanswered. Each answer
// is sent as a rate-game record. The answer is kept in the game save (its member ratedGame).
#include "engine/core/Component.h"

#include <string>

class FeedbackPanelController : public engine::Component
{
public:
    static constexpr const char* kSceneName = "FeedbackScene";
    static constexpr const char* kRated = "rated";
    static constexpr const char* kDeclined = "declined";
    static constexpr const char* kJoinDiscord = "JoinDiscord";

    static void setRatedGameString(const std::string& answer);
    static std::string getRatedGameString();
    /// The request is still unanswered (neither "rated" nor "declined").
    static bool stillToAsk();

    void RateGame();
    void closePanel();
    void JoinDiscord();

private:
    static void send(const std::string& answer);
    static void close();
};
