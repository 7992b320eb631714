#pragma once
// A crafted poster element as the poster-card tracking stream reports it: its rarity (1 common to
// 4 legendary), its element id and its element type, numbered as the poster layer numbers them.
// The tracking subsystem adds its session figures when it sends the record.
struct PosterElementsDataForm
{
    int rarity = 1;
    int posterElementId = 0;
    int posterElementType = 0;
};
