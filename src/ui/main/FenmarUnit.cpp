#include "ui/main/FenmarUnit.h"

#include "model/Cp1251.h"
#include "model/TextUtil.h"
#include "ui/main/IniText.h"

#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIODevice>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSet>
#include <QSettings>
#include <QWidget>

#include <algorithm>
#include <climits>

namespace {

const QString LastFileKey = QStringLiteral("Последний файл");
const QString LocaleSection = QStringLiteral("Переменные определяющие локализацию");

// The INI text as the settings file holds it: sections in brackets, lines
// key=value, names and values in UTF-8 as they are ("[Последний файл]"), where
// the toolkit's own INI writer would escape every non-Latin letter of a name;
// only the characters that could end a line, a key or a value are escaped
// (IniText.h), the way the toolkit's INI reader reads them.
bool ReadIni(QIODevice& device, QSettings::SettingsMap& map) {
    QString section;
    const QStringList lines = QString::fromUtf8(device.readAll()).split('\n');
    for (QString line : lines) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(';') || line.startsWith('#'))
            continue;
        if (line.startsWith('[') && line.endsWith(']')) {
            section = IniUnescapedName(QStringView(line).mid(1, line.size() - 2));
            continue;
        }
        const qsizetype eq = line.indexOf('=');
        if (eq <= 0)
            continue;
        const QString key = IniUnescapedName(QStringView(line).left(eq).trimmed());
        map.insert(section.isEmpty() ? key : section + '/' + key,
                   IniUnescapedValue(QStringView(line).mid(eq + 1)));
    }
    return true;
}

bool WriteIni(QIODevice& device, const QSettings::SettingsMap& map) {
    QMap<QString, QStringList> sections;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        const qsizetype slash = it.key().indexOf('/');
        const QString section = slash < 0 ? QString() : it.key().left(slash);
        const QString key = slash < 0 ? it.key() : it.key().mid(slash + 1);
        sections[section] << IniEscapedName(key) + '=' + IniEscapedValue(it.value());
    }
    QString out;
    for (auto it = sections.cbegin(); it != sections.cend(); ++it) {
        if (!it.key().isEmpty())
            out += '[' + IniEscapedName(it.key()) + "]\n";
        out += it.value().join('\n') + "\n\n";
    }
    return device.write(out.toUtf8()) >= 0;
}

} // namespace

QSettings::Format SettingsFormat() {
    static const QSettings::Format format = QSettings::registerFormat("ini", ReadIni, WriteIni);
    return format;
}

namespace {

std::function<void(const QString&)>& SettingsWarning() {
    static std::function<void(const QString&)> warn;
    return warn;
}
bool& SettingsWarned() {
    static bool warned = false;
    return warned;
}

// Why the settings file at path cannot be read or written, as far as the
// file system tells.
QString SettingsProblem(const QString& path) {
    const QFileInfo file(path);
    if (file.isDir())
        return QStringLiteral("это папка, а не файл");
    if (file.exists() && !file.isReadable())
        return QStringLiteral("нет прав на чтение");
    if (file.exists() && !file.isWritable())
        return QStringLiteral("нет прав на запись");
    const QFileInfo folder(file.absolutePath());
    if (!folder.isDir())
        return "нет папки " + folder.filePath();
    if (!folder.isWritable())
        return "в папку " + folder.filePath() + " нельзя записывать";
    return QStringLiteral("нет доступа");
}

void ReportSettingsProblem(const QString& path) {
    if (SettingsWarned() || !SettingsWarning())
        return;
    SettingsWarned() = true;
    SettingsWarning()("Не удалось прочитать или записать файл настроек " + path + ": " +
                      SettingsProblem(path) +
                      ". Положение окон, отметки меню и последний файл не будут сохранены.");
}

// A stored whole number, held to the range of int (a larger one is the
// largest); fallback when the key holds no number.
int StoredInt(const QSettings& s, const QString& key, int fallback) {
    bool ok = false;
    const long long v = s.value(key).toString().trimmed().toLongLong(&ok);
    return ok ? static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)) : fallback;
}

// The screens' area the windows can take: all screens together.
QRect ScreenArea(const QWidget* form) {
    const QScreen* screen = form->screen() ? form->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableVirtualGeometry() : QRect();
}

// The stored size, kept between the window's bounds and within the screens.
QSize StoredSize(const QSettings& s, const QWidget* form, const QRect& area) {
    QSize size(StoredInt(s, "Width", form->width()), StoredInt(s, "Height", form->height()));
    // A window without a minimum of its own is never smaller than its contents need.
    const QSize least =
        form->minimumSize().isEmpty() ? form->minimumSizeHint() : form->minimumSize();
    if (area.isValid())
        size = size.boundedTo(area.size());
    return size.expandedTo(least.expandedTo(QSize(1, 1))).boundedTo(form->maximumSize());
}

// The stored position, moved so that a window of that size lies on the screens.
QPoint StoredPos(const QSettings& s, const QWidget* form, const QSize& size, const QRect& area) {
    QPoint pos(StoredInt(s, "Left", form->x()), StoredInt(s, "Top", form->y()));
    if (!area.isValid())
        return pos;
    pos.setX(
        std::clamp(pos.x(), area.left(), std::max(area.left(), area.right() + 1 - size.width())));
    pos.setY(
        std::clamp(pos.y(), area.top(), std::max(area.top(), area.bottom() + 1 - size.height())));
    return pos;
}

bool Sizeable(const QWidget* form) {
    return form->minimumSize() != form->maximumSize();
}

// The named menu items of a form, each once: the items of its menu bar, then
// those of its menus in the order of the form's menus.
// The mark of a menu item the settings file has none for.
bool DefaultChecked(const QAction* a) {
    return a->property(CheckedByDefaultProperty).toBool();
}

QList<QAction*> MenuItems(QWidget* form) {
    QList<QAction*> items;
    QSet<QAction*> seen;
    auto add = [&](const QList<QAction*>& actions) {
        for (QAction* a : actions) {
            if (a->objectName().isEmpty() || a->isSeparator() || seen.contains(a))
                continue;
            seen.insert(a);
            items.append(a);
        }
    };
    for (QMenuBar* bar : form->findChildren<QMenuBar*>())
        add(bar->actions());
    for (QMenu* menu : form->findChildren<QMenu*>())
        add(menu->actions());
    return items;
}

bool SameText(const QString& a, const QString& b) {
    return SameTextLatinCase(Cp(a.toStdString()), Cp(b.toStdString()));
}

} // namespace

// Opened for each read or write and closed at once, so that nothing is cached.
TSettingsFile::TSettingsFile()
    : QSettings(SettingsFormat(), QSettings::UserScope, "tavrilo", "tavrilo") {}

TSettingsFile::~TSettingsFile() {
    sync();
    if (status() != QSettings::NoError)
        ReportSettingsProblem(fileName());
}

void SetSettingsWarning(std::function<void(const QString&)> warn) {
    SettingsWarning() = std::move(warn);
    SettingsWarned() = false;
}

void SaveFormPos(QWidget* form) {
    TSettingsFile s;
    s.beginGroup(form->objectName());
    // The position is that of the window frame, as move() takes it back; the
    // size is that of the window's inside, as resize() takes it back. So a
    // window comes back where it was, not lower by its title bar each run.
    if (Sizeable(form)) {
        s.setValue("Height", form->height());
        s.setValue("Width", form->width());
    }
    s.setValue("Left", form->x());
    s.setValue("Top", form->y());
    for (QAction* a : MenuItems(form))
        s.setValue(a->objectName(), a->isChecked() ? 1 : 0);
    s.endGroup();
}

void LoadFormPos(QWidget* form) {
    {
        TSettingsFile s;
        s.beginGroup(form->objectName());
        const QRect area = ScreenArea(form);
        if (Sizeable(form))
            form->resize(StoredSize(s, form, area));
        // Without a stored position the platform places the window (a dialog
        // over its parent); moving it to its current, not yet placed, position
        // would pin it to the screen's corner.
        if (s.contains("Left") || s.contains("Top"))
            form->move(StoredPos(s, form, form->size(), area));
        for (QAction* a : MenuItems(form)) {
            if (a->isCheckable())
                a->setChecked(s.value(a->objectName(), DefaultChecked(a)).toBool());
        }
        s.endGroup();
    }
    LoadLocale();
}

void SaveLastFile(const QString& path) {
    TSettingsFile().setValue(LastFileKey + "/" + LastFileKey, path);
}

QString LoadLastFile() {
    return TSettingsFile().value(LastFileKey + "/" + LastFileKey, QString()).toString();
}

QString& sGrName() {
    static QString name;
    return name;
}

void LoadLocale() {
    TSettingsFile s;
    const QString key = LocaleSection + "/sGrName";
    s.setValue(key, sGrName());
    const QString v = s.value(key, QStringLiteral("Класс")).toString();
    sGrName() = v.isEmpty() ? QStringLiteral("Класс") : v;
    // The file then holds the word in use, also after the first call.
    if (v != sGrName())
        s.setValue(key, sGrName());
}

bool ComboHasText(const QString& text, const QComboBox* combo) {
    for (int i = 0; i < combo->count(); ++i) {
        if (SameText(text, combo->itemText(i)))
            return true;
    }
    return false;
}

bool ListHasText(const QString& text, const QListWidget* list) {
    for (int i = 0; i < list->count(); ++i) {
        if (SameText(text, list->item(i)->text()))
            return true;
    }
    return false;
}

TUndoLimits LoadUndoLimits() {
    const TSettingsFile s;
    TUndoLimits l;
    const int steps = StoredInt(s, QStringLiteral("Undo/Steps"), l.Steps);
    if (steps >= 1)
        l.Steps = std::min(steps, MaxUndoSteps);
    const int mb = StoredInt(s, QStringLiteral("Undo/MegaBytes"), l.MegaBytes);
    if (mb >= 0)
        l.MegaBytes = std::min(mb, MaxUndoMegaBytes);
    return l;
}

TImproveSettings LoadImproveSettings() {
    const TSettingsFile s;
    TImproveSettings l;
    bool ok = false;
    const double seconds = s.value(QStringLiteral("Improve/Seconds"), l.Seconds).toDouble(&ok);
    if (ok && seconds >= 0.1 && seconds <= 3600)
        l.Seconds = seconds;
    const unsigned seed = s.value(QStringLiteral("Improve/Seed"), l.Seed).toUInt(&ok);
    if (ok)
        l.Seed = seed;
    for (const char* key :
         {"Order", "TeacherGapsPerDay", "GroupsNoGaps", "GroupDayHours", "TeacherDayHours"}) {
        const QVariant v = s.value(QStringLiteral("Improve/") + QLatin1String(key));
        if (!v.isValid())
            continue;
        // A list written without quotes may come back as its parts.
        const QString text = v.typeId() == QMetaType::QStringList
                                 ? v.toStringList().join(QLatin1Char(','))
                                 : v.toString();
        SetQualitySetting(l.Quality, key, text.toStdString());
    }
    return l;
}
