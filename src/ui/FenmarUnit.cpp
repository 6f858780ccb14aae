#include "ui/FenmarUnit.h"

#include "model/Cp1251.h"
#include "model/TextUtil.h"

#include <QAction>
#include <QComboBox>
#include <QIODevice>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QSettings>
#include <QWidget>

namespace {

const QString LastFileKey = QStringLiteral("Последний файл");
const QString LocaleSection = QStringLiteral("Переменные определяющие локализацию");

// The INI text as the settings file holds it: sections in brackets, lines
// key=value, names and values in UTF-8 as they are ("[Последний файл]"), where
// the toolkit's own INI writer would escape every non-Latin letter of a name.
bool ReadIni(QIODevice& device, QSettings::SettingsMap& map) {
    QString section;
    const QStringList lines = QString::fromUtf8(device.readAll()).split('\n');
    for (QString line : lines) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(';') || line.startsWith('#'))
            continue;
        if (line.startsWith('[') && line.endsWith(']')) {
            section = line.mid(1, line.size() - 2);
            continue;
        }
        const qsizetype eq = line.indexOf('=');
        if (eq <= 0)
            continue;
        const QString key = line.left(eq).trimmed();
        map.insert(section.isEmpty() ? key : section + '/' + key, line.mid(eq + 1).trimmed());
    }
    return true;
}

bool WriteIni(QIODevice& device, const QSettings::SettingsMap& map) {
    QMap<QString, QStringList> sections;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        const qsizetype slash = it.key().indexOf('/');
        const QString section = slash < 0 ? QString() : it.key().left(slash);
        const QString key = slash < 0 ? it.key() : it.key().mid(slash + 1);
        const QVariant& v = it.value();
        const QString text =
            v.typeId() == QMetaType::Bool ? (v.toBool() ? "1" : "0") : v.toString();
        sections[section] << key + '=' + text;
    }
    QString out;
    for (auto it = sections.cbegin(); it != sections.cend(); ++it) {
        if (!it.key().isEmpty())
            out += '[' + it.key() + "]\n";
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

// Opened for each read or write and closed at once, so that nothing is cached.
QSettings SettingsFile() {
    return QSettings(SettingsFormat(), QSettings::UserScope, "tavrilo", "tavrilo");
}

bool Sizeable(const QWidget* form) {
    return form->minimumSize() != form->maximumSize();
}

// The named menu items of a form, each once: the items of its menu bar, then
// those of its menus in the order of the form's menus.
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

void SaveFormPos(QWidget* form) {
    QSettings s = SettingsFile();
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
        QSettings s = SettingsFile();
        s.beginGroup(form->objectName());
        if (Sizeable(form)) {
            form->resize(s.value("Width", form->width()).toInt(),
                         s.value("Height", form->height()).toInt());
        }
        // Without a stored position the platform places the window (a dialog
        // over its parent); moving it to its current, not yet placed, position
        // would pin it to the screen's corner.
        if (s.contains("Left") || s.contains("Top"))
            form->move(s.value("Left", form->x()).toInt(), s.value("Top", form->y()).toInt());
        for (QAction* a : MenuItems(form)) {
            if (a->isCheckable())
                a->setChecked(s.value(a->objectName(), false).toBool());
        }
        s.endGroup();
    }
    LoadLocale();
}

void SaveLastFile(const QString& path) {
    SettingsFile().setValue(LastFileKey + "/" + LastFileKey, path);
}

QString LoadLastFile() {
    return SettingsFile().value(LastFileKey + "/" + LastFileKey, QString()).toString();
}

QString& sGrName() {
    static QString name;
    return name;
}

void LoadLocale() {
    QSettings s = SettingsFile();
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
    const QSettings s = SettingsFile();
    TUndoLimits l;
    bool ok = false;
    const int steps = s.value(QStringLiteral("Undo/Steps"), l.Steps).toInt(&ok);
    if (ok && steps >= 1)
        l.Steps = steps;
    const int mb = s.value(QStringLiteral("Undo/MegaBytes"), l.MegaBytes).toInt(&ok);
    if (ok && mb >= 0)
        l.MegaBytes = mb;
    return l;
}

TImproveSettings LoadImproveSettings() {
    const QSettings s = SettingsFile();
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
