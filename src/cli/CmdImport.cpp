// tavrilo-cli import IN.rsp -o OUT.rsp [--db FILE | --service NAME]
//     (--teachers | --rooms | --group --suz KODSUZ --year N --per N [--gr KODGR])
// imports from the institution database into a schedule and writes it.

#include "Cli.h"
#include "DbTool.h"

namespace {

// The parser writes option values straight into these fields, so the object must stay in place
// from Declare until Run has finished. Run then adds what the parser cannot store directly, the
// kind of import and which options were actually given, and hands the completed request to
// ImportCommand, whose result becomes the exit code.
struct TImport : TCliCommand {
    TImportRequest Request;
    bool Teachers = false, Rooms = false, Group = false;
    std::string KodGr;
    CLI::Option* GrGiven = nullptr;
    CLI::Option* Db = nullptr;
    CLI::Option* Service = nullptr;

    void Declare(CLI::App& cmd) override {
        cmd.add_option("ВХОД", Request.In, "файл расписания")->required();
        cmd.add_option("-o", Request.Out, "куда записать расписание с импортом")
            ->type_name("ВЫХОД.rsp")
            ->required();
        Db = cmd.add_option("--db", Request.Source.DbFile, "файл базы данных SQLite")
                 ->type_name("ФАЙЛ");
        Service = cmd.add_option("--service", Request.Source.Service, "служба PostgreSQL (libpq)")
                      ->type_name("ИМЯ")
                      ->excludes(Db);

        // With require_option(1) the group accepts exactly one of its three flags, so giving none
        // or two fails while the arguments are parsed, before Run.
        CLI::App* kind = cmd.add_option_group("Что импортировать");
        kind->add_flag("--teachers", Teachers, "все преподаватели (как «Добавить все»)");
        kind->add_flag("--rooms", Rooms, "все аудитории: в буфер и из буфера в расписание");
        auto* group = kind->add_flag("--group", Group, "группы специальности с учебным планом");
        kind->require_option(1);

        auto* suz = cmd.add_option("--suz", Request.KodSuz, "код специальности")->type_name("КОД");
        auto* year = cmd.add_option("--year", Request.YearNum, "год обучения")->type_name("N");
        auto* per = cmd.add_option("--per", Request.PerNum, "период обучения")->type_name("N");
        GrGiven = cmd.add_option("--gr", KodGr, "одна группа (без него: все группы специальности)")
                      ->type_name("ГРУППА");
        // The dependency runs both ways: --group demands --suz, --year and --per, and each of
        // these, like --gr, demands --group. Thus --teachers --suz X is refused. Only --gr is
        // absent from the first list, which keeps it optional.
        group->needs(suz)->needs(year)->needs(per);
        for (CLI::Option* o : {suz, year, per, GrGiven})
            o->needs(group);
    }

    int Run(TCliContext& ctx) override {
        // Group is the fallback without a test of its own flag; this relies on the option group
        // having let exactly one flag through.
        Request.Kind =
            Teachers ? TImportKind::Teachers : (Rooms ? TImportKind::Rooms : TImportKind::Group);
        // The count, not an empty string, tells whether --gr was given; without it Request.KodGr
        // keeps its initial value, which stands for all groups of the speciality.
        if (GrGiven->count() > 0)
            Request.KodGr = KodGr;
        Request.Source.DbGiven = Db->count() > 0;
        Request.Source.ServiceGiven = Service->count() > 0;
        return ImportCommand(Request, ctx.Host, ctx.Out);
    }
};

const TCliRegistrar reg("import",
                        "ВХОД.rsp -o ВЫХОД.rsp [--db ФАЙЛ | --service ИМЯ] (--teachers | "
                        "--rooms | --group --suz КОД --year N --per N [--gr ГРУППА])",
                        "импорт из базы данных учебного заведения", CliCommand<TImport>);

} // namespace
