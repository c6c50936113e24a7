// ResultsIteratorSwitch: an option of the results table the player toggles with a button in the
// table's title bar and the game keeps: the row size (compact or expanded) and what an expanded
// row shows below its results (statistics or rewards). Each option is stored per table type, so
// that the cup's table keeps its own choice beside the normal results screen's.
#pragma once

#include "engine/core/component.h"

#include <string>

enum class ResultsType { NORMAL = 0, KVR_CUP = 1 };

class ResultsIteratorSwitch : public Component {
public:
    int iterator = 0;
    int iMax = 2;

    // The next option, stored, with the button sound.
    virtual void OnClickGesture();
    // The stored option of the current table type, applied.
    virtual void SceneChangedCall();
    void SetIter(int it, bool withSave);
    std::string GetStr(ResultsType type) const;
    // KVR_CUP in the cup scene, NORMAL everywhere else.
    static ResultsType CurrentType();

protected:
    explicit ResultsIteratorSwitch(std::string str) : str(std::move(str)) {}
    void Load();

private:
    std::string str;
};
