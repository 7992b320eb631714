#pragma once
// The validation step of the game save and of the records it shares with the scene saves (boosts,
// managers' stamps), run once right after a file is read: see RecordValidator.
#include <cstdint>
#include <string>

struct BoostInfo;
struct GameSaveData;
struct SceneInfo;
class RecordValidator;

class GameSaveCheck
{
public:
    /// Stamps before this moment (the year 2000 in device-clock ticks) cannot come from a save of
    /// this game.
    static constexpr int64_t kEarliestTicks = 630'822'816'000'000'000LL;
    /// The most business scenes a game has (the scene file types A1 to F4).
    static constexpr size_t kMostScenes = 24;
    /// The most floors a building has.
    static constexpr int32_t kMostFloors = 30;
    /// The blockade stages: 0 (read as 1) to 3 (finished).
    static constexpr int32_t kLastBlockadeStage = 3;
    /// The prestiges of a business: 0 to 5.
    static constexpr int32_t kMostPrestige = 5;
    /// The versions of the game save this game reads; the last is the one it writes.
    static constexpr const char* kVersions[] = {"1.0", "1.1", "1.2"};
    /// Far above what a player reaches; keeps counters clear of overflow.
    static constexpr int32_t kMostCount = 1'000'000;

    /// Returns how many members were changed (each logged unless `quiet`).
    static int validate(GameSaveData& data, int64_t now, bool quiet = false);
    static void validate(RecordValidator& check, const std::string& member, BoostInfo& boost, int64_t now);
    static void validate(RecordValidator& check, const std::string& member, SceneInfo& scene, int64_t now);
};
