// tavrilo-cli db [--db FILE | --service NAME] [--json]: the institution
// database's connection and every table with its row count after its filter.

#include "Cli.h"
#include "DbTool.h"

namespace {

struct TDb : TCliCommand {
    TDbSource Source;
    bool Json = false;
    CLI::Option* Db = nullptr;
    CLI::Option* Service = nullptr;

    void Declare(CLI::App& cmd) override {
        Db = cmd.add_option("--db", Source.DbFile, "файл базы данных SQLite")->type_name("ФАЙЛ");
        Service = cmd.add_option("--service", Source.Service, "служба PostgreSQL (libpq)")
                      ->type_name("ИМЯ")
                      ->excludes(Db);
        cmd.add_flag("--json", Json, "вывод в формате JSON");
    }

    int Run(TCliContext& ctx) override {
        Source.DbGiven = Db->count() > 0;
        Source.ServiceGiven = Service->count() > 0;
        return DbCommand(Source, Json, ctx.Out);
    }
};

const TCliRegistrar reg("db", "[--db ФАЙЛ | --service ИМЯ] [--json]",
                        "подключение к базе данных учебного заведения и её таблицы",
                        CliCommand<TDb>);

} // namespace
