#pragma once
// The share entry "referal code" of the shop: its "ShareAppButton" shares an invitation to the game
// with the setting gameWebAddress through the native share sheet.
#include "engine/core/Component.h"

#include <string>

class ShareApp : public engine::Component
{
public:
    static constexpr const char* kEntryName = "referal code";

    static std::string shareAppText();
    void shareApp();
};
