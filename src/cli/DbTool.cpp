/*
 * Connects the command line to the institution's database: it counts the rows of the known tables,
 * imports teachers, rooms or groups into a schedule file, and reads the city and name for report
 * headers. Each of these turns its TDbSource into a configuration through ConfigOf and opens a
 * Tdm_Ras of its own. An import loads the schedule, changes it inside a database snapshot and one
 * edit step, and saves it only after both have ended. Failures are raised as ERasError, except
 * that the JSON form of the table check prints a failed connection and ReadPassport answers false.
 */
#include "DbTool.h"

#include "Cli.h"
#include "EngineArgs.h"
#include "Json.h"

#include "dbase/DbConnection.h"
#include "dbase/ImportAud.h"
#include "dbase/ImportGroup.h"
#include "dbase/ImportPrep.h"
#include "dbase/ImportRows.h"
#include "dbase/dmRas.h"
#include "model/Cp1251.h"
#include "model/ERasError.h"
#include "model/RasEdit.h"
#include "model/Raspisaniy.h"
#include "model/StepNames.h"

#include <algorithm>
#include <map>
#include <memory>
#include <ostream>

namespace {

// Chooses the database: a file first, then a service, and the user's own settings when neither is
// named. Those settings are read in every case, since the other two configurations are built on
// them.
TDbConfig ConfigOf(const TDbSource& source) {
    EnsureQtCore();
    // After this check an empty string can only mean an option that was not given. Without it an
    // empty --db would silently lead to the database in the user's settings.
    CheckDbSource(source);
    if (!source.DbFile.empty() && !source.Service.empty())
        throw ERasError("Укажите либо --db, либо --service");
    TDbConfig settings = ReadUserDbConfig();
    if (!source.DbFile.empty())
        return SqliteConfig(QString::fromStdString(source.DbFile), settings);
    if (!source.Service.empty())
        return ServiceConfig(QString::fromStdString(source.Service), settings);
    return settings;
}

std::string Text(const QString& s) {
    return s.toStdString();
}

// Connects the data module or raises the reason.
void ConnectOrThrow(Tdm_Ras& dm, const TDbConfig& config) {
    // Connect reports failure by its returned text, and an empty text means success.
    const QString problem = dm.Connect(config);
    if (!problem.isEmpty())
        throw ERasError("К серверу не подключиться (" + Text(DescribeDbConfig(config)) +
                        "): " + Text(problem));
}

} // namespace

// Compares what was given with what it holds. The report command calls this directly, because
// ReadPassport would turn the same error into a plain false.
void CheckDbSource(const TDbSource& source) {
    if (source.DbGiven && source.DbFile.empty())
        throw ERasError("Параметр --db задан пустым: укажите файл базы данных SQLite или "
                        "уберите параметр");
    if (source.ServiceGiven && source.Service.empty())
        throw ERasError("Параметр --service задан пустым: укажите службу PostgreSQL или "
                        "уберите параметр");
}

// Checks the connection, then tries every known table. The exit code is success if at least one
// table could be counted.
int DbCommand(const TDbSource& source, bool json, std::ostream& out) {
    const TDbConfig config = ConfigOf(source);
    Tdm_Ras dm;
    const QString problem = dm.Connect(config);
    const std::string where = Text(DescribeDbConfig(config));
    if (!problem.isEmpty()) {
        // The text form raises the error, while the JSON form has to stay readable to its caller,
        // so it prints the reason as data and returns the error code.
        if (!json)
            throw ERasError("К серверу не подключиться (" + where + "): " + Text(problem));
        out << "{\"database\":" << JsonString(where)
            << ",\"connected\":false,\"error\":" << JsonString(Text(problem)) << "}\n";
        return ExitError;
    }
    if (json)
        out << "{\"database\":" << JsonString(where) << ",\"connected\":true,\"tables\":[";
    else
        out << "База данных: " << where << "\nПодключение: есть\n";
    bool first = true;
    int readable = 0;
    for (TDbTableId table : AllDbTables) {
        const std::string name = DbTableName(table);
        std::string error;
        int rows = 0;
        // Caught for each table separately, so one that cannot be read shows its error in place of
        // the count and the rest are still tried. The counter grows only after CountRows has
        // returned.
        try {
            rows = dm.Db().CountRows(table);
            ++readable;
        } catch (const std::exception& e) {
            error = e.what();
        }
        if (json) {
            out << (first ? "" : ",") << "{\"name\":" << JsonString(name);
            if (error.empty())
                out << ",\"rows\":" << rows << "}";
            else
                out << ",\"error\":" << JsonString(error) << "}";
        } else {
            out << name << ": " << (error.empty() ? std::to_string(rows) : error) << "\n";
        }
        first = false;
    }
    if (json)
        out << "]}\n";
    // A database without any of the tables is none the program can use.
    return readable > 0 ? ExitOk : ExitError;
}

namespace {

// The codes are compared as stored, whole: a code longer than its field
// is found, and two that differ only past it are not taken for each other.
TDbSuz FindSuz(TInstitutionDb& db, const std::string& kodSuz) {
    for (const TDbSuz& s : db.Suz())
        if (RowCode(s.KodSuzStored, s.KodSuz) == kodSuz)
            return s;
    throw ERasError("Специальности " + kodSuz + " нет в базе данных");
}

// The year and the period number must both match, as neither alone picks out a period.
TDbBudPer FindPeriod(TInstitutionDb& db, const TDbSuz& suz, int year, int per) {
    for (const TDbBudPer& p : db.BudPer(suz))
        if (p.YearNum == year && p.PerNum == per)
            return p;
    throw ERasError("У специальности " + RowCode(suz.KodSuzStored, suz.KodSuz) +
                    " нет периода обучения: год " + std::to_string(year) + ", период " +
                    std::to_string(per));
}

// The groups to import: the one named, or every group of the speciality,
// each group of the schedule once. A group without a code is left out, and
// groups whose codes become one name in the schedule are imported once (the
// later row), each with a warning.
std::vector<TDbGroup> GroupsToImport(TRaspHost& host, const std::vector<TDbGroup>& groups,
                                     const TImportRequest& r) {
    // A group asked for by code is compared by its whole stored code, and a missing one is an
    // error. The rules for empty and merging codes below apply only when all groups are imported.
    if (r.KodGr) {
        for (const TDbGroup& g : groups)
            if (RowCode(g.KodGrStored, g.KodGr) == *r.KodGr)
                return {g};
        throw ERasError("Группы " + *r.KodGr + " нет у специальности " + r.KodSuz);
    }
    std::vector<TDbGroup> chosen;
    std::map<std::string, size_t> byName;
    for (const TDbGroup& g : groups) {
        const TStr<7> name = g.KodGr;
        if (name.Empty()) {
            host.Warn(NoCodeWarning(TDbTableId::Group, "учащихся " + std::to_string(g.PeapCount)));
            continue;
        }
        // The map keeps the position of each name in chosen. For a new name that is the current
        // size, which is right only because push_back follows at once. Rows named A, B, A take
        // positions 0 and 1, and the third replaces position 0, leaving two groups.
        const auto [at, fresh] = byName.try_emplace(name.Str(), chosen.size());
        if (fresh) {
            chosen.push_back(g);
            continue;
        }
        const TDbGroup& first = chosen[at->second];
        // The warning has to come before the replacement: first refers into chosen, so afterwards
        // it would name the later row twice.
        host.Warn(MergeWarning(TDbTableId::Group, RowCode(first.KodGrStored, first.KodGr),
                               RowCode(g.KodGrStored, g.KodGr), name, true));
        chosen[at->second] = g;
    }
    return chosen;
}

// Imports the groups the request names; answers how many were added and
// how many were there already and had their curricula replaced.
TImportCount ImportGroups(TRaspisaniy& ras, TInstitutionDb& db, const TImportRequest& r) {
    // The speciality and then its period are found before any group is touched, so a wrong code or
    // period throws with the schedule unchanged.
    const TDbSuz suz = FindSuz(db, r.KodSuz);
    const TDbBudPer per = FindPeriod(db, suz, r.YearNum, r.PerNum);
    const std::vector<TDbGroup> all = db.Groups(suz);
    TImportCount count;
    auto import = [&](const TDbGroup* g) {
        // Looked up before ImportGroup, because afterwards the group would be there in either case
        // and count as updated. The name is taken from the record built for the import, so it is
        // the one the schedule would hold.
        const bool present = ras.FindGr(ImportGrRec(suz, per, g).Name) >= 0;
        ImportGroup(ras, db, suz, per, g);
        ++(present ? count.Updated : count.Added);
    };
    // A speciality without any groups is still imported once, from the speciality and period
    // alone, with a null group. If a code was named, the empty list goes on to GroupsToImport,
    // which throws.
    if (all.empty() && !r.KodGr) {
        import(nullptr);
        return count;
    }
    for (const TDbGroup& g : GroupsToImport(ras.GetHost(), all, r))
        import(&g);
    return count;
}

std::string CountText(const TImportCount& count) {
    return std::to_string(count.Total()) + " (добавлено: " + std::to_string(count.Added) +
           ", обновлено: " + std::to_string(count.Updated) + ")";
}

} // namespace

// Settles the configuration, loads the schedule and connects, in that order, before changing
// anything. An exception at any point up to the save leaves the function before the output is
// written.
int ImportCommand(const TImportRequest& request, TRaspHost& host, std::ostream& out) {
    const TDbConfig config = ConfigOf(request.Source);
    auto ras = LoadSchedule(request.In, host);
    Tdm_Ras dm;
    ConnectOrThrow(dm, config);
    TInstitutionDb& db = dm.Db();
    // Each line is printed once its import went through: a refusal leaves
    // no count behind.
    std::string done;
    {
        // The snapshot covers all reads of one import. It is declared before the edit step and so
        // ends after it, and both are closed before the result is printed and saved.
        TDbSnapshot snapshot(db);
        TRasEdit step(*ras, StepName::Import);
        switch (request.Kind) {
        case TImportKind::Teachers:
            done = "Импортировано преподавателей: " + CountText(ImportAllPrep(*ras, db.Prep()));
            break;
        case TImportKind::Rooms: {
            // Rooms go through a buffer: they are collected first and moved into the schedule in a
            // second step. The limit passed along is the room left in the schedule, held at 0 when
            // it is already full.
            std::vector<TAudRec> buffer;
            // Past the schedule's room capacity the import stops at once.
            const int n = ImportAudToBuffer(db.Rooms(), buffer, &ras->GetHost(),
                                            std::max(0, MaxAud - ras->AudCount));
            MoveAllAudToRas(*ras, buffer);
            done = "Импортировано аудиторий: " + std::to_string(n);
            break;
        }
        case TImportKind::Group:
            done = "Импортировано групп: " + CountText(ImportGroups(*ras, db, request));
            break;
        }
    }
    out << done << "\n";
    // SaveRas writes under FileName, so it is pointed at the output first.
    ras->FileName = request.Out;
    ras->SaveRas();
    out << "Записан файл " << request.Out << "\n";
    return ExitOk;
}

// Answers false when the source is wrong, the connection fails or the read raises ERasError, so a
// caller can go on without the passport. Other exceptions pass through. Both strings are assigned
// only after the record has been read, so a failed connection or read leaves them as they were.
bool ReadPassport(const TDbSource& source, std::string& city, std::string& nameSS) {
    try {
        Tdm_Ras dm;
        if (!dm.Connect(ConfigOf(source)).isEmpty())
            return false;
        const TPasport p = dm.Db().Pasport();
        // The record's texts are converted to UTF-8 here, so callers need not know the database
        // side's encoding.
        city = U8(p.City.View());
        nameSS = U8(p.NameSS.View());
        return true;
    } catch (const ERasError&) {
        return false;
    }
}
