// tavrilo-cli nagr FILE [--date YYYY-MM-DD] [--prep KOD | --group G] [--json | --csv]:
// the teaching load by lesson type, of the whole institution or of one
// teacher or group, with the hours due by the reference date.

#include "Cli.h"
#include "Csv.h"
#include "EngineArgs.h"
#include "Json.h"

#include "load/NagrTables.h"
#include "model/Cp1251.h"
#include "model/DateTime.h"
#include "model/ERasError.h"
#include "model/Raspisaniy.h"

#include <cmath>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

namespace {

// A figure of the table: its member, its JSON name and its caption.
struct TColumn {
    // A pointer to member lets the JSON, CSV and text printers walk one column list and read each
    // figure as row.Rec->*c.Member. A new column needs only a new entry in a list below.
    TNagrTriplet TNagrRec::*Member;
    const char* Key;
    const char* Caption;
};

// The columns for the whole institution, also the default of TReport::Columns.
const std::vector<TColumn> InstitutionColumns = {{&TNagrRec::Vsego, "Vsego", "План, час"},
                                                 {&TNagrRec::Raspr, "Raspr", "Распределено"},
                                                 {&TNagrRec::Ost, "Ost", "Остаток"}};
// The columns shared by the teacher and the group report.
const std::vector<TColumn> ObjectColumns = {{&TNagrRec::Vsego, "Vsego", "Всего, час"},
                                            {&TNagrRec::Prov, "Prov", "Проведено"},
                                            {&TNagrRec::Plan, "Plan", "План на дату"},
                                            {&TNagrRec::NeProv, "NeProv", "Не проведено"}};

// Turns the option text into a day number or throws. The widths in the format are upper limits, so
// 2024-1-5 is accepted as well as 2024-01-05.
double ParseDate(const std::string& text) {
    int y = 0, m = 0, d = 0;
    char tail = 0;
    // The trailing %c catches leftover text: 2024-02-15x converts four items instead of three and
    // is refused.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &y, &m, &d, &tail) != 3 || y < 1900 || m < 1 ||
        m > 12 || d < 1 || d > 31)
        throw ERasError("Неверная дата: " + text + " (нужно ГГГГ-ММ-ДД)");
    // The range test lets 2023-02-30 through, as 30 is not above 31. Converting to a day number
    // and back exposes it, because the date that returns is not the one typed.
    const double date = DateFromCivil(y, m, d);
    const TCivilDate back = CivilFromDate(date);
    if (back.Year != y || back.Month != m || back.Day != d)
        throw ERasError("Неверная дата: " + text + " (нужно ГГГГ-ММ-ДД)");
    return date;
}

std::string DateText(double date) {
    const TCivilDate c = CivilFromDate(date);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", c.Year, c.Month, c.Day);
    return buf;
}

// What the command reports on: the table, its columns and a title.
struct TReport {
    TNagrTable Table;
    // Points at one of the two constant lists above, which outlive every report, so a TReport can
    // be copied or returned freely.
    const std::vector<TColumn>* Columns = &InstitutionColumns;
    std::string Scope = "all"; // all, prep, group
    std::string Object;        // UTF-8 teacher code or group name
    std::string Title;         // UTF-8
};

// What the report is about: the institution, or one teacher or group (UTF-8).
struct TScope {
    bool ByPrep = false, ByGroup = false;
    std::string Prep, Group;
};

// Picks the table, the columns and the title together, so that the printers need not know the
// scope. A teacher or group is looked up before its load is computed, and an unknown one throws.
// The date has no part in the institution's table and matters only to the other two.
TReport Compute(const TRaspisaniy& ras, const TScope& scope, double date) {
    TReport r;
    if (scope.ByPrep) {
        // The option text is UTF-8, while the schedule is searched in its own encoding, so it is
        // converted first. The error message uses the text as typed.
        const std::string kod = Cp(scope.Prep);
        if (ras.FindPrep(kod) < 0)
            throw ERasError("Нет преподавателя с кодом " + scope.Prep);
        r.Table = NagrPrepOn(ras, date, kod, "", "", 0);
        r.Columns = &ObjectColumns;
        r.Scope = "prep";
        // The code is shown as it looks after passing through the 14-character field, not as it
        // was typed.
        r.Object = U8(TStr<14>(kod).View());
        r.Title = "Учебная нагрузка преподавателя " + U8(ras.PrepFIO(kod)) + " (" + r.Object + ")";
    } else if (scope.ByGroup) {
        const std::string gr = Cp(scope.Group);
        if (ras.FindGr(gr) < 0)
            throw ERasError("Нет группы " + scope.Group);
        r.Table = NagrGrOn(ras, date, gr, "", 0);
        r.Columns = &ObjectColumns;
        r.Scope = "group";
        r.Object = U8(TStr<7>(gr).View());
        r.Title = "Учебная нагрузка группы " + r.Object;
    } else {
        r.Table = NagrAll(ras);
        r.Title = "Учебная нагрузка учебного заведения";
    }
    return r;
}

// One printed row: the type's short and full name (UTF-8) and its figures.
struct TRow {
    std::string Alias, Name;
    // Points into the report's Table, so the TReport must outlive the rows made from it.
    const TNagrRec* Rec;
    // Set for the closing row, for which the printers give only Sum and leave out Osn and Dop.
    bool Total;
};

// Puts the types first and the total last, although the table keeps the total at index 0. With
// three types the order is 1, 2, 3, 0. The result is never empty, which PrintJson relies on when
// it takes the last row.
std::vector<TRow> Rows(const TRaspisaniy& ras, const TReport& r) {
    std::vector<TRow> rows;
    for (int t = 1; t <= ras.TZCount; ++t)
        rows.push_back({U8(ras.TypeZan[t].Alias), U8(ras.TypeZan[t].Name), &r.Table[t], false});
    rows.push_back({"", "Итого", &r.Table[0], true});
    return rows;
}

void PrintJson(const TRaspisaniy& ras, const TReport& r, double date, std::ostream& out) {
    auto triplet = [&](const TNagrTriplet& x, bool total) {
        std::string s = "{\"Sum\":" + std::to_string(x.Sum);
        if (!total)
            s += ",\"Osn\":" + std::to_string(x.Osn) + ",\"Dop\":" + std::to_string(x.Dop);
        return s + "}";
    };
    // Every figure starts with a comma, which suits a type object, where the alias and the name
    // come before the figures.
    auto figures = [&](const TRow& row) {
        std::string s;
        for (const TColumn& c : *r.Columns)
            s += ",\"" + std::string(c.Key) + "\":" + triplet(row.Rec->*c.Member, row.Total);
        return s;
    };
    out << "{\"date\":" << JsonString(DateText(date)) << ",\"scope\":" << JsonString(r.Scope);
    if (r.Scope != "all")
        out << ",\"object\":" << JsonString(r.Object);
    out << ",\"types\":[";
    const std::vector<TRow> rows = Rows(ras, r);
    // Stops one row short, because the last row is the total and goes into an object of its own.
    for (size_t i = 0; i + 1 < rows.size(); ++i)
        out << (i ? "," : "") << "{\"alias\":" << JsonString(rows[i].Alias)
            << ",\"name\":" << JsonString(rows[i].Name) << figures(rows[i]) << "}";
    // Nothing comes before the figures in this object, so substr(1) drops their leading comma.
    // This needs at least one column, as both lists have.
    out << "],\"total\":{" << figures(rows.back()).substr(1) << "}}\n";
}

// Gives every column three cells: the sum and its two parts. With three columns each line has 2 +
// 3 * 3 = 11 fields, the header and the total included.
void PrintCsv(const TRaspisaniy& ras, const TReport& r, std::ostream& out) {
    // The captions are written without CsvField, so they must hold no semicolon, quote or line
    // end. The comma in some of them is harmless with this separator.
    out << CsvBom << "Тип;Название";
    for (const TColumn& c : *r.Columns)
        out << ";" << c.Caption << ";" << c.Caption << " осн"
            << ";" << c.Caption << " доп";
    out << "\r\n";
    for (const TRow& row : Rows(ras, r)) {
        out << CsvField(row.Alias) << ";" << CsvField(row.Name);
        for (const TColumn& c : *r.Columns) {
            const TNagrTriplet& x = row.Rec->*c.Member;
            out << ";" << x.Sum << ";";
            // The total has no parts but still writes both separators, leaving two empty cells, so
            // that the next column's sum stays under its heading.
            if (!row.Total)
                out << x.Osn << ";" << x.Dop;
            else
                out << ";";
        }
        out << "\r\n";
    }
}

// Characters, not bytes, of a UTF-8 text: for aligning columns.
size_t Width(const std::string& s) {
    size_t n = 0;
    // Bytes of the form 10xxxxxx continue a character and are not counted: the six bytes of "Тип"
    // give 3. The unsigned type keeps the mask free of sign extension.
    for (unsigned char c : s)
        n += (c & 0xC0) != 0x80;
    return n;
}

std::string Pad(const std::string& s, size_t width, bool right) {
    // The comparison comes before the subtraction because size_t would wrap to a huge count for a
    // text wider than its column.
    const std::string fill(width > Width(s) ? width - Width(s) : 0, ' ');
    return right ? fill + s : s + fill;
}

// Works in two passes, since a column's width is known only when all its cells are: first all
// cells are gathered as text, then they are measured and printed.
void PrintText(const TRaspisaniy& ras, const TReport& r, double date, std::ostream& out) {
    out << r.Title << "\n"
        << "Дата запроса: " << DateText(date) << "\n";
    std::vector<std::vector<std::string>> cells;
    std::vector<std::string> head = {"Тип", "Название"};
    for (const TColumn& c : *r.Columns) {
        head.push_back(c.Caption);
        head.push_back("осн");
        head.push_back("доп");
    }
    cells.push_back(head);
    for (const TRow& row : Rows(ras, r)) {
        std::vector<std::string> line = {row.Alias, row.Name};
        for (const TColumn& c : *r.Columns) {
            const TNagrTriplet& x = row.Rec->*c.Member;
            line.push_back(std::to_string(x.Sum));
            line.push_back(row.Total ? "" : std::to_string(x.Osn));
            line.push_back(row.Total ? "" : std::to_string(x.Dop));
        }
        cells.push_back(line);
    }
    // Sized by the heading. Every line has the same number of cells, the total included thanks to
    // its empty ones, so the index stays in range.
    std::vector<size_t> widths(head.size(), 0);
    for (const auto& line : cells)
        for (size_t i = 0; i < line.size(); ++i)
            widths[i] = std::max(widths[i], Width(line[i]));
    for (const auto& line : cells) {
        std::string s;
        for (size_t i = 0; i < line.size(); ++i)
            s += (i ? "  " : "") + Pad(line[i], widths[i], i >= 2);
        // Empty cells at the end of the total row would otherwise leave padding there.
        while (!s.empty() && s.back() == ' ')
            s.pop_back();
        out << s << "\n";
    }
}

struct TNagr : TCliCommand {
    std::string File, Date;
    TScope Scope;
    bool Json = false, Csv = false;
    // The option pointers are kept so that Run can ask whether an option was given, which the
    // bound strings cannot tell from an empty value. The CLI::App owns the options.
    CLI::Option* DateGiven = nullptr;
    CLI::Option* PrepGiven = nullptr;
    CLI::Option* GroupGiven = nullptr;

    void Declare(CLI::App& cmd) override {
        cmd.add_option("ФАЙЛ", File, "файл расписания (.rsp)")->required();
        DateGiven = cmd.add_option("--date", Date, "дата запроса (по умолчанию сегодня)")
                        ->type_name("ГГГГ-ММ-ДД");
        PrepGiven =
            cmd.add_option("--prep", Scope.Prep, "нагрузка преподавателя")->type_name("КОД");
        GroupGiven = cmd.add_option("--group", Scope.Group, "нагрузка группы")
                         ->type_name("ГРУППА")
                         ->excludes(PrepGiven);
        // Because the two formats exclude each other, Run can test them in turn without a
        // conflict.
        CLI::Option* json = cmd.add_flag("--json", Json, "вывод в формате JSON");
        cmd.add_flag("--csv", Csv, "вывод для электронной таблицы (UTF-8 с BOM, разделитель ;)")
            ->excludes(json);
    }

    int Run(TCliContext& ctx) override {
        // Decided by presence and not by content: an empty --prep still asks for a teacher and
        // fails the lookup instead of turning into the institution's report.
        Scope.ByPrep = PrepGiven->count() > 0;
        Scope.ByGroup = GroupGiven->count() > 0;
        // The date is settled before the schedule is loaded, so a mistyped one is reported without
        // reading the file. The floor cuts the time of day from the current moment and leaves a
        // whole day number, as ParseDate gives.
        const double date = DateGiven->count() > 0 ? ParseDate(Date) : std::floor(NowDateTime());
        auto ras = LoadSchedule(File, ctx.Host);
        const TReport report = Compute(*ras, Scope, date);
        if (Json)
            PrintJson(*ras, report, date, ctx.Out);
        else if (Csv)
            PrintCsv(*ras, report, ctx.Out);
        else
            PrintText(*ras, report, date, ctx.Out);
        return ExitOk;
    }
};

const TCliRegistrar
    reg("nagr", "ФАЙЛ.rsp [--date ГГГГ-ММ-ДД] [--prep КОД | --group ГРУППА] [--json | --csv]",
        "учебная нагрузка по типам занятий", CliCommand<TNagr>);

} // namespace
