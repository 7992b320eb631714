// Sprites without a PNG draw as placeholder art in a colour taken from the path; sprites with a
// PNG under assets/ draw the file.
#include "engine/render/Camera.h"
#include "engine/render/SpriteArt.h"
#include "engine/ui/UiFactory.h"
#include "support/ui/DrawnTexts.h"
#include "support/ui/UiTestBed.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

namespace engine
{
namespace
{
TEST(PlaceholderArtTest, ColourDependsOnThePathOnly)
{
    Color a = SpriteArt::placeholderColor("Sprites/HUD/ShopButton");
    EXPECT_EQ(a, SpriteArt::placeholderColor("Sprites/HUD/ShopButton"));
    EXPECT_FALSE(test::near(a, SpriteArt::placeholderColor("Sprites/HUD/MapButton"), 0.03f));
    EXPECT_FALSE(test::near(a, SpriteArt::placeholderColor("Sprites/HUD/ShopButton2"), 0.03f));
    EXPECT_EQ(a.a, 1.f);
}

TEST(PlaceholderArtTest, LabelIsTheShortenedLastSegment)
{
    EXPECT_EQ(SpriteArt::placeholderLabel("Sprites/HUD/Shop"), "Shop");
    EXPECT_EQ(SpriteArt::placeholderLabel("Coin"), "Coin");
    std::string label = SpriteArt::placeholderLabel("Sprites/VeryLongSpriteNameForALevel");
    EXPECT_EQ(label.size(), SpriteArt::kLabelLength);
    EXPECT_EQ(label, "VeryLongSpr.");
    // A cut never splits a multi-byte character.
    EXPECT_EQ(SpriteArt::placeholderLabel("x/abcdefghij\xC3\xA9zzz"), "abcdefghij.");
}

class SpriteDrawingTest : public ::testing::Test
{
protected:
    Rect drawImage(const std::string& name, const std::string& path, Vec2 position)
    {
        Image& image =
            UiFactory::createImage(*GameObject::find("Canvas"), name, position, {300.f, 300.f}, spriteFromPath(path));
        return image.rectTransform()->worldQuad().bounds();
    }
    test::UiTestBed bed;
};

TEST_F(SpriteDrawingTest, MissingSpritesShowTheirPathColour)
{
    bed.loadScene([](Scene& scene) { UiFactory::createCanvas(scene); });
    Rect first = drawImage("First", "Sprites/Cards/Worker", {-250.f, 0.f});
    Rect second = drawImage("Second", "Sprites/Cards/Manager", {250.f, 0.f});
    auto png = bed.screenshot();
    ASSERT_TRUE(png && png->loaded());
    // Just inside the rounded corner's reach, away from the centred label.
    Color a = png->at(first.center().x, first.y + 12);
    Color b = png->at(second.center().x, second.y + 12);
    EXPECT_TRUE(test::near(a, SpriteArt::placeholderColor("Sprites/Cards/Worker"), 0.02f));
    EXPECT_TRUE(test::near(b, SpriteArt::placeholderColor("Sprites/Cards/Manager"), 0.02f));
    // The corners are rounded off: the very corner pixel shows the background.
    EXPECT_FALSE(test::near(png->at(first.x + 1, first.y + 1), a, 0.05f));
    // The label is drawn over the middle.
    int inkPixels = png->count(first.x + 10, first.center().y - 20, first.xMax() - 10, first.center().y + 20,
                               [&](Color c) { return !test::near(c, a, 0.08f); });
    EXPECT_GT(inkPixels, 30);
}

TEST_F(SpriteDrawingTest, ALabelIsLeftOutWhereATextOfTheObjectOrOneBelowItShows)
{
    bed.loadScene([](Scene& scene) { UiFactory::createCanvas(scene); });
    drawImage("Leaf", "Sprites/Cards/Worker", {-250.f, 300.f});
    drawImage("Panel", "Sprites/Cards/Panel", {250.f, 300.f});
    // The panel's text lies two levels down, at its top edge: away from where its label would be.
    GameObject& holder = UiFactory::createUiObject(*GameObject::find("Canvas/Panel"), "Holder").gameObject();
    UiFactory::place(*holder.getComponent<RectTransform>(), {0.f, 100.f}, {200.f, 60.f});
    Text& caption = UiFactory::createText(holder, "Caption", "Price", {0.f, 0.f}, {200.f, 60.f}, 30);
    drawImage("Emptied", "Sprites/Cards/Emptied", {-250.f, -300.f});
    UiFactory::createText(*GameObject::find("Canvas/Emptied"), "Caption", "", {0.f, 0.f}, {200.f, 60.f}, 30);
    bed.engine().runFrames(1);

    auto texts = [&]
    {
        std::vector<std::string> drawn;
        const Vec2 screen{static_cast<float>(bed.renderer().screenWidth()),
                          static_cast<float>(bed.renderer().screenHeight())};
        for (const test::DrawnText& t : test::drawnTexts(screen))
            drawn.push_back(t.text);
        return drawn;
    };
    EXPECT_EQ(texts(), (std::vector<std::string>{"Worker", "Price", "Emptied"}))
        << "the leaf and the image with an empty text keep their labels, the panel shows only its text";
    caption.gameObject().setActive(false);
    EXPECT_EQ(texts(), (std::vector<std::string>{"Worker", "Panel", "Emptied"}));
}

/// The rows of `box` (screen pixels) with at least one pixel that is not the shape's colour.
int inkRows(const test::PngPixels& png, const Rect& box, Color shape)
{
    int rows = 0;
    for (int y = static_cast<int>(box.y); y < static_cast<int>(box.yMax()); ++y)
        for (int x = static_cast<int>(box.x); x < static_cast<int>(box.xMax()); ++x)
            if (!test::near(png.at(static_cast<float>(x), static_cast<float>(y)), shape, 0.08f))
            {
                ++rows;
                break;
            }
    return rows;
}

// A label is small, at most a quarter of its shape's height, and a label wider than its shape is
// cut to the shape: nothing of it shows beside the shape.
TEST_F(SpriteDrawingTest, ALabelIsAtMostAQuarterOfItsShapeHighAndCutToTheShape)
{
    // A light background (the camera's clear colour), so that what of the dark label spilled beside the narrow shape
    // would stand out from it.
    bed.loadScene(
        [](Scene& scene)
        {
            scene.createRoot("Main Camera").addComponent<Camera>().setBackgroundColor({0.9f, 0.9f, 0.9f, 1.f});
            UiFactory::createCanvas(scene);
        });
    const std::string low = "Sprites/Test/Shelf";
    const std::string narrow = "Sprites/Test/WMWMWMWM";
    auto place = [](const char* name, const std::string& path, Vec2 position, Vec2 size)
    {
        return UiFactory::createImage(*GameObject::find("Canvas"), name, position, size, spriteFromPath(path))
            .rectTransform()
            ->worldQuad()
            .bounds();
    };
    const Rect shelf = place("Shelf", low, {0.f, 500.f}, {1000.f, 200.f});
    const Rect column = place("Column", narrow, {0.f, -300.f}, {160.f, 600.f});
    auto png = bed.screenshot();
    ASSERT_TRUE(png && png->loaded());

    // Inside the rounded corners: only the label differs from the shape's colour there.
    const float inset = shelf.height * 0.2f;
    const Rect inside{shelf.x + inset, shelf.y + inset, shelf.width - 2 * inset, shelf.height - 2 * inset};
    const int rows = inkRows(*png, inside, SpriteArt::placeholderColor(low));
    EXPECT_GT(rows, 5) << "the label is drawn";
    EXPECT_LE(rows, static_cast<int>(shelf.height * 0.25f)) << "the label is at most a quarter of the shape high";

    const Rect label{column.x, column.center().y - 10.f, column.width, 20.f};
    EXPECT_GT(inkRows(*png, label, SpriteArt::placeholderColor(narrow)), 5) << "the cut label shows";
    const Color background = png->at(column.x - 40.f, column.center().y);
    auto besides = [&](float x0, float x1)
    { return png->count(x0, label.y, x1, label.yMax(), [&](Color c) { return !test::near(c, background, 0.05f); }); };
    EXPECT_EQ(besides(column.x - 20.f, column.x - 1.f), 0) << "nothing of the label left of the shape";
    EXPECT_EQ(besides(column.xMax() + 1.f, column.xMax() + 20.f), 0) << "nothing of the label right of the shape";
}

// A label that anything drawn after it covers is left out (no text over another, no label half
// hidden); a label nothing covers stays.
TEST_F(SpriteDrawingTest, ALabelThatSomethingDrawnLaterCoversIsLeftOut)
{
    bed.loadScene([](Scene& scene) { UiFactory::createCanvas(scene); });
    const std::string path = "Sprites/Test/Background";
    Rect under = drawImage("Under", path, {0.f, 0.f});
    const Color shape = SpriteArt::placeholderColor(path);
    // The label's left part, left of where the covering button will stand.
    auto inkLeftOfTheMiddle = [&](const test::PngPixels& png)
    {
        return png.count(under.x + 6, under.center().y - 12, under.center().x - under.width / 5, under.center().y + 12,
                         [&](Color c) { return !test::near(c, shape, 0.08f); });
    };
    auto alone = bed.screenshot("alone.png");
    ASSERT_TRUE(alone && alone->loaded());
    ASSERT_GT(inkLeftOfTheMiddle(*alone), 10) << "the label shows while nothing covers it";

    Image& over = UiFactory::createImage(*GameObject::find("Canvas"), "Over", {0.f, 0.f}, {120.f, 120.f},
                                         spriteFromPath("Sprites/Test/Coin"));
    Rect button = over.rectTransform()->worldQuad().bounds();
    auto covered = bed.screenshot("covered.png");
    ASSERT_TRUE(covered && covered->loaded());
    EXPECT_EQ(inkLeftOfTheMiddle(*covered), 0) << "the covered label is left out, also where it would show";
    const Color coin = SpriteArt::placeholderColor("Sprites/Test/Coin");
    EXPECT_GT(covered->count(button.x + 4, button.center().y - 8, button.xMax() - 4, button.center().y + 8,
                             [&](Color c) { return !test::near(c, coin, 0.08f); }),
              5)
        << "the label on top stays";
}

// A rounded shape is drawn in parts (straight bands and four corners from a kept texture of the
// radius): every part shows the same colour, also where it is blended over the background, and a
// kept corner follows the colour and the size of the shape drawn with it.
TEST_F(SpriteDrawingTest, ARoundedShapeShowsOneColourToItsCornersAndFollowsColourAndSize)
{
    bed.loadScene([](Scene& scene) { UiFactory::createCanvas(scene); });
    const std::string path = "Sprites/Test/Shape";
    drawImage("Shape", path, {0.f, 0.f});
    Image& image = *GameObject::find("Canvas/Shape")->getComponent<Image>();
    struct Sample
    {
        const char* where;
        float dx, dy; // from the shape's bottom left corner, in screen pixels
    };
    // 300 design units are 150 pixels: corners of radius 27 (0.18 of the side), centred at (27, 27).
    // The samples sit on both sides of every seam between the parts, where a part drawn one row
    // too far would blend twice; the middle of the shape holds its label, so they keep out of it.
    const Sample parts[] = {{"middle band, left edge", 3.f, 75.f},
                            {"middle band, top row", 75.f, 122.5f},
                            {"top band, bottom row", 75.f, 123.5f},
                            {"top band, top row", 75.f, 149.5f},
                            {"middle band, bottom row", 75.f, 27.5f},
                            {"bottom band, top row", 75.f, 26.5f},
                            {"bottom left arc, beside the middle band", 10.f, 26.5f},
                            {"bottom left arc, beside the bottom band", 26.5f, 10.f},
                            {"bottom band, beside the bottom left arc", 27.5f, 10.f},
                            {"top right arc", 140.f, 140.f}};
    auto expectOneColour = [&](const char* state, Color expected)
    {
        auto png = bed.screenshot();
        ASSERT_TRUE(png && png->loaded());
        Rect r = image.rectTransform()->worldQuad().bounds();
        for (const Sample& s : parts)
            EXPECT_TRUE(test::near(png->at(r.x + s.dx, r.y + s.dy), expected, 0.015f)) << state << ": " << s.where;
        EXPECT_FALSE(test::near(png->at(r.x + 2.f, r.y + 2.f), expected, 0.05f)) << state << ": the corner is round";
    };
    const Color shape = SpriteArt::placeholderColor(path);
    expectOneColour("opaque", shape);

    const Color background = bed.screenshot()->at(5.f, 5.f);
    image.setColor({1.f, 1.f, 1.f, 0.5f});
    const Color half{(shape.r + background.r) / 2, (shape.g + background.g) / 2, (shape.b + background.b) / 2, 1.f};
    expectOneColour("half transparent", half);

    image.setColor({1.f, 0.3f, 0.3f, 1.f});
    expectOneColour("tinted red", shape * Color{1.f, 0.3f, 0.3f, 1.f});

    // Twice the size: corners of radius 54, so (10, 10) lies outside the arc and (20, 20) inside.
    UiFactory::place(*image.rectTransform(), {0.f, 0.f}, {600.f, 600.f});
    auto png = bed.screenshot();
    Rect big = image.rectTransform()->worldQuad().bounds();
    const Color red = shape * Color{1.f, 0.3f, 0.3f, 1.f};
    EXPECT_NEAR(big.width, 300.f, 0.01f);
    EXPECT_FALSE(test::near(png->at(big.x + 10.f, big.y + 10.f), red, 0.05f));
    EXPECT_TRUE(test::near(png->at(big.x + 20.f, big.y + 20.f), red, 0.015f));
    EXPECT_TRUE(test::near(png->at(big.xMax() - 20.f, big.yMax() - 20.f), red, 0.015f));
}

TEST_F(SpriteDrawingTest, PngUnderAssetsIsDrawnInsteadOfPlaceholder)
{
    std::filesystem::path dir = bed.engine().options().assetsDir / "Sprites";
    std::filesystem::create_directories(dir);
    SDL_Surface* art = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(art, nullptr, SDL_MapRGBA(art->format, 10, 200, 30, 255));
    ASSERT_EQ(IMG_SavePNG(art, (dir / "Green.png").string().c_str()), 0);
    SDL_FreeSurface(art);
    bed.loadScene([](Scene& scene) { UiFactory::createCanvas(scene); });
    Rect r = drawImage("Green", "Sprites/Green", {0.f, 0.f});
    auto png = bed.screenshot();
    EXPECT_TRUE(test::near(png->at(r.x + 2, r.y + 2), Color::rgba8(10, 200, 30), 0.02f));
    EXPECT_TRUE(test::near(png->at(r.center().x, r.center().y), Color::rgba8(10, 200, 30), 0.02f));
}

/// Writes a PNG of w x h pixels in `inner`, with a `border` pixels wide frame in `frame`.
void writeFramedPng(const std::filesystem::path& file, int w, int h, int border, SDL_Color frame, SDL_Color inner)
{
    std::filesystem::create_directories(file.parent_path());
    SDL_Surface* art = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(art, nullptr, SDL_MapRGBA(art->format, frame.r, frame.g, frame.b, 255));
    SDL_Rect middle{border, border, w - 2 * border, h - 2 * border};
    SDL_FillRect(art, &middle, SDL_MapRGBA(art->format, inner.r, inner.g, inner.b, 255));
    IMG_SavePNG(art, file.string().c_str());
    SDL_FreeSurface(art);
}

TEST_F(SpriteDrawingTest, SlicedImagesKeepTheirBordersAndPreserveAspectFits)
{
    std::filesystem::path assets = bed.engine().options().assetsDir;
    writeFramedPng(assets / "Sprites/Frame.png", 30, 30, 10, {255, 0, 0, 255}, {0, 255, 0, 255});
    writeFramedPng(assets / "Sprites/Wide.png", 40, 20, 0, {0, 0, 255, 255}, {0, 0, 255, 255});
    bed.loadScene([](Scene& scene) { UiFactory::createCanvas(scene); });
    Rect sliced = drawImage("Sliced", "Sprites/Frame", {-250.f, 0.f});
    auto* image = GameObject::find("Canvas/Sliced")->getComponent<Image>();
    image->setType(Image::Type::Sliced);
    image->setSliceBorder({10.f, 10.f, 10.f, 10.f});
    Rect fitted = drawImage("Fitted", "Sprites/Wide", {250.f, 0.f});
    GameObject::find("Canvas/Fitted")->getComponent<Image>()->setPreserveAspect(true);
    auto png = bed.screenshot();
    const Color red{1.f, 0.f, 0.f, 1.f}, green{0.f, 1.f, 0.f, 1.f}, blue{0.f, 0.f, 1.f, 1.f};
    // Borders of 10 sprite pixels are 10 design units (5 screen pixels) wide at any image size.
    EXPECT_TRUE(test::near(png->at(sliced.x + 2.f, sliced.center().y), red, 0.05f));
    EXPECT_TRUE(test::near(png->at(sliced.x + 10.f, sliced.center().y), green, 0.05f));
    EXPECT_TRUE(test::near(png->at(sliced.center().x, sliced.yMax() - 10.f), green, 0.05f));
    // A 2:1 sprite in a square keeps its shape: full width, half height, centred.
    EXPECT_TRUE(test::near(png->at(fitted.center().x, fitted.center().y + fitted.height * 0.2f), blue, 0.05f));
    EXPECT_FALSE(test::near(png->at(fitted.center().x, fitted.center().y + fitted.height * 0.3f), blue, 0.1f));
    EXPECT_TRUE(test::near(png->at(fitted.x + 2.f, fitted.center().y), blue, 0.05f));
}

TEST_F(SpriteDrawingTest, PathsClimbingOutOfAssetsAreTreatedAsMissing)
{
    bed.loadScene([](Scene& scene) { UiFactory::createCanvas(scene); });
    Rect r = drawImage("Escape", "../../etc/passwd", {0.f, 0.f});
    auto png = bed.screenshot();
    EXPECT_TRUE(test::near(png->at(r.center().x, r.y + 12), SpriteArt::placeholderColor("../../etc/passwd"), 0.02f));
}

} // namespace
} // namespace engine
