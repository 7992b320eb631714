#pragma once
// A step table over levels: bands of (last level inclusive, value) in rising order; a level past
// the last band takes `beyond`. The stages' factor tables are written this way.
#include <initializer_list>
#include <utility>

struct LevelBand
{
    int last;
    double value;
};

inline double bandValue(std::initializer_list<LevelBand> bands, int level, double beyond)
{
    for (const LevelBand& band : bands)
        if (level <= band.last)
            return band.value;
    return beyond;
}
