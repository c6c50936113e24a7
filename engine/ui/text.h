// Text: a label in its rectangle, with line breaks, colour, size and alignment, and (unless switched
// off) the rich-text tags <b>, <color=#..>, <size=..> and <sprite=N>. Inline icons come from the
// label's sprite list, else the game-wide default list (index 0 is the coin).
#pragma once

#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_group.h"

#include <string>
#include <string_view>
#include <vector>

class Text : public Graphic {
public:
    Font* font = nullptr;  // null: the shipped regular face
    float fontSize = 40;
    TextAnchor alignment = TextAnchor::UPPER_LEFT;
    bool richText = true;
    bool wrap = true;
    float lineSpacing = 1;
    std::vector<std::string> sprites;

    Text() { raycastTarget = false; }

    const std::string& GetText() const { return text; }
    // A new text lays out again what the layout groups around the label place.
    void SetText(std::string value);

    // Size of the text unwrapped, and its height wrapped at the rectangle's width.
    float PreferredWidth() const;
    float PreferredHeight() const;
    // On one line within `width`: the font shrinks step by step, never below `smallestSize` (above 0).
    void FitOnOneLine(float width, float smallestSize);
    TextSettings Settings(float pixelsPerUnit = 1) const;

    void Populate(const UiDrawContext& context) override;
    const char* KindName() const override { return "Text"; }

    static void SetDefaultSprites(std::vector<std::string> resourcePaths);
    static const std::vector<std::string>& DefaultSprites();

protected:
    std::shared_ptr<const Material> DefaultMaterial() const override;

private:
    const TextBlock& Layout(const TextSettings& settings);

    std::string text;
    // The last layout and what it was made from; a label that does not change is laid out once.
    TextBlock cachedBlock;
    std::string cachedText;
    TextSettings cachedSettings;
    bool cacheValid = false;
};
