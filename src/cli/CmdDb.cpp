// tavrilo-cli db [--db FILE | --service NAME] [--json]: the institution
// database's connection and every table with its row count after its filter.

#include "Cli.h"
#include "DbTool.h"

#include "model/ERasError.h"

namespace {

int RunDb(const std::vector<std::string>& raw, TCliContext& ctx) {
    TCliArgs args(raw, {"--db", "--service"});
    if (!args.Positional().empty())
        throw ERasError("Использование: tavrilo-cli db [--db ФАЙЛ | --service ИМЯ] [--json]");
    return DbCommand({args.Value("--db"), args.Value("--service")}, args.Has("--json"), ctx.Out);
}

TCliRegistrar reg("db",
                  "db [--db ФАЙЛ | --service ИМЯ] [--json]   подключение к базе данных "
                  "учебного заведения и её таблицы",
                  RunDb);

} // namespace
