// PopulateGridCompetitors: the grid of the competitors of the opened list, on the content object
// of its scroll view; empty until a list is opened. Every Populate rebuilds the rows from the
// store: a competitor's name, kind and flag, its selection (several at once), open and delete. In a
// picker window a pick copies the competitor into the profile being edited; the list template's
// copy ends here too.
#pragma once

#include "engine/core/component.h"
#include "ui/competitors/competitors_grid_type.h"

#include <glm/glm.hpp>

#include <string>

class GameObject;

class PopulateGridCompetitors : public Component {
public:
    using Type = CompetitorsGridType;
    static constexpr const char* TitlePrefix = "LIST: ";
    static constexpr float TitleFont = 44;

    glm::vec4 textColor{1};
    Type type = Type::CLASSIC;
    int listOpenedID = -1;

    void Awake() override;
    void Start() override { Populate(true); }

    void SetType(Type value) { type = value; }
    void SetListToOpen(int listID) { listOpenedID = listID; }
    void Populate(bool scrollToTop);
    void RefreshPopulate(bool scrollToTop) { Populate(scrollToTop); }
    void OpenCompetitorPass(int listID, int ID);
    void DeleteCompetitorPass(int listID, int ID, const std::string& name);
    void DeleteConfirmed(int listID, int ID);
    // Into the profile being edited, given as its list and slot.
    void CopyCompetitorToPass(int fromList, int fromID, int toList, int toID);
    void CopyConfirnmed(int fromList, int fromID, int toList, int toID);
    void CopyListToPass(int CLIST_from, int CLIST_to, const std::string& fromName);
    void CopyListConfirmed(int CLIST_from, int CLIST_to);
    // The profile copy of the lists store: into the player's own slot as a human player.
    static void Copy(int fromList, int fromID, int listIDTo, int profileIDTo);

    GameObject* ScreenPart(const char* name) const;

private:
    void AddRow(int id);
    void CloseOwnWindow();
};
