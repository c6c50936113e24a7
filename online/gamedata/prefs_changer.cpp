#include "online/gamedata/prefs_changer.h"

#include "engine/core/assert.h"
#include "engine/core/log.h"
#include "engine/store/store.h"
#include "foundation/helpers/helper_functions.h"
#include "foundation/scenes/dialogs.h"
#include "foundation/settings/global_variables.h"
#include "online/gamedata/prefs_allow_list.h"
#include "online/replies/reply_checks.h"
#include "online/replies/reply_records.h"

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

namespace {

constexpr std::string_view What = "SETTINGS OVERRIDE";
constexpr size_t LargestReply = 256 * 1024;
constexpr std::string_view ChangeRecord = "PREFS_CHANGER:";
// The key, the type, the settings key, the value and the message.
constexpr size_t ChangeFields = 5;
// A shorter message is taken for a placeholder, not meant for the player.
constexpr size_t LongestSilentMessage = 5;

std::optional<PrefKind> JudgedKind(std::string_view type) {
    const auto holds = [type](char letter) {
        return type.find(letter) != std::string_view::npos ||
               type.find(static_cast<char>(letter - 'a' + 'A')) != std::string_view::npos;
    };
    if (holds('s')) return PrefKind::TEXT;
    if (holds('i')) return PrefKind::INT;
    if (holds('f')) return PrefKind::FLOAT;
    if (holds('b')) return PrefKind::BOOL;
    return std::nullopt;
}

// "true" and "false" as written, or else 1 and 0, the numbers the game's own flags use.
std::optional<bool> ReadBool(std::string_view value) {
    if (value.find("true") != std::string_view::npos) return true;
    if (value.find("false") != std::string_view::npos) return false;
    const std::optional<int> number = ReadInt(value);
    if (number == 1 || number == 0) return number == 1;
    return std::nullopt;
}

using PrefValue = std::variant<std::string_view, int>;

// The value as the allowed key keeps it, or nothing when it is not one.
std::optional<PrefValue> ReadValue(const AllowedPref& allowed, std::string_view value) {
    switch (allowed.kind) {
    case PrefKind::TEXT: return value;
    case PrefKind::INT: {
        const std::optional<int> number = ReadInt(value);
        if (!number || *number < allowed.min || *number > allowed.max) return std::nullopt;
        return *number;
    }
    case PrefKind::BOOL: {
        const std::optional<bool> flag = ReadBool(value);
        if (!flag) return std::nullopt;
        return *flag ? 1 : 0;
    }
    // No setting the server may change is kept as a float.
    case PrefKind::FLOAT: break;
    }
    return std::nullopt;
}

void Write(const AllowedPref& allowed, const PrefValue& value) {
    // Integers and switches are the settings' own, kept as integers.
    if (const int* number = std::get_if<int>(&value)) {
        SKIJUMP_ASSERT(allowed.setting);
        if (allowed.setting) GlobalVariables::SetSettings(*allowed.setting, *number);
    } else {
        Store::Current().SetString(allowed.key, std::get<std::string_view>(value));
    }
}

// Stores the record's value when its key is allowed and the value is of the key's kind; logs why not.
void Change(std::string_view type, std::string_view key, std::string_view value) {
    const std::optional<PrefKind> kind = JudgedKind(type);
    if (!kind) return;
    const AllowedPref* allowed = FindAllowedPref(key);
    const char* why = !allowed                 ? "not a setting the server may change"
                      : allowed->kind != *kind ? "not of the kind the game keeps it in"
                                               : nullptr;
    const std::optional<PrefValue> read = why ? std::nullopt : ReadValue(*allowed, value);
    if (!why && !read) why = "a value it cannot take";
    if (why) {
        Log::Warning("SETTING NOT CHANGED: " + std::string(key) + ", " + why);
        return;
    }
    Write(*allowed, *read);
}

size_t CodePoints(std::string_view text) {
    return static_cast<size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// The ASCII letters, as in the game's other upper-case texts; other letters keep their case.
std::string UpperCase(std::string_view text) {
    std::string upper(text);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return upper;
}

std::optional<std::string> Fault(const ReplyFields& record) {
    if (record[0] == ChangeRecord && record.size() < ChangeFields)
        return "a change of " + std::to_string(record.size()) + " fields";
    return std::nullopt;
}

}  // namespace

void ApplyPrefsChanges(std::string_view reply) {
    if (!ReplyReadable(reply, LargestReply, What)) return;
    const std::string text = HelperFunctions::ReplaceBRwithNewline(reply);
    const std::vector<ReplyFields> records = ReadRecords(text, '\0');
    if (!EveryRecordReads(records, What, Fault)) return;
    for (const ReplyFields& record : records) {
        if (!HasKey(record, ChangeRecord)) continue;
        Change(record[1], record[2], record[3]);
        if (CodePoints(record[4]) > LongestSilentMessage) Dialogs::ShowSimpleDialog(UpperCase(record[4]), false, true);
    }
}
