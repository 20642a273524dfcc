/*
 * Checks that text ids asked for by settings and by C++ source stand in the text tables, and that
 * sprite tags name known pictures. Run reads the assets first, collecting text ids, picture ids
 * and the remaining JSON, then walks that JSON and the tokens of the source for requests. Source
 * is matched by token patterns: a name passed to a text lookup is traced to the quoted texts it is
 * defined with. When only the start of an id is known, it counts as a prefix that at least one
 * text must begin with. Lookups start once everything is collected, so the order of files does not
 * matter.
 */
#include "text_check.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>

#include "engine/assets/files.h"
#include "engine/base/json.h"

namespace pack {

namespace fs = std::filesystem;
namespace json = engine::json;

namespace {

// Settings keys that hold a text id wherever they stand, and keys that do so only inside an
// object of the given key (arrays do not count as a level).
const std::set<std::string> kTextKeys{"TextId", "HeadText", "NameText", "IdSpeech", "PanelTitle", "Desc", "Mark"};
// Each pair is the enclosing key, then the key itself. In {"Lines": [{"Text": "A"}]} the array
// passes its own key down, so "A" is seen as Text inside Lines.
const std::set<std::pair<std::string, std::string>> kTextKeysIn{
    {"Bubble", "Text"}, {"Lines", "Text"}, {"Title", "Text"}, {"Icon", "Title"}};
// Words before a name that make it a type, not a value: `struct Kind {` holds no text.
const std::set<std::string> kTypeWords{"struct", "class", "enum", "union", "namespace"};

// Numbers count as names too. A mark is one character or one of the listed pairs, and a character
// literal becomes a lone ' mark, so its content cannot pass for code.
struct Token {
    enum class Kind { Name, Quoted, Mark };
    Kind kind;
    std::string text;
};

// With prefix set, id is only the known beginning of the text id. The file is the one that asks,
// and is named in the fault.
struct Request {
    std::string id;
    bool prefix = false;
    std::string file;
};

// Throws rather than returning empty text; Run catches it and reports the message as a fault.
std::string Read(const fs::path& path) {
    auto text = engine::files::ReadText(path.string());
    if (!text) throw std::runtime_error(path.string() + ": cannot be read");
    return *text;
}

// Walks the folder and everything below it. Extensions include the dot and must match in case; a
// folder that does not exist gives an empty list.
std::vector<fs::path> Files(const fs::path& dir, const std::set<std::string>& extensions) {
    std::vector<fs::path> found;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return found;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        if (entry.is_regular_file() && extensions.count(entry.path().extension().string()))
            found.push_back(entry.path());
    }
    // Directory order is unspecified, so sorting keeps faults in the same order from run to run.
    std::sort(found.begin(), found.end());
    return found;
}

// Splits C++ source into names, quoted texts (escapes undone) and marks, leaving out comments
// and preprocessor lines. Enough of the language for finding texts; nothing is compiled.
std::vector<Token> Tokens(const std::string& src) {
    std::vector<Token> out;
    size_t i = 0;
    const size_t n = src.size();
    bool line_start = true;
    // Expects i on the opening quote and leaves it past the closing one, or past the end of the
    // source if there is none. Apart from \n and \t, an escape yields the character after the
    // backslash, so \" does not end the text.
    auto quoted = [&](char close) {
        std::string text;
        ++i;
        while (i < n && src[i] != close) {
            if (src[i] == '\\' && i + 1 < n) {
                const char c = src[++i];
                text += c == 'n' ? '\n' : c == 't' ? '\t' : c;
            } else {
                text += src[i];
            }
            ++i;
        }
        ++i;
        return text;
    };
    while (i < n) {
        const char c = src[i];
        if (c == '\n') {
            line_start = true;
            ++i;
            continue;
        }
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
            continue;
        }
        // Only a # that comes first on its line starts a directive. Skipping two characters at a
        // backslash jumps over an escaped line end, so a macro spread over several lines is left
        // out whole.
        if (line_start && c == '#') {
            while (i < n && src[i] != '\n') i += src[i] == '\\' && i + 1 < n ? 2 : 1;
            continue;
        }
        line_start = false;
        if (c == '/' && i + 1 < n && src[i + 1] == '/') {
            while (i < n && src[i] != '\n') ++i;
            continue;
        }
        if (c == '/' && i + 1 < n && src[i + 1] == '*') {
            const size_t end = src.find("*/", i + 2);
            i = end == std::string::npos ? n : end + 2;
            continue;
        }
        // The raw text ends only at its own delimiter: for R"js(a "b")js" the closing mark is
        // )js", and the inner quotes stay in the text. Names are taken whole further down, so an R
        // seen here begins a token.
        if (c == 'R' && i + 1 < n && src[i + 1] == '"') {
            const size_t open = src.find('(', i + 2);
            if (open != std::string::npos) {
                const std::string close = ")" + src.substr(i + 2, open - i - 2) + "\"";
                const size_t end = src.find(close, open + 1);
                const size_t stop = end == std::string::npos ? n : end;
                out.push_back({Token::Kind::Quoted, src.substr(open + 1, stop - open - 1)});
                i = end == std::string::npos ? n : end + close.size();
                continue;
            }
        }
        if (c == '"') {
            out.push_back({Token::Kind::Quoted, quoted('"')});
            continue;
        }
        if (c == '\'') {
            // A digit separator (1'000) is part of its number; anything else is a character.
            if (i > 0 && std::isxdigit(static_cast<unsigned char>(src[i - 1]))) {
                ++i;
                continue;
            }
            // Called only to move past the literal; without it, '"' would open a quoted text and
            // swallow the code after it.
            quoted('\'');
            out.push_back({Token::Kind::Mark, "'"});
            continue;
        }
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '_') {
            const size_t start = i;
            while (i < n && (std::isalnum(static_cast<unsigned char>(src[i])) || src[i] == '_')) ++i;
            out.push_back({Token::Kind::Name, src.substr(start, i - start)});
            continue;
        }
        // Pairs are kept whole because later steps look for a single = or +: a comparison must not
        // look like an assignment, nor += like a join.
        static const char* const kPairs[] = {"::", "->", "==", "!=", "<=", ">=", "+=", "&&", "||"};
        std::string mark(1, c);
        for (const char* pair : kPairs) {
            if (src.compare(i, 2, pair) == 0) mark = pair;
        }
        i += mark.size();
        out.push_back({Token::Kind::Mark, mark});
    }
    return out;
}

// A position past the end is simply no match, so callers can look ahead without checking the size.
bool Is(const std::vector<Token>& t, size_t at, const char* mark) {
    return at < t.size() && t[at].kind == Token::Kind::Mark && t[at].text == mark;
}
bool IsName(const std::vector<Token>& t, size_t at, const char* name = nullptr) {
    return at < t.size() && t[at].kind == Token::Kind::Name && (!name || t[at].text == name);
}

// The quoted texts from `from` to the end of the expression or braces that start there, each
// with whether it is joined to more.
std::vector<std::pair<std::string, bool>> QuotedIn(const std::vector<Token>& t, size_t from, size_t* end = nullptr) {
    // Both branches of a choice are collected: c ? "A" : "B" gives "A" and "B". For "Tip_" + kind
    // the result is "Tip_" marked as joined, and texts after the first + are dropped because they
    // cannot begin an id.
    std::vector<std::pair<std::string, bool>> out;
    int depth = 0;
    bool after_plus = false;
    size_t i = from;
    for (; i < t.size(); ++i) {
        if (t[i].kind == Token::Kind::Mark) {
            const std::string& m = t[i].text;
            if (m == "(" || m == "[" || m == "{") ++depth;
            if (m == ")" || m == "]" || m == "}") {
                // A closing bracket that was never opened here belongs to the code around the
                // expression, such as the end of a parameter list after a default value.
                if (--depth < 0) break;
                if (depth == 0 && m == "}" && t[from].text == "{") break;
            }
            // Commas and semicolons inside brackets do not count, so the arguments of a call stay
            // part of the expression.
            if (depth == 0 && (m == ";" || m == ",")) break;
            if (depth < 0) break;
        } else if (t[i].kind == Token::Kind::Quoted && !after_plus) {
            out.emplace_back(t[i].text, Is(t, i + 1, "+"));
        }
        if (Is(t, i, "+")) after_plus = true;
    }
    if (end) *end = i;
    return out;
}

// Names that hold a value within one function are looked up in their own file only.
bool IsLocalName(const std::string& name) {
    // A lower case first letter means local, except for k followed by a capital: title is local,
    // while kTitle and Title are not.
    const bool constant = name.size() > 1 && name[0] == 'k' && std::isupper(static_cast<unsigned char>(name[1]));
    return std::islower(static_cast<unsigned char>(name[0])) && !constant;
}

// One place where a name is given quoted texts. The flag beside each text says whether more is
// joined to it, which makes it a prefix.
struct Definition {
    enum class Kind { Getter, Constant, Assignment };
    Kind kind;
    std::string file;
    std::vector<std::pair<std::string, bool>> quoted;
};

// Holds the tokens of the source files. Add them all before calling TextRequests, since a constant
// or getter in one file may be used by a lookup in another.
class Sources {
public:
    void Add(const std::string& file, const std::string& text) { files_.emplace_back(file, Tokens(text)); }

    std::vector<Request> TextRequests() const {
        // A name may be defined in several places, and which one a call means is not worked out:
        // every definition that passes the filters below adds its texts to the requests.
        std::multimap<std::string, Definition> defined;
        for (const auto& [file, t] : files_) Define(file, t, defined);
        std::vector<Request> out;
        for (const auto& [file, t] : files_) {
            for (size_t i = 0; i < t.size(); ++i) {
                // Position of the bracket that opens the arguments of the lookup, so the token
                // before it is the method's name.
                size_t open = 0;
                if (IsName(t, i, "Texts") && Is(t, i + 1, "(") && Is(t, i + 2, ")") && Is(t, i + 3, ".") &&
                    IsCall(t, i + 4)) {
                    open = i + 5;
                } else if (IsName(t, i, "texts") && Is(t, i + 1, ".") && IsCall(t, i + 2)) {
                    open = i + 3;
                } else {
                    continue;
                }
                // A numbered series ("Hint_1", "Hint_2", ...) needs its first.
                const std::string first = IsName(t, open - 1, "FindWithPrefixes") ? "1" : "";
                // Finds the matching closing bracket by depth, so calls nested in the arguments do
                // not end the search early.
                size_t close = open + 1;
                for (int depth = 1; close < t.size(); ++close) {
                    if (Is(t, close, "(")) ++depth;
                    if (Is(t, close, ")") && --depth == 0) break;
                }
                // What stands after a `+` ends an id whose start is elsewhere; what stands before
                // one begins it.
                size_t last_plus = open;
                // In Get("Tip_" + kind + "_Head"), "Tip_" stands before the last + and becomes a
                // prefix, while "_Head" comes after a + and is skipped. With no + at all,
                // last_plus stays at the opening bracket and nothing counts as joined.
                for (size_t a = open + 1; a < close; ++a)
                    if (Is(t, a, "+")) last_plus = a;
                bool after_plus = false;
                for (size_t a = open + 1; a < close; ++a) {
                    if (Is(t, a, "+")) after_plus = true;
                    if (after_plus) continue;
                    if (t[a].kind == Token::Kind::Quoted) out.push_back({t[a].text + first, a < last_plus, file});
                    // Only the last name of a path is the value (`Popup::TitleText`, `kind.Title`).
                    if (t[a].kind != Token::Kind::Name || Is(t, a + 1, "::") || Is(t, a + 1, ".") || Is(t, a + 1, "->"))
                        continue;
                    // A call with arguments computes its text; an empty one may be a getter.
                    const bool call = Is(t, a + 1, "(");
                    // Its arguments are still visited by this loop, so a text quoted among them is
                    // collected all the same.
                    if (call && !Is(t, a + 2, ")")) continue;
                    // A member of some object is known only by a getter of that name: members
                    // named Name or Title hold other things in other records.
                    const bool member = a > 0 && (Is(t, a - 1, ".") || Is(t, a - 1, "->"));
                    const bool local = IsLocalName(t[a].text) && !member;
                    const bool joined = a < last_plus;
                    auto [from, to] = defined.equal_range(t[a].text);
                    for (auto d = from; d != to; ++d) {
                        const Definition& def = d->second;
                        // Title() matches getters only, and Title without brackets matches
                        // constants and assignments only.
                        if (call != (def.kind == Definition::Kind::Getter)) continue;
                        // A local name takes definitions from its own file alone. Other names may
                        // be defined in any file, but a plain assignment to them is ignored.
                        if (local ? def.file != file : def.kind == Definition::Kind::Assignment) continue;
                        if (member && def.kind != Definition::Kind::Getter) continue;
                        // The request names the file that makes the lookup, not the one with the
                        // definition. It is a prefix if text is joined on at either place.
                        for (const auto& [id, more] : def.quoted) out.push_back({id + first, joined || more, file});
                    }
                }
                // The arguments are done with, so the scan goes on from the closing bracket.
                i = close;
            }
        }
        return out;
    }

    // Gives every quoted text, whether or not a lookup uses it, because sprite tags can stand in
    // any of them.
    std::vector<std::pair<std::string, std::string>> Quoted() const {
        std::vector<std::pair<std::string, std::string>> out;
        for (const auto& [file, t] : files_) {
            for (const auto& token : t)
                if (token.kind == Token::Kind::Quoted) out.emplace_back(file, token.text);
        }
        return out;
    }

private:
    static bool IsCall(const std::vector<Token>& t, size_t at) {
        // Has only asks whether a text is there, for the texts that may be absent.
        return (IsName(t, at, "Get") || IsName(t, at, "FindWithPrefixes")) && Is(t, at + 1, "(");
    }

    // `const char* Name = "...";` (a constant, or any assignment of a name local to its file) and
    // `Name() const override { return "..."; }`. Tables in braces are left out: they mix ids
    // with the names of the nodes they go to.
    static void Define(const std::string& file, const std::vector<Token>& t,
                       std::multimap<std::string, Definition>& defined) {
        // Looks at each name with what follows it. Names that are given no quoted text add
        // nothing, so the map holds only those that can lead to an id.
        for (size_t i = 0; i < t.size(); ++i) {
            if (!IsName(t, i) || (i > 0 && IsName(t, i - 1) && kTypeWords.count(t[i - 1].text))) continue;
            size_t at = i + 1;
            std::vector<std::pair<std::string, bool>> quoted;
            Definition::Kind kind = Definition::Kind::Assignment;
            if (Is(t, at, "=") && !Is(t, at + 1, "{")) {
                quoted = QuotedIn(t, at + 1);
                // Walks back to the start of the statement, so in static const char* Name = "A";
                // the const before the type is found. The decrement inside the condition lets the
                // loop visit index 0 and stop without wrapping.
                for (size_t back = i; back-- > 0;) {
                    if (Is(t, back, ";") || Is(t, back, "{") || Is(t, back, "}")) break;
                    if (IsName(t, back, "const") || IsName(t, back, "constexpr")) kind = Definition::Kind::Constant;
                }
            } else if (Is(t, at, "(") && Is(t, at + 1, ")")) {
                at += 2;
                while (IsName(t, at, "const") || IsName(t, at, "override") || IsName(t, at, "final")) ++at;
                // The body must be a single return of one quoted text. The size is checked first
                // because the tokens are then indexed directly.
                if (Is(t, at, "{") && IsName(t, at + 1, "return") && t.size() > at + 3 &&
                    t[at + 2].kind == Token::Kind::Quoted && Is(t, at + 3, ";")) {
                    quoted.emplace_back(t[at + 2].text, false);
                    kind = Definition::Kind::Getter;
                }
            }
            if (!quoted.empty()) defined.emplace(t[i].text, Definition{kind, file, std::move(quoted)});
        }
    }

    std::vector<std::pair<std::string, std::vector<Token>>> files_;
};

// The picture ids that the sprite tags of a text name (not the indexed ones).
std::vector<std::string> SpriteNames(const std::string& text) {
    // <sprite name="coin"> and <sprite=coin> both give coin, while <sprite=3> gives nothing. A tag
    // that is never closed ends the search.
    std::vector<std::string> out;
    for (size_t at = text.find("<sprite"); at != std::string::npos; at = text.find("<sprite", at + 1)) {
        const size_t end = text.find('>', at);
        if (end == std::string::npos) break;
        const std::string tag = text.substr(at + 7, end - at - 7);
        // Returns the value after the key, up to the closing quote or, when unquoted, up to a
        // space or the end of the tag. An absent key gives an empty string.
        auto value_of = [&](const std::string& key) -> std::string {
            const size_t k = tag.find(key);
            if (k == std::string::npos) return {};
            size_t v = k + key.size();
            const bool quoted = v < tag.size() && tag[v] == '"';
            if (quoted) ++v;
            size_t stop = v;
            while (stop < tag.size() && (quoted ? tag[stop] != '"' : tag[stop] != ' ')) ++stop;
            return tag.substr(v, stop - v);
        };
        // The space in the key keeps a longer attribute that merely ends in "name" from matching.
        // A name wins over a value written straight after <sprite, as in <sprite="set"
        // name="coin">.
        const std::string name = value_of(" name=");
        if (!name.empty()) {
            out.push_back(name);
        } else if (!tag.empty() && tag[0] == '=') {
            const std::string value = value_of("=");
            const bool index = !value.empty() && std::all_of(value.begin(), value.end(), [](char c) {
                return std::isdigit(static_cast<unsigned char>(c));
            });
            if (!value.empty() && !index) out.push_back(value);
        }
    }
    return out;
}

// Visits strings at any depth with their key and the key of the object around them. An array hands
// on its own parent and key, so its items look as if they stood in its place. Numbers, booleans
// and nulls are passed over.
void WalkStrings(const json::value& v, const std::string& parent, const std::string& key,
                 const std::function<void(const std::string&, const std::string&, const std::string&)>& visit) {
    if (v.is_object()) {
        for (const auto& member : v.get_object()) WalkStrings(member.value(), key, std::string(member.key()), visit);
    } else if (v.is_array()) {
        for (const auto& item : v.get_array()) WalkStrings(item, parent, key, visit);
    } else if (v.is_string()) {
        visit(parent, key, std::string(v.get_string()));
    }
}

} // namespace

// True when there are no faults; otherwise error_ gets one line for each. A file that cannot be
// read or parsed throws and ends the check at once, while missing texts and sprites are gathered
// so that one run shows them all.
bool TextCheck::Run() {
    std::vector<std::string> faults;
    try {
        std::set<std::string> texts;
        std::vector<std::pair<std::string, std::string>> shown; // file, text
        std::set<std::string> pictures;
        std::vector<std::pair<fs::path, json::value>> settings;
        for (const auto& path : Files(assets_, {".json", ".svg"})) {
            const std::string folder = path.parent_path().filename().string();
            if (path.extension() == ".svg") {
                // A picture's id is its file name without the extension, wherever under the assets
                // it lies.
                pictures.insert(path.stem().string());
                continue;
            }
            const bool in_pictures = path.string().find("/pictures/") != std::string::npos;
            if (in_pictures) continue;
            std::string error;
            auto value = json::Parse(Read(path), &error);
            if (!value) throw std::runtime_error(path.string() + ": not JSON: " + error);
            if (path.filename() == "feature.json") {
                // A picture may go by more ids than its file's name.
                const auto* options = value->is_object() ? value->get_object().if_contains("Pictures") : nullptr;
                if (options && options->is_object()) {
                    for (const auto& picture : options->get_object()) {
                        const auto* aliases =
                            picture.value().is_object() ? picture.value().get_object().if_contains("Aliases") : nullptr;
                        if (!aliases || !aliases->is_array()) continue;
                        for (const auto& alias : aliases->get_array())
                            if (alias.is_string()) pictures.insert(std::string(alias.get_string()));
                    }
                }
                continue;
            }
            // A text table looks like {"List": [{"Id": "A", "En": "...", "Ru": "..."}]}. Entries
            // without a string Id are passed over, and a missing language is no fault here.
            if (folder == "texts" || path.string().find("/texts/") != std::string::npos) {
                const auto* list = value->is_object() ? value->get_object().if_contains("List") : nullptr;
                if (!list || !list->is_array()) continue;
                for (const auto& item : list->get_array()) {
                    const auto* obj = item.if_object();
                    const auto* id = obj ? obj->if_contains("Id") : nullptr;
                    if (!id || !id->is_string()) continue;
                    texts.insert(std::string(id->get_string()));
                    for (const char* language : {"En", "Ru"}) {
                        const auto* text = obj->if_contains(language);
                        if (text && text->is_string())
                            shown.emplace_back(path.string(), std::string(text->get_string()));
                    }
                }
                continue;
            }
            // Kept for later, because the ids these files ask for may be in tables not read yet.
            settings.emplace_back(path, std::move(*value));
        }

        std::vector<Request> requests;
        for (const auto& [path, value] : settings) {
            const std::string file = path.string();
            // Sprite tags are looked for in all the kept JSON, but text ids only in files under
            // settings or objects folders.
            const bool is_setting =
                file.find("/settings/") != std::string::npos || file.find("/objects/") != std::string::npos;
            WalkStrings(value, "", "", [&](const std::string& parent, const std::string& key, const std::string& text) {
                if (text.find("<sprite") != std::string::npos) shown.emplace_back(file, text);
                if (!is_setting || text.empty()) return;
                if (kTextKeys.count(key) || kTextKeysIn.count({parent, key})) requests.push_back({text, false, file});
            });
        }

        Sources sources;
        size_t source_count = 0;
        for (const auto& path : Files(sources_, {".cpp", ".h"})) {
            sources.Add(path.string(), Read(path));
            ++source_count;
        }
        for (auto& request : sources.TextRequests()) requests.push_back(std::move(request));
        for (const auto& [file, text] : sources.Quoted())
            if (text.find("<sprite") != std::string::npos) shown.emplace_back(file, text);

        // Keys already reported, so a file that asks for the same missing id many times gets one
        // fault. The "<" put before sprite names marks them off from text ids.
        std::set<std::string> reported;
        for (auto& r : requests) {
            // A pattern ("Tip_{0}") is filled in before it is asked for: its start is a prefix.
            if (const size_t hole = r.id.find('{'); hole != std::string::npos && hole > 0) {
                // "Tip_{0}" is cut to "Tip_".
                r.id.resize(hole);
                r.prefix = true;
            }
            // The ids that begin with a prefix sort right after it.
            const auto next = texts.lower_bound(r.id);
            // With "Tip_1" and "Tip_2" in the tables, the prefix "Tip_" lands on "Tip_1" and its
            // first four characters match. If that nearest id does not begin with the prefix, none
            // does.
            const bool found =
                r.prefix ? next != texts.end() && next->compare(0, r.id.size(), r.id) == 0 : texts.count(r.id) > 0;
            // The key is inserted only when the text was not found, so ids that exist never enter
            // the set.
            if (found || !reported.insert(r.file + r.id).second) continue;
            faults.push_back(r.file + ": " + (r.prefix ? "no text id begins with \"" : "text \"") + r.id +
                             (r.prefix ? "\"" : "\" is in no text table"));
        }
        for (const auto& [file, text] : shown) {
            for (const auto& name : SpriteNames(text)) {
                if (pictures.count(name) || !reported.insert(file + "<" + name).second) continue;
                faults.push_back(file + ": sprite \"" + name + "\" is in no atlas");
            }
        }
        // Requests are counted with their repeats, and pictures include aliases. The summary is
        // set only when the check got through without an exception.
        summary_ = std::to_string(texts.size()) + " texts, " + std::to_string(requests.size()) + " asked for, " +
                   std::to_string(pictures.size()) + " pictures, " + std::to_string(source_count) + " sources\n";
    } catch (const std::exception& e) {
        faults.push_back(e.what());
    }
    for (const auto& fault : faults) error_ += (error_.empty() ? "" : "\n") + fault;
    return faults.empty();
}

} // namespace pack
