#pragma once
// The poster collection in the real business scene (PosterFixture) with the screens that show it:
// secondary scenes opened as the crafting scene opens them (additively, through the scene's
// SceneChangeManager), taps by path, and screenshots.
#include "PosterFixture.h"
#include "ScopedScreenPartsOff.h"

#include "engine/core/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/collection/CraftCardSceneManager.h"
#include "game/collection/PosterSceneController.h"
#include "game/foundation/SceneChangeManager.h"
#include "tests/game/interface/ScreenshotChecks.h"

class PosterScreensFixture : public PosterFixture
{
protected:
    /// The collection's tests see the screens without their tutorials; the tutorials' tests keep them.
    explicit PosterScreensFixture(bool withTutorials = false)
        : tutorialsOff(!withTutorials, {CraftCardSceneManager::kSceneName, PosterSceneController::kSceneName})
    {
        openBusiness();
    }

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

    /// The frame as drawn now, with its texts.
    interfacetest::Screenshot screenshot(const std::string& name)
    {
        frames(1);
        return interfacetest::takeScreenshot(*engine, dataDir.path(), name);
    }

    /// Sets the boss-money balance.
    static void setBossMoney(int balance)
    {
        GameManager::removeBossMoney(IdleNumber(static_cast<double>(GameManager::getBossMoney())),
                                     BossMoneyPurchase::FloorUnlock, false);
        GameManager::addBossMoney(IdleNumber(static_cast<double>(balance)));
    }

    ScopedScreenPartsOff tutorialsOff;
};
