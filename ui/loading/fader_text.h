// FaderText: the texts drawn over the screen fade (a title, its description and the records of the
// hill ahead), fading with the fade through ChangeTextAplha. Drawn every frame with the overlay
// labels, late in the frame, after the fade has given this frame's alpha, so that the words never
// trail the cover by a frame; at alpha 0 they are invisible. The fade into the play scene carries
// one, filled from the current game (see app/fader_drawer.cpp).
#pragma once

#include "engine/core/component.h"

#include <glm/glm.hpp>

#include <string>
#include <string_view>
#include <vector>

class FaderText : public Component {
public:
    std::string alternativeTitle, title, titleDescription, title2, GlobalRecordName;
    float GlobalRecordLength = 0;
    std::string GlobalRecord, LocalRecord;
    glm::vec4 TextColor{1};
    int depth = 1;
    float alphaText = 0;

    void Start() override;
    void LateUpdate() override;

    void SetTextProperties(std::string _title, std::string titleDesc, std::string _title2, std::string globalRecordName,
                           float globalRecordLength, std::string globalRecord, std::string _alternativeTitle,
                           std::string localRecord);
    void ChangeTextAplha(float value) { alphaText = value; }
    // The game about to be played: the special mode's title or else the hill's name, the hill's
    // size and K point, and the records the loading card shows. Nothing without a valid game.
    void SetTextsOfTheCurrentGame(std::string_view alternativeTitleOfTheFade);

    struct Line {
        std::string text;
        float top;  // from the screen's top edge, in pixels
        float size;
    };
    // Where each text goes on a screen of `width` x `height` pixels; x is the box's left edge.
    std::vector<Line> Lines(int width, int height, float& x) const;
};
