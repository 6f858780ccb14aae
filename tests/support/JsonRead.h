/*
 * Reads a JSON text by recursive descent into a tree of nodes, which callers then walk with
 * checked accessors. Parse sets up one reader over the text, and its Value calls itself for each
 * array element and object field, all of them moving the same position forward. The reader only
 * views the text, while the tree holds its own copies, so the tree may outlive the text. A wrong
 * kind, key or index throws rather than giving a default, so a chain of lookups stops at its first
 * wrong step.
 */
#pragma once
// A small strict JSON reader for checking the tools' JSON output: a value
// tree, or std::runtime_error for anything that is not one JSON value
// (surrounding white space allowed).

#include <cctype>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct TJson {
    enum class TKind { Null, Bool, Number, String, Array, Object };
    // Tells which one of the members below holds the value; the others keep their defaults.
    TKind Kind = TKind::Null;
    bool Bool = false;
    double Number = 0;
    std::string String;
    std::vector<TJson> Items;
    // Sorted by key, so the order of the fields in the text is lost.
    std::map<std::string, TJson> Fields;

    // The reference points into this node and lives no longer than it.
    const TJson& operator[](const std::string& key) const {
        const auto it = Fields.find(key);
        if (Kind != TKind::Object || it == Fields.end())
            throw std::runtime_error("no field " + key);
        return it->second;
    }
    const TJson& operator[](size_t i) const {
        if (Kind != TKind::Array || i >= Items.size())
            throw std::runtime_error("no item " + std::to_string(i));
        return Items[i];
    }
    // Does not throw: false on a node that is no object, true for a field whose value is null.
    bool Has(const std::string& key) const { return Fields.count(key) > 0; }
    // Drops the fraction, so 2.9 gives 2; the number must fit an int.
    int Int() const {
        if (Kind != TKind::Number)
            throw std::runtime_error("not a number");
        return static_cast<int>(Number);
    }
    const std::string& Str() const {
        if (Kind != TKind::String)
            throw std::runtime_error("not a string");
        return String;
    }

    static TJson Parse(std::string_view text) {
        TReader r{text};
        TJson v = r.Value();
        r.Space();
        // For "1 2" the value ends at position 1 and the space moves it to 2, short of the size 3,
        // so the text is refused.
        if (r.Pos != text.size())
            throw std::runtime_error("text after the value");
        return v;
    }

private:
    struct TReader {
        std::string_view S;
        size_t Pos = 0;

        void Space() {
            while (Pos < S.size() && std::isspace(static_cast<unsigned char>(S[Pos])))
                ++Pos;
        }
        // Skips white space first and throws at the end of the text, so after it S[Pos] is a
        // valid, non-space character.
        char Peek() {
            Space();
            if (Pos >= S.size())
                throw std::runtime_error("unexpected end");
            return S[Pos];
        }
        void Expect(char c) {
            if (Peek() != c)
                throw std::runtime_error(std::string("expected ") + c + " at " +
                                         std::to_string(Pos));
            ++Pos;
        }
        // Moves the position only on a match, so a failed try leaves it in place for the next word
        // or the number branch.
        bool Word(std::string_view w) {
            if (S.substr(Pos, w.size()) != w)
                return false;
            Pos += w.size();
            return true;
        }
        TJson Value() {
            TJson v;
            const char c = Peek();
            if (c == '{') {
                v.Kind = TKind::Object;
                ++Pos;
                // The loop below demands a field after each comma, so the empty object has to be
                // answered here.
                if (Peek() == '}')
                    return ++Pos, v;
                // The increment in the loop condition consumes the comma; it stands after && so
                // that a closing brace stays for Expect.
                do {
                    // Called only to skip white space, which StringBody does not do itself.
                    Peek();
                    std::string key = StringBody();
                    Expect(':');
                    // A repeated key keeps its last value.
                    v.Fields[key] = Value();
                } while (Peek() == ',' && ++Pos);
                Expect('}');
            } else if (c == '[') {
                v.Kind = TKind::Array;
                ++Pos;
                if (Peek() == ']')
                    return ++Pos, v;
                do
                    v.Items.push_back(Value());
                while (Peek() == ',' && ++Pos);
                Expect(']');
            } else if (c == '"') {
                v.Kind = TKind::String;
                v.String = StringBody();
            } else if (Word("true")) {
                v.Kind = TKind::Bool;
                v.Bool = true;
            } else if (Word("false")) {
                v.Kind = TKind::Bool;
            } else if (Word("null")) {
                v.Kind = TKind::Null;
            } else {
                v.Kind = TKind::Number;
                const size_t start = Pos;
                if (Pos < S.size() && S[Pos] == '-')
                    ++Pos;
                while (Pos < S.size() &&
                       (std::isdigit(static_cast<unsigned char>(S[Pos])) || S[Pos] == '.' ||
                        S[Pos] == 'e' || S[Pos] == 'E' || S[Pos] == '+' || S[Pos] == '-'))
                    ++Pos;
                // Unknown words end up here too, with nothing consumed. Requiring a digit at the
                // end refuses "-", "1." and "1e"; testing for an empty run first keeps Pos - 1
                // within this value.
                if (Pos == start || !std::isdigit(static_cast<unsigned char>(S[Pos - 1])))
                    throw std::runtime_error("bad value at " + std::to_string(start));
                v.Number = std::stod(std::string(S.substr(start, Pos - start)));
            }
            return v;
        }
        std::string StringBody() {
            if (S[Pos] != '"')
                throw std::runtime_error("expected a string at " + std::to_string(Pos));
            ++Pos;
            std::string out;
            while (true) {
                if (Pos >= S.size())
                    throw std::runtime_error("unterminated string");
                const char c = S[Pos++];
                if (c == '"')
                    return out;
                // Without the cast, UTF-8 bytes from 0x80 up could be negative as char and be
                // refused as control characters.
                if (static_cast<unsigned char>(c) < 0x20)
                    throw std::runtime_error("control character in a string");
                if (c != '\\') {
                    out += c;
                    continue;
                }
                // A backslash at the very end of the text yields '?', which falls to the bad
                // escape below.
                const char e = Pos < S.size() ? S[Pos++] : '?';
                switch (e) {
                case '"':
                case '\\':
                case '/':
                    out += e;
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'u': {
                    const unsigned code = std::stoul(std::string(S.substr(Pos, 4)), nullptr, 16);
                    Pos += 4;
                    // The code is written as UTF-8 in one, two or three bytes: 0418 gives 0xC0 |
                    // 0x10 = 0xD0, then 0x80 | 0x18 = 0x98.
                    if (code < 0x80) {
                        out += static_cast<char>(code);
                    } else if (code < 0x800) {
                        out += static_cast<char>(0xC0 | (code >> 6));
                        out += static_cast<char>(0x80 | (code & 0x3F));
                    } else {
                        out += static_cast<char>(0xE0 | (code >> 12));
                        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
                        out += static_cast<char>(0x80 | (code & 0x3F));
                    }
                    break;
                }
                default:
                    throw std::runtime_error("bad escape");
                }
            }
        }
    };
};
