// PopulateGridCompetitorsLists: the grid of the stored competitor lists, on the content object of
// its scroll view. Every Populate rebuilds the rows from the store: a list's name, its selection
// (one list at a time), open, delete and rename. In a picker window a pick copies the list into
// the list opened last instead.
#pragma once

#include "engine/core/component.h"
#include "ui/competitors/competitors_grid_type.h"

#include <glm/glm.hpp>

#include <string>

class GameObject;

class PopulateGridCompetitorsLists : public Component {
public:
    using Type = CompetitorsGridType;

    glm::vec4 textColor{1};
    Type type = Type::CLASSIC;
    int listOpenedID = -1;

    void Awake() override;
    void Start() override { Populate(); }

    void SetType(Type value) { type = value; }
    void SetListToOpen(int listID) { listOpenedID = listID; }
    void Populate();
    void RefreshPopulate() { Populate(); }
    void DeleteListPass(int listID, const std::string& name);
    void DeleteConfirmed(int listID);

    // The screen's objects, three levels above the grid's content object.
    GameObject* ScreenPart(const char* name) const;

private:
    void AddRow(int listID);
};
