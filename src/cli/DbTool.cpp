#include "DbTool.h"

#include "Cli.h"
#include "EngineArgs.h"
#include "Json.h"

#include "dbase/DbConnection.h"
#include "dbase/ImportAud.h"
#include "dbase/ImportGroup.h"
#include "dbase/ImportPrep.h"
#include "dbase/dmRas.h"
#include "edit/StepNames.h"
#include "model/Cp1251.h"
#include "model/ERasError.h"
#include "model/RasEdit.h"
#include "model/Raspisaniy.h"

#include <memory>
#include <ostream>

namespace {

TDbConfig ConfigOf(const TDbSource& source) {
    EnsureQtCore();
    if (!source.DbFile.empty() && !source.Service.empty())
        throw ERasError("Укажите либо --db, либо --service");
    if (!source.DbFile.empty())
        return SqliteConfig(QString::fromStdString(source.DbFile));
    if (!source.Service.empty())
        return ServiceConfig(QString::fromStdString(source.Service));
    return ReadUserDbConfig();
}

std::string Text(const QString& s) {
    return s.toStdString();
}

// Connects the data module or raises the reason.
void ConnectOrThrow(Tdm_Ras& dm, const TDbConfig& config) {
    const QString problem = dm.Connect(config);
    if (!problem.isEmpty())
        throw ERasError("К серверу не подключиться (" + Text(DescribeDbConfig(config)) +
                        "): " + Text(problem));
}

} // namespace

int DbCommand(const TDbSource& source, bool json, std::ostream& out) {
    const TDbConfig config = ConfigOf(source);
    Tdm_Ras dm;
    const QString problem = dm.Connect(config);
    const std::string where = Text(DescribeDbConfig(config));
    if (!problem.isEmpty()) {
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
    for (TDbTableId table : AllDbTables) {
        const std::string name = DbTableName(table);
        std::string error;
        int rows = 0;
        try {
            rows = dm.Db().CountRows(table);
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
    return ExitOk;
}

namespace {

TDbSuz FindSuz(TInstitutionDb& db, const std::string& kodSuz) {
    const std::string key = Cp(kodSuz);
    for (const TDbSuz& s : db.Suz())
        if (s.KodSuz == key)
            return s;
    throw ERasError("Специальности " + kodSuz + " нет в базе данных");
}

TDbBudPer FindPeriod(TInstitutionDb& db, const TDbSuz& suz, int year, int per) {
    for (const TDbBudPer& p : db.BudPer(suz.KodSuz))
        if (p.YearNum == year && p.PerNum == per)
            return p;
    throw ERasError("У специальности " + U8(suz.KodSuz) + " нет периода обучения: год " +
                    std::to_string(year) + ", период " + std::to_string(per));
}

// Imports the groups the request names; answers how many.
int ImportGroups(TRaspisaniy& ras, TInstitutionDb& db, const TImportRequest& r) {
    const TDbSuz suz = FindSuz(db, r.KodSuz);
    const TDbBudPer per = FindPeriod(db, suz, r.YearNum, r.PerNum);
    const std::vector<TDbGroup> groups = db.Groups(suz.KodSuz);
    if (r.KodGr) {
        const std::string key = Cp(*r.KodGr);
        for (const TDbGroup& g : groups) {
            if (g.KodGr == key) {
                ImportGroup(ras, db, suz, per, &g);
                return 1;
            }
        }
        throw ERasError("Группы " + *r.KodGr + " нет у специальности " + r.KodSuz);
    }
    if (groups.empty()) {
        ImportGroup(ras, db, suz, per, nullptr);
        return 1;
    }
    for (const TDbGroup& g : groups)
        ImportGroup(ras, db, suz, per, &g);
    return static_cast<int>(groups.size());
}

} // namespace

int ImportCommand(const TImportRequest& request, TRaspHost& host, std::ostream& out) {
    const TDbConfig config = ConfigOf(request.Source);
    auto ras = LoadSchedule(request.In, host);
    Tdm_Ras dm;
    ConnectOrThrow(dm, config);
    TInstitutionDb& db = dm.Db();
    {
        TRasEdit step(*ras, StepName::Import);
        switch (request.Kind) {
        case TImportKind::Teachers: {
            const std::vector<TDbPrep> rows = db.Prep();
            ImportAllPrep(*ras, rows);
            out << "Импортировано преподавателей: " << rows.size() << "\n";
            break;
        }
        case TImportKind::Rooms: {
            std::vector<TAudRec> buffer;
            ImportAudToBuffer(db.Rooms(), buffer);
            const size_t n = buffer.size();
            MoveAllAudToRas(*ras, buffer);
            out << "Импортировано аудиторий: " << n << "\n";
            break;
        }
        case TImportKind::Group:
            out << "Импортировано групп: " << ImportGroups(*ras, db, request) << "\n";
            break;
        }
    }
    ras->FileName = request.Out;
    ras->SaveRas();
    out << "Записан файл " << request.Out << "\n";
    return ExitOk;
}

bool ReadPassport(const TDbSource& source, std::string& city, std::string& nameSS) {
    try {
        Tdm_Ras dm;
        if (!dm.Connect(ConfigOf(source)).isEmpty())
            return false;
        const TPasport p = dm.Db().Pasport();
        city = U8(p.City.View());
        nameSS = U8(p.NameSS.View());
        return true;
    } catch (const ERasError&) {
        return false;
    }
}
