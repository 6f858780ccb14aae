// tavrilo-gen: writes a generated institution to a schedule file.
//   tavrilo-gen [--tiny|--medium|--tight|--planted|--compact|--full|--college|--capacity]
//               [--seed N] [--groups N]
//   [--weeks N]
//               [--typical] [--streams N] [--subgroups PCT] [--no-posaud]
//               [--fixed PCT] [--placed PCT] [--consistent] [--teachers N]
//               [--rooms N] [--subjects N] [--lessons N] [--additional N] -o FILE.rsp
// The size preset is applied first, then every option given changes it.

#include "CliParser.h"
#include "Generator.h"

#include <iostream>
#include <map>
#include <memory>
#include <string>

namespace {

// The numbers the options change, with their help texts.
struct TNumberOption {
    // Serves three times as the same key: to register the option, to index TGenArgs::Numbers, and
    // to ask the parser in Apply whether the option was given.
    const char* Name;
    // A pointer to member lets one loop write whichever field a row names. It can point only at an
    // int field, so options of other types, such as the seed, are registered by hand in main.
    int TGenOptions::*Field;
    const char* Help;
};

// Adding a row is enough for a new numeric option, since main registers and Apply copies by
// walking this table.
const TNumberOption NumberOptions[] = {
    {"--groups", &TGenOptions::Groups, "групп"},
    {"--weeks", &TGenOptions::Weeks, "недель"},
    {"--streams", &TGenOptions::Streams, "потоков"},
    {"--subgroups", &TGenOptions::SubgroupShare, "процент занятий с двумя подгруппами"},
    {"--fixed", &TGenOptions::FixedShare, "процент закреплённых занятий"},
    {"--placed", &TGenOptions::PlacedShare, "процент заранее размещённых занятий"},
    {"--teachers", &TGenOptions::Teachers, "преподавателей"},
    {"--rooms", &TGenOptions::Rooms, "аудиторий"},
    {"--subjects", &TGenOptions::SubjectsPerGroup, "предметов у группы"},
    {"--lessons", &TGenOptions::LessonsPerSubject, "занятий у предмета"},
    {"--additional", &TGenOptions::AdditionalLessons, "дополнительных занятий"},
};

// What the command line asks for, before it is applied to a preset.
struct TGenArgs {
    // At most one of these is set after parsing; with none set, Apply falls through to the tiny
    // preset.
    bool Tiny = false, Medium = false, Tight = false, Planted = false, Compact = false,
         Full = false, College = false, Capacity = false;
    uint32_t Seed = 1;
    bool Typical = false, NoPosAud = false, Consistent = false;
    // The parser keeps references to these values. Map nodes stay where they are when further keys
    // are inserted, so the references remain valid; a container that moves its elements would
    // break them.
    std::map<std::string, int> Numbers;
    std::string Out;
};

// Call it after parsing, because it reads the parser's option counts as well as the stored values.
TGenOptions Apply(const CLI::App& app, TGenArgs& a) {
    // Tiny is not tested, as it is the last alternative. The order of the tests does not matter
    // while the option group admits one size flag at most.
    TGenOptions o = a.Medium     ? MediumInstance(a.Seed)
                    : a.Tight    ? TightMediumInstance(a.Seed)
                    : a.Compact  ? PlantedCompactInstance(a.Seed)
                    : a.Planted  ? PlantedMediumInstance(a.Seed)
                    : a.Full     ? FullInstance(a.Seed)
                    : a.College  ? LargeCollegeInstance(a.Seed)
                    : a.Capacity ? CapacityInstance(a.Seed)
                                 : TinyInstance(a.Seed);
    // Numbers holds 0 for an option that was left out, so the count decides whether to copy. With
    // "--medium --groups 20", Groups goes from 10 to 20 and Weeks stays 8.
    for (const TNumberOption& n : NumberOptions)
        if (app.get_option(n.Name)->count() > 0)
            o.*n.Field = a.Numbers[n.Name];
    // These flags push one way only: a preset that is already consistent, such as the tight one,
    // stays so without the flag, and no option switches possible rooms back on.
    o.Typical = o.Typical || a.Typical;
    o.PossibleRooms = o.PossibleRooms && !a.NoPosAud;
    o.Consistent = o.Consistent || a.Consistent;
    return o;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app("пишет в файл расписания сгенерированное учебное заведение", "tavrilo-gen");
    PrepareCliApp(app);
    TGenArgs a;
    CLI::App* size = app.add_option_group("Размер");
    size->add_flag("--tiny", a.Tiny, "маленькое (по умолчанию)");
    size->add_flag("--medium", a.Medium, "среднее: 10 групп, 8 недель");
    size->add_flag("--tight", a.Tight, "тесное среднее: почти полные недели, мало аудиторий");
    size->add_flag("--planted", a.Planted,
                   "тесное среднее с заведомо полным расписанием: занятия выведены из него");
    size->add_flag("--compact", a.Compact,
                   "как --planted, но в заведомо полном расписании у групп нет окон");
    size->add_flag("--full", a.Full, "прежняя полная ёмкость: 50 групп, 40 недель, 100000 занятий");
    size->add_flag("--college", a.College,
                   "большой колледж: 150 групп, 400 преподавателей, 150 аудиторий, 40 потоков, "
                   "1950 предметов групп, 17 недель");
    size->add_flag("--capacity", a.Capacity,
                   "полная ёмкость: 500 групп, 2000 преподавателей, 1000 аудиторий, 53 недели, "
                   "500000 занятий");
    // Zero or one size flag is accepted; two together are a parse error.
    size->require_option(0, 1);
    app.add_option("--seed", a.Seed, "начальное значение случайных чисел")->type_name("N");
    // Indexing the map here creates the entry with value 0 and hands its address to the parser.
    for (const TNumberOption& n : NumberOptions)
        app.add_option(n.Name, a.Numbers[n.Name], n.Help)->type_name("N");
    app.add_flag("--typical", a.Typical, "типовое расписание");
    app.add_flag("--no-posaud", a.NoPosAud, "без списков возможных аудиторий");
    app.add_flag("--consistent", a.Consistent, "размещённые занятия не пересекаются");
    app.add_option("-o", a.Out, "файл расписания")->type_name("ФАЙЛ.rsp")->required();

    // A request for help arrives as an exception too, but it prints to standard output and exits
    // with 0; bad arguments go to standard error with 2.
    try {
        ParseCli(app, std::vector<std::string>(argv + 1, argv + argc));
    } catch (const CLI::Success&) {
        std::cout << app.help();
        return 0;
    } catch (const ECliArgs& e) {
        std::cerr << e.what() << "\n\n" << app.help();
        return 2;
    }
    try {
        auto ras = std::make_unique<TRaspisaniy>();
        GenerateInstitution(*ras, Apply(app, a));
        // SaveRas takes no path, so the name is set on the document first.
        ras->FileName = a.Out;
        ras->SaveRas();
    } catch (const std::exception& e) {
        // The arguments were well formed by now, so the help is not printed, though the exit code
        // is the same 2.
        std::cerr << e.what() << "\n";
        return 2;
    }
    return 0;
}
