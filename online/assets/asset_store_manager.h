// AssetStoreManager: the asset store's shelf on "CanvasAssetStore": the tab bar's active section
// and the rows of its two lists (section 0 the player's own, section 1 everyone's), refilled from
// the server's replies, the download of an asset for coins (for a tournament, its joining) and the
// list of the tournaments the player has joined. The rows are kept as read, for the screen to
// draw; a row the shelf cannot show is left out and the rest are kept. The joined list lives in the
// settings store as the last joining's reply named it, and in memory once read.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "online/assets/asset_replies.h"
#include "online/assets/asset_types.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class GameObject;

class AssetStoreManager : public Component {
public:
    static constexpr const char* CanvasName = "CanvasAssetStore";
    static constexpr int PlayersListPrice = 500;
    static constexpr const char* jtspps = "trnjolist";

    int activeSection = 0;

    // The manager on the open scene's "CanvasAssetStore", or none.
    static AssetStoreManager* Find();

    void ChangeSection(int section, bool unused = false);
    // Empties the section (1, or 0 for any other number), then adds a row for each text.
    void Populate(const std::optional<std::vector<std::string>>& rows, int section);
    // The same for a whole list reply, whose rows end at NUL.
    void Populate(std::string_view reply, int section);
    const std::vector<AssetListRow>& Rows(int section) const { return rows_[section == 1 ? 1 : 0]; }
    // The lists that show each section's rows; a manager without them only keeps the rows.
    void SetContainers(GameObject* section0, GameObject* section1);

    // The player's tap on a players list's "BUY": its confirmation.
    static void AskToBuy(const AssetListRow& row);
    // A tournament tile's tap: that tournament becomes the current one, in the cup scene.
    static void OpenTournament(const AssetListRow& row);
    // Checks the balance (the go-to-shop dialog when short), takes the coins through the server and
    // only then downloads; a payment the server does not confirm shows "ERROR". A tournament's
    // download is its joining, with the typed password for a server that checks it itself; a
    // tournament without a fee is joined without a payment.
    static void DownloadAssetCall(AssetType type, const std::string& asset_id, int cost,
                                  const std::string& password = "");

    // The joined tournaments' ids: read from the store while none are in memory; a missing or
    // unreadable value is none joined.
    static const std::vector<std::string>& JT();
    static std::vector<std::string> GetJT();
    static void SetJT(std::vector<std::string> ids);
    static bool FindIfJoinedTournament(std::string_view tid);
    static void PrintJT();
    // Forgets the list in memory, as a new run of the game starts without it.
    static void Reset() { jt_.reset(); }

private:
    static std::optional<std::vector<std::string>> jt_;
    std::array<std::vector<AssetListRow>, 2> rows_{};
    std::array<Ref<GameObject>, 2> containers_{};
};
