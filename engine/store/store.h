// Store: the persistent key-value settings store (integers, floats, texts and booleans under text
// keys) that every subsystem reads and writes through the global state. SQLite in WAL mode holds
// the values, each enciphered with AES-256-GCM under a per-install key file beside the database.
//
// Reads come from an in-memory map of deciphered values, so they are cheap enough for every frame.
// Opening keeps each setting as it is stored, sealed, and deciphers it on its first read: a start
// reads a few dozen settings, while each venue the player made adds settings only its own screens
// read. A setting that fails its seal reads as absent from then on, and the failure is logged then.
// Long texts (the stored venues) are the exception: they are stored compressed in a table of their
// own, stay in the database until asked for and are deciphered on each read, so that their text is
// not held all session. The integrity check at opening leaves that table out, so opening costs the
// same however many venues the player has made; each long text is checked by its seal when read.
// Writes reach that map at once (a long text waits among the pending writes instead, and leaves
// memory once saved) and the database on Save() (or on destruction), all in one transaction: a
// crash loses at most the writes not yet saved, never earlier ones.
//
// One process at a time uses the store in a folder (FolderLock), so that two games started on one
// data folder never each make a key and write beside each other.
//
// Reading a key stored under another type: int and bool convert both ways (0 is false, any other
// number true; true reads as 1), an int reads as a float; every other mix (a float read as int or
// bool, text read as a number or a number read as text) gives the fallback, as a missing key does.
#pragma once

#include "engine/core/assert.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <variant>
#include <vector>

class FolderLock;
struct sqlite3;
namespace Crypto {
class AesGcmOpener;
}

class Store {
public:
    // Opens or creates the store in `folder` (not empty; store.db, store.key and store.lock
    // there). Never throws. A damaged database is moved aside to store.db.damaged-<timestamp> and
    // a fresh one started with every row that could still be read, through SQLite or page by page,
    // under the same key. A key file that is missing or damaged beside stored values, a key that
    // opens none of them (in a sound database or a damaged one), a folder whose store another
    // process uses or a folder that cannot hold a store at all leaves the files untouched: the
    // store keeps its values in memory only and Save() fails. Problem() tells what went wrong.
    static std::unique_ptr<Store> Open(const std::filesystem::path& folder);

    // The process-wide store used by game code; set by the app or a test (non-owning).
    static Store& Current();
    static void SetCurrent(Store* store);

    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view fallback = "") const;
    bool GetBool(std::string_view key, bool fallback = false) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    // A text the caller is done with, a venue's in particular, is taken over rather than copied.
    void SetString(std::string_view key, std::string&& value);
    // So that a literal picks neither of the two above over the other; never null.
    void SetString(std::string_view key, const char* value) {
        SKIJUMP_ASSERT(value);
        SetString(key, std::string_view(value));
    }
    void SetBool(std::string_view key, bool value);

    bool HasKey(std::string_view key) const;
    // Whether a long text is held under `key`, told without reading the text: written since the
    // last save, or stored with its row reached. Cheap enough to ask of every built-in venue at
    // start-up. A row that cannot be reached is damage, met as a read meets it (DamageMet()).
    bool HasLongText(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Commits every pending write in one transaction. False when the database refused them; they
    // stay pending and the next Save() tries again. Damage met in the long texts' table (by a read
    // or by these writes) has the whole file checked first, and a damaged one replaced as Open()
    // does, so that the writes still reach a sound file.
    bool Save();

    // False when the store keeps its values in memory only, so that no Save() can succeed.
    bool Persistent() const { return database_ != nullptr; }
    // What the player is to be told about the opening or the last mending of damage (values lost
    // to a damaged database, a key file that is missing or wrong, a data folder in use, settings
    // that cannot be saved), or empty when all is well.
    const std::string& Problem() const { return problem_; }
    // A read met damage the opening's check did not look for; the next Save() mends it, so a game
    // saves at once to tell the player.
    bool DamageMet() const { return damageSeen_; }
    // The keys of values damage is known to have cost since opening, each mending's sorted: rows
    // that no longer decipher, and long texts, whose keys an index keeps apart. Settings lost with
    // the page that held their keys are only counted, in Problem().
    const std::vector<std::string>& LostKeys() const { return lostKeys_; }

    // Every key with a readable value, in sorted order.
    std::vector<std::string> Keys() const;

private:
    using Value = std::variant<int, float, std::string, bool>;
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };

    using Entries = std::unordered_map<std::string, Value, KeyHash, std::equal_to<>>;
    // A setting as opening read it: where its key, and right after it its sealed bytes, lie in
    // `sealed_`. SQLite holds no text or value of a gigabyte or more.
    struct SealedSetting {
        const uint8_t* key = nullptr;
        uint32_t keySize = 0;
        uint32_t sealedSize = 0;
        int storedType = 0;
        // Read, written or deleted since opening, so that `values_` or the pending writes tell.
        bool taken = false;
    };

    struct SettingsRead;

    // How the opening's read of the settings ended.
    enum class Loaded {
        READ,
        // The settings' table, ordered by key, holds its rows out of that order: damage.
        OUT_OF_KEY_ORDER,
        // Not one stored value opens with the key: they were sealed under another.
        UNDER_ANOTHER_KEY,
    };

    Store(sqlite3* database, std::vector<uint8_t> cipherKey);
    // A store that keeps its values in memory only, for the reason `problem` gives.
    static std::unique_ptr<Store> InMemory(const std::string& problem);
    void FindTextsTable();
    // Leaves every row where it is until the key is known to open them.
    Loaded Load();
    bool KeyOpensStoredValues() const;
    const Value* Find(std::string_view key) const;
    std::string_view KeyOf(const SealedSetting& setting) const;
    // The setting opening left sealed under `key` and nothing has taken since, or null.
    SealedSetting* FindSealed(std::string_view key) const;
    // Deciphers a sealed setting into `values_`. End when it does not decipher: it is then gone,
    // as a value that was never stored.
    Entries::iterator Unseal(SealedSetting& setting) const;
    // A long text written since the last Save(), which only the pending writes hold.
    const std::string* FindPendingLongText(std::string_view key) const;
    // Whether `key` names a stored long text, which only a read tells apart from a damaged one.
    bool IsUnread(std::string_view key) const;
    // Looks `key` up among the stored long texts, until they have been listed.
    bool LongTextStored(std::string_view key) const;
    std::optional<std::string> ReadUnread(std::string_view key) const;
    void ListTextKeys() const;
    void MoveToCurrentTables();
    void Set(std::string_view key, Value value);
    // `damaged` tells whether the database refused the writes as damaged.
    bool WritePending(bool& damaged);
    // False when the whole file is sound, or when no fresh one could replace it.
    bool MendDamage();

    // Held while the store may write its folder; released after the database is closed.
    std::shared_ptr<FolderLock> folderLock_;
    sqlite3* database_;
    std::vector<uint8_t> cipherKey_;
    // The settings deciphered or written since opening. Mutable because a read deciphers what it
    // reads.
    mutable Entries values_;
    // Every other setting as opening read it, in key order: a start reads a few dozen of the
    // settings, so each stays sealed, found by its key, until its first read or write.
    mutable std::vector<SealedSetting> sealedSettings_;
    // The keys and sealed bytes of those settings, one after another, in blocks that stay where they
    // were made: one buffer grown to fit moved every byte again at each growth, and its last growth
    // took memory fresh from the system, a fault for each of its pages at every opening.
    std::vector<std::unique_ptr<uint8_t[]>> sealed_;
    std::unique_ptr<Crypto::AesGcmOpener> opener_;
    // Stored long texts, never in `values_`: read from the database when asked for. Opening does
    // not list them, since a start looks up a few keys and each venue stored adds one: until a
    // listing is needed, this holds only those written or found since and the texts' table is
    // asked about each other key, where no pending write tells already.
    mutable std::unordered_set<std::string, KeyHash, std::equal_to<>> unread_;
    mutable bool textKeysListed_ = false;
    // Whether the database has the long texts' table yet, which a fresh one gets by its first save.
    bool textsTable_ = false;
    // Keys the texts' table was asked about and does not hold, so that a key read every frame is
    // looked up once. A long text reaches that table only by a save, which adds it to `unread_`.
    mutable std::unordered_set<std::string, KeyHash, std::equal_to<>> notLongTexts_;
    // A read met damage the opening's check did not look for.
    mutable bool damageSeen_ = false;
    // Writes since the last Save(): a value to store, or nothing for a deleted key.
    std::map<std::string, std::optional<Value>, std::less<>> pending_;
    bool pendingDeleteAll_ = false;
    std::string problem_;
    std::vector<std::string> lostKeys_;
};
