#pragma once
// The dimmer an in-screen dialog lays over everything drawn before it: a sibling drawn just before
// the dialog, over the whole screen, shown exactly while the dialog is, that takes every tap the
// dialog's own parts leave.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class TapShield : public engine::Component
{
public:
    /// Puts a shield before `dialog` (named after it with " Shield") and the component that shows
    /// it with the dialog onto the dialog.
    static TapShield& cover(engine::GameObject& dialog);

protected:
    void onEnable() override { show(true); }
    void onDisable() override { show(false); }

private:
    void show(bool shown);

    engine::Ref<engine::GameObject> _shield;
    /// The component is enabled (its dialog shown), so the shield shows.
    bool _enabled = false;
};
