#pragma once
// The poster collection in the real business scene (PosterFixture) with the screens that show it:
// secondary scenes opened as the crafting scene opens them (additively, through the scene's
// SceneChangeManager), taps by path, and screenshots checked for the placeholder colour of a
// sprite where an object's rectangle says.
#include "PosterFixture.h"

#include "engine/core/PlayerPrefs.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteArt.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/SceneChangeManager.h"
#include "support/ui/UiTestBed.h"

#include <memory>

class PosterScreensFixture : public PosterFixture
{
protected:
    PosterScreensFixture() { openBusiness(); }

    /// Opens a secondary scene additively and runs until it has started.
    void openAdditive(const std::string& name)
    {
        SceneChangeManager::find()->LoadSceneAdditive(name);
        frames(engine::SceneManager::kPrepareFrames + 3);
        ASSERT_TRUE(sceneLoaded(name)) << name;
    }
    /// Taps the object (past the click debounce of the last accepted tap) and expects a click.
    void tapOn(const std::string& path)
    {
        gameSeconds(0.6);
        EXPECT_TRUE(tap(path).clicked()) << path;
    }
    /// The object at the path from an active root, also when it or a parent is hidden.
    static engine::GameObject* object(const std::string& path)
    {
        const size_t slash = path.find('/');
        engine::GameObject* root = engine::GameObject::find(path.substr(0, slash));
        if (!root || slash == std::string::npos)
            return root;
        std::string rest = path.substr(slash + 1);
        while (!rest.empty() && rest.back() == '/')
            rest.pop_back();
        return root->findChild(rest);
    }
    static bool shown(const std::string& path)
    {
        engine::GameObject* found = object(path);
        return found && found->activeInHierarchy();
    }
    static bool interactable(const std::string& path)
    {
        engine::GameObject* found = object(path);
        engine::Button* button = found ? found->getComponent<engine::Button>() : nullptr;
        return button && button->isInteractable();
    }
    /// The texture path of the object's image; empty without a sprite.
    static std::string spriteOf(const std::string& path)
    {
        engine::GameObject* found = object(path);
        engine::Image* image = found ? found->getComponent<engine::Image>() : nullptr;
        return image && image->sprite() ? image->sprite()->texturePath : std::string();
    }
    /// The names of the object's children, in order.
    static std::vector<std::string> childNames(const std::string& path)
    {
        std::vector<std::string> names;
        if (engine::GameObject* found = object(path))
            for (size_t i = 0; i < found->childCount(); ++i)
                names.push_back(found->child(i)->name());
        return names;
    }

    std::unique_ptr<engine::test::PngPixels> screenshot(const std::string& name)
    {
        frames(1);
        const std::filesystem::path file = dataDir.path() / name;
        if (!engine->module<engine::Renderer>()->writePng(file))
            return nullptr;
        return std::make_unique<engine::test::PngPixels>(file);
    }
    /// Whether the screenshot shows the sprite's placeholder colour at `offset` design units from
    /// the centre of the object's rectangle.
    static bool showsAt(const engine::test::PngPixels& shot, const std::string& path, engine::Vec2 offset,
                        const std::string& sprite)
    {
        engine::RectTransform* rt = object(path)->getComponent<engine::RectTransform>();
        const engine::Vec2 point = rt->localToScreen(rt->rect().center() + offset);
        const engine::Color seen = shot.at(point.x, point.y), expected = engine::SpriteArt::placeholderColor(sprite);
        const bool same = engine::test::near(seen, expected, 0.03f);
        EXPECT_TRUE(same) << path << " at " << point.x << "," << point.y << ": " << seen.r << " " << seen.g << " "
                          << seen.b << " instead of " << expected.r << " " << expected.g << " " << expected.b;
        return same;
    }

    /// Sets the boss-money balance.
    static void setBossMoney(int balance)
    {
        GameManager::removeBossMoney(IdleNumber(static_cast<double>(GameManager::getBossMoney())),
                                     BossMoneyPurchase::FloorUnlock, false);
        GameManager::addBossMoney(IdleNumber(static_cast<double>(balance)));
    }
};
