// The published pages in a real browser: headless chromium loads a page into
// a frame of the window's width (the frame, because headless windows are never
// narrower than 500 pixels), and a probe script reads back what the page
// shows (its text, its width, its day columns, the week at the top), which
// --dump-dom prints. Screenshots of a group's page on a phone and of the index.

#include "PublishFixture.h"

#include "support/CliRun.h"

#include <gtest/gtest.h>

#include <fstream>

namespace fs = std::filesystem;

namespace {

// What the probe reads from the page in the frame, one "key=value" a line;
// `action` is script run on the page's document `d` first.
const char* const ProbeScript = R"js(
var f = document.getElementById("f");
f.addEventListener("load", function () {
  var d = f.contentDocument, out = [];
  ACTION
  out.push("width=" + d.documentElement.clientWidth);
  out.push("scroll=" + d.documentElement.scrollWidth);
  var days = d.querySelector(".days");
  if (days) out.push("columns=" + getComputedStyle(days).gridTemplateColumns.split(" ").length);
  var week = d.querySelector("#weeks section.week");
  if (week) out.push("first=" + week.id + (week.classList.contains("current") ? " current" : ""));
  var today = d.getElementById("today-body");
  if (today) out.push("today=" + today.innerText.replace(/\n/g, " | "));
  var shown = 0, links = d.querySelectorAll("ul.links li");
  for (var i = 0; i < links.length; i++) if (!links[i].hidden) shown++;
  out.push("links=" + shown);
  out.push("text=" + d.body.innerText.replace(/\n/g, " | "));
  document.getElementById("probe").textContent = out.join("\n");
});
)js";

// Undoes the escaping that the serialised DOM applies to the probe's text. A no-break space
// becomes an ordinary blank, so the expected strings in the tests can be typed with plain spaces.
std::string Decode(std::string s) {
    const std::pair<const char*, const char*> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&nbsp;", " "}, {"&amp;", "&"}};
    // The ampersand comes last, and the search resumes after the replaced character, so text is
    // decoded exactly once. A subject that shows "&amp;" on the page is dumped as "&amp;amp;" and
    // comes back as "&amp;"; with the ampersand first, a shown "&lt;" would shrink to "<".
    for (const auto& [from, to] : entities)
        for (size_t p = s.find(from); p != std::string::npos; p = s.find(from, p + 1))
            s.replace(p, std::string(from).size(), to);
    return s;
}

// key -> value of the probe's lines.
std::map<std::string, std::string> Probe(const fs::path& site, const std::string& page, int width,
                                         int height, const std::string& action = "") {
    std::string script = ProbeScript;
    // The action lands ahead of the measurements, so the values read afterwards describe the page
    // as the action left it. With an empty action the placeholder simply disappears.
    script.replace(script.find("ACTION"), 6, action);
    // The probe page sits beside the site folder, because its frame loads "site/" plus the page as
    // a relative address. The site must therefore be a folder named "site", as the tests here
    // create it.
    const fs::path probe = site.parent_path() / "probe.html";
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before chromium opens it.
    std::ofstream(probe) << "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><style>"
                            "html,body{margin:0}iframe{border:0;display:block}</style></head>"
                            "<body><iframe id=\"f\" width=\""
                         << width << "\" height=\"" << height << "\" src=\"site/" << page
                         << "\"></iframe><pre id=\"probe\"></pre><script>" << script
                         << "</script></body></html>";
    int status = -1;
    const std::string dom =
        RunProgram(ChromiumCommand(site.parent_path() / "profile", width, height) +
                       " --virtual-time-budget=3000 --dump-dom " +
                       ShellQuote("file://" + probe.string()) + " 2>/dev/null",
                   &status);
    EXPECT_EQ(status, 0) << "chromium did not run";
    std::map<std::string, std::string> values;
    // The probe element stands before the script in the written page, so the first closing tag
    // belongs to it. The opening tag is 16 characters long, hence the offsets below.
    const size_t open = dom.find("<pre id=\"probe\">"), close = dom.find("</pre>");
    if (open == std::string::npos || close == std::string::npos) {
        ADD_FAILURE() << "no probe in " << dom.substr(0, 400);
        return values;
    }
    std::istringstream lines(Decode(dom.substr(open + 16, close - open - 16)));
    // Splitting at the first "=" leaves later ones in the value. The script turns line breaks
    // inside a value into " | ", so one value stays on one line.
    for (std::string line; std::getline(lines, line);)
        if (const size_t eq = line.find('='); eq != std::string::npos)
            values[line.substr(0, eq)] = line.substr(eq + 1);
    return values;
}

fs::path PublishHostile(const TTempFolder& tmp) {
    // An empty settings file in the test's own folder puts the default bell times in force, which
    // the expected hours such as 08:30–10:05 depend on.
    UseSettings(tmp, {});
    TRaspisaniy ras;
    BuildHostileSchedule(ras);
    const fs::path out = tmp.Path / "site";
    const TCliRun r = RunTool(
        {"publish", SaveTo(ras, tmp, "s.rsp"), "-o", out.string(), "--title", "Колледж \"<&>\""});
    // A fatal assertion needs a function that returns void, so a failed run is only recorded here
    // and the tests go on with the path.
    EXPECT_EQ(r.Code, 0) << r.Err;
    return out;
}

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(Browser, AGroupPageReadsOnAPhoneInOneColumnWithTodayAndItsWeekFirst) {
    TTempFolder tmp;
    const fs::path site = PublishHostile(tmp);
    const std::string page = StemOf(site, "group-i-") + ".html?today=2026-09-08";
    // Indexing the map with a key the probe did not report gives an empty string, so a failed
    // probe shows up as failed comparisons below.
    auto v = Probe(site, page, 360, 800);
    EXPECT_EQ(v["width"], "360");
    EXPECT_EQ(v["scroll"], "360") << "nothing wider than the phone";
    EXPECT_EQ(v["columns"], "1");
    // 8 September is the Tuesday of the second week, so that week moves to the top and is marked
    // current. The lesson at {2, 2, 8} supplies the 8th hour checked next.
    EXPECT_EQ(v["first"], "week-2026-09-07 current");
    EXPECT_TRUE(Has(v["today"], "8 ч · 14:55–15:40")) << v["today"];
    EXPECT_TRUE(Has(v["today"], "Математика")) << v["today"];
    const std::string& text = v["text"];
    EXPECT_TRUE(Has(text, "Группа <И&\">")) << text;
    EXPECT_TRUE(Has(text, "Группа \"кавычки\" & <теги>")) << text;
    // The line break in HostileSubject is shown as a blank, since HTML folds white space, and its
    // literal "&amp;" must stay visible as five characters.
    EXPECT_TRUE(Has(text, "Физика <i>&amp; \"химия\" вторая строка")) << text;
    EXPECT_TRUE(Has(text, "O'Brien <script> А. Ю.")) << text;
    EXPECT_TRUE(Has(text, "ауд. <b>& (Зал \"А\"; 1,2)")) << text;
    EXPECT_TRUE(Has(text, "Понедельник, 31.08.2026")) << text;
    EXPECT_TRUE(Has(text, "1–2 ч · 08:30–10:05")) << text;
}

TEST(Browser, AGroupPageOnADesktopPutsDaysSideBySide) {
    TTempFolder tmp;
    const fs::path site = PublishHostile(tmp);
    auto v = Probe(site, StemOf(site, "group-i-") + ".html?today=2026-12-01", 1280, 900);
    EXPECT_EQ(v["columns"], "3");
    EXPECT_EQ(v["scroll"], v["width"]);
    EXPECT_EQ(v["first"], "week-2026-08-31") << "outside the period the weeks keep their order";
    EXPECT_TRUE(Has(v["today"], "Сегодня не входит в период расписания.")) << v["today"];
    EXPECT_TRUE(Has(v["text"], "Среда, 02.09.2026")) << v["text"];
}

TEST(Browser, TheIndexSearchHidesWhatDoesNotMatchAsYouType) {
    TTempFolder tmp;
    const fs::path site = PublishHostile(tmp);
    auto all = Probe(site, "index.html", 360, 800);
    EXPECT_EQ(all["links"], "6");
    EXPECT_TRUE(Has(all["text"], "Колледж \"<&>\"")) << all["text"];
    // The period covers whole weeks: two of them from Monday 31 August make 14 days, ending on
    // Sunday 13 September.
    EXPECT_TRUE(Has(all["text"], "Период: 31.08.2026 – 13.09.2026")) << all["text"];
    EXPECT_EQ(all["scroll"], "360");
    // Setting a value from script raises no input event, so the action dispatches one to start the
    // filter. The text is lower case while the teacher is "O'Brien", so a match also needs case to
    // be ignored.
    auto found = Probe(site, "index.html", 360, 800,
                       "var s = d.getElementById('search'); s.value = 'o\\'brien';"
                       "s.dispatchEvent(new Event('input'));");
    EXPECT_EQ(found["links"], "1");
    auto cyrillic = Probe(site, "index.html", 360, 800,
                          "var s = d.getElementById('search'); s.value = 'ис-';"
                          "s.dispatchEvent(new Event('input'));");
    EXPECT_EQ(cyrillic["links"], "1") << "case does not matter";
}

// The changed lessons of a group's week: marked on their dates, the
// cancelled one struck through, the moved one noted on the date it left,
// today's box with the day's changes.
TEST(Browser, AGroupPageMarksTheChangesOfEachDate) {
    TTempFolder tmp;
    UseSettings(tmp, {"TimeZone=Etc/UTC"});
    TRaspisaniy ras;
    BuildChangedSchedule(ras);
    const fs::path site = tmp.Path / "site";
    const TCliRun r = RunTool({"publish", SaveTo(ras, tmp, "s.rsp"), "-o", site.string()});
    ASSERT_EQ(r.Code, 0) << r.Err;
    // The action shares `d` and `out` with the probe script around it, and every line it pushes
    // becomes one more key in the map.
    const std::string action = R"js(
      var marked = [], days = d.querySelectorAll("article.day");
      for (var i = 0; i < days.length; i++)
        if (days[i].querySelector("h3 .changes")) marked.push(days[i].getAttribute("data-date"));
      out.push("marked=" + marked.join(","));
      var off = d.querySelector("#weeks .lesson.cancelled .what");
      out.push("struck=" + (off ? getComputedStyle(off).textDecorationLine : ""));
      var moved = d.querySelector('#weeks article.day[data-date="2026-09-02"] p.moved');
      out.push("moved=" + (moved ? moved.textContent : ""));
    )js";
    auto v = Probe(site, StemOf(site, "group-is-11-") + ".html?today=2026-09-01", 360, 800, action);
    // A moved lesson marks two dates, the one it left (2 September) and the one it went to (3
    // September). The other two come from the substitution and the cancellation.
    EXPECT_EQ(v["marked"], "2026-08-31,2026-09-01,2026-09-02,2026-09-03");
    EXPECT_EQ(v["struck"], "line-through");
    EXPECT_EQ(v["moved"], "Математика, 1 ч: перенесено на 03.09.2026, 3 ч");
    EXPECT_TRUE(Has(v["today"], "Занятие отменено; экскурсия")) << v["today"];
    EXPECT_TRUE(Has(v["text"], "Замена преподавателя: Сидоров О. вместо Иванов И.; Аудитория 202 "
                               "вместо 101"))
        << v["text"];
    // The substitute's page has the lesson; the absent teacher's has not.
    auto p3 = Probe(site, StemOf(site, "teacher-p3-") + ".html", 360, 800);
    // P3 has no lesson in the plan, so this date can reach the page only through the substitution.
    EXPECT_TRUE(Has(p3["text"], "Понедельник, 31.08.2026")) << p3["text"];
    auto p1 = Probe(site, StemOf(site, "teacher-p1-") + ".html", 360, 800);
    EXPECT_FALSE(Has(p1["text"], "Понедельник, 31.08.2026")) << p1["text"];
    // The moved lesson keeps its teacher, so P1 has Thursday although nothing was planned for that
    // day.
    EXPECT_TRUE(Has(p1["text"], "Четверг, 03.09.2026")) << p1["text"];
}

// ---- screenshots ------------------------------------------------------------

fs::path ScreenshotPath(const std::string& name) {
    const fs::path dir = fs::path(TAVRILO_BUILD_DIR) / "screenshots";
    fs::create_directories(dir);
    return dir / (name + ".png");
}

// Width and height from a PNG file's header.
std::pair<int, int> PngSize(const fs::path& png) {
    const std::string data = ReadText(png);
    // A missing or cut-off file gives {0, 0}, which fails the size comparison in Screenshot
    // instead of reading past the end.
    if (data.size() < 24 || data.compare(1, 3, "PNG") != 0)
        return {0, 0};
    // PNG stores numbers with the highest byte first: 0, 0, 1, 104 gives 1 * 256 + 104 = 360. The
    // unsigned cast keeps bytes above 127 from counting as negative.
    const auto be = [&](size_t at) {
        int v = 0;
        for (size_t i = 0; i < 4; ++i)
            v = v * 256 + static_cast<unsigned char>(data[at + i]);
        return v;
    };
    return {be(16), be(20)};
}

void Screenshot(const fs::path& site, const std::string& page, int width, int height,
                const std::string& name) {
    const fs::path png = ScreenshotPath(name);
    // A picture left from an earlier run would satisfy the size check even if chromium wrote
    // nothing now.
    fs::remove(png);
    int status = -1;
    RunProgram(ChromiumCommand(site.parent_path() / "profile", width, height) +
                   " --virtual-time-budget=3000 --screenshot=" + ShellQuote(png.string()) + " " +
                   ShellQuote("file://" + (site / page).string()) + " 2>/dev/null",
               &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(PngSize(png), std::make_pair(width, height));
}

// GoogleTest skips names starting with DISABLED_ unless asked to run them too. Screenshot checks
// only the picture's size, so the content is checked through Probe first.
TEST(Screenshots, DISABLED_PublishGroupPhone) {
    TTempFolder tmp;
    const fs::path site = PublishHostile(tmp);
    const std::string page = StemOf(site, "group-i-") + ".html?today=2026-08-31";
    // What the picture shows: the group's heading, today's two lessons at
    // their bell times, in one column that fits the phone.
    auto v = Probe(site, page, 360, 800);
    EXPECT_EQ(v["scroll"], "360");
    EXPECT_TRUE(Has(v["today"], "1–2 ч · 08:30–10:05")) << v["today"];
    EXPECT_TRUE(Has(v["text"], "Группа <И&\">")) << v["text"];
    Screenshot(site, page, 360, 800, "publish_group_phone");
}

TEST(Screenshots, DISABLED_PublishIndex) {
    TTempFolder tmp;
    const fs::path site = PublishHostile(tmp);
    // What the picture shows: the title, the period, the search box and the
    // links to the two groups, two teachers and two rooms.
    auto v = Probe(site, "index.html", 1280, 800);
    EXPECT_EQ(v["links"], "6");
    EXPECT_TRUE(Has(v["text"], "Группы | ")) << v["text"];
    EXPECT_TRUE(Has(v["text"], "Преподаватели")) << v["text"];
    EXPECT_TRUE(Has(v["text"], "Аудитории")) << v["text"];
    Screenshot(site, "index.html", 1280, 800, "publish_index");
}

} // namespace
