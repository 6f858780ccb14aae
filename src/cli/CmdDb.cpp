// tavrilo-cli db [--db FILE | --service NAME] [--json]: the institution
// database's connection and every table with its row count after its filter.

#include "Cli.h"
#include "DbTool.h"

namespace {

struct TDb : TCliCommand {
    TDbSource Source;
    bool Json = false;

    void Declare(CLI::App& cmd) override {
        auto* db =
            cmd.add_option("--db", Source.DbFile, "файл базы данных SQLite")->type_name("ФАЙЛ");
        cmd.add_option("--service", Source.Service, "служба PostgreSQL (libpq)")
            ->type_name("ИМЯ")
            ->excludes(db);
        cmd.add_flag("--json", Json, "вывод в формате JSON");
    }

    int Run(TCliContext& ctx) override { return DbCommand(Source, Json, ctx.Out); }
};

const TCliRegistrar reg("db", "[--db ФАЙЛ | --service ИМЯ] [--json]",
                        "подключение к базе данных учебного заведения и её таблицы",
                        CliCommand<TDb>);

} // namespace
