/*
 * Counts taps on the reset button and, when enough come in time, replaces the saved game and loads
 * the first scene. OnResetButtonClicked() raises the counter, while update() lets it expire and
 * redraws the label from it. Reset() is static and uses none of the button's state, so it also
 * works without this component.
 */
#include "game/online/ResetButtonHandler.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/FileCommit.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/collection/CardManager.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/GameSceneManager.h"
#include "game/foundation/Languages.h"
#include "game/foundation/SaveLoadManager.h"
#include "game/foundation/SecurePlayerPrefs.h"
#include "game/foundation/ServerIdentity.h"
#include "game/foundation/ZylLogger.h"
#include "game/progression/SkillTreeManager.h"
#include "platform/device/SystemLanguage.h"

namespace
{
constexpr const char* kClickSoundObject = "ClickSound";
} // namespace

void ResetButtonHandler::awake()
{
    if (engine::GameObject* sound = engine::GameObject::find(kClickSoundObject))
        _audioSource = sound->getComponent<engine::AudioSource>();
    resetButton = gameObject().getComponent<engine::Button>();
    if (engine::GameObject* label = gameObject().findChild("Text"))
        resetText = label->getComponent<engine::Text>();
    if (resetButton)
        _clickListener = resetButton->onClick.addListener([this] { OnResetButtonClicked(); });
}

void ResetButtonHandler::start()
{
    // Kept before update() first writes the label; update() puts this text back whenever no taps
    // are pending.
    if (resetText)
        orgButtonText = resetText->text();
}

void ResetButtonHandler::onDestroy()
{
    // The listener captures this, so it must not outlive the component.
    if (resetButton)
        resetButton->onClick.removeListener(_clickListener);
}

void ResetButtonHandler::OnResetButtonClicked()
{
    if (_audioSource && GameManager::statics().soundOn)
        _audioSource->play();
    // Only the first tap sets the time, so the window does not slide with later taps.
    if (resetTries++ == 0)
        firstResetClickTime = engine::Time::time();
    // Taps at 10.0, 10.3, 10.6, 10.9 and 11.2 s reset the game. If the fifth comes at 11.6 s
    // instead, update() has already cleared the counter, and that tap counts as a new first one.
    if (resetTries >= kTapsNeeded)
    {
        resetTries = 0;
        Reset(0);
    }
}

void ResetButtonHandler::update()
{
    if (resetTries > 0 && engine::Time::time() - firstResetClickTime > kTapWindowSeconds)
        resetTries = 0;
    if (!resetText)
        return;
    if (resetTries > 0)
        resetText->setText(std::to_string(kTapsNeeded - resetTries) + "...");
    else
        resetText->setText(orgButtonText);
}

void ResetButtonHandler::resetPreferences()
{
    engine::PlayerPrefs::DeleteKey(Languages::kLocalePref);
    engine::PlayerPrefs::DeleteKey(ServerIdentity::kUserIdKey);
    engine::PlayerPrefs::DeleteKey(ServerIdentity::kSecretKey);
    SecurePlayerPrefs::DeleteKey(ServerIdentity::kSecretKey);
    engine::PlayerPrefs::DeleteAll();
    // Must follow DeleteAll(), which would otherwise remove the language again.
    engine::PlayerPrefs::SetInt(Languages::kLocalePref, static_cast<int>(platform::SystemLanguage::current()));
}

void ResetButtonHandler::Reset(int initialBossMoney)
{
    ZylLogger::Info("Reset: the game starts anew with " + std::to_string(initialBossMoney) + " boss money");
    GameSceneManager::gameStarted() = false;
    {
        // The preferences, cards, tutorials, skill tree and game files change as one: a kill leaves the
        // old game or the new one, never a mix.
        engine::FileCommit action;
        SaveLoadManager* saves = SaveLoadManager::find();
        resetPreferences();
        CardManager::Reset();
        SaveLoadManager::initTutorialSettings();
        if (SkillTreeManager* skills = SkillTreeManager::Instance())
            skills->Reset(true);
        if (saves)
            saves->ResetGame(initialBossMoney, true);
        else
            ZylLogger::Error("Reset: no SaveLoadManager on Scripts; the game and scene files are kept");
        // Saved inside the block, so that the preferences belong to the same commit as the files.
        engine::PlayerPrefs::Save();
    }
    // Loaded only after the block has ended, so the scene starts on the finished commit.
    engine::SceneManager::instance().loadScene(kFirstScene);
}
