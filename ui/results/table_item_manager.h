// TableItemManager: one row of the results table, "TableItem (i)": the state stripe with the
// place, the name, both distances and the points of a competitor on the current hill, or its
// place in the overall standings with its places on the last five hills; expanded, a second line
// with its statistics or the rewards of its place. Coloured by who jumped (the player, a
// computer, the leader); the stripe fades to the colour of the competitor's turn.
#pragma once

#include "competition/control/result_manager.h"
#include "competition/match/competitor_member.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/ui_node.h"

#include <string>
#include <string_view>
#include <unordered_map>

struct PrintedRow;

// The font size each competitor's name took to fit on its line. A table's rows share it: the
// refresh after every jump reorders the rows, so a row seldom keeps the name it held.
using NameSizes = std::unordered_map<std::string, float>;

class TableItemManager : public Component {
public:
    static constexpr float Width = 1060;
    static constexpr int PlacesShown = 5;

    // A row under `content` at its place in the table, compact or expanded.
    static TableItemManager* Create(UiNode content, int index, float height);
    static std::string RowName(int index) { return "TableItem (" + std::to_string(index) + ")"; }

    // The printed row in the table's view, on the current hill.
    void FillData(const PrintedRow& printed, ResultManager::ResultsViewType view, int hillIndex, int rounding,
                  bool network, NameSizes& nameSizes);
    // The statistics line: nation, and for a human its level, rating, rank and state.
    void FillData2(const CompetitorMember& cm, bool network);
    // The state text, and the stripe towards the colour of the competitor's turn.
    void SetState(CompetitorMember& cm, bool instant, bool network);
    static std::string StateToString(const CompetitorMember& cm, bool network);
    // "4." for a place on a hill, "-" for none yet, empty where the place is not known at all.
    static std::string PlaceOnHillText(int place);

    // Row size option 0 (compact) or 1 (expanded, with the line of `viewOption`).
    void SwitchSize(int option, int viewOption);
    // 0 the statistics line, 1 the rewards line, anything else neither.
    void SwitchType(int option);

private:
    void FillStandings(const PrintedRow& printed, int hillIndex);
    void FillCompetition(const CompetitorMember& cm, int hillIndex, int rounding);
    // A part of the row by path; every refresh of the table fills each row's parts again.
    GameObject* Part(std::string_view path);
    bool emptyModel = false;
    // Looked up by the path's own characters: the fills name their parts by literals, and a
    // refresh asks for each part of every row.
    struct PathHash {
        using is_transparent = void;
        size_t operator()(std::string_view path) const { return std::hash<std::string_view>{}(path); }
    };
    std::unordered_map<std::string, Ref<GameObject>, PathHash, std::equal_to<>> parts;
};
