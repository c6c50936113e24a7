// ColorPickerManager: the outfit palette "PickColorPalette". It edits one outfit part at a time:
// the four sections of fixed colours open with the owned level of the skill the part belongs to
// (section n needs level n), and a chosen colour goes at once into the current profile's colour
// slot of the part and onto the jumper, and every swatch shows it. Colours change the profile in
// memory; the profile screen stores the profile when its window closes.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "foundation/player/level.h"
#include "jumper/model/outfit_colors.h"

#include <glm/glm.hpp>

#include <optional>

class GameObject;
class Text;

class ColorPickerManager : public Component {
public:
    static constexpr const char* ObjectName = "PickColorPalette";
    // The palette's parts sit on its card.
    static constexpr const char* TitleName = "ColorPickerPaletteTitle";
    static constexpr const char* TitlePath = "Card/ColorPickerPaletteTitle";
    static constexpr const char* SectionsPath = "Card/Sections";
    static constexpr int SectionsCount = 4;
    static constexpr float RefreshDelay = 0.02f;

    // The skill whose owned level opens the part's sections; none for the bib.
    static std::optional<Level> KindOf(Skin part);
    static ColorPickerManager* Find();

    void Awake() override;
    void Start() override;
    // An owned level written while the palette is open (a level-up the server confirmed) opens the
    // next section at once.
    void Update() override;

    void UpdateTable();
    // Sections 0..level open, the others locked; -1 locks all four.
    void Block(int level);
    glm::vec4 GetCurrentColor() const;
    void SetCurrentColor(glm::vec4 colour);
    void SetType(Skin part) { current_type = part; }
    void RefreshCurrentColorPickers();
    void Show(bool shown);
    bool Shown() const;

    Skin current_type = Skin::HELMET;
    Ref<GameObject> palette;
    Ref<GameObject> txt;

private:
    int shownLevel = -2;
};
