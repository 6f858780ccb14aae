// The text rules of iCalendar lines: folding at 75 octets on character
// boundaries, and the escaping of TEXT values.

#include "publish/IcsText.h"

#include <gtest/gtest.h>

namespace {

// The physical lines of a folded line, without their CR LF.
std::vector<std::string> Physical(const std::string& folded) {
    std::vector<std::string> lines;
    size_t pos = 0;
    while (pos < folded.size()) {
        const size_t end = folded.find("\r\n", pos);
        lines.push_back(folded.substr(pos, end - pos));
        pos = end + 2;
    }
    return lines;
}

// Unfolding as a reader does: every CR LF followed by a blank goes.
std::string Unfolded(const std::string& folded) {
    std::string s = folded.substr(0, folded.size() - 2);
    for (size_t p = s.find("\r\n "); p != std::string::npos; p = s.find("\r\n ", p))
        s.erase(p, 3);
    return s;
}

TEST(IcsText, LinesFoldAtSeventyFiveOctetsAndUnfoldToThemselves) {
    struct TCase {
        std::string Line;
        size_t PhysicalLines;
    };
    std::string russian; // 2 octets a letter: the 38th letter would straddle octet 75
    for (int i = 0; i < 80; ++i)
        russian += "ж";
    const TCase cases[] = {
        {std::string(75, 'a'), 1},
        {std::string(76, 'a'), 2},
        {std::string(75 + 74, 'a'), 2},
        {std::string(75 + 74 + 1, 'a'), 3},
        {"S:" + russian, 3},
        {"S:€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€", 3}, // 3 octets a sign
    };
    for (const TCase& c : cases) {
        const std::string folded = IcsLine(c.Line);
        ASSERT_EQ(folded.substr(folded.size() - 2), "\r\n");
        const std::vector<std::string> lines = Physical(folded);
        EXPECT_EQ(lines.size(), c.PhysicalLines) << c.Line;
        for (size_t i = 0; i < lines.size(); ++i) {
            EXPECT_LE(lines[i].size(), 75U);
            if (i > 0) {
                ASSERT_EQ(lines[i][0], ' ');
                EXPECT_NE(static_cast<unsigned char>(lines[i][1]) & 0xC0U, 0x80U)
                    << "a fold inside a character";
            }
        }
        EXPECT_EQ(Unfolded(folded), c.Line);
    }
}

TEST(IcsText, TextValuesEscapeTheirSeparatorsAndLineBreaks) {
    const std::pair<std::string, std::string> cases[] = {
        {"a,b;c\\d", "a\\,b\\;c\\\\d"},
        {"две\nстроки", "две\\nстроки"},
        {"cr\r\nlf\rcr", "cr\\nlf\\ncr"},
        {"tab\tbell\x07", "tab\tbell "},
        {"<&\">", "<&\">"},
    };
    for (const auto& [text, escaped] : cases)
        EXPECT_EQ(IcsEscape(text), escaped) << text;
}

} // namespace
