// Whole-file reading and writing through the POSIX calls: exclusive creation
// of the temporary file, fsync of the file and of its folder, rename, and a
// read that looks at the open descriptor before it reads anything.

#include "model/SafeFile.h"

#include "model/ERasError.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Symbolic links followed on the way to the real target at most; the system
// gives up after as many.
constexpr int MaxLinkHops = 40;
// Bytes of the target's name that the temporary name repeats: enough to tell
// whose it is, short enough that the temporary name is never too long where
// the target's name is not.
constexpr size_t TempNameStem = 64;
constexpr int TempNameTries = 100;

[[noreturn]] void Fail(const std::string& what, const std::string& path, int err) {
    throw ERasError(what + " - " + path + ": " + SystemErrorText(err));
}

std::string FolderOf(const std::string& path) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    return folder.empty() ? "." : folder.string();
}

std::string NameOf(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

// A hidden file beside others in folder: "." + name.
std::string HiddenIn(const std::string& folder, const std::string& name) {
    return (std::filesystem::path(folder) / ("." + name)).string();
}

// The file a save must replace: path itself, or where its chain of symbolic
// links ends (a link to a file not yet there names that new file).
std::string RealTarget(const std::string& path) {
    std::string cur = path;
    for (int hop = 0; hop < MaxLinkHops; ++hop) {
        struct stat st {};
        if (lstat(cur.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return cur;
        std::string to(static_cast<size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
        const ssize_t n = readlink(cur.c_str(), to.data(), to.size());
        if (n < 0)
            Fail("Не удалось прочитать ссылку", cur, errno);
        to.resize(static_cast<size_t>(n));
        // A relative link is read from the link's folder; an absolute one replaces it.
        cur = (std::filesystem::path(FolderOf(cur)) / to).string();
    }
    Fail("Не удалось записать файл", path, ELOOP);
}

// At most max bytes of a file name, not cutting a UTF-8 character in two.
std::string Stem(const std::string& name, size_t max) {
    if (name.size() <= max)
        return name;
    size_t n = max;
    while (n > 0 && (static_cast<unsigned char>(name[n]) & 0xC0) == 0x80)
        --n;
    return name.substr(0, n);
}

std::string RandomSuffix() {
    thread_local std::mt19937_64 gen{std::random_device{}() ^
                                     static_cast<unsigned long long>(getpid())};
    static const char digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::uniform_int_distribution<int> pick(0, 35);
    std::string s(8, '0');
    for (char& c : s)
        c = digits[pick(gen)];
    return s;
}

// Creates a new temporary file beside target; never opens an existing file or
// a link. Returns the descriptor and sets tmp to its name.
int CreateTemp(const std::string& path, const std::string& target, mode_t mode, std::string& tmp) {
    const std::string folder = FolderOf(target);
    const auto fail = [&](int err) {
        throw ERasError("Не удалось записать файл - " + path + ": в папке " + folder +
                        " не создается временный файл: " + SystemErrorText(err));
    };
    const std::string stem = Stem(NameOf(target), TempNameStem);
    for (int i = 0; i < TempNameTries; ++i) {
        tmp = HiddenIn(folder, stem + "." + RandomSuffix() + ".tmp");
        const int fd =
            open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0)
            return fd;
        if (errno != EEXIST)
            fail(errno);
    }
    fail(EEXIST);
    return -1;
}

bool WriteAll(int fd, std::string_view data);

// A copy of the old file under a fresh temporary name, synced, for a file
// system that cannot give it a second name.
std::string CopyOld(const std::string& path, const std::string& target, mode_t mode) {
    const std::string old = ReadRegularFile(target, static_cast<size_t>(-1) / 2);
    std::string copy;
    const int fd = CreateTemp(path, target, 0600, copy);
    if (fchmod(fd, mode & 07777) != 0 || !WriteAll(fd, old) || fsync(fd) != 0) {
        const int err = errno;
        close(fd);
        unlink(copy.c_str());
        Fail("Не удалось сохранить копию файла", target, err);
    }
    if (close(fd) != 0) {
        const int err = errno;
        unlink(copy.c_str());
        Fail("Не удалось сохранить копию файла", target, err);
    }
    return copy;
}

// A second name for the old file under a fresh temporary name beside it (a
// hard link; a copy where links are not possible). The old file itself is not
// touched.
std::string HoldOld(const std::string& path, const std::string& target, mode_t mode) {
    const std::string stem = Stem(NameOf(target), TempNameStem);
    for (int i = 0; i < TempNameTries; ++i) {
        std::string held = HiddenIn(FolderOf(target), stem + "." + RandomSuffix() + ".bak.tmp");
        if (link(target.c_str(), held.c_str()) == 0)
            return held;
        if (errno != EEXIST)
            return CopyOld(path, target, mode);
    }
    Fail("Не удалось сохранить копию файла", target, EEXIST);
}

bool WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t n = write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// The rename is durable only once the folder is on the disk too. Some file
// systems cannot sync a folder; the file itself is already synced then, so
// a failure here is no reason to report the save as failed.
void SyncFolder(const std::string& folder) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    fsync(fd);
    close(fd);
}

std::string NotRegularText(mode_t mode) {
    if (S_ISDIR(mode))
        return "это папка, а не файл";
    if (S_ISFIFO(mode))
        return "это канал (FIFO), а не обычный файл";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "это устройство, а не обычный файл";
    if (S_ISSOCK(mode))
        return "это сокет, а не обычный файл";
    return "это не обычный файл";
}

// The backup's name must hold nothing, a file or a link (which the rename
// replaces): anything else would stay, and the old contents would go
// without a backup.
void RequireBackupPlace(const std::string& path, const std::string& backup) {
    struct stat st {};
    if (lstat(backup.c_str(), &st) != 0 || S_ISREG(st.st_mode) || S_ISLNK(st.st_mode))
        return;
    throw ERasError("Не удалось записать файл - " + path + ": его резервная копия " + backup +
                    " - " + NotRegularText(st.st_mode) + ". Файл не изменён; уберите " + backup +
                    " или сохраните файл под другим именем");
}

} // namespace

TPrivateFolder::TPrivateFolder() {
    std::error_code ec;
    const std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    std::string tmpl = ((ec ? std::filesystem::path("/tmp") : base) / "tavrilo-XXXXXX").string();
    // mkdtemp makes the folder with the permissions 0700, never an existing one.
    if (!mkdtemp(tmpl.data()))
        Fail("Не удалось создать временную папку", tmpl, errno);
    Folder = tmpl;
}

TPrivateFolder::~TPrivateFolder() {
    std::error_code ec;
    std::filesystem::remove_all(Folder, ec);
}

std::string TPrivateFolder::File(const std::string& name) const {
    return (std::filesystem::path(Folder) / name).string();
}

std::string SystemErrorText(int err) {
    switch (err) {
    case EACCES:
    case EPERM:
        return "нет прав доступа";
    case ENOENT:
        return "нет такого файла или папки";
    case ENOTDIR:
        return "часть пути не является папкой";
    case EISDIR:
        return "это папка, а не файл";
    case ENAMETOOLONG:
        return "слишком длинное имя файла";
    case ELOOP:
        return "слишком много символических ссылок";
    case ENOSPC:
        return "нет места на диске";
    case EDQUOT:
        return "превышена дисковая квота";
    case EROFS:
        return "диск доступен только для чтения";
    case EFBIG:
        return "файл слишком велик";
    case EIO:
        return "ошибка ввода-вывода";
    case EMFILE:
    case ENFILE:
        return "открыто слишком много файлов";
    case EBUSY:
    case ETXTBSY:
        return "файл занят";
    case EEXIST:
        return "файл уже существует";
    case EXDEV:
        return "файл и папка на разных дисках";
    case ENXIO:
    case ENODEV:
        return "устройство недоступно";
    case EAGAIN:
        return "файл временно недоступен";
    case EINTR:
        return "операция прервана";
    default:
        return "системная ошибка номер " + std::to_string(err);
    }
}

std::string BackupPathOf(const std::string& path) {
    return path + ".bak";
}

void SaveFileSafely(const std::string& path, std::string_view data, bool keepBackup) {
    const std::string target = RealTarget(path);
    struct stat st {};
    const bool exists = stat(target.c_str(), &st) == 0;
    if (exists && !S_ISREG(st.st_mode))
        throw ERasError("Не удалось записать файл - " + path + ": " + NotRegularText(st.st_mode));
    if (!exists && errno != ENOENT)
        Fail("Не удалось записать файл", path, errno);
    if (keepBackup && exists)
        RequireBackupPlace(path, BackupPathOf(target));

    // A new file gets the usual permissions less the umask; an existing one
    // keeps its own, set before any data is in the temporary file.
    std::string tmp;
    const int fd = CreateTemp(path, target, exists ? 0600 : 0666, tmp);
    auto failWith = [&](int err, bool open) {
        if (open)
            close(fd);
        unlink(tmp.c_str());
        Fail("Не удалось записать файл", path, err);
    };
    if (exists && fchmod(fd, st.st_mode & 07777) != 0)
        failWith(errno, true);
    if (!WriteAll(fd, data) || fsync(fd) != 0)
        failWith(errno, true);
    if (close(fd) != 0)
        failWith(errno, false);

    std::string held;
    if (keepBackup && exists) {
        try {
            held = HoldOld(path, target, st.st_mode);
        } catch (...) {
            unlink(tmp.c_str());
            throw;
        }
    }
    if (rename(tmp.c_str(), target.c_str()) != 0) {
        const int err = errno;
        if (!held.empty())
            unlink(held.c_str());
        failWith(err, false);
    }
    // The rename replaces a link planted under the backup's name, never what it points to.
    // A rename between two names of one file (two saves that held the same
    // old file) does nothing and leaves the held name: it goes in every case.
    if (!held.empty()) {
        rename(held.c_str(), BackupPathOf(target).c_str());
        unlink(held.c_str());
    }
    SyncFolder(FolderOf(target));
}

std::string ReadRegularFile(const std::string& path, size_t maxBytes) {
    // Without O_NONBLOCK opening a FIFO would wait for a writer.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        Fail("Не удалось открыть файл", path, errno);
    struct stat st {};
    if (fstat(fd, &st) != 0) {
        const int err = errno;
        close(fd);
        Fail("Не удалось открыть файл", path, err);
    }
    if (!S_ISREG(st.st_mode)) {
        close(fd);
        throw ERasError("Не удалось открыть файл - " + path + ": " + NotRegularText(st.st_mode));
    }
    const auto tooLarge = [&] {
        close(fd);
        throw ERasError("Файл - " + path + " слишком велик для расписания: больше " +
                        std::to_string(maxBytes / (size_t{1024} * 1024)) + " МБ");
    };
    if (static_cast<unsigned long long>(st.st_size) > maxBytes)
        tooLarge();

    // The file may grow while it is read: never read more than the limit.
    std::string data(static_cast<size_t>(st.st_size), '\0');
    size_t have = 0;
    for (;;) {
        if (have == data.size()) {
            if (data.size() > maxBytes)
                tooLarge();
            data.resize(std::min(maxBytes + 1, data.size() + 65536));
        }
        const ssize_t n = read(fd, data.data() + have, data.size() - have);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int err = errno;
            close(fd);
            Fail("Не удалось прочитать файл", path, err);
        }
        if (n == 0)
            break;
        have += static_cast<size_t>(n);
    }
    close(fd);
    data.resize(have);
    return data;
}
