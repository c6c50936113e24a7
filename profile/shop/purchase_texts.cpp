/*
 * Joins fixed words with the amounts and names passed in, which are inserted as they are.
 */
#include "profile/shop/purchase_texts.h"

#include "foundation/helpers/invariant_text.h"

namespace PurchaseTexts {

std::string AttemptsQuestion(int quantity, int cost) {
    // With 100 and 50 this reads "BUY 100 RECORD ATTEMPTS FOR 50 COINS?".
    return "BUY " + IntToText(quantity) + " RECORD ATTEMPTS FOR " + IntToText(cost) + " COINS?";
}

std::string CodeQuestion(int cost) { return "DO YOU WANT TO BUY THE CT-CODE FOR " + IntToText(cost) + " COINS?"; }

std::string UploadQuestion(const std::string& venueName, int cost) {
    return "UPLOAD COMPLEX " + venueName + " TO SERVER FOR " + IntToText(cost) + " COINS?";
}

std::string DownloadQuestion(const std::string& label, int cost) {
    // The label already holds the row number, as in "3.Name".
    return "DOWNLOAD COMPLEX " + label + " TO DEVICE FOR " + IntToText(cost) + " COINS?";
}

// Takes no cost, since deleting is free.
std::string DeleteQuestion(const std::string& venueName) { return "DELETE COMPLEX " + venueName + " FROM DEVICE?"; }

}  // namespace PurchaseTexts
