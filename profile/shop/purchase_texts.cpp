#include "profile/shop/purchase_texts.h"

#include "foundation/helpers/invariant_text.h"

namespace PurchaseTexts {

std::string AttemptsQuestion(int quantity, int cost) {
    return "BUY " + IntToText(quantity) + " RECORD ATTEMPTS FOR " + IntToText(cost) + " COINS?";
}

std::string CodeQuestion(int cost) { return "DO YOU WANT TO BUY THE CT-CODE FOR " + IntToText(cost) + " COINS?"; }

}  // namespace PurchaseTexts
