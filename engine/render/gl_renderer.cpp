/*
 * Draws a frame with OpenGL ES 3. Render clears an off-screen frame, fills the shadow map from the
 * main light, draws the cameras in turn into the frame or their render textures, lays the overlays
 * on top and copies the frame to the window. The GL objects live in State, where meshes and
 * textures are mirrored by resource id and sent again when their version changes. Shaders are
 * compiled per combination of features, and draw items are gathered and sorted afresh for each
 * camera. Passes leave GL state behind for the next one, so their order matters.
 */
#include "engine/render/gl_renderer.h"

#include "engine/core/assert.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/gl_program.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_settings.h"
#include "engine/render/trail_renderer.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <map>
#include <unordered_map>

namespace {

// The most slices of the shadow distance with a map of their own; the shaders hold as many.
constexpr int MaxShadowCascades = 4;

// ---- Shaders ---------------------------------------------------------------------------------

const char* SceneVertexSource = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUV;
uniform mat4 uModel;
uniform mat4 uView;
uniform mat4 uProjection;
uniform mat3 uNormalMatrix;
uniform vec4 uUVTransform;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUV;
out float vDepth;
out vec3 vWorldPosition;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vec4 view = uView * world;
    gl_Position = uProjection * view;
    vNormal = uNormalMatrix * aNormal;
    vColor = aColor;
    vUV = aUV * uUVTransform.xy + uUVTransform.zw;
    vDepth = view.z;
    vWorldPosition = world.xyz;
}
)";

// Compiled once per variant, with the defines placed before it. LIT turns the normal round on back
// faces, because culling is off and both sides show. ShadowFactor takes the first cascade that
// reaches the fragment's view depth and returns 1, fully lit, outside that cascade's tile or past
// its far plane. The compared depth is reduced by 0.0015 so a surface does not shadow itself.
// Linear fog from 10 to 110 leaves a surface at depth 35 with (110 - 35) / 100 = 0.75 of its own
// colour.
const char* SceneFragmentSource = R"(
precision highp float;
precision highp sampler2DShadow;
uniform sampler2D uTexture;
uniform sampler2DShadow uShadowMap;
uniform vec4 uColor;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
uniform float uFogDensity;
uniform vec2 uShadowTexel;
// One light matrix per cascade, each into its own tile of the shadow map, and the far end of each
// cascade's slice along the view.
uniform mat4 uLightMatrices[4];
uniform vec4 uCascadeFar;
uniform int uCascadeCount;
in vec3 vNormal;
in vec4 vColor;
in vec2 vUV;
in float vDepth;
in vec3 vWorldPosition;
out vec4 fragColor;

float ShadowFactor() {
#ifdef SHADOWED
    int cascade = 0;
    while (cascade < uCascadeCount - 1 && vDepth > uCascadeFar[cascade]) ++cascade;
    vec4 light = uLightMatrices[cascade] * vec4(vWorldPosition, 1.0);
    vec3 p = light.xyz / light.w * 0.5 + 0.5;
    vec2 tileMin = uCascadeCount > 1 ? vec2(cascade % 2, cascade / 2) * 0.5 : vec2(0.0);
    vec2 tileMax = tileMin + (uCascadeCount > 1 ? 0.5 : 1.0);
    if (p.z >= 1.0 || any(lessThanEqual(p.xy, tileMin)) || any(greaterThanEqual(p.xy, tileMax))) return 1.0;
#ifdef SOFT_SHADOWS
    float sum = 0.0;
    for (int y = -1; y <= 1; y += 2)
        for (int x = -1; x <= 1; x += 2)
            sum += texture(uShadowMap, vec3(p.xy + vec2(x, y) * 0.5 * uShadowTexel, p.z - 0.0015));
    return sum * 0.25;
#else
    return texture(uShadowMap, vec3(p.xy, p.z - 0.0015));
#endif
#else
    return 1.0;
#endif
}

void main() {
    vec4 texel = texture(uTexture, vUV);
#ifdef ALPHA_ONLY
    vec4 c = uColor * vColor;
    c.a *= texel.a;
#else
    vec4 c = uColor * texel;
#ifdef VERTEX_COLOR
    c *= vColor;
#endif
#endif
#ifdef LIT
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    float diffuse = max(dot(n, -uLightDirection), 0.0);
    c.rgb *= uAmbient + uLightColor * diffuse * ShadowFactor();
#endif
#if defined(SHADOW_ONLY) && defined(SHADOWED)
    c.rgb *= mix(uAmbient, vec3(1.0), ShadowFactor());
#endif
#if defined(FOGGED) && defined(FOG_MODE)
    // The share of the surface's own colour that reaches the camera through the fog.
#if FOG_MODE == 2
    float f = exp(-uFogDensity * vDepth);
#elif FOG_MODE == 3
    float f = exp(-(uFogDensity * vDepth) * (uFogDensity * vDepth));
#else
    float f = (uFogRange.y - vDepth) / max(uFogRange.y - uFogRange.x, 1e-4);
#endif
    c.rgb = mix(uFogColor, c.rgb, clamp(f, 0.0, 1.0));
#endif
    fragColor = c;
}
)";

// uLightModel is the light matrix times the model matrix, multiplied on the CPU once per renderer.
// It is not squeezed into a cascade's tile, since the viewport does that while the map is drawn.
const char* DepthVertexSource = R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uLightModel;
void main() { gl_Position = uLightModel * vec4(aPosition, 1.0); }
)";

// Empty because the shadow frame buffer has no colour attachment; rasterising alone fills in the
// depth.
const char* DepthFragmentSource = R"(
precision mediump float;
void main() {}
)";

// Takes positions in pixels through an orthographic matrix. Depth arrives as window depth from 0
// to 1 and is stretched to clip space: 0.25 becomes -0.5, which GL's default depth range turns
// back into 0.25 for the depth test.
const char* OverlayVertexSource = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aDepth;
uniform mat4 uProjection;
out vec2 vUV;
out vec4 vColor;
void main() {
    gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
    gl_Position.z = aDepth * 2.0 - 1.0;
    vUV = aUV;
    vColor = aColor;
}
)";

// The texture lookup has no branch for flat colour: a null texture is bound as a white texel,
// which leaves the vertex colour unchanged.
const char* OverlayFragmentSource = R"(
precision mediump float;
uniform sampler2D uTexture;
in vec2 vUV;
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor * texture(uTexture, vUV); }
)";

// One full-screen triangle; the passes read the camera's picture texel by texel.
const char* PassVertexSource = R"(
void main() {
    vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    gl_Position = vec4(p, 0.0, 1.0);
}
)";

// Works in pixels counted from the viewport's corner. Block effects read the centre of a block: at
// size 8, pixels 8 to 15 all read position 12. That position is divided by uSourceScale, as the
// scene may have been drawn smaller, and clamped to the last texel. Dithering adds a threshold
// between 1/32 and 31/32 before rounding down, so a flat 0.5 at two levels lights half of the
// pixels. Grain is added after dithering and so is not rounded to the levels.
const char* PassFragmentSource = R"(
precision highp float;
uniform sampler2D uSource;
uniform vec2 uOrigin;
uniform vec2 uSourceSize;
uniform float uSourceScale;
uniform float uPixelSize;
uniform int uDitherLevels;
uniform float uGrain;
uniform float uSeed;
uniform sampler2D uSprite;
uniform vec2 uSpriteSize;
uniform vec4 uChunkyColor;
out vec4 fragColor;

// The 4 x 4 ordered-dither threshold: the bits of (x ^ y, y) interleaved and reversed.
float Bayer4(ivec2 p) {
    int a = (p.x ^ p.y) & 3, y = p.y & 3;
    int index = ((a & 1) << 3) | ((y & 1) << 2) | (a & 2) | ((y & 2) >> 1);
    return (float(index) + 0.5) / 16.0;
}

float Hash(vec2 p) {
    p = fract(p * vec2(443.897, 441.423) + uSeed);
    p += dot(p, p.yx + 19.19);
    return fract((p.x + p.y) * p.x);
}

void main() {
    vec2 pixel = gl_FragCoord.xy - uOrigin;
    vec2 source = pixel;
#if defined(CHUNKY)
    vec2 block = uSpriteSize;
    source = (floor(pixel / block) + 0.5) * block;
#elif defined(BLOCKS)
    vec2 block = vec2(uPixelSize);
    source = (floor(pixel / block) + 0.5) * block;
#endif
    ivec2 texel = clamp(ivec2(source / uSourceScale), ivec2(0), ivec2(uSourceSize) - 1);
    vec4 c = texelFetch(uSource, texel, 0);
#ifdef CHUNKY
    c *= texture(uSprite, fract(pixel / block)) * uChunkyColor;
#endif
#ifdef DITHER
    float steps = float(uDitherLevels - 1);
    c.rgb = floor(c.rgb * steps + Bayer4(ivec2(pixel))) / steps;
#endif
#ifdef GRAIN
    c.rgb += (Hash(pixel) * 2.0 - 1.0) * uGrain;
#endif
    fragColor = vec4(clamp(c.rgb, 0.0, 1.0), c.a);
}
)";

// Chooses the branches of the fragment shader for a kind. Fog needs both FOGGED from here and
// FOG_MODE from the variant, so the UI and sprite kinds stay free of it. In the same way, shadows
// show only in kinds that define LIT or SHADOW_ONLY, even when the variant asks for them.
std::string DefinesFor(ShaderKind kind) {
    switch (kind) {
    case ShaderKind::UNLIT_COLOR: return "#define FOGGED\n";
    case ShaderKind::LIT_VERTEX_COLOR: return "#define LIT\n#define VERTEX_COLOR\n#define FOGGED\n";
    case ShaderKind::UNLIT_TRANSPARENT: return "#define VERTEX_COLOR\n#define FOGGED\n";
    case ShaderKind::UI_DEFAULT: return "#define VERTEX_COLOR\n";
    case ShaderKind::UI_TEXT: return "#define ALPHA_ONLY\n";
    case ShaderKind::SPRITES_DEFAULT: return "#define VERTEX_COLOR\n";
    case ShaderKind::UNLIT_SHADOW_RECEIVE: return "#define SHADOW_ONLY\n#define FOGGED\n";
    }
    return "";
}

// The software rasteriser runs both sides of a branch for every pixel, so what is the same for a
// whole draw (shadows, the fog's formula, the effects a camera has) is built into a program of
// its own instead of being switched by uniforms.
enum class ShadowSampling { NONE, ONE_SAMPLE, FILTERED };

// Key of the program map. The defaulted comparison goes through the fields in order, so two items
// share a program only when all of them match. Anything new that changes the shader text has to
// become a field here and a define below; otherwise the map would hand out a program built for
// something else.
struct SceneVariant {
    ShaderKind kind = ShaderKind::UNLIT_COLOR;
    ShadowSampling shadows = ShadowSampling::NONE;
    int fogMode = 0;  // a FogMode, or 0 without fog
    auto operator<=>(const SceneVariant&) const = default;
};

// A lit kind with filtered shadows and fog mode 3 gets its own defines plus SHADOWED, SOFT_SHADOWS
// and FOG_MODE 3. FILTERED sets both shadow defines because the shader reads SOFT_SHADOWS only
// inside SHADOWED.
std::string DefinesFor(const SceneVariant& v) {
    std::string defines = DefinesFor(v.kind);
    if (v.shadows != ShadowSampling::NONE) defines += "#define SHADOWED\n";
    if (v.shadows == ShadowSampling::FILTERED) defines += "#define SOFT_SHADOWS\n";
    if (v.fogMode != 0) defines += "#define FOG_MODE " + std::to_string(v.fogMode) + "\n";
    return defines;
}

// The effects a camera's pass applies, one bit each.
enum PassFeature : unsigned { BLOCKS = 1, CHUNKY = 2, DITHER = 4, GRAIN = 8 };

// Different bits give different text, so the mask can serve as the key of the pass programs. If
// both block bits are set, the shader follows CHUNKY and takes the block size from the sprite.
std::string DefinesForPass(unsigned features) {
    std::string defines;
    if (features & BLOCKS) defines += "#define BLOCKS\n";
    if (features & CHUNKY) defines += "#define CHUNKY\n";
    if (features & DITHER) defines += "#define DITHER\n";
    if (features & GRAIN) defines += "#define GRAIN\n";
    return defines;
}

// ---- GPU copies of meshes and textures --------------------------------------------------------

struct GpuMesh {
    // The vertex array remembers the attribute pointers and the index buffer, so a draw needs only
    // this one name bound.
    GLuint vao = 0;
    std::array<GLuint, 5> buffers{};  // positions, normals, colours, uvs, indices
    // The mesh version last looked at by Upload; a difference means the buffers are out of date.
    uint64_t version = 0;
    std::vector<std::pair<uint32_t, uint32_t>> submeshes;  // first index, count
    // False for a mesh without vertices or with an index out of range; Upload then returns null.
    bool valid = false;
};

// GPU side of a plain texture, a render texture or one of the renderer's own targets. A plain
// texture uses only `texture` and `version`; a target also has a frame buffer, its size and
// perhaps a depth buffer. Nothing is freed by destruction, so FreeTarget must run before an entry
// is dropped.
struct GpuTexture {
    GLuint texture = 0;
    GLuint framebuffer = 0;
    GLuint depth = 0;
    int width = 0;
    int height = 0;
    uint64_t version = 0;
};

// Names a frame buffer owned elsewhere, with its size in pixels.
struct Target {
    GLuint framebuffer = 0;
    glm::ivec2 size{0};
};

// Acts on the texture bound to the active unit, so the caller binds first. Neither filter uses
// mipmaps, as none are made. GL's default minifying filter expects them and would treat the
// texture as incomplete, so this call is needed after a first upload.
void SetSampling(const Texture& texture) {
    GLint filter = texture.Filter() == FilterMode::POINT ? GL_NEAREST : GL_LINEAR;
    GLint wrap = texture.Wrap() == TextureWrapMode::REPEAT ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

// Leaves the frame buffer that was bound as it was: a render texture can first be met as a
// material's texture in the middle of drawing a camera.
void MakeColorTarget(GpuTexture& t, int width, int height, bool withDepth, GLint filter) {
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    // Names are made once and reused. A resize gives new storage under the same names, so bindings
    // and frame buffer attachments by name keep their meaning.
    if (!t.texture) glGenTextures(1, &t.texture);
    glBindTexture(GL_TEXTURE_2D, t.texture);
    // The null pointer reserves storage without filling it; the contents are undefined until
    // something clears or draws.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (!t.framebuffer) glGenFramebuffers(1, &t.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.texture, 0);
    // Without a depth attachment GL lets depth tests pass, so draws into such a target cover each
    // other in plain drawing order.
    if (withDepth) {
        if (!t.depth) glGenRenderbuffers(1, &t.depth);
        glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) Log::Error("FRAME BUFFER INCOMPLETE");
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
    t.width = width;
    t.height = height;
}

void FreeTarget(GpuTexture& t) {
    if (t.framebuffer) glDeleteFramebuffers(1, &t.framebuffer);
    if (t.depth) glDeleteRenderbuffers(1, &t.depth);
    if (t.texture) glDeleteTextures(1, &t.texture);
    // Zeroes the size and version along with the names, so that MakeColorTarget can build the
    // target again from the same struct.
    t = {};
}

// ---- Draw items --------------------------------------------------------------------------------

struct DrawItem {
    // Borrowed, like the mesh and geometry below, so an item must not outlive the drawing of its
    // camera.
    const Material* material = nullptr;
    const Mesh* mesh = nullptr;
    int submesh = 0;
    glm::mat4 model{1.0f};
    bool receiveShadows = true;
    // When set, this is drawn instead of the mesh. Its vertices are taken as world positions,
    // because `model` stays the identity.
    const DynamicGeometry* geometry = nullptr;
    // From the eye to the centre of the renderer's bounds, or to the owner's position for dynamic
    // geometry; it orders blended items.
    float distance = 0;
    int sortingOrder = 0;
};

// The six planes of a view (or light) volume, to skip what lies wholly outside it.
struct Frustum {
    std::array<glm::vec4, 6> planes;
    // Reads the planes off the rows of the matrix. A point is inside on the left when x >= -w in
    // clip space, that is, when its dot product with row 3 plus row 0 is not negative; the other
    // five follow the same pattern. glm indexes by column, so the transpose makes t[i] row i. The
    // planes are not normalised, which does not matter while only the sign is tested.
    explicit Frustum(const glm::mat4& m) {
        glm::mat4 t = glm::transpose(m);
        planes = {t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
    }
    // Tests, for each plane, the box corner lying farthest inside; if even that is outside, so is
    // the whole box. For the plane (1, 0, 0, 5), a box centred at x = -7 with extent 1 gives -7 +
    // 5 + 1 = -1 and is skipped. A box just off a corner of the volume can still pass, which costs
    // a draw but loses nothing visible.
    bool Touches(const Bounds& b) const {
        glm::vec3 c = b.center, e = b.Extents();
        for (const glm::vec4& p : planes) {
            float reach = std::abs(p.x) * e.x + std::abs(p.y) * e.y + std::abs(p.z) * e.z;
            if (glm::dot(glm::vec3(p), c) + p.w + reach < 0) return false;
        }
        return true;
    }
};

// A camera's draw items, opaque and blended.
struct DrawLists {
    std::vector<DrawItem> opaque;
    std::vector<DrawItem> transparent;
    // The material must not be null: the collecting steps skip a submesh without one and give
    // dynamic geometry the default.
    void Add(const DrawItem& item) { (item.material->IsTransparent() ? transparent : opaque).push_back(item); }
};

// Where a camera looks from.
struct CameraView {
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::vec3 eye{0.0f};
    // Right and up are world directions, handed to the particle systems to spread their quads
    // across the view.
    glm::vec3 right{0.0f};
    glm::vec3 up{0.0f};
};

// The main light as the scene shaders take it; no light leaves the scene to the ambient light.
struct SceneLight {
    glm::vec3 direction{0.0f, -1.0f, 0.0f};
    glm::vec3 color{0.0f};
    bool softShadows = false;
};

// Where a camera's picture goes (the frame or its render texture) and its rectangle there. A
// camera with effects draws into the renderer's effect source first; the effects pass then
// writes its rectangle.
struct CameraTarget {
    Target target;
    // x, y, width and height in pixels of the target.
    glm::ivec4 viewport{0};
    bool effects = false;
    // The scene is drawn at 1 / sourceScale of the viewport when only pixelation asks for
    // blocks: drawing every pixel to show one per block would waste the fill.
    float sourceScale = 1;
};

// How much smaller than its viewport a camera with these effects draws its scene.
float SourceScale(const CameraEffects& e) {
    // A pixel size of 4 has an 800 pixel wide viewport drawn 200 wide. With a chunky texture the
    // sprite sets the block size in the pass instead, so the scene keeps its full size. Sizes
    // below 1 count as 1, which avoids drawing larger than the viewport.
    return e.pixelation && !e.chunkyTexture ? std::max(e.pixelSize, 1.0f) : 1.0f;
}

// ALWAYS leaves the switch for the common return, so a value outside the enum also ends up as
// GL_ALWAYS.
GLenum DepthFunction(DepthComparison comparison) {
    switch (comparison) {
    case DepthComparison::NEVER: return GL_NEVER;
    case DepthComparison::LESS: return GL_LESS;
    case DepthComparison::EQUAL: return GL_EQUAL;
    case DepthComparison::LESS_EQUAL: return GL_LEQUAL;
    case DepthComparison::GREATER: return GL_GREATER;
    case DepthComparison::NOT_EQUAL: return GL_NOTEQUAL;
    case DepthComparison::GREATER_EQUAL: return GL_GEQUAL;
    case DepthComparison::ALWAYS: break;
    }
    return GL_ALWAYS;
}

}  // namespace

// Holds the GL objects and what one pass hands to the next. DrawShadowMap sets shadowsThisFrame
// and the cascade values, which the scene programs then read for every camera; effectSource passes
// from BeginCamera to DrawEffects. Nothing here is released by destruction alone: the renderer's
// destructor deletes the GL names.
struct GlRenderer::State {
    bool ready = false;
    // A std::map leaves its elements in place, so references to programs stay valid while new
    // variants are added in the middle of drawing.
    std::map<SceneVariant, GlProgram> scenePrograms;
    GlProgram depthProgram;
    GlProgram overlayProgram;
    std::map<unsigned, GlProgram> passPrograms;
    // References to entries of this map and the next survive later insertions. Entries are erased
    // only in ReleaseGone, before any pass has taken one.
    std::unordered_map<uint64_t, GpuMesh> meshes;
    std::unordered_map<uint64_t, GpuTexture> textures;
    // One white texel, bound where no texture is given, so that multiplying by it changes nothing.
    GLuint whiteTexture = 0;
    // The whole picture, drawn off screen; it can still be read after it has been shown.
    GpuTexture frame;
    // Scratch picture that cameras with effects use one after another. Its contents matter only
    // until that camera is finished.
    GpuTexture effectSource;
    GLuint shadowTexture = 0;
    GLuint shadowFramebuffer = 0;
    int shadowResolution = 0;
    bool shadowsThisFrame = false;
    // Some overlay of this frame is UI in the world that meets the scene's depth.
    bool worldUiThisFrame = false;
    // Per cascade, the matrix from the world into its tile of the shadow map.
    std::array<glm::mat4, MaxShadowCascades> cascadeMatrices{};
    // Far end of each cascade in view depth, in the order the shader searches them.
    glm::vec4 cascadeFar{0.0f};
    int cascadeCount = 1;
    GLuint dynamicVao = 0;
    std::array<GLuint, 4> dynamicBuffers{};  // positions, colours, uvs, indices
    GLuint overlayVao = 0;
    std::array<GLuint, 2> overlayBuffers{};  // vertices, indices
    // Has no attributes, because the full-screen triangle is computed from gl_VertexID alone.
    GLuint emptyVao = 0;
    FrameStats stats;
    // Stands in for lines, trails and particle systems that have no material.
    std::shared_ptr<Material> defaultTransparent = Material::Create("Unlit/Transparent");
    // Kept between cameras and frames so its arrays keep their capacity. Each camera refills it
    // from the start, so pointers into it hold only within one camera.
    std::vector<DynamicGeometry> dynamicPool;

    // Compiles a variant when it is first asked for, which makes that draw slower than later ones.
    // A program that failed is stored as well, with id 0, so it is not compiled again on every
    // draw.
    GlProgram& SceneProgram(const SceneVariant& variant) {
        auto it = scenePrograms.find(variant);
        if (it != scenePrograms.end()) return it->second;
        return scenePrograms
            .emplace(variant, GlProgram::Link(DefinesFor(variant), SceneVertexSource, SceneFragmentSource))
            .first->second;
    }

    // Works like SceneProgram, with the PassFeature bits as key.
    GlProgram& PassProgram(unsigned features) {
        auto it = passPrograms.find(features);
        if (it != passPrograms.end()) return it->second;
        return passPrograms
            .emplace(features, GlProgram::Link(DefinesForPass(features), PassVertexSource, PassFragmentSource))
            .first->second;
    }

    // What this frame's fog and shadows make of an item's program.
    SceneVariant VariantFor(const DrawItem& item, const SceneLight& light) const {
        SceneVariant variant{item.material->Kind()};
        // Decided per item, so that something which takes no shadows runs a shader without the
        // shadow map lookups.
        if (shadowsThisFrame && item.receiveShadows)
            variant.shadows = light.softShadows ? ShadowSampling::FILTERED : ShadowSampling::ONE_SAMPLE;
        // The enum's number goes straight into FOG_MODE, where the shader tests for 2 and 3;
        // renumbering FogMode would change which formula runs.
        if (RenderSettings::fog) variant.fogMode = static_cast<int>(RenderSettings::fogMode);
        return variant;
    }

    // Deletes the GPU copies of resources that have been released since the last frame. An id may
    // belong to a mesh, to a texture or, if it was never drawn, to neither, so both maps are
    // searched and a miss is normal.
    void ReleaseGone() {
        for (uint64_t id : GpuResource::TakeReleased()) {
            if (auto m = meshes.find(id); m != meshes.end()) {
                glDeleteVertexArrays(1, &m->second.vao);
                glDeleteBuffers(static_cast<GLsizei>(m->second.buffers.size()), m->second.buffers.data());
                meshes.erase(m);
            }
            if (auto t = textures.find(id); t != textures.end()) {
                FreeTarget(t->second);
                textures.erase(t);
            }
        }
    }

    // Brings the GPU copy up to date and returns it, or null for a mesh that cannot be drawn. With
    // an unchanged version this is only a lookup, so it is called for every draw. Indices are
    // checked against the vertex count before anything is sent, since GL would otherwise read
    // outside the buffers. The submeshes share one index buffer: 12 indices followed by 6 are kept
    // as (0, 12) and (12, 6).
    GpuMesh* Upload(const Mesh& mesh) {
        GpuMesh& gpu = meshes[mesh.ResourceId()];
        if (gpu.vao && gpu.version == mesh.Version()) return gpu.valid ? &gpu : nullptr;
        if (!gpu.vao) {
            glGenVertexArrays(1, &gpu.vao);
            glGenBuffers(static_cast<GLsizei>(gpu.buffers.size()), gpu.buffers.data());
        }
        // Recorded before the check, so a bad mesh is examined and logged once per version and not
        // on every draw.
        gpu.version = mesh.Version();
        gpu.submeshes.clear();
        size_t count = mesh.Vertices().size();
        // Colours or uvs of another count are left out of the drawing altogether.
        SKIJUMP_ASSERT(mesh.Colors().empty() || mesh.Colors().size() == count);
        SKIJUMP_ASSERT(mesh.UVs().empty() || mesh.UVs().size() == count);
        std::vector<uint32_t> indices;
        gpu.valid = count > 0;
        for (int s = 0; s < mesh.SubMeshCount(); ++s) {
            auto first = static_cast<uint32_t>(indices.size());
            for (int index : mesh.Triangles(s)) {
                if (index < 0 || static_cast<size_t>(index) >= count) gpu.valid = false;
                indices.push_back(static_cast<uint32_t>(index));
            }
            gpu.submeshes.emplace_back(first, static_cast<uint32_t>(indices.size()) - first);
        }
        if (!gpu.valid) {
            if (count > 0) Log::Error("MESH NOT DRAWN: A TRIANGLE NAMES A MISSING VERTEX");
            return nullptr;
        }
        // Bound before the buffers are described, because the attribute pointers and the index
        // buffer binding are recorded in the bound vertex array.
        glBindVertexArray(gpu.vao);
        auto attribute = [&](GLuint location, GLuint buffer, GLint size, const void* data, size_t bytes) {
            glBindBuffer(GL_ARRAY_BUFFER, buffer);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), data, GL_STATIC_DRAW);
            glEnableVertexAttribArray(location);
            // A stride of 0 means tightly packed, as each attribute has a buffer to itself.
            glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, 0, nullptr);
        };
        attribute(0, gpu.buffers[0], 3, mesh.Vertices().data(), count * sizeof(glm::vec3));
        attribute(1, gpu.buffers[1], 3, mesh.Normals().data(), count * sizeof(glm::vec3));
        // With an attribute's array switched off, GL uses the constant value instead, which
        // DrawOneItem sets to white and to uv (0, 0). The array has to be switched off explicitly,
        // since an earlier version of the mesh may have had colours.
        if (mesh.Colors().size() == count)
            attribute(2, gpu.buffers[2], 4, mesh.Colors().data(), count * sizeof(glm::vec4));
        else
            glDisableVertexAttribArray(2);
        if (mesh.UVs().size() == count)
            attribute(3, gpu.buffers[3], 2, mesh.UVs().data(), count * sizeof(glm::vec2));
        else
            glDisableVertexAttribArray(3);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.buffers[4]);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)),
                     indices.data(), GL_STATIC_DRAW);
        // Unbound so that a later index buffer binding does not end up in this mesh's vertex
        // array.
        glBindVertexArray(0);
        return &gpu;
    }

    // Makes the GPU side of a render texture when it is first met, and again when its size or
    // version changes. Making it again discards the picture. The frame buffer binding is left as
    // it was, but the texture binding of the active unit is not.
    GpuTexture& RenderTarget(const RenderTexture& texture) {
        GpuTexture& gpu = textures[texture.ResourceId()];
        if (!gpu.framebuffer || gpu.width != texture.Width() || gpu.height != texture.Height() ||
            gpu.version != texture.Version()) {
            MakeColorTarget(gpu, texture.Width(), texture.Height(), texture.HasDepth(),
                            texture.Filter() == FilterMode::POINT ? GL_NEAREST : GL_LINEAR);
            gpu.version = texture.Version();
        }
        return gpu;
    }

    // Binds a texture to `unit`, uploading it if its version changed, and leaves that unit active.
    // Render textures go through RenderTarget, so a material can name one before any camera has
    // drawn into it.
    void BindTexture(const Texture* texture, GLenum unit = GL_TEXTURE0) {
        glActiveTexture(unit);
        if (!texture) {
            glBindTexture(GL_TEXTURE_2D, whiteTexture);
            return;
        }
        if (texture->IsRenderTarget()) {
            // The cast depends on IsRenderTarget being true for RenderTexture objects alone.
            glBindTexture(GL_TEXTURE_2D, RenderTarget(static_cast<const RenderTexture&>(*texture)).texture);
            return;
        }
        GpuTexture& gpu = textures[texture->ResourceId()];
        if (!gpu.texture) glGenTextures(1, &gpu.texture);
        glBindTexture(GL_TEXTURE_2D, gpu.texture);
        // A new entry holds version 0, so pixels are first sent when the texture's own version
        // differs from 0.
        if (gpu.version == texture->Version()) return;
        gpu.version = texture->Version();
        // The pixel rows have no padding. GL's default alignment of 4 would take a row of 5
        // one-byte texels to be 8 bytes long and skew the picture.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        if (texture->Format() == TextureFormat::ALPHA8) {
            glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, texture->Width(), texture->Height(), 0, GL_RED, GL_UNSIGNED_BYTE,
                         texture->Pixels().data());
            // Sampled as white with the stored alpha, so text needs no shader of its own.
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ONE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ONE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ONE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
        } else {
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->Width(), texture->Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         texture->Pixels().data());
        }
        SetSampling(*texture);
    }

    // Follows the screen's size. New storage has undefined contents, which is why ClearFrame comes
    // straight after it in Render.
    void EnsureFrame() {
        int w = Screen::Width(), h = Screen::Height();
        if (frame.framebuffer && frame.width == w && frame.height == h) return;
        MakeColorTarget(frame, w, h, true, GL_NEAREST);
    }

    // Makes the depth texture and its frame buffer, or gives them new storage when the resolution
    // setting changes. It leaves the shadow frame buffer bound when it does so, and DrawShadowMap
    // binds its own target afterwards in either case.
    void EnsureShadowMap(int resolution) {
        if (shadowTexture && shadowResolution == resolution) return;
        if (!shadowTexture) glGenTextures(1, &shadowTexture);
        glBindTexture(GL_TEXTURE_2D, shadowTexture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, resolution, resolution, 0, GL_DEPTH_COMPONENT,
                     GL_UNSIGNED_INT, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // Makes a sampler2DShadow lookup return the result of comparing depths instead of the
        // depth itself. With linear filtering, neighbouring results can be blended, which softens
        // the shadow's edge a little even with one sample.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
        if (!shadowFramebuffer) glGenFramebuffers(1, &shadowFramebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTexture, 0);
        // There is no colour to write or read, so both are switched off; GL stores these settings
        // with the frame buffer.
        GLenum none = GL_NONE;
        glDrawBuffers(1, &none);
        glReadBuffer(GL_NONE);
        shadowResolution = resolution;
    }

    // Sends the geometry and draws it with the program in use. All items share one vertex array
    // and one set of buffers, so every call replaces the data; glBufferData gives new storage, and
    // draws already issued keep the old contents.
    void DrawDynamic(const DynamicGeometry& g) {
        glBindVertexArray(dynamicVao);
        auto stream = [](GLuint location, GLuint buffer, GLint size, const void* data, size_t bytes) {
            glBindBuffer(GL_ARRAY_BUFFER, buffer);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), data, GL_STREAM_DRAW);
            glEnableVertexAttribArray(location);
            glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, 0, nullptr);
        };
        stream(0, dynamicBuffers[0], 3, g.positions.data(), g.positions.size() * sizeof(glm::vec3));
        stream(2, dynamicBuffers[1], 4, g.colors.data(), g.colors.size() * sizeof(glm::vec4));
        stream(3, dynamicBuffers[2], 2, g.uvs.data(), g.uvs.size() * sizeof(glm::vec2));
        glDisableVertexAttribArray(1);
        // The geometry has no normals, so attribute 1 is a constant pointing up.
        glVertexAttrib3f(1, 0.0f, 1.0f, 0.0f);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, dynamicBuffers[3]);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(g.indices.size() * sizeof(uint32_t)),
                     g.indices.data(), GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(g.indices.size()), GL_UNSIGNED_INT, nullptr);
        stats.drawCalls++;
        stats.triangles += static_cast<int>(g.indices.size() / 3);
    }

    // The passes of a frame, in the order Render runs them.
    void ClearFrame();
    void DrawShadowMap(const Light* light, const Camera* main);
    void DrawShadowCasters(const glm::mat4& lightMatrix);
    void DrawCamera(const Camera& camera, const SceneLight& light);
    void DrawOverlays(const std::vector<Overlay>& overlays);
    void CopyEffectDepth(const CameraTarget& target);
    void ShowFrame();

    // The steps of a camera.
    CameraTarget BeginCamera(const Camera& camera);
    void CollectMeshItems(const Camera& camera, const CameraView& view, DrawLists& lists);
    void CollectDynamicItems(const Camera& camera, const CameraView& view, DrawLists& lists);
    void DrawItems(const std::vector<DrawItem>& items, bool blended, const CameraView& view, const SceneLight& light);
    void UseSceneProgram(GlProgram& program, const CameraView& view, const SceneLight& light);
    void DrawOneItem(const DrawItem& item, GlProgram& program);
    void DrawEffects(const CameraEffects& effects, const CameraTarget& target);

    // The steps of an overlay.
    void UploadOverlay(const DrawList2D& list);
    void DrawOverlayCommands(const DrawList2D& list, glm::ivec4 area);
};

// Needs the window's context to be current, as it compiles programs and makes the fixed GL
// objects. If there is no window or a shader fails, `ready` stays false, and Render and ReadPixels
// then return without drawing or reading.
GlRenderer::GlRenderer(Window& w) : window(w), state(std::make_unique<State>()) {
    if (!window.IsOpen()) {
        Log::Error("THE RENDERER HAS NO WINDOW CONTEXT; NOTHING WILL BE DRAWN");
        return;
    }
    State& s = *state;
    s.depthProgram = GlProgram::Link("", DepthVertexSource, DepthFragmentSource);
    s.overlayProgram = GlProgram::Link("", OverlayVertexSource, OverlayFragmentSource);
    // The other variants are built when first drawn; these two of each cover every branch.
    bool scenes = true;
    for (ShaderKind kind :
         {ShaderKind::UNLIT_COLOR, ShaderKind::LIT_VERTEX_COLOR, ShaderKind::UNLIT_TRANSPARENT, ShaderKind::UI_DEFAULT,
          ShaderKind::UI_TEXT, ShaderKind::SPRITES_DEFAULT, ShaderKind::UNLIT_SHADOW_RECEIVE}) {
        // The && stops compiling after the first failure, since one missing program already keeps
        // the renderer from being ready.
        scenes = scenes && s.SceneProgram({kind, ShadowSampling::ONE_SAMPLE, static_cast<int>(FogMode::LINEAR)}).Id();
        scenes = scenes &&
                 s.SceneProgram({kind, ShadowSampling::FILTERED, static_cast<int>(FogMode::EXPONENTIAL_SQUARED)}).Id();
    }
    // BLOCKS and CHUNKY exclude each other in the shader, so two masks are needed to put both
    // branches through the compiler.
    bool passes = s.PassProgram(BLOCKS | DITHER).Id() && s.PassProgram(CHUNKY | DITHER | GRAIN).Id();
    s.ready = scenes && passes && s.depthProgram.Id() && s.overlayProgram.Id();
    glGenTextures(1, &s.whiteTexture);
    glBindTexture(GL_TEXTURE_2D, s.whiteTexture);
    const uint8_t white[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glGenVertexArrays(1, &s.dynamicVao);
    glGenBuffers(static_cast<GLsizei>(s.dynamicBuffers.size()), s.dynamicBuffers.data());
    glGenVertexArrays(1, &s.overlayVao);
    glGenBuffers(static_cast<GLsizei>(s.overlayBuffers.size()), s.overlayBuffers.data());
    glGenVertexArrays(1, &s.emptyVao);
    // Meshes follow the transforms' left-handed convention: clockwise seen from the front.
    glFrontFace(GL_CW);
    // Both sides of a triangle are drawn. The winding set above still counts, because
    // gl_FrontFacing decides which way the lit shader turns a normal.
    glDisable(GL_CULL_FACE);
    if (!s.ready) Log::Error("THE RENDERER'S SHADERS DID NOT BUILD; NOTHING WILL BE DRAWN");
}

// Deletes the GL objects by hand, as neither GlProgram nor the GPU structs do so when destroyed; a
// new GL object in State needs its own line here.
GlRenderer::~GlRenderer() {
    // The window may have gone first (modules end in the order they were added); its context
    // took every GL object with it then.
    if (!SDL_GL_GetCurrentContext()) return;
    State& s = *state;
    for (auto& [id, mesh] : s.meshes) {
        glDeleteVertexArrays(1, &mesh.vao);
        glDeleteBuffers(static_cast<GLsizei>(mesh.buffers.size()), mesh.buffers.data());
    }
    for (auto& [id, texture] : s.textures) FreeTarget(texture);
    FreeTarget(s.frame);
    FreeTarget(s.effectSource);
    if (s.shadowTexture) glDeleteTextures(1, &s.shadowTexture);
    if (s.shadowFramebuffer) glDeleteFramebuffers(1, &s.shadowFramebuffer);
    // These names are still 0 if the constructor returned early, and GL ignores deleting 0.
    glDeleteTextures(1, &s.whiteTexture);
    glDeleteVertexArrays(1, &s.dynamicVao);
    glDeleteBuffers(static_cast<GLsizei>(s.dynamicBuffers.size()), s.dynamicBuffers.data());
    glDeleteVertexArrays(1, &s.overlayVao);
    glDeleteBuffers(static_cast<GLsizei>(s.overlayBuffers.size()), s.overlayBuffers.data());
    glDeleteVertexArrays(1, &s.emptyVao);
    for (auto& [variant, program] : s.scenePrograms) program.Delete();
    for (auto& [features, program] : s.passPrograms) program.Delete();
    s.depthProgram.Delete();
    s.overlayProgram.Delete();
}

bool GlRenderer::Ready() const { return state->ready; }

const GlRenderer::FrameStats& GlRenderer::LastFrameStats() const { return state->stats; }

namespace {

bool Visible(const Component& c) { return c.IsActiveAndEnabled(); }

// Where each cascade's slice ends, as a share of the shadow distance: the near slices are short,
// so the shadows at the jumper's feet get most of the map's texels.
std::array<float, MaxShadowCascades> CascadeSlices(int count) {
    // At a shadow distance of 150, four cascades end at about 10, 30, 70 and 150. The last one in
    // use has share 1, so the slices together reach the whole distance; the entries after it only
    // fill the array.
    switch (count) {
    case 2: return {0.25f, 1.0f, 1.0f, 1.0f};
    case 3: return {0.1f, 0.3f, 1.0f, 1.0f};
    case 4: return {0.067f, 0.2f, 0.467f, 1.0f};
    default: return {1.0f, 1.0f, 1.0f, 1.0f};
    }
}

// The light's view covers the sphere around a slice of the main camera's view, from `sliceNear`
// to `sliceFar` along it; texel-sized steps keep the shadows from crawling while the camera moves.
glm::mat4 LightMatrixFor(const Camera& camera, const Light& light, float sliceNear, float sliceFar, int resolution) {
    const float nearPlane = camera.nearClipPlane;
    const float farPlane = std::min(camera.farClipPlane, sliceFar);
    // A slice that would begin beyond the camera's far plane is pulled back to it.
    const float startPlane = std::clamp(sliceNear, nearPlane, farPlane);
    // Takes points from clip space back into the world; applied to the corners of the clip cube,
    // it gives the corners of the camera's view.
    glm::mat4 inverse = glm::inverse(camera.ProjectionMatrix() * camera.ViewMatrix());
    glm::vec3 corners[8];
    glm::vec3 center(0.0f);
    int i = 0;
    // With z outermost, corners 0 to 3 lie on the near plane and 4 to 7 on the far plane, and
    // corner c + 4 is at the far end of the edge that starts at c. The slicing below depends on
    // this order.
    for (float z : {-1.0f, 1.0f})
        for (float y : {-1.0f, 1.0f})
            for (float x : {-1.0f, 1.0f}) {
                glm::vec4 p = inverse * glm::vec4(x, y, z, 1.0f);
                // Unprojecting a perspective view leaves w different from 1, so the division is
                // needed to get a world position.
                corners[i] = glm::vec3(p) / p.w;
                ++i;
            }
    // Pull the corners in to the slice along each edge of the view.
    const float span = std::max(camera.farClipPlane - nearPlane, 1e-3f);
    // Depth grows evenly along an edge, so a share of the edge is the same share of the depth
    // range. With planes at 1 and 101, a slice from 11 to 31 runs from 10 % to 30 % of each edge.
    // The near corner is copied first because the loop overwrites it while the far one still needs
    // it.
    for (int c = 4; c < 8; ++c) {
        const glm::vec3 nearCorner = corners[c - 4];
        const glm::vec3 toCorner = corners[c] - nearCorner;
        corners[c - 4] = nearCorner + toCorner * ((startPlane - nearPlane) / span);
        corners[c] = nearCorner + toCorner * ((farPlane - nearPlane) / span);
    }
    for (auto& c : corners) center += c / 8.0f;
    float radius = 0;
    // The sphere's radius stays the same when the camera turns, and so does the size of a shadow
    // texel. A box fitted tightly round the corners would change with every turn and make the
    // shadows shimmer.
    for (auto& c : corners) radius = std::max(radius, glm::distance(c, center));
    // Keeps the projection's width and the texel size away from zero for a very thin slice.
    radius = std::max(radius, 1.0f);
    glm::vec3 direction = glm::normalize(light.Direction());
    // The up vector must not be parallel to the direction of view, so a light shining almost
    // straight down or up uses z instead.
    glm::vec3 up = std::abs(direction.y) > 0.99f ? glm::vec3(0.0f, 0.0f, 1.0f) : glm::vec3(0.0f, 1.0f, 0.0f);
    // Looks from the world's origin, so the matrix holds only the light's rotation. The position
    // goes into the bounds of the projection, where it can be moved in whole texels.
    glm::mat4 view = glm::lookAtLH(glm::vec3(0.0f), direction, up);
    glm::vec3 lightCenter = glm::vec3(view * glm::vec4(center, 1.0f));
    // World size of one shadow texel. At a radius of 50 and a resolution of 1000 it is 0.1, and a
    // centre at 3.27 is moved to 3.2; the map then shifts by whole texels and its edges fall on
    // the same places in the world.
    float texel = 2.0f * radius / static_cast<float>(resolution);
    lightCenter.x = std::floor(lightCenter.x / texel) * texel;
    lightCenter.y = std::floor(lightCenter.y / texel) * texel;
    // Casters up to a few hundred metres towards the sun still throw their shadow in.
    float behind = radius + 300.0f;
    glm::mat4 projection = glm::orthoLH_NO(lightCenter.x - radius, lightCenter.x + radius, lightCenter.y - radius,
                                           lightCenter.y + radius, lightCenter.z - behind, lightCenter.z + radius);
    return projection * view;
}

CameraView ViewOf(const Camera& camera) {
    const Transform& t = camera.GetTransform();
    return {camera.ViewMatrix(), camera.ProjectionMatrix(), t.Position(), t.Right(), t.Up()};
}

// The cheap quality level draws soft shadows hard: one shadow-map sample instead of a filter.
bool FiltersShadows(const Light& light) {
    return light.shadows == LightShadows::SOFT && RenderSettings::qualityLevel > 0;
}

SceneLight SceneLightOf(const Light* light) {
    SceneLight result;
    if (!light) return result;
    // Normalised because the shader uses the dot product with it directly as the cosine.
    result.direction = glm::normalize(light->Direction());
    result.color = glm::vec3(light->color) * light->intensity;
    result.softShadows = FiltersShadows(*light);
    return result;
}

// Opaque items by queue and shader; blended ones by queue, sorting order, then back to front.
void SortForDrawing(DrawLists& lists) {
    // Grouping by shader kind lets DrawItems switch programs less often. The stable sort leaves
    // equal items in the order they were collected, so ties do not change places between frames.
    std::stable_sort(lists.opaque.begin(), lists.opaque.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.material->RenderQueueValue() != b.material->RenderQueueValue())
            return a.material->RenderQueueValue() < b.material->RenderQueueValue();
        return a.material->Kind() < b.material->Kind();
    });
    // Blending mixes with what is already in the picture, so whatever lies farther away has to be
    // there first. Queue and sorting order come before distance and can put a distant item on top
    // on purpose.
    std::stable_sort(lists.transparent.begin(), lists.transparent.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.material->RenderQueueValue() != b.material->RenderQueueValue())
            return a.material->RenderQueueValue() < b.material->RenderQueueValue();
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        return a.distance > b.distance;
    });
}

}  // namespace

// Draws one frame in an order the passes rely on: the shadow map is complete before a camera
// samples it, and the cameras' depth is in place before overlays test against it. If the renderer
// is not ready it returns without presenting anything.
void GlRenderer::Render(const std::vector<Overlay>& overlays) {
    State& s = *state;
    if (!s.ready) return;
    // Counted afresh for each frame, so LastFrameStats describes the latest one until the next
    // Render.
    s.stats = {};
    s.ReleaseGone();
    s.EnsureFrame();
    s.ClearFrame();
    // Looks for a command that tests depth, because only then is it worth copying the scene's
    // depth out of the effect source.
    s.worldUiThisFrame = std::any_of(overlays.begin(), overlays.end(), [](const Overlay& overlay) {
        const auto& commands = overlay.list.Commands();
        return std::any_of(commands.begin(), commands.end(),
                           [](const DrawCommand2D& c) { return c.depthTest != DepthComparison::ALWAYS; });
    });

    Light* light = Light::MainLight();
    Camera* main = Camera::Main();
    std::vector<Camera*> cameras = Camera::AllCameras();
    // Without a main camera the last one in the list takes its place, so the shadows still have a
    // view to be fitted to.
    if (!main && !cameras.empty()) main = cameras.back();
    s.DrawShadowMap(light, main);
    SceneLight lighting = SceneLightOf(light);
    // All cameras share the shadow map fitted to the main one; what another camera sees outside it
    // is drawn as lit.
    for (Camera* camera : cameras) s.DrawCamera(*camera, lighting);
    s.DrawOverlays(overlays);
    s.ShowFrame();
    window.Present();
}

// The scissor test would limit the clear to one rectangle, so it is switched off first. glClear
// obeys the depth mask as well, which DrawOverlays switches back on at the end of each frame.
void GlRenderer::State::ClearFrame() {
    glBindFramebuffer(GL_FRAMEBUFFER, frame.framebuffer);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, frame.width, frame.height);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// Shadow map of the main light, fitted to the main camera.
void GlRenderer::State::DrawShadowMap(const Light* light, const Camera* main) {
    // Set before the early return, because VariantFor and UseSceneProgram read it whether or not a
    // map is drawn.
    shadowsThisFrame = light && light->shadows != LightShadows::NONE && main && RenderSettings::shadowDistance > 0;
    if (!shadowsThisFrame) return;
    int resolution = std::clamp(RenderSettings::mainLightShadowResolution, 256, 8192);
    EnsureShadowMap(resolution);
    stats.shadowMapResolution = resolution;
    stats.softShadows = FiltersShadows(*light);
    cascadeCount = std::clamp(RenderSettings::shadowCascades, 1, MaxShadowCascades);
    stats.shadowCascades = cascadeCount;
    // Two or more cascades share the map as a grid of 2 by 2 tiles, so a map of 2048 gives each
    // cascade 1024. With exactly two, the upper row stays empty.
    const int tile = cascadeCount > 1 ? resolution / 2 : resolution;
    const std::array<float, MaxShadowCascades> slices = CascadeSlices(cascadeCount);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer);
    glViewport(0, 0, resolution, resolution);
    glEnable(GL_DEPTH_TEST);
    // glClear leaves depth untouched while the depth mask is off, so this has to come before the
    // clear.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Moves the stored depth away from the light, and more so on surfaces steep to it. Together
    // with the small offset in the shader this keeps lit surfaces from being striped by their own
    // shadow.
    glPolygonOffset(1.5f, 2.0f);
    depthProgram.Use();
    float sliceNear = main->nearClipPlane;
    for (int cascade = 0; cascade < cascadeCount; ++cascade) {
        const float sliceFar = slices[cascade] * RenderSettings::shadowDistance;
        const glm::ivec2 corner = cascadeCount > 1 ? glm::ivec2(cascade % 2, cascade / 2) : glm::ivec2(0);
        const glm::mat4 lightMatrix = LightMatrixFor(*main, *light, sliceNear, sliceFar, tile);
        // Maps the light's whole view onto one tile. Triangles are clipped at the edge of that
        // view, so casters do not spill into the neighbouring tiles.
        glViewport(corner.x * tile, corner.y * tile, tile, tile);
        DrawShadowCasters(lightMatrix);
        // The same view squeezed into the cascade's tile, for the receivers.
        const glm::vec2 offset = cascadeCount > 1 ? glm::vec2(corner) - 0.5f : glm::vec2(0.0f);
        const float scale = cascadeCount > 1 ? 0.5f : 1.0f;
        // For cascade 1 the corner (1, 0) gives offset (0.5, -0.5) and scale 0.5. Clip x from -1
        // to 1 becomes 0 to 1, which the shader's * 0.5 + 0.5 turns into 0.5 to 1, the right half
        // of the map; y ends up in the lower half. The scaling stands to the right of the
        // translation and so is applied first.
        cascadeMatrices[cascade] = glm::translate(glm::mat4(1.0f), glm::vec3(offset, 0.0f)) *
                                   glm::scale(glm::mat4(1.0f), glm::vec3(scale, scale, 1.0f)) * lightMatrix;
        cascadeFar[cascade] = sliceFar;
        // The next slice starts exactly where this one ends, so no depth is left uncovered between
        // them.
        sliceNear = sliceFar;
    }
    // Left on, the offset would also shift the depth of what the cameras draw.
    glDisable(GL_POLYGON_OFFSET_FILL);
}

// The opaque shadow casters inside the light's view, into the bound shadow map.
void GlRenderer::State::DrawShadowCasters(const glm::mat4& lightMatrix) {
    Frustum lightVolume(lightMatrix);
    for (MeshRenderer* r : MeshRenderer::All()) {
        // SHADOWS_ONLY renderers pass here, though CollectMeshItems leaves them out of the
        // picture. Camera layers are not asked either, so an object on a layer the camera does not
        // see can still throw a shadow.
        if (!Visible(*r) || !r->GetMesh() || r->shadowCastingMode == ShadowCastingMode::OFF) continue;
        if (!lightVolume.Touches(r->WorldBounds())) continue;
        GpuMesh* gpu = Upload(*r->GetMesh());
        if (!gpu) continue;
        depthProgram.Set("uLightModel", lightMatrix * r->GetTransform().LocalToWorldMatrix());
        glBindVertexArray(gpu->vao);
        for (int sub = 0; sub < static_cast<int>(gpu->submeshes.size()); ++sub) {
            const Material* material = r->MaterialFor(sub);
            if (!material || material->IsTransparent() || gpu->submeshes[sub].second == 0) continue;
            // With an index buffer bound, the last argument is a byte offset written as a pointer:
            // first index 12 becomes byte 48.
            glDrawElements(
                GL_TRIANGLES, static_cast<GLsizei>(gpu->submeshes[sub].second), GL_UNSIGNED_INT,
                reinterpret_cast<const void*>(static_cast<uintptr_t>(gpu->submeshes[sub].first) * sizeof(uint32_t)));
            // Triangles are not added here, so stats.triangles leaves the shadow pass out.
            stats.drawCalls++;
        }
    }
}

// One camera: its opaque items, then its blended ones, then its effects.
void GlRenderer::State::DrawCamera(const Camera& camera, const SceneLight& light) {
    // Binds the target, sets viewport and scissor and clears, so it has to come before anything is
    // drawn.
    CameraTarget target = BeginCamera(camera);
    CameraView view = ViewOf(camera);
    DrawLists lists;
    CollectMeshItems(camera, view, lists);
    CollectDynamicItems(camera, view, lists);
    SortForDrawing(lists);

    glEnable(GL_DEPTH_TEST);
    // Set for each camera, because world-space overlays of the last frame may have left another
    // function. LEQUAL lets an item at exactly the same depth draw over an earlier one.
    glDepthFunc(GL_LEQUAL);
    DrawItems(lists.opaque, false, view, light);
    DrawItems(lists.transparent, true, view, light);
    glDepthMask(GL_TRUE);
    // DrawItems leaves blending on after the blended items, but the effects pass has to replace
    // what is in the target and not mix with it.
    glDisable(GL_BLEND);

    if (target.effects) {
        DrawEffects(camera.effects, target);
        // The passes write colour only; UI in the world needs the scene's depth in the target too.
        if (worldUiThisFrame) CopyEffectDepth(target);
    }
    // Blits are cut by the scissor test too, so it must be off before the next camera copies its
    // background in BeginCamera.
    glDisable(GL_SCISSOR_TEST);
}

void GlRenderer::State::CopyEffectDepth(const CameraTarget& target) {
    const glm::ivec4& v = target.viewport;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, effectSource.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.target.framebuffer);
    // If the scene was drawn smaller, each depth value is repeated over its block. GL allows a
    // depth blit only with nearest filtering and equal depth formats, which MakeColorTarget gives
    // by using one format for all targets. A target without a depth buffer is left as it is.
    glBlitFramebuffer(0, 0, effectSource.width, effectSource.height, v.x, v.y, v.x + v.z, v.y + v.w,
                      GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, target.target.framebuffer);
}

// Binds what the camera draws into, limits drawing to its rectangle and clears what it clears.
CameraTarget GlRenderer::State::BeginCamera(const Camera& camera) {
    CameraTarget result;
    result.target = {frame.framebuffer, {frame.width, frame.height}};
    if (camera.targetTexture) {
        GpuTexture& gpu = RenderTarget(*camera.targetTexture);
        result.target = {gpu.framebuffer, {gpu.width, gpu.height}};
    }
    glm::ivec4 viewport = camera.PixelRect();
    result.viewport = viewport;
    result.effects = camera.effects.Any();
    GLuint drawFramebuffer = result.target.framebuffer;
    glm::ivec4 drawViewport = viewport;
    if (result.effects) {
        result.sourceScale = SourceScale(camera.effects);
        // Rounded up so the small picture covers the whole viewport: 101 pixels at scale 4 need 26
        // texels, the last of them shown only in part. At least 1, since a target needs some size.
        const int width = std::max(1, static_cast<int>(std::ceil(static_cast<float>(viewport.z) / result.sourceScale)));
        const int height =
            std::max(1, static_cast<int>(std::ceil(static_cast<float>(viewport.w) / result.sourceScale)));
        // Cameras with effects but different sizes take turns with this one target, so it is given
        // new storage whenever the size differs from the last user's.
        if (effectSource.width != width || effectSource.height != height)
            MakeColorTarget(effectSource, width, height, true, GL_NEAREST);
        drawFramebuffer = effectSource.framebuffer;
        // The effect source holds only this camera's picture, so drawing starts at its corner
        // wherever the viewport lies in the target.
        drawViewport = {0, 0, width, height};
        if (camera.clearFlags != CameraClearFlags::SOLID_COLOR) {
            // The passes rework the whole viewport, so start from what is already there.
            glBindFramebuffer(GL_READ_FRAMEBUFFER, result.target.framebuffer);
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, drawFramebuffer);
            glBlitFramebuffer(viewport.x, viewport.y, viewport.x + viewport.z, viewport.y + viewport.w, 0, 0, width,
                              height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, drawFramebuffer);
    glViewport(drawViewport.x, drawViewport.y, drawViewport.z, drawViewport.w);
    // glClear ignores the viewport and is limited only by the scissor, without which a camera with
    // a small rectangle would wipe the whole target.
    glEnable(GL_SCISSOR_TEST);
    glScissor(drawViewport.x, drawViewport.y, drawViewport.z, drawViewport.w);
    glDepthMask(GL_TRUE);
    if (camera.clearFlags == CameraClearFlags::SOLID_COLOR) {
        const glm::vec4& c = camera.backgroundColor;
        glClearColor(c.r, c.g, c.b, c.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (camera.clearFlags == CameraClearFlags::DEPTH || result.effects) {
        // A camera with effects clears depth whatever its flags say, because the effect source
        // still holds the depth of its last user and the target's depth is not copied into it.
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    return result;
}

// Every visible submesh the camera sees.
void GlRenderer::State::CollectMeshItems(const Camera& camera, const CameraView& view, DrawLists& lists) {
    Frustum viewVolume(view.projection * view.view);
    for (MeshRenderer* r : MeshRenderer::All()) {
        if (!Visible(*r) || !r->GetMesh() || !camera.SeesLayer(r->GetGameObject().Layer())) continue;
        if (r->shadowCastingMode == ShadowCastingMode::SHADOWS_ONLY) continue;
        Bounds bounds = r->WorldBounds();
        if (!viewVolume.Touches(bounds)) continue;
        glm::mat4 model = r->GetTransform().LocalToWorldMatrix();
        float distance = glm::distance(view.eye, bounds.center);
        for (int sub = 0; sub < r->GetMesh()->SubMeshCount(); ++sub) {
            const Material* material = r->MaterialFor(sub);
            if (!material) continue;
            // The submeshes share the distance to the centre of the whole renderer, so blended
            // ones with the same queue keep their submesh order.
            lists.Add(
                {material, r->GetMesh().get(), sub, model, r->receiveShadows, nullptr, distance, r->sortingOrder});
        }
    }
}

// Lines, trails and particles, built for this camera into the pool of dynamic geometry.
void GlRenderer::State::CollectDynamicItems(const Camera& camera, const CameraView& view, DrawLists& lists) {
    // Counts the pool entries in use. One that stayed empty after building is not counted and is
    // used again for the next object.
    size_t pooled = 0;
    auto dynamicItem = [&](const Component& owner, const std::shared_ptr<Material>& material, int sortingOrder,
                           auto&& build) {
        if (!Visible(owner) || !camera.SeesLayer(owner.GetGameObject().Layer())) return;
        if (dynamicPool.size() <= pooled) dynamicPool.emplace_back();
        DynamicGeometry& geometry = dynamicPool[pooled];
        geometry.Clear();
        build(geometry);
        if (geometry.Empty()) return;
        ++pooled;
        DrawItem item;
        // The raw pointer is good for this camera only: the component or State keeps the material
        // alive meanwhile.
        item.material = material ? material.get() : defaultTransparent.get();
        item.geometry = &geometry;
        // Lines, trails and particles take no shadows, so VariantFor picks a program without the
        // lookups.
        item.receiveShadows = false;
        item.distance = glm::distance(view.eye, owner.GetTransform().Position());
        item.sortingOrder = sortingOrder;
        lists.Add(item);
    };
    // The pool must not grow while items point into it.
    dynamicPool.reserve(LineRenderer::All().size() + TrailRenderer::All().size() + ParticleSystem::All().size());
    for (LineRenderer* line : LineRenderer::All())
        dynamicItem(*line, line->material, line->sortingOrder,
                    [&](DynamicGeometry& g) { line->BuildGeometry(view.eye, g); });
    for (TrailRenderer* trail : TrailRenderer::All())
        dynamicItem(*trail, trail->material, trail->sortingOrder,
                    [&](DynamicGeometry& g) { trail->BuildGeometry(view.eye, g); });
    // Particles get the camera's right and up axes to spread their quads along, while lines and
    // trails get the eye position to turn towards.
    for (ParticleSystem* system : ParticleSystem::All())
        dynamicItem(*system, system->material, system->sortingOrder,
                    [&](DynamicGeometry& g) { system->BuildGeometry(view.right, view.up, g); });
}

void GlRenderer::State::DrawItems(const std::vector<DrawItem>& items, bool blended, const CameraView& view,
                                  const SceneLight& light) {
    if (blended) {
        glEnable(GL_BLEND);
        // Alpha has factors of its own so an opaque target stays opaque. Drawing alpha 0.5 over 1
        // gives 0.5 + 1 * 0.5 = 1; with the colour factors it would be 0.5 * 0.5 + 1 * 0.5 = 0.75.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // Blended items are still tested against opaque depth but write none, so one of them does
        // not hide another that is drawn after it.
        glDepthMask(GL_FALSE);
    } else {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
    }
    GlProgram* current = nullptr;
    for (const DrawItem& item : items) {
        GlProgram& program = SceneProgram(VariantFor(item, light));
        // Comparing addresses is enough, as each variant has one program that stays in place in
        // the map.
        if (&program != current) {
            current = &program;
            UseSceneProgram(program, view, light);
        }
        DrawOneItem(item, program);
    }
}

// Switches to a scene program and gives it what is the same for every item of the camera.
void GlRenderer::State::UseSceneProgram(GlProgram& program, const CameraView& view, const SceneLight& light) {
    // The same uniforms are set on every variant. One without shadows or fog lacks some of them,
    // and GL ignores those calls. Use() has to come first, since uniforms go to the program in
    // use.
    program.Use();
    program.Set("uView", view.view);
    program.Set("uProjection", view.projection);
    for (int cascade = 0; cascade < MaxShadowCascades; ++cascade)
        program.Set("uLightMatrices[" + std::to_string(cascade) + "]", cascadeMatrices[cascade]);
    program.Set("uCascadeFar", cascadeFar);
    program.Set("uCascadeCount", cascadeCount);
    program.Set("uLightDirection", light.direction);
    program.Set("uLightColor", light.color);
    program.Set("uAmbient", glm::vec3(RenderSettings::ambientLight));
    program.Set("uFogColor", glm::vec3(RenderSettings::fogColor));
    program.Set("uFogRange", glm::vec2(RenderSettings::fogStartDistance, RenderSettings::fogEndDistance));
    program.Set("uFogDensity", RenderSettings::fogDensity);
    // Samplers take the number of a texture unit, not a texture: DrawOneItem fills unit 0 and the
    // lines below fill unit 1.
    program.Set("uTexture", 0);
    program.Set("uShadowMap", 1);
    // The resolution is 0 until a first shadow map has been made, and max keeps the division
    // valid.
    program.Set("uShadowTexel", glm::vec2(1.0f / std::max(shadowResolution, 1)));
    glActiveTexture(GL_TEXTURE1);
    // Bound at each switch because the effects pass of an earlier camera may have put its sprite
    // on unit 1.
    glBindTexture(GL_TEXTURE_2D, shadowsThisFrame ? shadowTexture : 0);
}

void GlRenderer::State::DrawOneItem(const DrawItem& item, GlProgram& program) {
    const Material& m = *item.material;
    program.Set("uModel", item.model);
    // The inverse transpose keeps normals at right angles to their surface under uneven scale: a
    // model stretched by 2 along x halves the normal's x. The shader normalises the result.
    program.Set("uNormalMatrix", glm::mat3(glm::transpose(glm::inverse(item.model))));
    program.Set("uColor", m.color);
    // Scale goes into xy and offset into zw, the order in which the vertex shader applies them.
    program.Set("uUVTransform", glm::vec4(m.mainTextureScale, m.mainTextureOffset));
    BindTexture(m.mainTexture.get());
    // Constant colour and uv for meshes whose arrays Upload switched off. These values belong to
    // the context and not to a vertex array, so they can be set before the mesh is bound.
    glVertexAttrib4f(2, 1.0f, 1.0f, 1.0f, 1.0f);
    glVertexAttrib2f(3, 0.0f, 0.0f);
    if (item.geometry) {
        DrawDynamic(*item.geometry);
        return;
    }
    GpuMesh* gpu = Upload(*item.mesh);
    // Guards against a material list or item naming a submesh the uploaded mesh does not have.
    if (!gpu || item.submesh >= static_cast<int>(gpu->submeshes.size())) return;
    auto [first, count] = gpu->submeshes[item.submesh];
    if (count == 0) return;
    glBindVertexArray(gpu->vao);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(static_cast<uintptr_t>(first) * sizeof(uint32_t)));
    stats.drawCalls++;
    stats.triangles += static_cast<int>(count / 3);
}

// The full-screen pass: what the camera drew into `effectSource` goes through its effects into
// its rectangle of the target.
void GlRenderer::State::DrawEffects(const CameraEffects& e, const CameraTarget& target) {
    const glm::ivec4& viewport = target.viewport;
    glBindFramebuffer(GL_FRAMEBUFFER, target.target.framebuffer);
    glViewport(viewport.x, viewport.y, viewport.z, viewport.w);
    glScissor(viewport.x, viewport.y, viewport.z, viewport.w);
    // The triangle would otherwise be tested against depth left in the target. With the test off
    // GL writes no depth either, so that depth stays as it was.
    glDisable(GL_DEPTH_TEST);
    // Drawn small, the scene's texels are the blocks already.
    const float pixelSize = e.pixelation && target.sourceScale <= 1 ? std::max(e.pixelSize, 1.0f) : 1.0f;
    const float grain = e.grain ? std::max(e.grainIntensity, 0.0f) : 0.0f;
    // A pixel size of 1 or a grain of 0 changes nothing, so its bit is left out and a shorter
    // program runs.
    unsigned features = (pixelSize > 1 ? BLOCKS : 0u) | (e.chunkyTexture ? CHUNKY : 0u) | (e.dithering ? DITHER : 0u) |
                        (grain > 0 ? GRAIN : 0u);
    GlProgram& pass = PassProgram(features);
    pass.Use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, effectSource.texture);
    pass.Set("uSource", 0);
    pass.Set("uOrigin", glm::vec2(viewport.x, viewport.y));
    pass.Set("uSourceSize", glm::vec2(effectSource.width, effectSource.height));
    // The shader divides pixel positions by this to find the texel: at scale 4, pixel 10 reads
    // texel 2.
    pass.Set("uSourceScale", target.sourceScale);
    pass.Set("uPixelSize", pixelSize);
    // The shader divides by the number of levels minus one, so fewer than 2 would divide by zero.
    pass.Set("uDitherLevels", std::max(e.ditherLevels, 2));
    pass.Set("uGrain", grain);
    // Changes from frame to frame so the grain moves. The remainder keeps the number small,
    // because a large float has little precision left for the fraction that the hash uses.
    pass.Set("uSeed", static_cast<float>(Time::FrameCount() % 977) * 0.618f);
    pass.Set("uSprite", 1);
    pass.Set("uChunkyColor", e.chunkyColor);
    if (e.chunkyTexture) {
        pass.Set("uSpriteSize", glm::vec2(e.chunkyTexture->Width(), e.chunkyTexture->Height()));
        BindTexture(e.chunkyTexture.get(), GL_TEXTURE1);
    }
    glBindVertexArray(emptyVao);
    // Vertices at (-1, -1), (3, -1) and (-1, 3) cover the viewport with one triangle; what sticks
    // out is clipped.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    stats.drawCalls++;
}

// Overlays, in sort order, over everything but what stands in front of UI placed in the world;
// each over its camera's rectangle, or the whole frame.
void GlRenderer::State::DrawOverlays(const std::vector<Overlay>& overlays) {
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    overlayProgram.Use();
    overlayProgram.Set("uTexture", 0);
    // Stays bound for all overlays, since UploadOverlay writes its pointers and index buffer into
    // this vertex array.
    glBindVertexArray(overlayVao);
    for (const Overlay& overlay : overlays) {
        Target target{frame.framebuffer, {frame.width, frame.height}};
        glm::ivec4 area{0, 0, frame.width, frame.height};
        if (overlay.camera) {
            if (overlay.camera->targetTexture) {
                GpuTexture& gpu = RenderTarget(*overlay.camera->targetTexture);
                target = {gpu.framebuffer, {gpu.width, gpu.height}};
            }
            area = overlay.camera->PixelRect();
        }
        glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
        // Overlay positions are pixels of the whole target, so the viewport covers all of it. The
        // camera's rectangle does not move or scale the overlay; it only limits it through the
        // scissor.
        glViewport(0, 0, target.size.x, target.size.y);
        overlayProgram.Set("uProjection", glm::ortho(0.0f, static_cast<float>(target.size.x), 0.0f,
                                                     static_cast<float>(target.size.y)));
        UploadOverlay(overlay.list);
        DrawOverlayCommands(overlay.list, area);
    }
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

void GlRenderer::State::UploadOverlay(const DrawList2D& list) {
    glBindBuffer(GL_ARRAY_BUFFER, overlayBuffers[0]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.Vertices().size() * sizeof(Vertex2D)),
                 list.Vertices().data(), GL_STREAM_DRAW);
    glEnableVertexAttribArray(0);
    // The attributes lie side by side in Vertex2D, so the stride is the size of the struct and
    // each pointer is a field's byte offset. Reordering the fields needs no change here, but a new
    // type or component count does.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex2D),
                          reinterpret_cast<const void*>(offsetof(Vertex2D, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex2D),
                          reinterpret_cast<const void*>(offsetof(Vertex2D, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex2D),
                          reinterpret_cast<const void*>(offsetof(Vertex2D, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, sizeof(Vertex2D),
                          reinterpret_cast<const void*>(offsetof(Vertex2D, depth)));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, overlayBuffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.Indices().size() * sizeof(uint32_t)),
                 list.Indices().data(), GL_STREAM_DRAW);
}

// Each command clipped to its own rectangle within `area`.
void GlRenderer::State::DrawOverlayCommands(const DrawList2D& list, glm::ivec4 area) {
    glEnable(GL_SCISSOR_TEST);
    for (const DrawCommand2D& command : list.Commands()) {
        if (command.indexCount == 0) continue;
        // A negative width marks a command without clipping, which then gets the whole area.
        glm::vec4 clip = command.clipRect.z < 0 ? glm::vec4(area) : command.clipRect;
        // Rounds outwards to whole pixels, so a clip from 10.4 to 20.2 keeps pixels 10 to 20 and
        // loses none that is partly covered.
        int x0 = std::max(area.x, static_cast<int>(std::floor(clip.x)));
        int y0 = std::max(area.y, static_cast<int>(std::floor(clip.y)));
        int x1 = std::min(area.x + area.z, static_cast<int>(std::ceil(clip.x + clip.z)));
        int y1 = std::min(area.y + area.w, static_cast<int>(std::ceil(clip.y + clip.w)));
        // A clip outside the area gives a zero or negative size. GL rejects negative ones and
        // would keep the scissor of the command before, so the command is skipped.
        if (x1 <= x0 || y1 <= y0) continue;
        glScissor(x0, y0, x1 - x0, y1 - y0);
        // World-space UI meets the depth the cameras left in the target; it never writes it.
        if (command.depthTest == DepthComparison::ALWAYS) {
            glDisable(GL_DEPTH_TEST);
        } else {
            glEnable(GL_DEPTH_TEST);
            glDepthFunc(DepthFunction(command.depthTest));
        }
        BindTexture(command.texture);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(static_cast<uintptr_t>(command.firstIndex) * sizeof(uint32_t)));
        stats.drawCalls++;
        stats.triangles += static_cast<int>(command.indexCount / 3);
    }
    glDisable(GL_DEPTH_TEST);
    // Must be off before ShowFrame, whose copy would otherwise be cut to the last command's
    // rectangle.
    glDisable(GL_SCISSOR_TEST);
}

// Shows the frame: copies it into the window's own buffer.
void GlRenderer::State::ShowFrame() {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frame.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Both sides have the same size, so pixels are copied one to one; depth stays behind.
    glBlitFramebuffer(0, 0, frame.width, frame.height, 0, 0, frame.width, frame.height, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Returns RGBA pixels of the last frame drawn, bottom row first, as GL counts y upwards. The image
// is empty if no frame exists yet or nothing of the rectangle is left inside it.
Image GlRenderer::ReadPixels(int x, int y, int width, int height) {
    State& s = *state;
    if (!s.ready || !s.frame.framebuffer) return {};
    x = std::max(x, 0);
    y = std::max(y, 0);
    // On a frame 1280 wide, x = 1200 with a width of 200 is cut to 80.
    width = std::min(width, s.frame.width - x);
    height = std::min(height, s.frame.height - y);
    if (width <= 0 || height <= 0) return {};
    // Widening the first factor makes the whole product a size_t, so a large picture does not
    // overflow an int.
    Image image{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4)};
    glBindFramebuffer(GL_READ_FRAMEBUFFER, s.frame.framebuffer);
    // Rows are written without padding, which is what the size of the buffer above assumes.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    return image;
}

// Reads a whole render texture. RenderTarget makes its GPU side if it does not exist yet, and the
// pixels are then undefined until a camera has drawn into it.
Image GlRenderer::ReadPixels(const RenderTexture& texture) {
    State& s = *state;
    if (!s.ready) return {};
    GpuTexture& gpu = s.RenderTarget(texture);
    Image image{gpu.width, gpu.height, std::vector<uint8_t>(static_cast<size_t>(gpu.width) * gpu.height * 4)};
    glBindFramebuffer(GL_READ_FRAMEBUFFER, gpu.framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, gpu.width, gpu.height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    return image;
}
