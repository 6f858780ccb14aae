// tavrilo-gen: writes a generated institution to a schedule file.
//   tavrilo-gen [--tiny|--medium|--full] [--seed N] [--groups N] [--weeks N]
//               [--typical] [--streams N] [--subgroups PCT] [--no-posaud]
//               [--fixed PCT] [--placed PCT] [--consistent] [--teachers N]
//               [--rooms N] [--subjects N] [--lessons N] [--additional N] -o FILE.rsp

#include "Generator.h"

#include "model/ERasError.h"

#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>

int main(int argc, char** argv) {
    TGenOptions o = TinyInstance();
    std::string out;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto next = [&]() -> int {
            if (i + 1 >= argc) {
                std::cerr << "Параметр " << a << " требует значения\n";
                std::exit(2);
            }
            return std::atoi(argv[++i]);
        };
        if (a == "--tiny")
            o = TinyInstance(o.Seed);
        else if (a == "--medium")
            o = MediumInstance(o.Seed);
        else if (a == "--full")
            o = FullInstance(o.Seed);
        else if (a == "--seed")
            o.Seed = static_cast<uint32_t>(next());
        else if (a == "--groups")
            o.Groups = next();
        else if (a == "--weeks")
            o.Weeks = next();
        else if (a == "--typical")
            o.Typical = true;
        else if (a == "--streams")
            o.Streams = next();
        else if (a == "--subgroups")
            o.SubgroupShare = next();
        else if (a == "--no-posaud")
            o.PossibleRooms = false;
        else if (a == "--fixed")
            o.FixedShare = next();
        else if (a == "--placed")
            o.PlacedShare = next();
        else if (a == "--consistent")
            o.Consistent = true;
        else if (a == "--teachers")
            o.Teachers = next();
        else if (a == "--rooms")
            o.Rooms = next();
        else if (a == "--subjects")
            o.SubjectsPerGroup = next();
        else if (a == "--lessons")
            o.LessonsPerSubject = next();
        else if (a == "--additional")
            o.AdditionalLessons = next();
        else if (a == "-o" && i + 1 < argc)
            out = argv[++i];
        else {
            std::cerr << "Неизвестный параметр: " << a << "\n";
            return 2;
        }
    }
    if (out.empty()) {
        std::cerr << "Укажите файл: -o ФАЙЛ.rsp\n";
        return 2;
    }
    try {
        auto ras = std::make_unique<TRaspisaniy>();
        GenerateInstitution(*ras, o);
        ras->FileName = out;
        ras->SaveRas();
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 2;
    }
    return 0;
}
