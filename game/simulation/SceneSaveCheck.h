#pragma once
// The validation step of a scene save, run once right after it is read and before any stage uses
// it (see RecordValidator): levels within each stage's range, manager indexes within their lists,
// no more floor records than the building has floors, money and stamps that can be counted with.
#include <cstdint>
#include <string>

struct SaveData;

class SceneSaveCheck
{
public:
    /// The most managers a stage keeps; past it a list is cut.
    static constexpr size_t kMostManagers = 100;

    /// Returns how many members were changed (each logged under "Scene_<id>_save").
    static int validate(SaveData& data, const std::string& sceneId, size_t floors, int64_t now);
};
