#include "ui/help/AboutInfo.h"

#include "Version.h"
#include "dbase/DbVersions.h"
#include "export/XlsxVersion.h"

#include <CLI/Version.hpp>
#include <QtGlobal>
#include <unicode/uversion.h>

namespace {

QString IcuVersion() {
    UVersionInfo v;
    u_getVersion(v);
    char text[U_MAX_VERSION_STRING_LENGTH];
    u_versionToString(v, text);
    return QString::fromLatin1(text);
}

// The run-time version, and the build-time one beside it when they differ.
QString RunAndBuild(const QString& run, const QString& build) {
    if (run == build)
        return run;
    return run + " (собрано с " + build + ")";
}

} // namespace

QString ProgramVersion() {
    return QStringLiteral(TAVRILO_VERSION);
}

QString ProgramLicence() {
    // The licence is set once, in the top CMakeLists.txt beside the version,
    // as an SPDX identifier; "LicenseRef-proprietary" names a licence of the
    // program's own, outside SPDX's list.
    QString id = QStringLiteral(TAVRILO_LICENSE);
    if (id == "LicenseRef-proprietary")
        return QStringLiteral(
            "собственная (несвободная): права на программу принадлежат её авторам");
    return id;
}

std::vector<TLibraryInfo> UsedLibraries() {
    return {
        {"Qt", RunAndBuild(qVersion(), QT_VERSION_STR), "LGPL 3", "окна, печать, база данных"},
        {"ICU", RunAndBuild(IcuVersion(), U_ICU_VERSION), "Unicode License",
         "русский порядок сортировки, кодировки"},
        {"libxlsxwriter", QString::fromStdString(XlsxWriterVersion()), "BSD 2-Clause",
         "выгрузка в Excel"},
        {"CLI11", CLI11_VERSION, "BSD 3-Clause", "разбор команд tavrilo-cli"},
        {"SQLite", SqliteVersion(), "общественное достояние", "демонстрационная база данных"},
        {"PostgreSQL (libpq)", PostgresClientVersion(), "PostgreSQL License",
         "база данных учебного заведения на сервере"},
    };
}
