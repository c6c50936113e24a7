// PlayerPanelManager: the home screen's player panel "PlayerPanel": the player's name, coins with
// the latest change, the overall level, and the online values (leaderboard place, rating, rank,
// overall) each with its change since the value before. Its parts lead to the statistics screen,
// the coin shop and the player's own profile. Refreshed when it starts and after every recorded
// coin change.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

#include <glm/glm.hpp>

#include <string>

class GameObject;
class Text;

class PlayerPanelManager : public Component {
public:
    static constexpr const char* ObjectName = "PlayerPanel";
    static inline const glm::vec4 green{0x0E / 255.0f, 0x8C / 255.0f, 0x50 / 255.0f, 1};
    static inline const glm::vec4 red{0xC8 / 255.0f, 0x08 / 255.0f, 0x0E / 255.0f, 1};
    static inline const glm::vec4 ovrLight{0xB3 / 255.0f, 0xB3 / 255.0f, 0xB3 / 255.0f, 1};
    static inline const glm::vec4 ovrDark{0x22 / 255.0f, 0x22 / 255.0f, 0x22 / 255.0f, 1};

    static PlayerPanelManager* Find();

    // Number forms, all divisions truncating. The long form drops the sign.
    static std::string IntTextFormatter(int value);
    static std::string IntTextFormatterXD(int value);
    static std::string IntTextFormattersECOND(int value);
    // "RRGGBB" of a colour's channels, upper case.
    static std::string Hex(glm::vec4 colour);
    // The field's texts for a value with its previous one: the field's own text and, when the value
    // has a bottom line, that line's text.
    struct ValueTexts {
        std::string field;
        std::string bottom;
    };
    static ValueTexts FormatValue(glm::vec4 textColour, int current, int previous, bool reverseDifference,
                                  bool formatShort, bool hasBottomDesc);

    void Awake() override;
    void Start() override;

    void RefreshPanel();
    void SetValue(Text* field, int current, int previous, bool reverseDifference, bool formatShort, bool hasBottomDesc,
                  Text* descField);

    Text* username = nullptr;
    Text* coinsQuantityText = nullptr;
    Text* leaderboardText = nullptr;
    Text* levelText = nullptr;
    Text* leaderboardDesc = nullptr;
    Text* levelDesc = nullptr;
    Text* coinDesc = nullptr;
    Text* overallText = nullptr;
    Text* ratingText = nullptr;
    Text* rankText = nullptr;
    Text* rankDesc = nullptr;
    Text* ratingBottom = nullptr;
    glm::vec4 txtColor{1};

private:
    void BindButtons();
};
