# The Debian package of the two programs and their data, built by CPack
# (scripts/package): cpack -G DEB in a configured build folder.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tavrilo)
set(CPACK_PACKAGE_VENDOR ${TAVRILO_VENDOR})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${TAVRILO_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The programs without their debugging information: a package of a few
# megabytes instead of a hundred.
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${TAVRILO_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${TAVRILO_HOMEPAGE})
# The libraries the programs link (Qt, ICU, libxlsxwriter, ...) as computed by
# dpkg-shlibdeps, and the toolkit's parts loaded at run time: the SQLite driver
# of the demo database, the Russian texts of the standard dialogs, a font.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite, qt6-translations-l10n, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "libqt6sql6-psql")
# tavrilo_VERSION-REVISION_ARCH.deb
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
# The summary line, then the long description: English, then Russian (a
# control file has one description; both languages go into it). CPack indents
# the long description's lines itself; "." is an empty line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "class timetable planner for a college / расписание занятий колледжа
Tavrilo plans the weekly class timetable of one college for one teaching
period: groups, curricula, teachers, rooms and the hour grid, entered or
imported from the institution database (SQLite or PostgreSQL); automatic and
manual placement of lessons, the teaching load, printed timetables and load
reports (print, PDF, Excel). The interface is Russian. The package holds the
desktop program tavrilo and the command-line tool tavrilo-cli.
.
ТАВРИЛО составляет недельное расписание занятий колледжа на один период
обучения: группы, учебные планы, преподаватели, аудитории и сетка часов,
введённые вручную или импортированные из базы данных учебного заведения
(SQLite или PostgreSQL); автоматическая и ручная расстановка занятий, учёт
нагрузки, печать расписаний и отчётов по нагрузке (печать, PDF, Excel).
В пакете настольная программа tavrilo и программа командной строки
tavrilo-cli.")
# Only what the installation rules name goes in (no tests, no benchmarks).
set(CPACK_DEB_COMPONENT_INSTALL OFF)

include(CPack)
