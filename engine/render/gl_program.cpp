/*
 * Compiles a vertex and a fragment shader under a common header, links them, and sets uniforms on
 * the result by name. Link returns an object with id 0 when any stage fails, so callers test Id()
 * first. Set goes through Location, which looks a name up once and then answers from the map. The
 * object is a plain handle without a destructor: copies name the same GL program, which lives
 * until Delete.
 */
#include "engine/render/gl_program.h"

#include "engine/core/assert.h"
#include "engine/core/log.h"

#include <GLES3/gl3.h>
#include <glm/gtc/type_ptr.hpp>

namespace {

GLuint CompileShader(GLenum type, const std::string& source) {
    GLuint shader = glCreateShader(type);
    const char* text = source.c_str();
    // With no length array, GL reads the text up to its terminating zero.
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048];
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        Log::Error(std::string("SHADER DID NOT COMPILE: ") + log);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// The program of the two shaders, detached again once linked: a shader still attached would live
// on with its program after being deleted.
GLuint LinkShaders(GLuint vertex, GLuint fragment) {
    GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    glDetachShader(program, vertex);
    glDetachShader(program, fragment);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048];
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        Log::Error(std::string("SHADER DID NOT LINK: ") + log);
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

}  // namespace

GlProgram GlProgram::Link(const std::string& defines, const char* vertexSource, const char* fragmentSource) {
    // GLSL ES 3.00 wants the version line first, so the defines can only follow it.
    const std::string header = "#version 300 es\n" + defines;
    const GLuint vertex = CompileShader(GL_VERTEX_SHADER, header + vertexSource);
    const GLuint fragment = CompileShader(GL_FRAGMENT_SHADER, header + fragmentSource);
    GlProgram program;
    // Linking needs both shaders; if either failed, the id stays 0.
    if (vertex && fragment) program.id = LinkShaders(vertex, fragment);
    // GL ignores a 0, left by a shader that did not compile.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    return program;
}

void GlProgram::Use() const { glUseProgram(id); }

void GlProgram::Delete() {
    // GL ignores program 0, so a failed link or a second Delete does no harm. The cached locations
    // belonged to the deleted program and go with it.
    glDeleteProgram(id);
    id = 0;
    locations.clear();
}

bool GlProgram::InUse() const {
    GLint current = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &current);
    return static_cast<GLuint>(current) == id;
}

int GlProgram::Location(const std::string& name) {
    // GL sets a uniform on whichever program is in use, at this program's location for it.
    SKIJUMP_ASSERT(InUse());
    auto it = locations.find(name);
    if (it != locations.end()) return it->second;
    GLint location = glGetUniformLocation(id, name.c_str());
    // A name the program lacks gives -1, which is cached like the rest. glUniform calls ignore -1,
    // so a caller may set uniforms that a shader variant compiled away.
    locations.emplace(name, location);
    return location;
}

void GlProgram::Set(const std::string& name, const glm::mat4& m) {
    // No transposing: glm stores matrices column by column, as GL reads them.
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, glm::value_ptr(m));
}
void GlProgram::Set(const std::string& name, const glm::mat3& m) {
    glUniformMatrix3fv(Location(name), 1, GL_FALSE, glm::value_ptr(m));
}
void GlProgram::Set(const std::string& name, const glm::vec4& v) { glUniform4fv(Location(name), 1, glm::value_ptr(v)); }
void GlProgram::Set(const std::string& name, const glm::vec3& v) { glUniform3fv(Location(name), 1, glm::value_ptr(v)); }
void GlProgram::Set(const std::string& name, const glm::vec2& v) { glUniform2fv(Location(name), 1, glm::value_ptr(v)); }
void GlProgram::Set(const std::string& name, float v) { glUniform1f(Location(name), v); }
void GlProgram::Set(const std::string& name, int v) { glUniform1i(Location(name), v); }
