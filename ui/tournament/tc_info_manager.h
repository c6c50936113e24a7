// TCInfoManager: the cup scene's information panel of the current custom tournament: its state,
// timer and the join, play, buy-attempts, previous and next buttons. The online services hand it
// every tournament they have read (SetData) and tell it when the competition's hill is stored
// (ShowStartButton). Its statics name the tournament, competition and results page the results
// requests ask for; the competition and the page are the results table's own, so that the table's
// buttons and the requests move one value.
#pragma once

#include "competition/printing/results_printer.h"
#include "competition/tournament/custom_tournament_config.h"
#include "engine/core/component.h"

#include <functional>
#include <string>

class GameObject;

class TCInfoManager : public Component {
public:
    static constexpr const char* ObjectName = "TCInfo";
    static constexpr const char* ContentPath = "Holder/Scroll View/Viewport/Content";
    static constexpr int RepeatSeconds = 5;
    // Within these seconds of its end a competition takes no new jump.
    static constexpr int LastSeconds = 5;

    static inline CustomTournamentConfig t;
    static inline int& cid = ResultsPrinter::cid;
    static inline int& page = ResultsPrinter::page;
    static constexpr int results_on_one_page = ResultsPrinter::results_on_one_page;
    // Starts the cup jump of the current competition (ManageLevel::LoadKVRCupHill: a trial jump
    // while trial jumps remain, else a counted attempt); a test puts its double here.
    static void StartCupJump();
    static inline std::function<void()> loadCupHill = StartCupJump;

    // A new default tournament, its first competition and page, and the cup jump's own start, as
    // at program start.
    static void Reset();

    void Awake() override;
    void Start() override;

    // Shows tournament `shown`.
    void SetData(const CustomTournamentConfig& shown);
    void RefreshData() { SetData(t); }
    // The play button or the button that buys attempts, as the attempts left decide; the delay is
    // not used.
    void ShowStartButton(float delay);
    void OpenHillButton();
    void BuyAttPass(int cost, int quant);
    void RefreshResultsRepeat();
    // The details pop-up of `ct`.
    void open(const CustomTournamentConfig& ct);
    void SetOnStart();

private:
    GameObject* Part(const std::string& path) const;
    void ShowFounder();
    void OpenResultsTab();
    void ShowJoinButton();
    void Join();
    void ShowNeighbours();
    void ShowState();
    void StartCompetitionCountdown();
    void ShowTrophy();

    bool dataShown = false;
    GameObject* contentTr = nullptr;
    GameObject* Status = nullptr;
    GameObject* tit = nullptr;
    GameObject* Hill = nullptr;
    GameObject* Creator = nullptr;
    GameObject* Duration = nullptr;
    GameObject* Winner = nullptr;
};
