// Area profile/shop: the coin shop: its screen and items, the purchases in coins bound to its
// buttons by name, their questions and outcomes, and the counters of the packs bought.
// PurchaseTexts: what the shop's dialogs say: the confirmation of an attempt pack and of a custom
// trophy code (CT-code), and the outcome of a code request.
#pragma once

#include <string>

namespace PurchaseTexts {

constexpr const char* CodeGranted = "CTC PURCHASE COMPLETED. YOU SHOULD RECIEVE YOUR CTC IN 5 MINS (CHECK INVENTORY)";
constexpr const char* CodeFailed = "ERROR OCURRED. PLEASE REPORT THAT TO THE DEVELOPERS";
// What a purchase whose payment the server did not confirm says.
constexpr const char* PaymentFailed = "ERROR";

// "BUY 250 RECORD ATTEMPTS FOR 60000 COINS?"
std::string AttemptsQuestion(int quantity, int cost);
// "DO YOU WANT TO BUY THE CT-CODE FOR 25000 COINS?"
std::string CodeQuestion(int cost);

}  // namespace PurchaseTexts
