// tavrilo-mkdb SCRIPT.sql OUT.sqlite: the build step that turns the demo
// institution's SQL script into the SQLite database the program starts with.

#include "SqlScript.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: tavrilo-mkdb SCRIPT.sql OUT.sqlite\n");
        return 2;
    }
    const QString error =
        BuildSqliteFromFile(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
    if (!error.isEmpty()) {
        std::fprintf(stderr, "tavrilo-mkdb: %s\n", error.toUtf8().constData());
        return 1;
    }
    return 0;
}
