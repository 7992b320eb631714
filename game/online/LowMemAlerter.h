#pragma once
// The low-memory alert on the persistent object "LowMemoryAlerter" (made from "Prefabs/LowMemoryAlerter",
// which carries the alert's view and its "ContinueButton"). Each low-memory report of the platform
// is counted; the first one, once a loaded scene has a canvas, puts the alert on the last such
// canvas and reports "saveOutOfMemory" to the game server, once per run of the app. The continue
// button takes the alert off the screen again.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <cstdint>

class SaveOutOfMemoryForm;

class LowMemAlerter : public engine::Component
{
public:
    static constexpr const char* kObjectName = "LowMemoryAlerter";
    static constexpr const char* kTemplatePath = "Prefabs/LowMemoryAlerter";

    /// The alerter, found or made (with its form) and kept across scene loads; nullptr while no
    /// scene is loaded.
    static LowMemAlerter* GetInstance();

    void OnLowMemory();
    void Connect();
    void informBackend();
    void OnLowMemContinueButtonClicked();
    void Disconnect();

    int32_t lowMemCounter() const { return _lowMemCounter; }
    bool alerted() const { return _alerted; }

protected:
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    void detach();

    bool _alerted = false;
    int32_t _lowMemCounter = 0;
    int _listener = 0;
    static inline engine::Ref<LowMemAlerter> _instance;
};
