// PopulateGrid: fills a grid with one item per hill for the screens that choose a hill, and acts on
// a tap by the grid's kind. The one-tap kinds lock the grid after the first tap; the lock opens
// again when the action the tap started fails, so the player can pick another hill.
#pragma once

#include "engine/core/component.h"
#include "hill/store/hill_mini_data.h"

#include <functional>

struct HillData;

class PopulateGrid : public Component {
public:
    enum class PickerType {
        NONE = 0,
        LEVELS = 1,
        SEASON = 2,
        SEASON_VIEW_ONLY = 3,
        CREATOR_TEMPLATE = 4,
        CREATOR_ALL = 5,
        INFO_VIEW = 6,
        CREATOR_TEMPLATE_COMPLEX = 7
    };
    static constexpr const char* PlayerHillsTitle = "PLAYER HILLS:";
    static constexpr const char* MissingHill = "ERROR. CANNOT LOAD HILL";
    static constexpr const char* CopyQuestion = "DO YOU WANT TO COPY WHOLE COMPLEX OR SINGLE HILL?";
    // The question's answers, in its order, by the words of the question.
    static constexpr const char* CopyWhole = "<b>WHOLE</b>";
    static constexpr const char* CopySingle = "<b>SINGLE</b>";

    // The hill creator takes a picked template as the venue and hill to edit; ui cannot call it
    // itself, so the creator installs this.
    static inline std::function<void(int CID, int HID)> templatePicked;
    // Gives the upload and delete buttons of the player's own venues ("Additional/CreatorOnly")
    // what they do: the coin shop's hill purchases, which sit above the grid; the game installs it.
    static inline std::function<void(GameObject& button)> bindOwnHillButton;

    float ItemsInSingleRow = 1;
    bool allowInput = true;
    PickerType pick_type = PickerType::NONE;

    void Start() override;

    void RefeshPopulate(PickerType overr);
    static void RefreshPopulateStatic(PickerType type);
    void ScrollToBottom();

    static void FillPicker(GameObject& item, const HillMiniData& hill, PickerType type, int index);
    static void FillPicker(GameObject& item, const HillData& hill, PickerType type, int index);
    static void OnClick(const HillMiniData& hmd, PickerType type, bool multiclick, int addData);

    // The fillers that complete the last row after `count` items (a whole row after a full one).
    static int FillerCount(int count, float itemsInSingleRow);
    static void Reset();

private:
    void Populate(PickerType overr);
    void AddItem(const HillMiniData& hill, int index);
    void AddTitle(const char* title);
    void AddFiller();
    void AddBuiltInHills();
    void AddPlayerHills(bool withTitle);
    static void ReleaseInput(PickerType type);
};
