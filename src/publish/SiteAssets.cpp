/*
 * Holds the style sheet and the script as constant text that the page builder copies unescaped
 * into each page. Both depend on the ids, classes and data attributes written there, so a name
 * changed on one side must be changed on the other. They also depend on each other: the script
 * marks a week with the class "current", and the style sheet adds the label for it. The header has
 * to be included here, since its extern declarations give these constants external linkage.
 */
#include "publish/SiteAssets.h"

// A raw string, so quotes and backslashes stand as they are; it ends at the first closing
// parenthesis followed by css and a quote. Later rules override earlier ones of equal weight, so
// the media blocks must stay after the general rules, and the wider screen after the narrower one.
const char* const SiteStyle = R"css(
*{box-sizing:border-box}
body{margin:0 auto;max-width:1200px;padding:12px;font:16px/1.4 system-ui,-apple-system,"Segoe UI",Roboto,"DejaVu Sans",sans-serif;color:#1a1a1a;background:#fff}
h1{font-size:1.5rem;margin:.2em 0}
h2{font-size:1.15rem;margin:1em 0 .4em}
h3{font-size:1rem;margin:0 0 .4em}
a{color:#0b57a4}
.sub,.period{color:#555;margin:.2em 0}
.nav{display:flex;flex-wrap:wrap;gap:.4em 1em;margin:.4em 0}
#search{width:100%;font-size:1rem;padding:.5em;border:1px solid #888;border-radius:6px}
ul.links{list-style:none;padding:0;margin:0;columns:1}
ul.links li{padding:.3em 0;break-inside:avoid}
ul.links .ics{font-size:.85em;margin-left:.5em}
.today{border:2px solid #0b57a4;border-radius:8px;padding:.5em .8em;margin:.8em 0}
.week{border-top:2px solid #ccc;margin-top:1em}
.week.current h2::after{content:" (текущая неделя)";color:#0b57a4}
.days{display:grid;grid-template-columns:1fr;gap:.8em}
.day{border:1px solid #ddd;border-radius:8px;padding:.5em .7em}
.none{color:#777}
ol.lessons{list-style:none;margin:0;padding:0}
.lesson{padding:.35em 0;border-top:1px solid #eee;overflow-wrap:anywhere}
.lesson:first-child{border-top:0}
.when{font-size:.9em;color:#444}
.type{color:#555}
.who{font-size:.9em;color:#333}
.changes{font-size:.8em;font-weight:normal;color:#fff;background:#b3261e;border-radius:4px;padding:0 .4em;margin-left:.3em}
.change{font-size:.9em;color:#b3261e;font-weight:bold}
.lesson.changed{background:#fff4e5}
.lesson.cancelled .what{text-decoration:line-through;color:#777}
.moved{font-size:.9em;color:#b3261e;margin:.3em 0 0}
footer{margin-top:2em;color:#777;font-size:.85em}
@media (min-width:700px){ul.links{columns:2}.days{grid-template-columns:repeat(2,1fr)}}
@media (min-width:1000px){ul.links{columns:3}.days{grid-template-columns:repeat(3,1fr)}}
@media print{
#search,.today,.nav,footer,.ics{display:none}
body{max-width:none;padding:0;font-size:10pt;color:#000}
a{color:#000;text-decoration:none}
.days{grid-template-columns:repeat(3,1fr)}
.week{break-inside:avoid-page;border-color:#000}
.day{border-color:#000;break-inside:avoid}
}
)css";

// Dates are compared as text, which works because YYYY-MM-DD with leading zeros sorts by time;
// without an asked date the browser's local day counts. The asked date goes into a selector, and
// its pattern admits only digits and hyphens. The list of weeks is a static snapshot, so moving a
// week does not disturb the loop. Today's lessons are cloned, leaving the originals in their week.
// The search compares only the first link of an item, ignoring case, and an empty search shows
// everything again.
const char* const SiteScript = R"js(
(function () {
  function two(n) { return (n < 10 ? "0" : "") + n; }
  var asked = /[?&]today=(\d{4}-\d{2}-\d{2})/.exec(location.search);
  var now = new Date();
  var today = asked ? asked[1]
      : now.getFullYear() + "-" + two(now.getMonth() + 1) + "-" + two(now.getDate());
  var weeks = document.getElementById("weeks");
  var box = document.getElementById("today-body");
  if (weeks && box) {
    var list = weeks.querySelectorAll("section.week");
    for (var i = 0; i < list.length; i++) {
      var w = list[i];
      if (w.getAttribute("data-from") <= today && today <= w.getAttribute("data-to")) {
        w.classList.add("current");
        weeks.insertBefore(w, weeks.firstChild);
      }
    }
    var article = weeks.querySelector('article.day[data-date="' + today + '"]');
    var day = article ? article.querySelector("ol") : null;
    var from = document.body.getAttribute("data-from");
    var to = document.body.getAttribute("data-to");
    box.textContent = "";
    if (day) {
      box.appendChild(day.cloneNode(true));
      var moved = article.querySelectorAll("p.moved");
      for (var m = 0; m < moved.length; m++) box.appendChild(moved[m].cloneNode(true));
    } else {
      var p = document.createElement("p");
      p.className = "none";
      p.textContent = from <= today && today <= to ? "Сегодня занятий нет."
          : "Сегодня не входит в период расписания.";
      box.appendChild(p);
    }
  }
  var search = document.getElementById("search");
  if (search) {
    var items = document.querySelectorAll("ul.links li");
    search.addEventListener("input", function () {
      var t = search.value.trim().toLowerCase();
      for (var i = 0; i < items.length; i++) {
        var name = items[i].firstElementChild.textContent.toLowerCase();
        items[i].hidden = t !== "" && name.indexOf(t) < 0;
      }
    });
  }
})();
)js";
