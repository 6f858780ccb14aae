#pragma once
// Reads an .xlsx workbook back for the tests: unpacks its parts with the
// unzip tool and picks the sheet names, the cells (shared strings resolved),
// the merged ranges and the frozen rows out of the XML.

#include <cstdio>
#include <map>
#include <regex>
#include <string>
#include <vector>

struct TXlsxCell {
    std::string Type;    // the t attribute: "s" shared string, "str" formula text, "" number
    std::string Value;   // <v>, a shared string resolved to its text
    std::string Formula; // <f>, empty without one
};

struct TXlsxSheet {
    std::string Name;
    std::string Xml;
    std::map<std::string, TXlsxCell> Cells; // by reference, "B5"
    std::vector<std::string> Merged;        // "B5:B6"
    const TXlsxCell* At(const std::string& ref) const {
        const auto it = Cells.find(ref);
        return it == Cells.end() ? nullptr : &it->second;
    }
    std::string Text(const std::string& ref) const {
        const TXlsxCell* c = At(ref);
        return c ? c->Value : std::string();
    }
};

// One part of the archive, empty when it is missing.
inline std::string XlsxPart(const std::string& file, const std::string& part) {
    const std::string cmd = "unzip -p '" + file + "' '" + part + "' 2>/dev/null";
    std::string out;
    if (FILE* p = popen(cmd.c_str(), "r")) {
        char buf[65536];
        for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;)
            out.append(buf, n);
        pclose(p);
    }
    return out;
}

inline std::string XmlUnescape(std::string s) {
    static const std::pair<const char*, const char*> Entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
    for (const auto& [from, to] : Entities)
        for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + 1))
            s.replace(at, std::string(from).size(), to);
    return s;
}

inline std::vector<TXlsxSheet> ReadXlsx(const std::string& file) {
    std::vector<std::string> strings;
    const std::string shared = XlsxPart(file, "xl/sharedStrings.xml");
    const std::regex si("<si>(.*?)</si>");
    const std::regex t("<t[^>]*>([^<]*)</t>");
    for (std::sregex_iterator it(shared.begin(), shared.end(), si), end; it != end; ++it) {
        const std::string item = (*it)[1];
        std::string text;
        for (std::sregex_iterator k(item.begin(), item.end(), t); k != end; ++k)
            text += XmlUnescape((*k)[1]);
        strings.push_back(text);
    }
    std::vector<TXlsxSheet> sheets;
    const std::string book = XlsxPart(file, "xl/workbook.xml");
    const std::regex sheet("<sheet name=\"([^\"]*)\"");
    for (std::sregex_iterator it(book.begin(), book.end(), sheet), end; it != end; ++it) {
        TXlsxSheet s;
        s.Name = XmlUnescape((*it)[1]);
        s.Xml = XlsxPart(file, "xl/worksheets/sheet" + std::to_string(sheets.size() + 1) + ".xml");
        const std::regex cell("<c r=\"([A-Z]+[0-9]+)\"([^>]*?)(/>|>(.*?)</c>)");
        const std::regex type("t=\"([a-z]+)\"");
        const std::regex v("<v>([^<]*)</v>");
        const std::regex f("<f>([^<]*)</f>");
        for (std::sregex_iterator c(s.Xml.begin(), s.Xml.end(), cell); c != end; ++c) {
            TXlsxCell x;
            const std::string attrs = (*c)[2], body = (*c)[4];
            std::smatch m;
            if (std::regex_search(attrs, m, type))
                x.Type = m[1];
            if (std::regex_search(body, m, v))
                x.Value = XmlUnescape(m[1]);
            if (std::regex_search(body, m, f))
                x.Formula = XmlUnescape(m[1]);
            if (x.Type == "s" && !x.Value.empty())
                x.Value = strings.at(std::stoul(x.Value));
            s.Cells[(*c)[1]] = x;
        }
        const std::regex merge("<mergeCell ref=\"([^\"]*)\"");
        for (std::sregex_iterator m(s.Xml.begin(), s.Xml.end(), merge); m != end; ++m)
            s.Merged.push_back((*m)[1]);
        sheets.push_back(std::move(s));
    }
    return sheets;
}
