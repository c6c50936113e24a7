// StaticScanner: finds the statics of a C++ source that hold state (static data members that are
// not const, namespace-scope variables, function-local statics) and the Reset() functions that
// restore them. The process-state test reads the game's sources with it; it is a line scanner
// for this codebase's layout (one declaration per line, namespaces opened on their own line),
// not a C++ parser.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct FoundStatic {
    int line = 0;
    std::string name;
};

struct FoundReset {
    // The class the Reset belongs to ("Finder" for Finder::Reset()).
    std::string owner;
    std::string body;
};

// Comments and the contents of string and character literals blanked, line breaks kept.
std::string StripCommentsAndLiterals(std::string_view source);

std::vector<FoundStatic> FindMutableStatics(std::string_view source);
std::vector<FoundReset> FindResets(std::string_view source);
