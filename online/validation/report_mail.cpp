/*
 * Builds the report mail's link from the outcome on screen, the player's name and the device's
 * data, escaping subject and body separately before they are joined.
 */
#include "online/validation/report_mail.h"

#include "foundation/player/profile_loaded.h"
#include "foundation/scenes/manage_level.h"
#include "foundation/settings/global_variables.h"
#include "online/validation/validation_manager.h"

namespace {

constexpr const char* Rule = "________________________";

// The six line breaks leave empty space above the first rule, with the device data between the two
// rules.
std::string ReportBody() {
    return std::string(6, '\n') + Rule + "\n" + "Model: " + GlobalVariables::GetDeviceModel() + "\n\n" +
           "OS: " + GlobalVariables::GetOSType() + "\n\n" + "OS: " + GlobalVariables::GetOSType() + "\n\n" +
           "UIDR: " + GlobalVariables::GetUIDR() + "\n\n" + "ver: " + GlobalVariables::GetGameVersion() + "\n\n" +
           "hash: " + GlobalVariables::GetDataHash() + "\n" + Rule;
}

}  // namespace

std::string ReportMailLink(int lastMessage) {
    // The outcome's name and the player's are joined without a separator, as reports have always been.
    const std::string subject =
        "KVR CONTACT/REPORT - " + ValidationManager::ErrorName(lastMessage) + ProfileLoaded::SJP_default.MSP.name;
    // Only the values are escaped, so the "?subject=" and "&body=" around them keep their meaning.
    // Outcome 9 and a player named Ann give the subject "KVR CONTACT/REPORT - TIMEOUTAnn"; outcome
    // 0 puts "0" in place of the name.
    return "mailto:" + ManageLevel::ContactAddress() + "?subject=" + ValidationManager::MyEscapeURL(subject) +
           "&body=" + ValidationManager::MyEscapeURL(ReportBody());
}
