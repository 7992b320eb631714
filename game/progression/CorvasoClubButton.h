#pragma once
// The HUD button "Game_UI/ClubButton": shown to club members only (checked when the scene starts);
// a tap opens the club panel's scene "CorvasoClubScene" on top of the business.
#include "engine/core/Component.h"

class CorvasoClubButton : public engine::Component
{
public:
    static constexpr const char* kObjectName = "ClubButton";

    void OnClubButtonClicked();

protected:
    void start() override;
    void onDestroy() override;

private:
    int _listener = -1;
};
