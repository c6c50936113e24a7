// GlProgram: one GLSL ES program of the GL renderer, built from a vertex and a fragment source, and
// the uniforms set on it with their locations looked up once. GlRenderer builds its scene, shadow,
// overlay and effect programs with it and deletes them while its context lives.
#pragma once

#include <glm/glm.hpp>

#include <string>
#include <unordered_map>

class GlProgram {
public:
    // Each source is compiled after "#version 300 es" and `defines`. A source that does not compile
    // or a program that does not link leaves no program (Id() 0) and is logged. No shader object
    // outlives the call, whatever fails.
    static GlProgram Link(const std::string& defines, const char* vertexSource, const char* fragmentSource);

    // The GL program name; 0 for none.
    unsigned Id() const { return id; }
    void Use() const;
    // A uniform goes to the program in use: these are called between this program's Use() and the
    // next program's.
    void Set(const std::string& name, const glm::mat4& m);
    void Set(const std::string& name, const glm::mat3& m);
    void Set(const std::string& name, const glm::vec4& v);
    void Set(const std::string& name, const glm::vec3& v);
    void Set(const std::string& name, const glm::vec2& v);
    void Set(const std::string& name, float v);
    void Set(const std::string& name, int v);
    // Frees the GL program, in the context it was built in.
    void Delete();

private:
    bool InUse() const;
    int Location(const std::string& name);

    unsigned id = 0;
    std::unordered_map<std::string, int> locations;
};
