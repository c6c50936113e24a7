// ShopItems: what the coin shop sells for coins, each under the name of the card whose buy button
// is bound to its purchase: the two packs of record (training) attempts and the six custom trophy
// codes (CT-codes), single or multi, each for up to 1, 5 or 30. The server decides what a code
// grants; the shop passes single or multi and the number on as they are.
#pragma once

#include <span>

struct ShopItem {
    const char* card;
    const char* title;
    const char* detail;
    int price;
    // Attempt packs: the attempts; codes: the "up to" number.
    int quantity;
    bool multi;
};

namespace ShopItems {

constexpr ShopItem AttemptPacks[] = {
    {"JumpsItemBuy1", "100 RECORD ATTEMPTS", "TRAINING JUMPS FOR RECORDS", 25000, 100, false},
    {"JumpsItemBuy2", "250 RECORD ATTEMPTS", "TRAINING JUMPS FOR RECORDS", 60000, 250, false},
};

constexpr ShopItem TrophyCodes[] = {
    {"CTCItemBuyS1", "CT-CODE SINGLE", "UP TO 1", 25000, 1, false},
    {"CTCItemBuyS5", "CT-CODE SINGLE", "UP TO 5", 50000, 5, false},
    {"CTCItemBuyS30", "CT-CODE SINGLE", "UP TO 30", 100000, 30, false},
    {"CTCItemBuyM1", "CT-CODE MULTI", "UP TO 1", 250000, 1, true},
    {"CTCItemBuyM5", "CT-CODE MULTI", "UP TO 5", 500000, 5, true},
    {"CTCItemBuyM30", "CT-CODE MULTI", "UP TO 30", 1000000, 30, true},
};

}  // namespace ShopItems
