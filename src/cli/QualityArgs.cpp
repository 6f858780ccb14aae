/*
 * Builds the quality settings in two layers: the user's settings file first, then the command-line
 * options on top. Declare binds the options to the fields of TQualityArgs, so Settings sees them
 * only once the command line has been parsed. Text values of both layers go through Set, whose
 * error names the place the bad value came from.
 */
#include "QualityArgs.h"

#include "model/ERasError.h"

#include <QSettings>

namespace {

constexpr const char* Keys[] = {"Order", "TeacherGapsPerDay", "GroupsNoGaps", "GroupDayHours",
                                "TeacherDayHours"};

void Set(TQualitySettings& set, const std::string& key, const std::string& value,
         const std::string& where) {
    if (!SetQualitySetting(set, key, value))
        throw ERasError("Недопустимое значение " + where + ": " + value);
}

} // namespace

TQualitySettings UserQualitySettings() {
    TQualitySettings set;
    QSettings s(QSettings::IniFormat, QSettings::UserScope, "tavrilo", "tavrilo");
    s.beginGroup(QStringLiteral("Improve"));
    for (const char* key : Keys) {
        const QVariant v = s.value(QString::fromLatin1(key));
        // A missing key is skipped, so the default in TQualitySettings stays in force.
        if (!v.isValid())
            continue;
        // A list written without quotes comes back as a list of its parts.
        const QString text = v.typeId() == QMetaType::QStringList
                                 ? v.toStringList().join(QLatin1Char(','))
                                 : v.toString();
        Set(set, key, text.toStdString(), std::string("Improve/") + key);
    }
    return set;
}

void TQualityArgs::Declare(CLI::App& cmd) {
    cmd.add_option("--order", Order,
                   "порядок показателей через запятую: group_gaps, teacher_gaps, long_days, "
                   "same_subject")
        ->type_name("СПИСОК");
    cmd.add_option("--teacher-gaps", TeacherGaps, "допустимые окна преподавателя в день")
        ->type_name("ЧАСОВ")
        ->check(CLI::Range(0, MaxDayWH));
    cmd.add_option("--group-day-hours", GroupDayHours, "желаемое число часов группы в день")
        ->type_name("ЧАСОВ")
        ->check(CLI::Range(0, MaxDayWH));
    cmd.add_option("--teacher-day-hours", TeacherDayHours,
                   "желаемое число часов преподавателя в день")
        ->type_name("ЧАСОВ")
        ->check(CLI::Range(0, MaxDayWH));
    cmd.add_flag("--no-group-gaps", NoGroupGaps, "группы без окон как жёсткое правило");
}

TQualitySettings TQualityArgs::Settings() const {
    // The file is read in full before the options, so a bad value in it is refused even when an
    // option would replace it.
    TQualitySettings set = UserQualitySettings();
    if (!Order.empty())
        Set(set, "Order", Order, "--order");
    // The fields start at -1, meaning not given. Zero is a real value: --teacher-gaps 0 replaces a
    // 2 from the file.
    if (TeacherGaps >= 0)
        set.TeacherAllowedGaps = TeacherGaps;
    if (GroupDayHours >= 0)
        set.GroupDayHours = GroupDayHours;
    if (TeacherDayHours >= 0)
        set.TeacherDayHours = TeacherDayHours;
    // The flag can only switch the rule on; without it the file's value stands.
    if (NoGroupGaps)
        set.GroupsNoGaps = true;
    return set;
}
