#pragma once
// One row of a mystery-boost table: the odds in parts per thousand and the boost it grants.
#include <string>
#include <utility>

struct MysteryBoost
{
    MysteryBoost(int rowId, std::string boostName, float odds, int boostFactor, float duration)
        : id(rowId), probability(odds), name(std::move(boostName)), factor(boostFactor), durationInSeconds(duration)
    {
    }

    int id;
    float probability;
    std::string name;
    int factor;
    float durationInSeconds;
};
