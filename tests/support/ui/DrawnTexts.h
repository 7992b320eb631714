#pragma once
// Where the texts of the current frame land on the screen, for checks that no text is drawn over
// another. The frame is drawn into a scratch surface of its own, keeping for every text texture
// (a Text's runs and the placeholder labels), the screen rectangle of its ink: the pixels the font
// really covers, cut by the clip and the screen and by the shapes of at least half opacity drawn
// over it later (panels, dimmers: a text they cover whole is behind them and dropped).
#include "engine/render/Geometry.h"

#include <string>
#include <utility>
#include <vector>

namespace engine::test
{

struct DrawnText
{
    std::string text;
    Rect ink;
};

using TextPair = std::pair<DrawnText, DrawnText>;

/// Draws the current state of every scene (as the renderer does) on a screen of that size.
std::vector<DrawnText> drawnTexts(Vec2 screenSize);

/// The pairs of texts whose ink overlaps by more than `slack` points both ways.
std::vector<TextPair> overlappingTexts(const std::vector<DrawnText>& texts, float slack = 1.f);

/// "a" over "b" at (x, y, w x h); one pair a line, for failure messages.
std::string describe(const std::vector<TextPair>& pairs);

/// The drawn texts whose ink lies at least partly inside `area`.
std::vector<DrawnText> textsIn(const std::vector<DrawnText>& texts, const Rect& area);

} // namespace engine::test
