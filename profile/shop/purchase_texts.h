// Area profile/shop: the coin shop: its screen and items, the purchases in coins bound to its
// buttons by name, their questions and outcomes, and the counters of the packs bought.
// PurchaseTexts: what the shop's dialogs say: the confirmation of an attempt pack, of a custom
// trophy code (CT-code) and of a hill's upload, download or deletion, and the outcome of a code
// request or an upload.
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

constexpr int HillPrice = 500;
constexpr const char* HillUploaded = "HILL/COMPLEX UPLOADED!";
// "UPLOAD COMPLEX Alpine TO SERVER FOR 500 COINS?"
std::string UploadQuestion(const std::string& venueName, int cost);
// "DOWNLOAD COMPLEX 3.Alpine TO DEVICE FOR 500 COINS?"
std::string DownloadQuestion(const std::string& label, int cost);
// "DELETE COMPLEX Alpine FROM DEVICE?"
std::string DeleteQuestion(const std::string& venueName);

}  // namespace PurchaseTexts
