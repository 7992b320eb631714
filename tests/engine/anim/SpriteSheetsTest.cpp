/*
 * Checks how SpriteSheets finds sprites and orders them, whether a sheet is registered in code,
 * described by JSON or made of a folder of pictures. Files are written below the fixture's assets
 * folder first and then loaded by a path without extension. The results are mostly compared as
 * lists of names, which shows both the selection and the order.
 */
#include "support/MediaFixture.h"

#include "engine/anim/SpriteSheets.h"

#include <fstream>

using namespace engine;

namespace
{

class SpriteSheetsTest : public testsupport::MediaFixture
{
protected:
    // Missing parent folders are created first. The stream is a temporary, so the file is flushed
    // and closed before the method returns and can be read straight away.
    void writeAsset(const std::string& relative, const std::string& content)
    {
        std::filesystem::path file = assetsDir() / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << content;
    }

    static std::vector<std::string> names(const std::vector<SpriteRef>& sprites)
    {
        std::vector<std::string> out;
        for (const SpriteRef& s : sprites)
            out.push_back(s->name);
        return out;
    }
};

TEST_F(SpriteSheetsTest, FrameOrderComparesNumericSuffixesAsNumbers)
{
    struct Case
    {
        const char* a;
        const char* b;
        bool less;
    };
    // The stem is compared before the number, and a name without a number comes before the same
    // stem with one. Equal names must not count as less, as sorting requires. The 20-digit suffix
    // does not fit in 64 bits and must still compare as larger than 1.
    const Case cases[] = {
        {"walk_2", "walk_10", true},
        {"walk_10", "walk_2", false},
        {"walk_9", "walk_9", false},
        {"walk", "walk_0", true},
        {"Idle_3", "Walk_1", true},
        {"a_1", "a_01", false},
        {"w_99999999999999999999", "w_1", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SpriteSheets::frameOrderLess(c.a, c.b), c.less) << c.a << " < " << c.b;
}

TEST_F(SpriteSheetsTest, RegisteredSheetIsInFrameOrder)
{
    std::vector<Sprite> sprites;
    // Added out of order on purpose: as plain text, 10 would come before 2.
    for (const char* n : {"Worker_Idle_10", "Worker_Idle_2", "Worker_Idle_0", "Worker_Idle_1"})
        sprites.push_back(*spriteFromPath(std::string("Tests/Sheets/") + n));
    SpriteSheets::registerSheet("Tests/Sheets/Worker_Idle", sprites);

    EXPECT_EQ(names(SpriteSheets::loadAll("Tests/Sheets/Worker_Idle")),
              (std::vector<std::string>{"Worker_Idle_0", "Worker_Idle_1", "Worker_Idle_2", "Worker_Idle_10"}));
    // A single sprite is addressed as the sheet's path followed by its own name.
    EXPECT_EQ(SpriteSheets::load("Tests/Sheets/Worker_Idle/Worker_Idle_2")->name, "Worker_Idle_2");
    EXPECT_TRUE(SpriteSheets::loadAll("Tests/Sheets/Missing").empty());
    // A single picture that no sheet holds is its whole texture.
    EXPECT_EQ(SpriteSheets::load("Tests/Sheets/Other")->texturePath, "Tests/Sheets/Other");
    SpriteSheets::unregisterSheet("Tests/Sheets/Worker_Idle");
}

TEST_F(SpriteSheetsTest, JsonDescriptionCutsTheTextureIntoNamedSprites)
{
    writeAsset("Sprites/Door_Idle.json", R"({"pixelsPerUnit": 50, "sprites": [
        {"name": "Door_Idle_10", "rect": [64, 0, 32, 48], "pivot": [0.5, 0]},
        {"name": "Door_Idle_2", "rect": [32, 0, 32, 48]},
        {"name": "Door_Idle_1", "rect": [0, 0, 32, 48], "pivot": [0, 1]}]})");
    // Only the JSON has been written, so the description is enough without the picture. The result
    // is sorted, so index 2 is the sprite listed first.
    const std::vector<SpriteRef> sheet = SpriteSheets::loadAll("Sprites/Door_Idle");
    ASSERT_EQ(names(sheet), (std::vector<std::string>{"Door_Idle_1", "Door_Idle_2", "Door_Idle_10"}));
    EXPECT_EQ(sheet[2]->texturePath, "Sprites/Door_Idle");
    EXPECT_EQ(sheet[2]->rect, (SpriteRect{64, 0, 32, 48}));
    EXPECT_EQ(sheet[2]->pivot, (Vec2{0.5f, 0.f}));
    // An entry without a pivot gets the centre.
    EXPECT_EQ(sheet[1]->pivot, (Vec2{0.5f, 0.5f}));
    EXPECT_EQ(sheet[0]->pixelsPerUnit, 50.f);
}

TEST_F(SpriteSheetsTest, BrokenDescriptionsGiveNoSprites)
{
    writeAsset("Sprites/Broken.json", "{not json");
    // Faulty entries are dropped one by one: the first has no name and the second has a rect of
    // two numbers, yet the third still loads.
    writeAsset("Sprites/Partly.json", R"({"sprites": [{"rect": [0, 0, 1, 1]}, {"name": "ok_1", "rect": [1, 2]},
        {"name": "ok_2", "rect": [0, 0, 4, 4]}]})");
    EXPECT_TRUE(SpriteSheets::loadAll("Sprites/Broken").empty());
    EXPECT_EQ(names(SpriteSheets::loadAll("Sprites/Partly")), (std::vector<std::string>{"ok_2"}));
    EXPECT_TRUE(SpriteSheets::loadAll("../outside").empty());
}

TEST_F(SpriteSheetsTest, FolderOfPicturesIsASheet)
{
    // The pictures are empty files, so listing a folder does not depend on their content. The text
    // file is left out, and extensions do not become part of the names.
    for (const char* n : {"Car_3.png", "Car_12.png", "Car_1.png", "notes.txt"})
        writeAsset(std::string("Sprites/Car/") + n, "");
    const std::vector<SpriteRef> sheet = SpriteSheets::loadAll("Sprites/Car");
    EXPECT_EQ(names(sheet), (std::vector<std::string>{"Car_1", "Car_3", "Car_12"}));
    EXPECT_EQ(sheet[0]->texturePath, "Sprites/Car/Car_1");
}

} // namespace
