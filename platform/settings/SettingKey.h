#pragma once
// The names of the build's settings, as they stand in assets/settings.json and in an override file.
// Server addresses are empty by default: no server is configured and nothing is sent.
namespace platform::SettingKey
{

// Online services.
inline constexpr const char* kGameServerUrl = "gameServerUrl";           // base of every game-server URL, ends in "/"
inline constexpr const char* kTrackingGatewayUrl = "trackingGatewayUrl"; // ends in "prod/eventracking/"
inline constexpr const char* kGeolocationUrl = "geolocationUrl";
inline constexpr const char* kGeolocationAccessKey = "geolocationAccessKey"; // 32 hex digits
inline constexpr const char* kReachabilityProbeAddress = "reachabilityProbeAddress";
inline constexpr const char* kOutroVideoBaseUrl = "outroVideoBaseUrl";
inline constexpr const char* kGatewayTestUserId = "gatewayTestUserId";
inline constexpr const char* kGatewayTestSecret = "gatewayTestSecret"; // 32 hex digits

// Web addresses shown or opened by the game.
inline constexpr const char* kGameWebAddress = "gameWebAddress"; // in share texts; the FAQ page lies under it
inline constexpr const char* kMakerWebAddress = "makerWebAddress";
inline constexpr const char* kSupportMailAddress = "supportMailAddress";
inline constexpr const char* kFacebookPageUrl = "facebookPageUrl";
inline constexpr const char* kTwitterPageUrl = "twitterPageUrl";
inline constexpr const char* kInstagramPageUrl = "instagramPageUrl";
inline constexpr const char* kDiscordInviteUrl = "discordInviteUrl";
inline constexpr const char* kStoreBaseUrl = "storeBaseUrl";
inline constexpr const char* kStoreId = "storeId";
inline constexpr const char* kGameLogoUrl = "gameLogoUrl";

// SDK keys and identifiers.
inline constexpr const char* kAdMediationSdkKey = "adMediationSdkKey";     // 86 URL-safe Base64 characters
inline constexpr const char* kRewardedAdUnitId = "rewardedAdUnitId";       // 16 hex digits
inline constexpr const char* kCrashReporterApiKey = "crashReporterApiKey"; // 32 hex digits
inline constexpr const char* kSocialNetworkAppId = "socialNetworkAppId";
inline constexpr const char* kAttributionAppToken = "attributionAppToken";
inline constexpr const char* kAttributionTokenRewardedVideo = "attributionTokenRewardedVideo"; // 6 characters each
inline constexpr const char* kAttributionTokenFloorProgress = "attributionTokenFloorProgress";
inline constexpr const char* kAttributionTokenUnlockedLocation = "attributionTokenUnlockedLocation";
inline constexpr const char* kAttributionTokenPurchase = "attributionTokenPurchase";

// Game options.
inline constexpr const char* kMysteryBoostButtons = "mysteryBoostButtons"; // the free mystery-boost buttons show
inline constexpr const char* kLogLevel = "logLevel"; // the game logger's level, 0 (errors only) to 7

// The cipher of save files and obscured preferences: files written with one value read only with it.
inline constexpr const char* kPrivateKey = "privateKey";
inline constexpr const char* kStringSalt = "stringSalt";
inline constexpr const char* kIntSalt = "intSalt";

} // namespace platform::SettingKey
