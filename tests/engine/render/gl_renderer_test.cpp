/*
 * Draws small scenes with the real renderer and compares pixels of the finished frame with colours
 * worked out by hand. A test places a camera and often some quads, sets the static RenderSettings
 * or the camera's effects, and calls RunFrame; only then do PixelAt, ReadPixels and LastFrameStats
 * describe that scene. A change made after a frame shows in the next RunFrame, so many tests alter
 * one setting and draw again to tie the difference to it. Where the place of a pixel depends on
 * the view, WorldToScreenPoint turns a world position into the coordinates that PixelAt takes.
 */
#include "render_fixture.h"

#include "engine/core/paths.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/render_texture.h"

#include <filesystem>
#include <fstream>

namespace {

// Absorbs the rounding of 8-bit channels: 0.7 of full brightness is 178.5, which may be stored as
// 178 or 179. A failed EXPECT_TRUE shows only that the result was zero, so many callers stream the
// measured number themselves.
int Near(int value, int expected, int tolerance = 3) { return std::abs(value - expected) <= tolerance; }

// The scene holds nothing but the camera, so the clear alone sets the pixel: 0.5 * 255 = 127.5 is
// stored as 128.
TEST_F(GlRenderTest, ClearsToTheCameraBackground) {
    Camera* camera = MakeCamera();
    camera->backgroundColor = {0.0f, 0.5f, 1.0f, 1.0f};
    engine->RunFrame();
    glm::u8vec4 p = PixelAt(Width / 2, Height / 2);
    EXPECT_EQ(p, glm::u8vec4(0, 128, 255, 255));
}

// Sunlight adds to the ambient light: 0.2 + 0.5 * 1.0 = 0.7, about 178 of 255, while the sun meets
// the quad head on. Turned by 180 degrees, it shines on the back, its share drops to zero and the
// ambient 0.2 * 255 = 51 is left.
TEST_F(GlRenderTest, LitMeshIsBrightFacingTheLightAndAmbientFacingAway) {
    MakeCamera();
    RenderSettings::ambientLight = {0.2f, 0.2f, 0.2f, 1.0f};
    GameObject* sun = GameObject::Create("Sun");
    Light* light = sun->AddComponent<Light>();
    light->intensity = 0.5f;
    light->color = {1.0f, 1.0f, 1.0f, 1.0f};
    AddQuad({0, 0, 0}, Material::Create("Lit/VertexColor"), 4.0f);

    engine->RunFrame();
    glm::u8vec4 lit = PixelAt(Width / 2, Height / 2);
    EXPECT_TRUE(Near(lit.r, 178)) << int(lit.r);

    sun->transform.SetEulerAngles({0.0f, 180.0f, 0.0f});
    engine->RunFrame();
    glm::u8vec4 away = PixelAt(Width / 2, Height / 2);
    EXPECT_TRUE(Near(away.r, 51)) << int(away.r);
    // Outside the quad stays the background.
    EXPECT_EQ(PixelAt(1, 1), glm::u8vec4(0, 0, 0, 255));
}

// Full white ambient light and no sun leave the vertex colour as the only tint, so red must be
// exactly 0 and green exactly 255.
TEST_F(GlRenderTest, VertexColoursTintTheLitShader) {
    MakeCamera();
    RenderSettings::ambientLight = {1.0f, 1.0f, 1.0f, 1.0f};
    MeshRenderer* quad = AddQuad({0, 0, 0}, Material::Create("Lit/VertexColor"), 4.0f);
    // One colour for each of the quad's four vertices; a list of another length, unless empty,
    // trips an assertion when the frame is drawn.
    quad->GetMesh()->SetColors(std::vector<glm::vec4>(4, glm::vec4(0.0f, 1.0f, 0.0f, 1.0f)));
    engine->RunFrame();
    glm::u8vec4 p = PixelAt(Width / 2, Height / 2);
    EXPECT_EQ(p.r, 0);
    EXPECT_EQ(p.g, 255);
}

// The camera stands at z = -10, so the squares are 20 m and 80 m deep. They are white and the fog
// is black, which makes the pixel the unfogged share itself: 0.8 * 255 = 204 and 0.2 * 255 = 51.
TEST_F(GlRenderTest, FogDarkensWithDistance) {
    Camera* camera = MakeCamera();
    // The square 80 m deep has to lie within the clip range, or it would be cut away and read as
    // black as full fog.
    camera->farClipPlane = 200.0f;
    RenderSettings::fog = true;
    RenderSettings::fogColor = {0.0f, 0.0f, 0.0f, 1.0f};
    RenderSettings::fogStartDistance = 0.0f;
    RenderSettings::fogEndDistance = 100.0f;
    // Two white squares, left near and right far, both filling the same part of the picture.
    AddQuad({-1.0f, 0.0f, 10.0f}, Material::Create("Unlit/Color"), 1.6f);
    // Neither square hides the other: x divided by depth runs from -0.09 to -0.01 for the near one
    // and from about 0.05 to 0.2 for this one.
    AddQuad({10.0f, 0.0f, 70.0f}, Material::Create("Unlit/Color"), 12.8f);
    engine->RunFrame();

    glm::vec3 nearScreen = camera->WorldToScreenPoint({-1.0f, 0.0f, 10.0f});
    glm::vec3 farScreen = camera->WorldToScreenPoint({10.0f, 0.0f, 70.0f});
    int nearValue = PixelAt(int(nearScreen.x), int(nearScreen.y)).r;
    int farValue = PixelAt(int(farScreen.x), int(farScreen.y)).r;
    // Linear fog: 20 m of 100 leaves 80 %, 80 m leaves 20 %.
    EXPECT_TRUE(Near(nearValue, 204)) << nearValue;
    EXPECT_TRUE(Near(farValue, 51)) << farValue;

    // With the fog off the far square is plain white, so the darkening came from the fog and not
    // from the material.
    RenderSettings::fog = false;
    engine->RunFrame();
    EXPECT_EQ(PixelAt(int(farScreen.x), int(farScreen.y)).r, 255);
}

// These modes fade by density times depth, 0.02 * 20 = 0.4 and 0.02 * 80 = 1.6, so no start or end
// distance is set. The squared mode squares that product before the exponent. Times 255, the
// shares in the table below give 171 and 51, then 217 and 20.
TEST_F(GlRenderTest, ExponentialFogFadesByItsDensity) {
    Camera* camera = MakeCamera();
    camera->farClipPlane = 200.0f;
    RenderSettings::fog = true;
    RenderSettings::fogColor = {0.0f, 0.0f, 0.0f, 1.0f};
    RenderSettings::fogDensity = 0.02f;
    // The same squares as above, 20 m and 80 m deep.
    AddQuad({-1.0f, 0.0f, 10.0f}, Material::Create("Unlit/Color"), 1.6f);
    AddQuad({10.0f, 0.0f, 70.0f}, Material::Create("Unlit/Color"), 12.8f);
    const glm::vec3 nearScreen = camera->WorldToScreenPoint({-1.0f, 0.0f, 10.0f});
    const glm::vec3 farScreen = camera->WorldToScreenPoint({10.0f, 0.0f, 70.0f});
    struct Case {
        FogMode mode;
        int nearValue, farValue;
    };
    // exp(-0.4) = 0.670 and exp(-1.6) = 0.202; squared: exp(-0.16) = 0.852 and exp(-2.56) = 0.077.
    for (const Case& c : {Case{FogMode::EXPONENTIAL, 171, 51}, Case{FogMode::EXPONENTIAL_SQUARED, 217, 20}}) {
        RenderSettings::fogMode = c.mode;
        engine->RunFrame();
        const int nearValue = PixelAt(int(nearScreen.x), int(nearScreen.y)).r;
        const int farValue = PixelAt(int(farScreen.x), int(farScreen.y)).r;
        EXPECT_TRUE(Near(nearValue, c.nearValue)) << static_cast<int>(c.mode) << " " << nearValue;
        EXPECT_TRUE(Near(farValue, c.farValue)) << static_cast<int>(c.mode) << " " << farValue;
    }
}

// Checks both halves of the effect: pixels within a block are equal, and the picture still changes
// from block to block. Without the second check a blank frame would pass.
TEST_F(GlRenderTest, PixelationDrawsBlocksOfTheSetSize) {
    Camera* camera = MakeCamera();
    // A picture that changes from pixel to pixel: vertex colours across a square filling the view.
    MeshRenderer* quad = AddQuad({0, 0, 0}, Material::Create("Unlit/Transparent"), 30.0f);
    quad->GetMesh()->SetColors({{0, 0, 0, 1}, {1, 0, 0, 1}, {1, 1, 0, 1}, {0, 1, 0, 1}});
    const int block = 8;
    camera->effects.pixelation = true;
    camera->effects.pixelSize = block;
    engine->RunFrame();
    Image image = renderer->ReadPixels();
    ASSERT_EQ(image.width, Width);
    int distinctNeighbours = 0;
    // The integer divisions visit whole blocks only; a partial block at the far edges would be
    // left out.
    for (int by = 0; by < Height / block; ++by)
        for (int bx = 0; bx < Width / block; ++bx) {
            glm::u8vec4 first = image.Pixel(bx * block, by * block);
            for (int y = 0; y < block; ++y)
                for (int x = 0; x < block; ++x)
                    ASSERT_EQ(image.Pixel(bx * block + x, by * block + y), first) << "block " << bx << "," << by;
            // One corner pixel can stand for the left neighbour, because the loops above have
            // already found that block uniform. Column 0 has no left neighbour.
            if (bx > 0 && image.Pixel((bx - 1) * block, by * block) != first) ++distinctNeighbours;
        }
    // There are (Width / block - 1) * (Height / block) neighbouring pairs. More than half must
    // differ, not all, since a gentle gradient can give two blocks the same 8-bit colour.
    EXPECT_GT(distinctNeighbours, (Width / block - 1) * (Height / block) / 2);

    camera->effects.pixelation = false;
    engine->RunFrame();
    image = renderer->ReadPixels();
    // Pixels 0 and 7 of the row shared a block in the frame before; with the effect off the
    // gradient tells them apart again.
    EXPECT_NE(image.Pixel(0, 0), image.Pixel(block - 1, 0));
}

TEST_F(GlRenderTest, DitheringQuantisesAndGrainVariesPixels) {
    Camera* camera = MakeCamera();
    camera->backgroundColor = {0.5f, 0.5f, 0.5f, 1.0f};
    camera->effects.dithering = true;
    camera->effects.ditherLevels = 2;
    engine->RunFrame();
    Image image = renderer->ReadPixels();
    int white = 0;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            glm::u8vec4 p = image.Pixel(x, y);
            // Two levels leave a channel only fully off or fully on, although the background is
            // 0.5.
            ASSERT_TRUE(p.r == 0 || p.r == 255);
            if (p.r == 255) ++white;
        }
    // Mid grey in two levels: half of the ordered pattern is lit.
    EXPECT_EQ(white, 8);

    // Dithering goes off first; left on, it would move pixels away from 128 without any grain.
    camera->effects.dithering = false;
    camera->effects.grain = true;
    camera->effects.grainIntensity = 0.2f;
    engine->RunFrame();
    image = renderer->ReadPixels();
    int differing = 0;
    // The plain grey reads 128. Grain can happen to round back to it, so more than half of the 32
    // pixels have to differ rather than all.
    for (int x = 0; x < 32; ++x)
        if (image.Pixel(x, 3).r != 128) ++differing;
    EXPECT_GT(differing, 16);
}

// The texture multiplies the picture: white texels keep the red background, black ones put it out.
// One texel covers one pixel and the pattern repeats after 4, so x = 5 falls on column 5 % 4 = 1,
// which is white, while x = 3 falls on a black column.
TEST_F(GlRenderTest, ChunkyPassRepeatsItsTextureInEveryBlock) {
    Camera* camera = MakeCamera();
    camera->backgroundColor = {1.0f, 0.0f, 0.0f, 1.0f};
    // 4 x 4 texels: the left half white, the right half black.
    std::vector<uint8_t> pixels;
    // The texels run row by row, so i % 4 is the column: 0 and 1 are white, 2 and 3 black.
    for (int i = 0; i < 16; ++i) {
        uint8_t v = i % 4 < 2 ? 255 : 0;
        pixels.insert(pixels.end(), {v, v, v, 255});
    }
    camera->effects.chunkyTexture = Texture::FromPixels(4, 4, pixels);
    // Point filtering keeps the texel edges hard; blended texels would give in-between reds where
    // exact colours are expected.
    camera->effects.chunkyTexture->SetFilter(FilterMode::POINT);
    camera->effects.chunkyColor = {1.0f, 1.0f, 1.0f, 1.0f};
    engine->RunFrame();
    EXPECT_EQ(PixelAt(0, 0), glm::u8vec4(255, 0, 0, 255));
    EXPECT_EQ(PixelAt(3, 1), glm::u8vec4(0, 0, 0, 255));
    EXPECT_EQ(PixelAt(5, 2), glm::u8vec4(255, 0, 0, 255));
    // The tint scales the texel as well: a white texel times 0.5 leaves half of the red, about
    // 128.
    camera->effects.chunkyColor = {0.5f, 1.0f, 1.0f, 1.0f};
    engine->RunFrame();
    EXPECT_TRUE(Near(PixelAt(0, 0).r, 128));
}

// Overlay coordinates are pixels of the frame. The quad covers its first corner but not its
// second, so it fills x from 10 to 29 and y from 20 to 49: (29, 49) is the last red pixel, and (9,
// 20) and (10, 50) lie just outside.
TEST_F(GlRenderTest, OverlayQuadLandsWhereItWasPlaced) {
    MakeCamera();
    DrawList2D list;
    list.AddQuad({10, 20}, {30, 50}, {0, 0}, {1, 1}, {1.0f, 0.0f, 0.0f, 1.0f});
    renderer->SubmitOverlay(list, 0);
    engine->RunFrame();
    EXPECT_EQ(PixelAt(10, 20), glm::u8vec4(255, 0, 0, 255));
    EXPECT_EQ(PixelAt(29, 49), glm::u8vec4(255, 0, 0, 255));
    EXPECT_EQ(PixelAt(9, 20), glm::u8vec4(0, 0, 0, 255));
    EXPECT_EQ(PixelAt(10, 50), glm::u8vec4(0, 0, 0, 255));
    // The list is consumed by the frame it was submitted for.
    engine->RunFrame();
    EXPECT_EQ(PixelAt(15, 25), glm::u8vec4(0, 0, 0, 255));
}

// The first two lists overlap from (0, 0) to (40, 40). The one with order 10 covers the one with
// order 5, but its clip stops it at x = 20, so (5, 5) is green and (30, 5) is still blue.
TEST_F(GlRenderTest, OverlaysFollowSortOrderClipAndAlphaTextures) {
    MakeCamera();
    DrawList2D top, bottom;
    top.AddQuad({0, 0}, {40, 40}, {0, 0}, {1, 1}, {0.0f, 0.0f, 1.0f, 1.0f});
    bottom.PushClipRect({0, 0, 20, 40});
    bottom.AddQuad({0, 0}, {40, 40}, {0, 0}, {1, 1}, {0.0f, 1.0f, 0.0f, 1.0f});
    bottom.PopClipRect();
    // A glyph-like alpha texture: left texel opaque, right texel empty.
    auto glyph = Texture::FromAlpha(2, 1, {255, 0});
    glyph->SetFilter(FilterMode::POINT);
    DrawList2D text;
    // Two texels stretch over 20 pixels: x from 50 to 59 shows the opaque one in the quad's
    // colour, x from 60 to 69 the empty one. So 52 is yellow and 68 keeps the background.
    text.AddQuad({50, 0}, {70, 10}, {0, 0}, {1, 1}, {1.0f, 1.0f, 0.0f, 1.0f}, glyph.get());
    renderer->SubmitOverlay(top, 5);
    renderer->SubmitOverlay(bottom, 10);
    renderer->SubmitOverlay(text, 0);
    engine->RunFrame();
    EXPECT_EQ(PixelAt(5, 5), glm::u8vec4(0, 255, 0, 255));
    EXPECT_EQ(PixelAt(30, 5), glm::u8vec4(0, 0, 255, 255));
    EXPECT_EQ(PixelAt(52, 5), glm::u8vec4(255, 255, 0, 255));
    EXPECT_EQ(PixelAt(68, 5), glm::u8vec4(0, 0, 0, 255));
}

// Half red over half blue gives about 0.5 * 255 in both channels. The blue quad lies 1 m behind
// and must be in the frame before the red one blends; otherwise red would mix with the black
// background.
TEST_F(GlRenderTest, TransparentMaterialBlendsOverOpaque) {
    MakeCamera();
    AddQuad({0, 0, 1}, Material::Create("Unlit/Color", {0.0f, 0.0f, 1.0f, 1.0f}), 10.0f);
    AddQuad({0, 0, 0}, Material::Create("Unlit/Transparent", {1.0f, 0.0f, 0.0f, 0.5f}), 10.0f);
    engine->RunFrame();
    glm::u8vec4 p = PixelAt(Width / 2, Height / 2);
    EXPECT_TRUE(Near(p.r, 128) && Near(p.b, 127)) << int(p.r) << " " << int(p.b);
}

// Both colours have full alpha, so whichever quad is drawn last owns the pixel. By distance alone
// blue, 5 m nearer, would win; order 1 lifts red over it, and order 2 brings blue back.
TEST_F(GlRenderTest, SortingOrderPutsBlendedMaterialsOnTopWhateverTheirDistance) {
    MakeCamera();
    MeshRenderer* nearBlue = AddQuad({0, 0, 0}, Material::Create("Sprites/Default", {0.0f, 0.0f, 1.0f, 1.0f}), 10.0f);
    MeshRenderer* farRed = AddQuad({0, 0, 5}, Material::Create("Sprites/Default", {1.0f, 0.0f, 0.0f, 1.0f}), 20.0f);
    farRed->sortingOrder = 1;
    engine->RunFrame();
    EXPECT_EQ(PixelAt(Width / 2, Height / 2), glm::u8vec4(255, 0, 0, 255));
    nearBlue->sortingOrder = 2;
    engine->RunFrame();
    EXPECT_EQ(PixelAt(Width / 2, Height / 2), glm::u8vec4(0, 0, 255, 255));
}

// A quad is two triangles, so a count of 2 means that only the first was drawn: the second lies
// behind the camera and the third 500 m to its side. Pixels could not tell, since clipping hides
// both anyway; hence the statistics.
TEST_F(GlRenderTest, MeshesOutsideTheViewAreNotDrawn) {
    MakeCamera();
    AddQuad({0, 0, 0}, Material::Create("Unlit/Color"), 2.0f);
    AddQuad({0, 0, -20}, Material::Create("Unlit/Color"), 2.0f);
    AddQuad({500, 0, 0}, Material::Create("Unlit/Color"), 2.0f);
    engine->RunFrame();
    EXPECT_EQ(renderer->LastFrameStats().triangles, 2);
}

// Each layer has one bit in the mask, and the quad is on layer 5. The first mask holds every bit
// but that one, the second that one alone.
TEST_F(GlRenderTest, CullingMaskHidesLayers) {
    Camera* camera = MakeCamera();
    AddQuad({0, 0, 0}, Material::Create("Unlit/Color"), 4.0f, 5);
    camera->cullingMask = ~(1 << 5);
    engine->RunFrame();
    EXPECT_EQ(PixelAt(Width / 2, Height / 2).r, 0);
    camera->cullingMask = 1 << 5;
    engine->RunFrame();
    EXPECT_EQ(PixelAt(Width / 2, Height / 2).r, 255);
}

// Under the caster the sun's share is gone and the ambient 0.2 * 255 = 51 is left; in the open the
// pixel reaches 255. Then caster, receiver and shadow distance are switched off in turn, the one
// before being restored first, so each is shown to remove the shadow by itself.
TEST_F(GlRenderTest, ShadowsFallOnReceiversOnlyWhenSwitchedOn) {
    Camera* camera = MakeCamera();
    camera->GetTransform().SetPosition({0.0f, 10.0f, -10.0f});
    camera->GetTransform().SetEulerAngles({45.0f, 0.0f, 0.0f});
    RenderSettings::ambientLight = {0.2f, 0.2f, 0.2f, 1.0f};
    RenderSettings::shadowDistance = 50.0f;
    GameObject* sun = GameObject::Create("Sun");
    sun->transform.SetEulerAngles({90.0f, 0.0f, 0.0f});  // straight down
    Light* light = sun->AddComponent<Light>();
    light->shadows = LightShadows::HARD;
    // Ground: a big square lying flat, facing up; a small square floating above its centre.
    MeshRenderer* ground = AddQuad({0, 0, 0}, Material::Create("Lit/VertexColor"), 20.0f);
    ground->GetTransform().SetEulerAngles({90.0f, 0.0f, 0.0f});
    // The caster floats above the ground's centre; drawn into the shadow map only, so that the
    // camera sees the ground under it.
    MeshRenderer* caster = AddQuad({0, 2, 0}, Material::Create("Lit/VertexColor"), 2.0f);
    caster->GetTransform().SetEulerAngles({90.0f, 0.0f, 0.0f});
    caster->shadowCastingMode = ShadowCastingMode::SHADOWS_ONLY;
    // With the sun straight above, the 2 m caster shades x and z from -1 to 1. The first point is
    // well inside that square, the second well outside.
    glm::vec3 shaded = camera->WorldToScreenPoint({0.0f, 0.0f, 0.3f});
    glm::vec3 sunny = camera->WorldToScreenPoint({4.0f, 0.0f, 0.0f});

    engine->RunFrame();
    int inShadow = PixelAt(int(shaded.x), int(shaded.y)).r;
    int inSun = PixelAt(int(sunny.x), int(sunny.y)).r;
    EXPECT_TRUE(Near(inShadow, 51, 6)) << inShadow;
    EXPECT_TRUE(Near(inSun, 255, 3)) << inSun;

    caster->shadowCastingMode = ShadowCastingMode::OFF;
    engine->RunFrame();
    EXPECT_TRUE(Near(PixelAt(int(shaded.x), int(shaded.y)).r, 255, 3));
    caster->shadowCastingMode = ShadowCastingMode::SHADOWS_ONLY;
    ground->receiveShadows = false;
    engine->RunFrame();
    EXPECT_TRUE(Near(PixelAt(int(shaded.x), int(shaded.y)).r, 255, 3));
    ground->receiveShadows = true;
    RenderSettings::shadowDistance = 0;
    engine->RunFrame();
    EXPECT_TRUE(Near(PixelAt(int(shaded.x), int(shaded.y)).r, 255, 3));
}

// Reads the frame's statistics instead of pixels. The light asks for soft shadows throughout, yet
// the case with quality level 0 expects hard ones: the level can overrule the light.
TEST_F(GlRenderTest, ShadowMapFollowsTheResolutionAndTheQualityLevel) {
    Camera* camera = MakeCamera();
    camera->GetTransform().SetPosition({0.0f, 10.0f, -10.0f});
    camera->GetTransform().SetEulerAngles({45.0f, 0.0f, 0.0f});
    GameObject* sun = GameObject::Create("Sun");
    sun->transform.SetEulerAngles({90.0f, 0.0f, 0.0f});
    sun->AddComponent<Light>()->shadows = LightShadows::SOFT;
    AddQuad({0, 0, 0}, Material::Create("Lit/VertexColor"), 20.0f);
    RenderSettings::shadowDistance = 50.0f;

    struct Case {
        int resolution, qualityLevel;
        bool soft;
    } cases[] = {{1024, 1, true}, {4096, 1, true}, {512, 0, false}};
    for (const Case& c : cases) {
        RenderSettings::mainLightShadowResolution = c.resolution;
        RenderSettings::qualityLevel = c.qualityLevel;
        engine->RunFrame();
        EXPECT_EQ(renderer->LastFrameStats().shadowMapResolution, c.resolution);
        EXPECT_EQ(renderer->LastFrameStats().softShadows, c.soft) << c.qualityLevel;
    }
    // No distance means no shadow map, reported as 0 although a resolution is still set.
    RenderSettings::shadowDistance = 0;
    engine->RunFrame();
    EXPECT_EQ(renderer->LastFrameStats().shadowMapResolution, 0);
}

// Over a 400 m shadow distance one 512-pixel map has texels of about a metre, too coarse for a
// 0.5 m caster 18 m in front of the camera; four cascades give the nearest 27 m a 256-pixel tile
// of their own and its shadow falls. A large caster 95 m off, in a later cascade, shadows at every
// count, so each tile is sampled where it was drawn.
TEST_F(GlRenderTest, CascadesSharpenTheShadowsNearTheCameraAndKeepTheFarOnes) {
    Camera* camera = MakeCamera();
    camera->GetTransform().SetPosition({0.0f, 10.0f, -15.0f});
    camera->GetTransform().SetEulerAngles({30.0f, 0.0f, 0.0f});
    camera->farClipPlane = 1000;
    RenderSettings::ambientLight = {0.2f, 0.2f, 0.2f, 1.0f};
    RenderSettings::shadowDistance = 400.0f;
    RenderSettings::mainLightShadowResolution = 512;
    GameObject* sun = GameObject::Create("Sun");
    sun->transform.SetEulerAngles({90.0f, 0.0f, 0.0f});
    sun->AddComponent<Light>()->shadows = LightShadows::HARD;
    AddQuad({0, 0, 0}, Material::Create("Lit/VertexColor"), 800.0f)->GetTransform().SetEulerAngles({90, 0, 0});
    for (const auto& [at, size] : {std::pair{glm::vec3(0, 1.5f, 0), 0.5f}, std::pair{glm::vec3(0, 5, 80), 20.0f}}) {
        MeshRenderer* caster = AddQuad(at, Material::Create("Lit/VertexColor"), size);
        caster->GetTransform().SetEulerAngles({90.0f, 0.0f, 0.0f});
        caster->shadowCastingMode = ShadowCastingMode::SHADOWS_ONLY;
    }
    // Each shadow lies straight below its caster: the small one reaches 0.25 m to each side of the
    // origin, the large one from z = 70 to z = 90. The sunny point is outside both.
    const glm::vec3 near = camera->WorldToScreenPoint({0, 0, 0});
    const glm::vec3 far = camera->WorldToScreenPoint({0, 0, 80});
    const glm::vec3 sunny = camera->WorldToScreenPoint({3, 0, 3});
    // The far shadow and the sunny point must hold at each count. The near shadow is checked at 1
    // and 4 only; what 2 or 3 cascades make of it is left open.
    for (int cascades = 1; cascades <= 4; ++cascades) {
        SCOPED_TRACE("cascades " + std::to_string(cascades));
        RenderSettings::shadowCascades = cascades;
        engine->RunFrame();
        EXPECT_EQ(renderer->LastFrameStats().shadowCascades, cascades);
        EXPECT_TRUE(Near(PixelAt(int(far.x), int(far.y)).r, 51, 6)) << int(PixelAt(int(far.x), int(far.y)).r);
        EXPECT_TRUE(Near(PixelAt(int(sunny.x), int(sunny.y)).r, 255, 3));
        const int underNear = PixelAt(int(near.x), int(near.y)).r;
        // Lit, or mostly shadowed (the small shadow's edge passes near the pixel).
        if (cascades == 1) {
            EXPECT_TRUE(Near(underNear, 255, 3)) << underNear;
        }
        if (cascades == 4) {
            EXPECT_LT(underNear, 100);
        }
    }
}

// There is only one frame, so the texture must be filled before the quad samples it. The higher
// depth makes the screen camera draw second.
TEST_F(GlRenderTest, CameraDrawsIntoARenderTextureThatMaterialsSample) {
    Camera* screen = MakeCamera();
    screen->depth = 1;
    GameObject* object = GameObject::Create("Texture Camera");
    // This far to the side the camera sees nothing of the quad, so its picture is the green
    // background alone.
    object->transform.SetPosition({100.0f, 0.0f, -10.0f});
    Camera* offscreen = object->AddComponent<Camera>();
    offscreen->backgroundColor = {0.0f, 1.0f, 0.0f, 1.0f};
    offscreen->targetTexture = RenderTexture::Create(16, 16);
    auto material = Material::Create("Unlit/Color");
    material->mainTexture = offscreen->targetTexture;
    AddQuad({0, 0, 0}, material, 4.0f);
    engine->RunFrame();
    Image picture = renderer->ReadPixels(*offscreen->targetTexture);
    ASSERT_EQ(picture.width, 16);
    EXPECT_EQ(picture.Pixel(8, 8), glm::u8vec4(0, 255, 0, 255));
    EXPECT_EQ(PixelAt(Width / 2, Height / 2), glm::u8vec4(0, 255, 0, 255));
}

// No camera draws into this texture, so the renderer first meets it in the middle of the frame.
// Setting it up there must not leave its framebuffer or its 8 x 8 viewport in place, or later
// drawing would miss the screen; the yellow quad and the blue background show that. The look of
// the textured quad is not checked.
TEST_F(GlRenderTest, ARenderTextureMetFirstAsAMaterialTextureLeavesTheFrameAlone) {
    Camera* camera = MakeCamera();
    camera->backgroundColor = {0.0f, 0.0f, 1.0f, 1.0f};
    auto material = Material::Create("Unlit/Color");
    material->mainTexture = RenderTexture::Create(8, 8);
    AddQuad({0, 0, 0}, material, 2.0f);
    AddQuad({0, 3, 0}, Material::Create("Unlit/Color", {1.0f, 1.0f, 0.0f, 1.0f}), 1.0f);
    engine->RunFrame();
    glm::vec3 yellow = camera->WorldToScreenPoint({0, 3, 0});
    EXPECT_EQ(PixelAt(int(yellow.x), int(yellow.y)), glm::u8vec4(255, 255, 0, 255));
    EXPECT_EQ(PixelAt(1, 1), glm::u8vec4(0, 0, 255, 255));
}

// The rect is in fractions of the frame, and the clear has to respect it too: the scene is empty,
// so the white comes from the background alone and must not reach the pixel at three quarters.
TEST_F(GlRenderTest, ViewportRectLimitsTheCamera) {
    Camera* camera = MakeCamera();
    camera->backgroundColor = {1.0f, 1.0f, 1.0f, 1.0f};
    camera->rect = {0.0f, 0.0f, 0.5f, 0.5f};
    engine->RunFrame();
    EXPECT_EQ(PixelAt(Width / 4, Height / 4).r, 255);
    EXPECT_EQ(PixelAt(Width * 3 / 4, Height * 3 / 4).r, 0);
}

TEST_F(GlRenderTest, TexturesAndLinesDraw) {
    MakeCamera();
    auto material = Material::Create("Unlit/Color");
    material->mainTexture = Texture::Solid({1.0f, 0.0f, 1.0f, 1.0f});
    AddQuad({0, 3, 0}, material, 1.0f);
    GameObject* lineObject = GameObject::Create("Line");
    LineRenderer* line = lineObject->AddComponent<LineRenderer>();
    line->SetPositions({{-3.0f, -2.0f, 0.0f}, {3.0f, -2.0f, 0.0f}});
    line->startWidth = line->endWidth = 0.5f;
    // Both ends have the same colour, so the pixel in the middle is not a blend.
    line->SetColors({0.0f, 1.0f, 1.0f, 1.0f}, {0.0f, 1.0f, 1.0f, 1.0f});
    engine->RunFrame();
    Camera* camera = Camera::Main();
    glm::vec3 quadCentre = camera->WorldToScreenPoint({0, 3, 0});
    glm::vec3 lineMiddle = camera->WorldToScreenPoint({0, -2, 0});
    EXPECT_EQ(PixelAt(int(quadCentre.x), int(quadCentre.y)), glm::u8vec4(255, 0, 255, 255));
    EXPECT_EQ(PixelAt(int(lineMiddle.x), int(lineMiddle.y)), glm::u8vec4(0, 255, 255, 255));
}

// The file is read back and decoded, so the size and a pixel are checked as another reader of the
// PNG would see them.
TEST_F(GlRenderTest, ScreenshotWritesThePngOfTheLastFrame) {
    Camera* camera = MakeCamera();
    camera->backgroundColor = {1.0f, 0.0f, 0.0f, 1.0f};
    engine->RunFrame();
    std::filesystem::path file = std::filesystem::temp_directory_path() / "skijump_render_test_shot.png";
    ASSERT_TRUE(renderer->Screenshot(file));
    std::ifstream in(file, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    std::optional<Image> image = DecodePng(bytes);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, Width);
    EXPECT_EQ(image->height, Height);
    EXPECT_EQ(image->Pixel(3, 3), glm::u8vec4(255, 0, 0, 255));
    std::filesystem::remove(file);
}

}  // namespace
