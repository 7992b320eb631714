/*
 * Tests how an event's picture files become arrays of sprite strips, how the load screen counts
 * the running loads, and how ImageImporter swaps built-in frames for those strips. Each test
 * writes its PNGs and registers their paths as properties of the event W1. The first request for a
 * picture returns null and starts a load that is spread over frames, so the tests run frames and
 * then ask again. The importer tests extend the same fixture with image objects on the canvas.
 */
#include "EventFixture.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/interface/EventInfoSpriteCache.h"
#include "game/interface/ImageImporter.h"

namespace interfacetest
{
namespace
{
using engine::Color;
using engine::UiFactory;

const Color kRed = Color::rgba8(230, 20, 20);
const Color kGreen = Color::rgba8(20, 230, 20);
const Color kBlue = Color::rgba8(20, 20, 230);

class EventSpritesTest : public EventFixture
{
protected:
    // The callback adds nothing; the tests put their own objects on the fixture's canvas.
    EventSpritesTest()
    {
        build([](engine::GameObject&) {});
    }

    /// An image of the event W1 under that url name, `width` pixels wide.
    void image(const std::string& url, int width, const std::vector<Color>& bands = {kRed})
    {
        // The url name doubles as the file's base name, which is why the sprite names checked
        // below contain "Wide.png". The property must be registered before the first request for
        // it.
        holder().addProperty("W1", url, writePng(url + ".png", width, 8, bands));
    }
    // barText and barFill dereference this result unchecked, so a test asserts first that it is
    // not null.
    engine::GameObject* loadScreen() { return object("Canvas").findChild(EventInfoContainer::kLoadScreenName); }
    const engine::Text& barText()
    {
        return *loadScreen()->findChild("LoadingBar/LoadingBarText")->getComponent<engine::Text>();
    }
    float barFill()
    {
        return loadScreen()->findChild("LoadingBar/LoadingBarForeground")->getComponent<engine::Image>()->fillAmount();
    }
};

TEST_F(EventSpritesTest, AThousandPixelsCutIntoThreeStripsOfRoundedDownEdges)
{
    image("Wide", 1000);
    framesUntilLoaded("W1", "Wide", 3);
    const EventInfos::SpriteArray* strips = holder().getSprites("W1", "Wide", 3);
    ASSERT_NE(strips, nullptr);
    ASSERT_EQ(strips->size(), 3u);
    // Edges at 0, 1000/3 = 333, 2000/3 = 666 and 1000.
    const float xs[] = {0.f, 333.f, 666.f}, widths[] = {333.f, 333.f, 334.f};
    // Each edge is rounded down by itself, so the remainder lands in the last strip. Three strips
    // of a width rounded once would end at 3 * 333 = 999 and lose the last column.
    for (size_t i = 0; i < 3; ++i)
    {
        const engine::Sprite& s = *(*strips)[i];
        EXPECT_EQ(s.rect.x, xs[i]);
        EXPECT_EQ(s.rect.width, widths[i]);
        EXPECT_EQ(s.rect.y, 0.f);
        EXPECT_EQ(s.rect.height, 8.f);
        EXPECT_EQ(s.pivot, (engine::Vec2{0.f, 0.f}));
        EXPECT_EQ(s.name, "Loaded:Wide.png_" + std::to_string(i));
    }
    // This call hands back its strips without any frame being run, and must cut them exactly as
    // the load spread over frames does.
    std::optional<EventInfos::SpriteArray> atOnce = EventInfoSpriteCache::loadSpriteFromFile("W1", "Wide", 3);
    ASSERT_TRUE(atOnce);
    EXPECT_EQ((*atOnce)[2]->rect, (*strips)[2]->rect);
    EXPECT_EQ((*atOnce)[2]->name, "Loaded:Wide.png_2");
    std::optional<EventInfos::SpriteArray> one = EventInfoSpriteCache::loadSpriteFromFile("W1", "Wide", 1);
    ASSERT_TRUE(one);
    EXPECT_EQ((*one)[0]->name, "Loaded:Wide.png") << "no suffix for one strip";
    EXPECT_EQ((*one)[0]->rect.width, 1000.f);
}

TEST_F(EventSpritesTest, SevenStripsAreCutInOneFrameFourAndTenOneAFrame)
{
    image("Seven", 700);
    image("Four", 700);
    image("Ten", 700);
    // The three pictures have the same size and are requested one after another, so the frames
    // spent on reading the file cancel out in the differences. If Seven is there after k frames,
    // Four takes k + 4 and Ten k + 10. Two waits that both ran into the limit would differ by 0
    // and fail.
    const int seven = framesUntilLoaded("W1", "Seven", 7);
    const int four = framesUntilLoaded("W1", "Four", 4);
    const int ten = framesUntilLoaded("W1", "Ten", 10);
    EXPECT_EQ(four - seven, 4);
    EXPECT_EQ(ten - seven, 10);
    EXPECT_EQ(holder().getSprites("W1", "Ten", 10)->size(), 10u);
}

TEST_F(EventSpritesTest, StripsAreAtMostThePicturesWidth)
{
    // Without the cap, 50 strips of 20 pixels would contain empty ones: strip 0 would run from 0
    // to 20 / 50 = 0. The later request still passes 50, the count asked for, and gets the 20
    // strips.
    image("Narrow", 20);
    framesUntilLoaded("W1", "Narrow", 50);
    const EventInfos::SpriteArray* strips = holder().getSprites("W1", "Narrow", 50);
    ASSERT_NE(strips, nullptr);
    ASSERT_EQ(strips->size(), 20u);
    EXPECT_EQ(strips->back()->rect.width, 1.f);
    // The strip count comes from the sheet width over the frame width, such as 1000 / 100 = 10 in
    // the swap test below. A frame of width 0 has no such quotient and counts as one strip.
    engine::Sprite zeroWide;
    zeroWide.textureWidth = 500.f;
    EXPECT_EQ(ImageImporter::stripsOf(zeroWide), 1) << "a sprite of width 0 is one strip";
}

TEST_F(EventSpritesTest, TheLoadScreenCountsEachLoadOnceAndHidesWhenAllEnded)
{
    image("One", 90);
    image("Ten", 90);
    // The file exists but holds no PNG, so this load gets past finding the file and fails in
    // decoding.
    const std::string broken = (dataDir() / "Broken.png").string();
    writeText(broken, "not a picture");
    holder().addProperty("W1", "Broken", broken);
    // Four requests for three pictures must register three loads, because a request for a picture
    // already being loaded joins the running load.
    EXPECT_EQ(holder().getSprites("W1", "One", 1), nullptr);
    EXPECT_EQ(holder().getSprites("W1", "One", 1), nullptr) << "asked twice: one load";
    EXPECT_EQ(holder().getSprites("W1", "Ten", 10), nullptr);
    EXPECT_EQ(holder().getSprites("W1", "Broken", 1), nullptr);
    ASSERT_NE(loadScreen(), nullptr);
    EXPECT_TRUE(loadScreen()->activeSelf());
    EXPECT_EQ(holder().registeredSpriteLoaderCounter, 3);
    EXPECT_EQ(barText().text(), "0%");

    // Stops at the first frame after which a load has ended, so that the bar is seen between its
    // steps: one of three gives a fill of 1/3 and the text 33%. The cap of 60 frames turns a stuck
    // load into a failed check instead of an endless loop.
    for (int i = 0; i < 60 && holder().unregisteredSpriteLoaderCounter == 0; ++i)
        frames(1);
    EXPECT_EQ(holder().unregisteredSpriteLoaderCounter, 1);
    EXPECT_FLOAT_EQ(barFill(), 1.f / 3.f);
    EXPECT_EQ(barText().text(), "33%");
    EXPECT_TRUE(loadScreen()->activeSelf());

    frames(30);
    EXPECT_FALSE(loadScreen()->activeSelf()) << "all ended, the undecodable one too";
    // Both counters return to zero once every registered load has ended, so a later batch starts
    // its percentage afresh.
    EXPECT_EQ(holder().registeredSpriteLoaderCounter, 0);
    EXPECT_EQ(holder().unregisteredSpriteLoaderCounter, 0);
    EXPECT_NE(holder().getSprites("W1", "Ten", 10), nullptr);
    EXPECT_EQ(holder().getSprites("W1", "Broken", 1), nullptr);
    // A failed load is remembered as false for its picture. The request just above came after the
    // failure, and the frames below show that it registered no new load.
    EXPECT_EQ(EventInfoContainer::spriteCache()->spriteAvailableHash["W1"]["Broken"], false);
    EXPECT_TRUE(log.contains("cannot be used", engine::LogLevel::Error));
    frames(30);
    EXPECT_EQ(holder().registeredSpriteLoaderCounter, 0) << "never tried again";
}

class ImageImporterTest : public EventSpritesTest
{
protected:
    /// A built-in frame of a sheet `sheetWidth` pixels wide whose frames are `frameWidth` wide.
    static engine::SpriteRef frame(const std::string& name, float frameWidth, float sheetWidth)
    {
        // The importer works from the name and the widths: the part before the underscore tells
        // the sheet, the number after it picks the strip, and sheet width over frame width gives
        // the number of strips.
        auto s = std::make_shared<engine::Sprite>();
        s->name = name;
        s->texturePath = "SceneElements_W1/" + name;
        s->rect = {0.f, 0.f, frameWidth, 50.f};
        s->textureWidth = sheetWidth;
        return s;
    }
    ImageImporter& importer(const std::string& objectName, const std::string& url, engine::SpriteRef sprite,
                            bool withImage = true)
    {
        // The event and url names are filled in before any frame runs, so the component's first
        // frame finds them. With `withImage` false the object gets no Image and `sprite` is
        // ignored.
        engine::GameObject& canvas = object("Canvas");
        engine::GameObject& o =
            withImage ? UiFactory::createImage(canvas, objectName, {0, 0}, {300, 300}, sprite).gameObject()
                      : UiFactory::createUiObject(canvas, objectName).gameObject();
        auto& imp = o.addComponent<ImageImporter>();
        imp.eventName = "W1";
        imp.urlEventName = url;
        return imp;
    }
    engine::SpriteRef shown(const std::string& objectName)
    {
        return component<engine::Image>("Canvas/" + objectName).sprite();
    }
};

TEST_F(ImageImporterTest, EachBuiltInFrameIsSwappedOnceWhileShown)
{
    image("Sign", 1000);
    ImageImporter& imp = importer("Sign", "Sign", frame("Base_12", 100.f, 1000.f));
    frames(1);
    EXPECT_EQ(imp.nSprites, 10);
    EXPECT_EQ(imp.spriteToReplaceBasename, "Base");
    frames(40);
    ASSERT_TRUE(imp.spritesFromFile);
    EXPECT_EQ(shown("Sign")->name, "LoadedBase_12");
    EXPECT_EQ(shown("Sign")->rect.x, 900.f) << "strip 12 of 10 shows the last, strip 9";

    // A new built-in frame on the image must be swapped within the next frame: its base name is
    // still "Base", and 3 picks the strip at 3 * 100 = 300.
    component<engine::Image>("Canvas/Sign").setSprite(frame("Base_3", 100.f, 1000.f));
    frames(1);
    EXPECT_EQ(shown("Sign")->name, "LoadedBase_3");
    EXPECT_EQ(shown("Sign")->rect.x, 300.f);
    const engine::SpriteRef swapped = shown("Sign");
    frames(3);
    // The pointers are compared, because a sprite made anew would have the same name and the same
    // rectangle.
    EXPECT_EQ(shown("Sign"), swapped) << "a swapped frame is not swapped again";

    component<engine::Image>("Canvas/Sign").setSprite(frame("Other_3", 100.f, 1000.f));
    frames(1);
    EXPECT_EQ(shown("Sign")->name, "Other_3") << "another sheet is left alone";
}

TEST_F(ImageImporterTest, TwoImagesShareOneLoadAndOneArray)
{
    image("Flag", 400, {kRed, kGreen});
    ImageImporter& left = importer("Left", "Flag", frame("Flag_0", 200.f, 400.f));
    ImageImporter& right = importer("Right", "Flag", frame("Flag_1", 200.f, 400.f));
    frames(1);
    // Both importers ask for the same picture and the same count, 400 / 200 = 2, so the second
    // request must not register a load of its own.
    EXPECT_EQ(holder().registeredSpriteLoaderCounter, 1);
    frames(40);
    ASSERT_TRUE(left.spritesFromFile && right.spritesFromFile);
    // Equal pointers show that the strips themselves are shared, not merely cut alike.
    EXPECT_EQ((*left.spritesFromFile)[1], (*right.spritesFromFile)[1]);
    EXPECT_EQ(shown("Left")->rect.x, 0.f);
    EXPECT_EQ(shown("Right")->rect.x, 200.f);
}

TEST_F(ImageImporterTest, WithoutAnImageOrAFileItDisablesItself)
{
    image("Sign", 100);
    holder().addProperty("W1", "Gone", (dataDir() / "gone.png").string());
    // Each importer has a different reason to give up: no Image on the object, a registered path
    // without a file, a url name that was never registered, and below them a path that leaves the
    // data folder.
    ImageImporter& noImage = importer("Bare", "Sign", nullptr, false);
    ImageImporter& noFile = importer("Missing", "Gone", frame("Base_0", 50.f, 100.f));
    ImageImporter& noInfo = importer("Unknown", "Banner", frame("Base_0", 50.f, 100.f));
    // An existing picture outside the data folder, named through "..".
    const std::filesystem::path outside = dataDir().parent_path() / "outside.png";
    // The copy is a real picture, so its place outside the data folder is the one thing that can
    // make the importer refuse it. The message repeats the path as registered, with its "..".
    std::filesystem::copy_file(dataDir() / "Sign.png", outside);
    const std::string escaping = (dataDir() / ".." / "outside.png").string();
    holder().addProperty("W1", "Escape", escaping);
    ImageImporter& leaving = importer("Escaping", "Escape", frame("Base_0", 50.f, 100.f));
    frames(2);
    EXPECT_FALSE(leaving.enabled());
    EXPECT_TRUE(log.contains("ImageImporter on Escaping: file not found in " + escaping, engine::LogLevel::Error));
    EXPECT_FALSE(noImage.enabled());
    EXPECT_EQ(noImage.checkText(), ImageImporter::kNoImageText);
    EXPECT_FALSE(noFile.enabled());
    EXPECT_EQ(noFile.checkText(), "file not found in " + (dataDir() / "gone.png").string());
    EXPECT_FALSE(noInfo.enabled());
    EXPECT_EQ(noInfo.checkText(), "file info not found for eventName W1 and urlEventName Banner");
    EXPECT_TRUE(log.contains("ImageImporter on Bare: No image given", engine::LogLevel::Error));
    EXPECT_TRUE(log.contains("ImageImporter on Missing: file not found in", engine::LogLevel::Error));
    EXPECT_TRUE(log.contains("ImageImporter on Unknown: file info not found", engine::LogLevel::Error));
    frames(40);
    // An importer that gave up leaves the built-in sprite on the image.
    EXPECT_EQ(shown("Missing")->name, "Base_0");
    EXPECT_EQ(holder().registeredSpriteLoaderCounter, 0);
}

TEST_F(ImageImporterTest, TheSwappedStripIsWhatThePlayerSees)
{
    // Bands and strips coincide here: strip 1 of 300 / 3 covers the pixels 100 to 200, which are
    // the green band. A neighbouring strip would show red or blue at the middle of the image.
    image("Bands", 300, {kRed, kGreen, kBlue});
    importer("Banner", "Bands", frame("Band_1", 100.f, 300.f));
    frames(40);
    ASSERT_EQ(shown("Banner")->name, "LoadedBand_1");
    auto png = bed.screenshot("banner.png");
    ASSERT_TRUE(png && png->loaded());
    // The 300 x 300 design units image sits in the middle of the 540 x 960 screen.
    EXPECT_TRUE(engine::test::near(png->at(270.f, 480.f), kGreen, 0.05f));
}

} // namespace
} // namespace interfacetest
