/*
 * Reads C++ source as text, in two independent searches that both start by blanking comments and
 * literals, so that a brace or keyword inside them can't mislead the patterns. The search for
 * statics goes line by line with a stack of the scopes that are open, and tries the declaration
 * patterns only where a statement begins. The search for resets matches over the whole text and
 * cuts out each body by counting braces.
 */
#include "tests/app/static_scanner.h"

#include <regex>
#include <sstream>

namespace {

// What an opening brace began. NAMESPACE is the one that changes the outcome: inside it a
// declaration counts without `static`.
enum class Scope { NAMESPACE, CLASS, OTHER };

// Template argument lists removed, innermost first, so that "std::array<Ref<T>, N>" reads as one word.
std::string WithoutTemplateArguments(std::string line) {
    static const std::regex Arguments("<[^<>]*>");
    // Each pass removes the pairs with no other pair inside: "std::array<Ref<T>, N> x" becomes
    // "std::array<Ref, N> x", then "std::array x", and a pass that changes nothing ends the loop.
    for (std::string shorter; (shorter = std::regex_replace(line, Arguments, "")) != line;) line = shorter;
    return line;
}

// Matches whole words only, so a type called `constant_t` doesn't count.
bool DeclaresConstant(const std::string& type) {
    static const std::regex Constant("\\b(const|constexpr|constinit)\\b");
    return std::regex_search(type, Constant);
}

// The variable a statement declares, or "" when it declares none. `atNamespaceScope` allows
// declarations without `static`.
std::string DeclaredVariable(const std::string& statement, bool atNamespaceScope) {
    // Group 1 is the type, group 2 the name. The name must be followed by =, {, ; or [, so a
    // function, with its parenthesis, doesn't match.
    static const std::regex Static(
        "^(?:inline\\s+)?static\\s+((?:inline\\s+|thread_local\\s+)*[A-Za-z_][\\w:\\s\\*&]*?)"
        "\\b([A-Za-z_]\\w*)\\s*(?:=|\\{|;|\\[)");
    // Asks for a type before the name, which leaves out a plain assignment such as "count = 5;".
    // The name may be qualified, as in a static member's definition.
    static const std::regex Plain(
        "^((?:inline\\s+|thread_local\\s+)*[A-Za-z_][\\w:]*[\\s\\*&]+(?:[\\w:]+[\\s\\*&]+)*?)"
        "([A-Za-z_][\\w:]*)\\s*(?:=|\\{|;|\\[)");
    static const std::regex Keyword(
        "^(using|typedef|return|class|struct|union|enum|namespace|extern|friend|template|"
        "static_assert|delete|goto|case|throw|co_return|co_yield|co_await|static)\\b");
    const std::string line = WithoutTemplateArguments(statement);
    std::smatch match;
    if (std::regex_search(line, match, Static)) return DeclaresConstant(match[1]) ? "" : match[2].str();
    // `static` is among the keywords, so a static function that failed the first pattern ends here
    // and isn't tried as a plain variable.
    if (!atNamespaceScope || std::regex_search(line, Keyword)) return "";
    if (!std::regex_search(line, match, Plain) || DeclaresConstant(match[1])) return "";
    const std::string qualified = match[2];
    // Keeps what follows the last colon: "Wallet::coins" gives "coins".
    const std::string name = qualified.substr(qualified.rfind(':') == std::string::npos ? 0 : qualified.rfind(':') + 1);
    // "bool operator==" fits the plain pattern, with "operator" as the name and "=" after it.
    return name == "operator" ? "" : name;
}

Scope ScopeOpenedBy(const std::string& statement) {
    static const std::regex Namespace("\\bnamespace\\b");
    // No parenthesis may follow the class name, so a function returning "struct Foo*" is OTHER.
    static const std::regex Class("\\b(class|struct|union)\\s+\\w+[^()]*$");
    if (std::regex_search(statement, Namespace)) return Scope::NAMESPACE;
    if (std::regex_search(statement, Class)) return Scope::CLASS;
    return Scope::OTHER;
}

// True for an empty stack too: the top level of a source is namespace scope.
bool AllNamespaces(const std::vector<Scope>& scopes) {
    for (Scope scope : scopes)
        if (scope != Scope::NAMESPACE) return false;
    return true;
}

std::string Trimmed(const std::string& text) {
    size_t first = text.find_first_not_of(" \t\r");
    // A blank line has no first character, and substr from npos would throw.
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

}  // namespace

// Each blanked character becomes one space, so the text keeps its length and positions in it still
// fit the source.
std::string StripCommentsAndLiterals(std::string_view source) {
    std::string out(source);
    for (size_t i = 0; i < out.size(); ++i) {
        if (out.compare(i, 2, "//") == 0) {
            while (i < out.size() && out[i] != '\n') out[i++] = ' ';
        } else if (out.compare(i, 2, "/*") == 0) {
            size_t end = out.find("*/", i + 2);
            end = end == std::string::npos ? out.size() : end + 2;
            for (; i < end; ++i)
                if (out[i] != '\n') out[i] = ' ';
            // The loop's own ++i follows; without this step back, a quote directly after the
            // comment would be skipped.
            --i;
        } else if (out[i] == '"' || out[i] == '\'') {
            const char quote = out[i];
            for (++i; i < out.size() && out[i] != quote && out[i] != '\n'; ++i) {
                // Blanks the backslash and moves on to the character it escapes, so that \"
                // doesn't end the literal.
                if (out[i] == '\\' && i + 1 < out.size()) out[i++] = ' ';
                out[i] = ' ';
            }
        }
    }
    return out;
}

std::vector<FoundStatic> FindMutableStatics(std::string_view source) {
    std::vector<FoundStatic> found;
    std::vector<Scope> scopes;
    std::string statement;  // the text of the statement read so far, since the last ; { or }
    std::istringstream lines(StripCommentsAndLiterals(source));
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        const std::string trimmed = Trimmed(line);
        if (trimmed.starts_with("#")) continue;
        // A label has no semicolon. Left in `statement`, it would hide the declaration on the next
        // line.
        if (trimmed == "public:" || trimmed == "private:" || trimmed == "protected:") continue;
        // Only a line that starts a statement can start a declaration.
        if (Trimmed(statement).empty()) {
            const std::string name = DeclaredVariable(trimmed, AllNamespaces(scopes));
            if (!name.empty()) found.push_back({number, name});
        }
        // Runs after the check above, so a declaration is judged by the scopes open at the start
        // of its line.
        for (char c : line) {
            if (c == '{') {
                scopes.push_back(ScopeOpenedBy(statement));
                statement.clear();
            } else if (c == '}') {
                if (!scopes.empty()) scopes.pop_back();
                statement.clear();
            } else if (c == ';') {
                statement.clear();
            } else {
                statement += c;
            }
        }
        // Stands for the line break, so that words on two lines don't run together.
        statement += ' ';
    }
    return found;
}

std::vector<FoundReset> FindResets(std::string_view source) {
    // The brace is part of the match, which leaves out calls and mere declarations of Reset().
    static const std::regex ResetStart("(?:\\b(\\w+)::)?\\bReset\\(\\)\\s*\\{");
    static const std::regex ClassStart("\\b(?:class|struct)\\s+(\\w+)[^;{()]*\\{");
    // Kept in a variable because the regex iterators and their matches point into it.
    const std::string text = StripCommentsAndLiterals(source);
    std::vector<FoundReset> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), ResetStart); it != std::sregex_iterator(); ++it) {
        const size_t open = it->position() + it->length() - 1;
        size_t close = open;
        // Stops at the brace that brings the depth back to 0: "{ if (x) { } }" counts 1, 2, 1, 0.
        for (int depth = 0; close < text.size(); ++close) {
            if (text[close] == '{') ++depth;
            if (text[close] == '}' && --depth == 0) break;
        }
        std::string owner = (*it)[1];
        // A Reset defined inside its class belongs to the nearest class opened before it.
        if (owner.empty()) {
            const std::string before = text.substr(0, it->position());
            for (auto c = std::sregex_iterator(before.begin(), before.end(), ClassStart); c != std::sregex_iterator();
                 ++c)
                owner = (*c)[1];
        }
        found.push_back({owner, text.substr(open, close - open + 1)});
    }
    return found;
}
