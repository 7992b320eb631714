#pragma once
// What a real-money purchase was: the product's name, its price and ISO currency code as the store
// gave them, the units bought and the cart it came from ("Shop").
#include <string>

struct InAppPurchase
{
    std::string item;
    double price = 0.0;
    std::string currency;
    int units = 1;
    std::string cartType = "Shop";
};
