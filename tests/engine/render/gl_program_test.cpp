// Building the GL renderer's programs: what fails is refused, and no shader object is left behind
// on any path.
#include "render_fixture.h"

#include "engine/render/gl_program.h"

#include <GLES3/gl3.h>

namespace {

const char* const Vertex =
    "layout(location = 0) in vec3 aPosition;\n"
    "void main() { gl_Position = vec4(aPosition, 1.0); }\n";
const char* const Fragment =
    "precision mediump float;\n"
    "out vec4 fragColor;\n"
    "void main() { fragColor = vec4(1.0); }\n";
// Reads a colour that no vertex shader here writes: compiles, but does not link.
const char* const FragmentOfAVaryingColour =
    "precision mediump float;\n"
    "in vec4 vColor;\n"
    "out vec4 fragColor;\n"
    "void main() { fragColor = vColor; }\n";

// The shader objects alive in the current context. A context hands out its shader and program
// names from one small count, so that the first 65535 hold every one of them.
int LiveShaders() {
    int live = 0;
    for (GLuint name = 1; name < 65536; ++name) live += glIsShader(name) == GL_TRUE ? 1 : 0;
    return live;
}

TEST_F(GlRenderTest, TheRenderersProgramsKeepNoShaderObject) { EXPECT_EQ(LiveShaders(), 0); }

TEST_F(GlRenderTest, ALinkedProgramHoldsNoShader) {
    GlProgram program = GlProgram::Link("", Vertex, Fragment);
    ASSERT_NE(program.Id(), 0u);
    GLint attached = -1;
    glGetProgramiv(program.Id(), GL_ATTACHED_SHADERS, &attached);
    EXPECT_EQ(attached, 0);
    EXPECT_EQ(LiveShaders(), 0);
    program.Delete();
}

TEST_F(GlRenderTest, AProgramThatFailsLeavesNoShaderBehind) {
    struct Case {
        const char* what;
        const char* vertex;
        const char* fragment;
    } cases[] = {
        {"the vertex shader does not compile", "void main() { gl_Position = nonsense; }\n", Fragment},
        {"the fragment shader does not compile", Vertex, "void main() { nonsense; }\n"},
        {"the shaders do not link", Vertex, FragmentOfAVaryingColour},
    };
    for (const Case& c : cases) {
        const int before = LiveShaders();
        EXPECT_EQ(GlProgram::Link("", c.vertex, c.fragment).Id(), 0u) << c.what;
        EXPECT_EQ(LiveShaders(), before) << c.what;
    }
}

}  // namespace
