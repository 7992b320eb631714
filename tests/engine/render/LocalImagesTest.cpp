/*
 * Loads pictures from disk through LocalImages, using files the tests write into the engine's data
 * directory. A queued load hands back an object that finishes during a later engine step, and
 * failures arrive in its result as a flag and a message. The immediate variant returns the
 * finished picture from the call itself.
 */
#include "engine/render/LocalImages.h"

#include "support/MediaFixture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>

namespace
{
using engine::LocalImages;

class LocalImagesTest : public testsupport::MediaFixture
{
protected:
    // Writes a one-colour PNG of the given size and returns its full path, ready to pass to a
    // load.
    std::filesystem::path png(const std::string& name, int width, int height)
    {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 200, 40, 40, 255));
        const std::filesystem::path file = engine->options().dataDir / name;
        IMG_SavePNG(surface, file.string().c_str());
        SDL_FreeSurface(surface);
        return file;
    }
};

TEST_F(LocalImagesTest, ALoadEndsInALaterFrameWithThePicturesSize)
{
    auto load = LocalImages::current().load(png("wide.png", 120, 30));
    // The file already exists, yet the result must wait for a step, so callers can rely on never
    // being finished inside the call.
    EXPECT_FALSE(load->isDone());
    engine->step();
    ASSERT_TRUE(load->isDone());
    const engine::LocalImage& image = load->result();
    EXPECT_TRUE(image.ok) << image.error;
    EXPECT_EQ(image.width, 120);
    EXPECT_EQ(image.height, 30);
    EXPECT_TRUE(LocalImages::isLocalTexturePath(image.texturePath));
    // The texture path from the result is the key to the decoded surface; an ordinary sprite path
    // is not and yields null.
    EXPECT_NE(LocalImages::current().surface(image.texturePath), nullptr);
    EXPECT_EQ(LocalImages::current().surface("Sprites/wide"), nullptr);
}

TEST_F(LocalImagesTest, AMissingFileOrOneThatIsNoPictureFails)
{
    const std::filesystem::path text = engine->options().dataDir / "notes.png";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // load. The .png ending makes sure the content decides, not the name.
    std::ofstream(text) << "not a picture";
    auto missing = LocalImages::current().load(engine->options().dataDir / "gone.png");
    auto broken = LocalImages::current().load(text);
    engine->step();
    ASSERT_TRUE(missing->isDone() && broken->isDone());
    EXPECT_FALSE(missing->result().ok);
    EXPECT_NE(missing->result().error.find("no such file"), std::string::npos);
    EXPECT_FALSE(broken->result().ok);
    EXPECT_NE(broken->result().error.find("not a picture"), std::string::npos);
    EXPECT_TRUE(broken->result().texturePath.empty());
}

TEST_F(LocalImagesTest, LoadNowDecodesAtOnce)
{
    const engine::LocalImage image = LocalImages::current().loadNow(png("square.png", 16, 16));
    EXPECT_TRUE(image.ok);
    EXPECT_EQ(image.width, 16);
    // An immediate load must leave nothing queued for later steps.
    EXPECT_EQ(LocalImages::current().pendingCount(), 0u);
}

} // namespace
