// ResultsController: the results canvas "CanvasRes": the table of the current hill with its frame
// (the match state's title above, the next athlete below) and the buttons to go on: "GONEXT" in
// the play scene (the next jumper or series), "LOADNEXTHILL" in the results scene (the next hill,
// or home after the last). The table slides in when shown and is scaled away when hidden; the
// competition loop shows, hides and refreshes it through its hooks. In the results scene the
// table switches between the hill's competition and the overall standings (the top row's button
// or a swipe), and the panel under it holds the coins block; the title bar's switches choose the
// row size and the expanded rows' line.
#pragma once

#include "engine/core/component.h"
#include "engine/ui/ui_node.h"
#include "ui/results/results_lines.h"
#include "ui/results/table_item_manager.h"

#include <string>

class GesturesDetector;
struct PrintedTable;

class ResultsController : public Component {
public:
    static constexpr const char* CanvasName = "CanvasRes";
    static constexpr const char* FieldName = "GesturesField";
    // The table's scroll view and the rows' parent in it.
    static constexpr const char* ScrollViewPath = "Holder/Scroll View";
    static constexpr const char* RowsPath = "Holder/Scroll View/Viewport/Content";
    static constexpr float SlideFrom = 1000;
    static constexpr float SlideDuration = 0.15f;
    static constexpr const char* SwitchViewPath = "Holder/ButtonsTop/SwitchView";
    static constexpr const char* ExpandPath = "Holder/InfoTop/Background/ExpandStretch";
    static constexpr const char* StatsRewardsPath = "Holder/InfoTop/Background/StatsRewards";
    // The notice that the played hill's computer jumps were not scaled by its own test jumps.
    static constexpr const char* WarningPath = "Holder/InfoBottom/WarningField";
    static constexpr const char* WarningAnswer =
        "TO GENERATE SIMULATION DATA GO TO HILL CREATOR AND PRESS \"SIMULATE & SAVE\"";
    // The player's own row, under the frame's bottom panel.
    static constexpr const char* LastResultPath = "Holder/InfoBottom/LastResult";

    // The canvas for the active scene's layout, hidden until the loop shows it.
    static GameObject* Build(GameObject* parent = nullptr);
    static ResultsController* Find();

    void Show(bool withAnimation) { Open(true, withAnimation); }
    void Hide(bool withAnimation) { Open(false, withAnimation); }
    bool Shown() const { return currentState; }
    // Rows, title and next-athlete line from the current match, the results printed for them;
    // false, with nothing printed, when the match has no competition to show.
    bool Refresh();
    float TableHeight() const { return currentHeight; }
    // The next-athlete line for the athlete whose turn the competition loop holds now, and the
    // match state's title.
    void SetInfo();
    // The row size and expanded line the switches hold, given to every row; the table re-sized.
    void ApplyRowOptions();
    float RowHeight() const;
    // The notice of a hill without its own test jumps, shown from the start of its first series;
    // a tap on it says how to make them.
    void SetWarning(bool isOn);

    // The results scene opens on its table.
    void Start() override;
    void Update() override;

private:
    void Open(bool isOn, bool withAnimation);
    void SetStateText();
    void PopulateTable(int count);
    int RowCount() const;
    void SetCurrentHeight();
    void PlaceHolder(float y);
    void LoadNextHillOverlayPass();
    void RefreshValidIcons();
    void SwitchButtons(bool isOn);
    void ScrollToFirstRow();
    void ShowLastResult(const PrintedTable& table, int hill, int rounding, bool network);
    GesturesDetector* Field() const;
    UiNode Canvas() const { return UiNode(&GetGameObject()); }

    ResultsLines::Scene scene = ResultsLines::Scene::OTHER;
    bool portrait = true;
    float canvasHeight = 1920;
    bool currentState = false;
    float currentHeight = 0;
    float bottomPanelHeight = 125;
    NameSizes nameSizes;
    bool fieldToPlace = true;
    bool lastResultShown = false;
    // Time into the slide; below zero once it has ended.
    float slideTime = -1;
};
