/*
 * Shows a low-memory notice over the current screen and reports the event to the game server. The
 * platform's listener merely counts; update sees the count and tries Connect each frame until a
 * canvas is found, which then moves the object under that canvas and sends the form. Closing the
 * notice moves the object back to the persistent roots, while _alerted stays set, so later reports
 * are counted without a second notice.
 */
#include "game/online/LowMemAlerter.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/UiFactory.h"
#include "game/foundation/DialogLayout.h"
#include "game/foundation/PersistentObject.h"
#include "game/foundation/ServerIdentity.h"
#include "game/foundation/ZylLogger.h"
#include "game/online/SaveOutOfMemoryForm.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/LowMemoryMonitor.h"

#include <charconv>

namespace
{
using engine::UiFactory;

/// A float as its shortest text ("12.5").
std::string floatText(float value)
{
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    // to_chars writes no terminating zero, so the text is built from its two ends.
    return std::string(buffer, end);
}

// The view and the component are made here, but not the form, which GetInstance adds; an alerter
// made from the template alone shows its notice without informing the server.
void buildAlerter(engine::GameObject& alerter)
{
    UiFactory::stretch(alerter.addComponent<engine::RectTransform>());
    alerter.addComponent<engine::Image>().setColor(engine::Color{0.f, 0.f, 0.f, 0.6f});
    UiFactory::createImage(alerter, "Box", {0.f, 0.f}, {820.f, 560.f}, nullptr, DialogLayout::kPanelColor);
    DialogLayout::darkText(alerter, "Text", {0.f, 90.f}, {720.f, 260.f}, 40)
        .gameObject()
        .addComponent<engine::LocalizedText>("LowMemory");
    auto& owner = alerter.addComponent<LowMemAlerter>();
    UiFactory::createButton(alerter, "ContinueButton", "OK", {0.f, -170.f}, {320.f, 120.f})
        .onClick.addListener([&owner] { owner.OnLowMemContinueButtonClicked(); });
}

const engine::TemplateRegistration g_template(LowMemAlerter::kTemplatePath, &buildAlerter);
} // namespace

LowMemAlerter* LowMemAlerter::GetInstance()
{
    if (_instance)
        return _instance.get();
    engine::GameObject* object = findOrMakePersistentObject(kObjectName, kTemplatePath);
    if (!object)
        return nullptr;
    // The object may be one that already exists, so the form is added just when it is not there
    // yet.
    if (!object->getComponent<SaveOutOfMemoryForm>())
        object->addComponent<SaveOutOfMemoryForm>();
    _instance = object->getComponent<LowMemAlerter>();
    return _instance.get();
}

void LowMemAlerter::awake()
{
    _alerted = false;
    _lowMemCounter = 0;
}

void LowMemAlerter::start()
{
    _listener = platform::LowMemoryMonitor::of(engine::Engine::current()).addListener([this] { OnLowMemory(); });
}

void LowMemAlerter::onDestroy()
{
    // 0 stands for no listener, as when the object is destroyed before start has run.
    if (_listener != 0)
        platform::LowMemoryMonitor::of(engine::Engine::current()).removeListener(_listener);
}

void LowMemAlerter::OnLowMemory()
{
    ++_lowMemCounter;
    ZylLogger::Warning("Low memory reported (" + std::to_string(_lowMemCounter) + " times)");
}

void LowMemAlerter::update()
{
    if (!_alerted && _lowMemCounter > 0)
        Connect();
}

// The last root object with a canvas, over the loaded scenes in order, shows the alert.
void LowMemAlerter::Connect()
{
    engine::GameObject* shownOn = nullptr;
    engine::SceneManager& scenes = engine::SceneManager::instance();
    for (size_t i = 0; i < scenes.sceneCount(); ++i)
    {
        engine::Scene* scene = scenes.sceneAt(i);
        if (!scene || !scene->isLoaded())
            continue;
        // The alerter is itself a root while detached and must not become its own parent. Later
        // finds overwrite earlier ones: with canvases A and B in the first scene and C in the
        // second, C is taken.
        for (engine::GameObject* root : scene->rootObjects())
            if (root != &gameObject() && root->getComponent<engine::Canvas>())
                shownOn = root;
    }
    // _alerted is still false here, so a report that comes while no canvas is loaded waits and is
    // tried again next frame.
    if (!shownOn)
        return;
    gameObject().setParent(shownOn, false);
    // Later siblings are drawn on top, so the notice covers the rest of the canvas.
    gameObject().setAsLastSibling();
    _alerted = true;
    informBackend();
}

void LowMemAlerter::informBackend()
{
    SaveOutOfMemoryForm* form = gameObject().getComponent<SaveOutOfMemoryForm>();
    if (!form)
        return;
    form->Request(ServerIdentity::userId(), ServerIdentity::secret(), platform::DeviceInfo::appVersion(),
                  platform::DeviceInfo::deviceModel(), platform::DeviceInfo::operatingSystem(),
                  floatText(static_cast<float>(engine::Time::time())));
}

void LowMemAlerter::detach()
{
    // Under a scene's canvas the object would be destroyed with that scene. It is made a root
    // again first and then marked anew to outlive scene loads.
    gameObject().setParent(nullptr, false);
    engine::GameObject::dontDestroyOnLoad(&gameObject());
}

void LowMemAlerter::OnLowMemContinueButtonClicked()
{
    detach();
}

void LowMemAlerter::Disconnect()
{
    detach();
}
