// The render module's assertions: each aborts with the condition that a caller broke. They are
// active in the Checked build that the tests run in. The last few need a GL context, which the
// offscreen driver gives.
#include "render_fixture.h"
#include "tests/support/assert_death_test.h"

#include "engine/render/draw_list_2d.h"
#include "engine/render/dynamic_geometry.h"
#include "engine/render/gl_program.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

#include <GLES3/gl3.h>

namespace {

// Adds nothing to its base; it gives the suite its own name. Googletest runs suites whose names
// end in DeathTest before the others.
class RenderAssertDeathTest : public AssertDeathCaseTest {};

// The call runs in a child process, so its abort does not end the test run. The message is a
// regular expression matched against what the child prints to stderr.
TEST_P(RenderAssertDeathTest, Aborts) { EXPECT_DEATH(GetParam().call(), GetParam().message); }

constexpr const char* NoSize = "assertion failed: w > 0 && h > 0";
// The parentheses are escaped because they would otherwise form a group and not match the printed
// text. The cases miss the size from both sides: 12 bytes where 2 * 2 pixels of 4 bytes need 16,
// and 16 bytes where 2 * 2 alpha pixels need 4.
constexpr const char* NotTheImage = "assertion failed: FitsImage\\(pixels, w, h, f\\)";

const DeathCase Cases[] = {
    {"ASubmeshIsNotNumberedBelowZero",
     [] {
         Mesh().SetTriangles({0, 1, 2}, -1);
     },
     "assertion failed: submesh >= 0"},
    {"TrianglesComeInThrees",
     [] {
         Mesh mesh;
         mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
         // All four indices are in range for three vertices, so only the count is wrong: 4 % 3 =
         // 1.
         mesh.SetTriangles({0, 1, 2, 0});
     },
     "assertion failed: triangles.size\\(\\) % 3 == 0"},
    {"ATextureHasAWidth", [] { Texture::FromPixels(0, 4, {}); }, NoSize},
    {"ATextureHasAHeight", [] { Texture::FromAlpha(4, -1, {}); }, NoSize},
    {"ATexturesPixelsFillItsImage", [] { Texture::FromPixels(2, 2, std::vector<uint8_t>(3 * 4)); }, NotTheImage},
    {"AnAlphaTexturesPixelsFillItsImage", [] { Texture::FromAlpha(2, 2, std::vector<uint8_t>(4 * 4)); }, NotTheImage},
    {"NewPixelsHaveASize", [] { Texture::FromAlpha(2, 2, {})->SetPixels(0, 0, {}); },
     "assertion failed: newWidth > 0 && newHeight > 0"},
    {"NewPixelsFillTheImage", [] { Texture::FromAlpha(2, 2, {})->SetPixels(4, 4, std::vector<uint8_t>(4)); },
     "assertion failed: FitsImage\\(newPixels, newWidth, newHeight, format\\)"},
    {"AClipIsPoppedOnlyAfterItsPush",
     [] {
         DrawList2D list;
         list.PushClipRect({0, 0, 10, 10});
         list.PopClipRect();
         // The first pop matched the push; this one finds the stack empty.
         list.PopClipRect();
     },
     "assertion failed: !clipStack.empty\\(\\)"},
    {"ARibbonHasAWidthAndAColourAtEachPoint",
     [] {
         DynamicGeometry geometry;
         // Three points and three colours, but only two widths.
         AppendRibbon(geometry, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, {0.1f, 0.1f}, std::vector<glm::vec4>(3),
                      {0, 0, -10});
     },
     "assertion failed: widths.size\\(\\) == n && colors.size\\(\\) == n"},
};

// DeathCaseName supplies the test names, which googletest requires to be unique within the suite.
INSTANTIATE_TEST_SUITE_P(Render, RenderAssertDeathTest, testing::ValuesIn(Cases), DeathCaseName);

class GlRenderAssertDeathTest : public GlRenderTest {
protected:
    // Replaces the base SetUp, so it has to call it, or the tests would have no engine and no GL
    // context.
    void SetUp() override {
        PrepareDeathTest();
        GlRenderTest::SetUp();
    }
};

TEST_F(GlRenderAssertDeathTest, AMeshIsDrawnWithAColourForEachVertexOrNone) {
    MakeCamera();
    // Three colours for a quad of four vertices. SetColors accepts them; the abort comes only when
    // the frame draws the mesh, which is why only RunFrame stands inside EXPECT_DEATH.
    AddQuad({0, 0, 0}, Material::Create("Lit/VertexColor"))->GetMesh()->SetColors(std::vector<glm::vec4>(3));
    EXPECT_DEATH(engine->RunFrame(),
                 "assertion failed: mesh.Colors\\(\\).empty\\(\\) \\|\\| mesh.Colors\\(\\).size\\(\\) == count");
}

TEST_F(GlRenderAssertDeathTest, AMeshIsDrawnWithAUvForEachVertexOrNone) {
    MakeCamera();
    // Two UVs for four vertices, again noticed only at drawing.
    AddQuad({0, 0, 0}, Material::Create("Unlit/Color"))->GetMesh()->SetUVs({{0, 0}, {1, 1}});
    EXPECT_DEATH(engine->RunFrame(),
                 "assertion failed: mesh.UVs\\(\\).empty\\(\\) \\|\\| mesh.UVs\\(\\).size\\(\\) == count");
}

TEST_F(GlRenderAssertDeathTest, AUniformIsSetOnTheProgramInUse) {
    GlProgram program = GlProgram::Link("", "void main() { gl_Position = vec4(0.0); }\n",
                                        "precision mediump float;\n"
                                        "uniform vec4 uColor;\n"
                                        "out vec4 fragColor;\n"
                                        "void main() { fragColor = uColor; }\n");
    ASSERT_NE(program.Id(), 0u);
    // Makes sure that no program is current. OpenGL sets uniforms on the program in use, so Set
    // would otherwise miss its own.
    glUseProgram(0);
    EXPECT_DEATH(program.Set("uColor", glm::vec4(1.0f)), "assertion failed: InUse\\(\\)");
    // The same call succeeds once the program is in use, so the abort came from the missing Use
    // and not from the uniform.
    program.Use();
    program.Set("uColor", glm::vec4(1.0f));
    program.Delete();
}

}  // namespace
