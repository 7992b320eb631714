#pragma once
// Where the texts of the current frame land on the screen, for checks that no text is drawn over
// another and that every text can be read. The frame is drawn into a scratch surface of its own,
// keeping for every text texture (a Text's runs and the placeholder labels), the screen rectangle
// of its ink: the pixels the font really covers, cut by the clip and the screen and by the shapes
// of at least half opacity drawn over it later (panels, dimmers: a text they cover whole is behind
// them and dropped); and the contrast of its colour against the pixels drawn under its ink.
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
    /// The contrast ratio (1 to 21) of the text's colour against the median of what was drawn
    /// under its ink before it, as the text's alpha blends it in.
    double contrast = 21.0;
    /// A placeholder's label (art standing in for a picture), not a text of the game.
    bool label = false;
    /// Part of the ink is hidden by a shape drawn over it later.
    bool coveredInPart = false;
};

using TextPair = std::pair<DrawnText, DrawnText>;

/// Draws the current state of every scene (as the renderer does) on a screen of that size.
std::vector<DrawnText> drawnTexts(Vec2 screenSize);

/// The pairs of texts whose ink overlaps by more than `slack` points both ways.
std::vector<TextPair> overlappingTexts(const std::vector<DrawnText>& texts, float slack = 1.f);

/// "a" over "b" at (x, y, w x h); one pair a line, for failure messages.
std::string describe(const std::vector<TextPair>& pairs);

/// The contrast ratio of two colours (relative luminances, as for text on screens: 1 to 21).
double contrastRatio(Color a, Color b);

/// The drawn texts whose ink lies at least partly inside `area`.
std::vector<DrawnText> textsIn(const std::vector<DrawnText>& texts, const Rect& area);

} // namespace engine::test
