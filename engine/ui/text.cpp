/*
 * Turns a string and its style fields into glyph and sprite quads. Settings gathers the fields and
 * the rectangle's width for both measuring and drawing, so the two agree. Populate passes them to
 * Layout, which reuses the last block while nothing differs, and then places the quads in the
 * rectangle. Style fields can be set directly, since the comparison in Layout notices the change
 * at the next draw.
 */
#include "engine/ui/text.h"

#include "engine/core/assert.h"
#include "engine/render/material.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_module.h"

namespace {
std::vector<std::string>& DefaultSpriteList() {
    // Built on first use, so even a call made during static initialisation finds a constructed
    // list.
    static std::vector<std::string> list;
    return list;
}
}  // namespace

void Text::SetDefaultSprites(std::vector<std::string> resourcePaths) { DefaultSpriteList() = std::move(resourcePaths); }
const std::vector<std::string>& Text::DefaultSprites() { return DefaultSpriteList(); }

TextSettings Text::Settings(float pixelsPerUnit) const {
    TextSettings s;
    s.font = font;
    s.size = fontSize;
    s.color = Color();
    s.richText = richText;
    s.wrap = wrap;
    s.width = Rect().Size().x;
    // The alignment is read as row times 3 plus column: a value of 5 gives column 2 here and row 1
    // in Populate.
    const int column = int(alignment) % 3;
    s.alignment = column == 0   ? HorizontalAlignment::LEFT
                  : column == 1 ? HorizontalAlignment::CENTER
                                : HorizontalAlignment::RIGHT;
    s.lineSpacing = lineSpacing;
    s.pixelsPerUnit = pixelsPerUnit;
    return s;
}

float Text::PreferredWidth() const {
    TextSettings s = Settings();
    s.wrap = false;
    return MeasureText(text, s).x;
}

void Text::FitOnOneLine(float width, float smallestSize) {
    SKIJUMP_ASSERT(smallestSize > 0);
    // Wrapping stays off afterwards. The loop checks the next size before taking it: from 40 with
    // a smallest size of 35 it can reach 38 and 36 but not 34, even if the text is still too wide.
    wrap = false;
    while (fontSize - 2 >= smallestSize && PreferredWidth() > width) fontSize -= 2;
}

float Text::PreferredHeight() const { return ::PreferredHeight(text, Settings(), Rect().Size().x); }

const TextBlock& Text::Layout(const TextSettings& s) {
    const TextSettings& c = cachedSettings;
    // A setting that affects layout must be compared here, or changing it would keep showing the
    // old block. The returned reference is to the cache, so its contents last until the next
    // differing layout.
    const bool same = cacheValid && cachedText == text && c.font == s.font && c.boldFont == s.boldFont &&
                      c.size == s.size && c.color == s.color && c.richText == s.richText && c.wrap == s.wrap &&
                      c.width == s.width && c.alignment == s.alignment && c.lineSpacing == s.lineSpacing &&
                      c.pixelsPerUnit == s.pixelsPerUnit;
    if (!same) {
        cachedBlock = LayoutText(text, s);
        cachedText = text;
        cachedSettings = s;
        cacheValid = true;
    }
    return cachedBlock;
}

void Text::SetText(std::string value) {
    // Setting the same text every frame returns here and causes no layout around the label.
    if (value == text) return;
    text = std::move(value);
    if (UiModule* module = UiModule::Find()) module->LayOutAround(GetGameObject());
}

void Text::Populate(const UiDrawContext& context) {
    if (text.empty()) return;
    const float ppu = std::max(context.pixelsPerUnit, 0.01f);
    const TextSettings s = Settings(ppu);
    const TextBlock& block = Layout(s);
    const UiRect r = Rect().Rect();
    const int row = int(alignment) / 3;
    // This is the y of the block's top edge, with y growing upwards. For a rectangle from 0 to 100
    // and a block 40 high, the three rows give 100, 70 and 40.
    const float top = row == 0 ? r.Max().y : row == 1 ? r.Center().y + block.size.y * 0.5f : r.min.y + block.size.y;
    const glm::vec2 origin{r.min.x, top};
    const glm::vec4 tint = Tint();
    const float alpha = context.alpha;
    const auto& spriteList = sprites.empty() ? DefaultSprites() : sprites;
    for (const TextQuad& q : block.quads) {
        glm::vec4 c = q.color * tint;
        c.a *= alpha;
        if (q.sprite >= 0) {
            // An index beyond the list draws nothing, but the layout has already reserved its
            // place.
            if (size_t(q.sprite) >= spriteList.size()) continue;
            auto texture = UiImage::LoadSprite(spriteList[size_t(q.sprite)]);
            if (texture) AddRect(context, origin + q.min, origin + q.max, glm::vec2(0), glm::vec2(1), c, texture.get());
            continue;
        }
        // Atlas quads carry pixel coordinates; they are normalised once every glyph is in the atlas.
        const glm::vec2 uvMin{float(q.atlasPosition.x), float(q.atlasPosition.y + q.atlasSize.y)};
        // The quad's lower edge takes the larger atlas y: a glyph at y 10 and 20 high has 30 in
        // uvMin and 10 in uvMax. Swapping them would turn it upside down.
        const glm::vec2 uvMax{float(q.atlasPosition.x + q.atlasSize.x), float(q.atlasPosition.y)};
        AddRect(context, origin + q.min, origin + q.max, uvMin, uvMax, c, nullptr, q.font);
    }
}

std::shared_ptr<const Material> Text::DefaultMaterial() const {
    static const std::shared_ptr<const Material> shared = Material::Create("UI/Text");
    return shared;
}
