#include "publish/Publish.h"

#include "model/ERasError.h"
#include "model/SafeFile.h"
#include "publish/IcsFeed.h"
#include "publish/SitePages.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

std::string PathText(const fs::path& p) {
    return p.string();
}

// The folder as a directory that exists and can take files; refused before
// anything is written when it is something else.
void CheckFolder(const fs::path& folder) {
    if (folder.empty())
        throw ERasError("Не указана папка для публикации");
    std::error_code ec;
    const fs::file_status st = fs::status(folder, ec);
    if (fs::exists(st) && !fs::is_directory(st))
        throw ERasError("Публиковать некуда: «" + PathText(folder) + "» — не папка");
    // The nearest folder that exists must be one: a file in the way cannot
    // become a folder.
    for (fs::path p = folder.parent_path(); !p.empty(); p = p.parent_path()) {
        const fs::file_status up = fs::status(p, ec);
        if (fs::exists(up)) {
            if (!fs::is_directory(up))
                throw ERasError("Публиковать некуда: «" + PathText(p) + "» — не папка");
            break;
        }
        if (p == p.parent_path())
            break;
    }
}

// Creates the folder when missing and proves that a file can be written in it
// with the same safe write the site uses; the probe file is ours to remove.
void PrepareFolder(const fs::path& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec)
        throw ERasError("Папку «" + PathText(folder) +
                        "» не создать: " + SystemErrorText(ec.value()));
    fs::path probe;
    for (int i = 0;; ++i) {
        probe = folder / (".tavrilo-write-check-" + std::to_string(i));
        if (!fs::exists(fs::symlink_status(probe, ec)))
            break;
    }
    try {
        SaveFileSafely(probe.string(), "");
    } catch (const ERasError&) {
        throw ERasError("В папку «" + PathText(folder) + "» нельзя записать файлы");
    }
    fs::remove(probe, ec);
}

} // namespace

TPublishResult PublishSite(const TRaspisaniy& ras, const TPublishRequest& request,
                           const TPublishProgress& progress) {
    const fs::path folder(request.Folder);
    CheckFolder(folder);
    const TSite site = BuildSite(ras, request.Site);
    const TIcsZone zone = IcsZoneOf(request.Site.Bells, site.From);
    PrepareFolder(folder);

    TPublishResult result;
    const int total = 1 + 2 * static_cast<int>(site.Pages.size());
    int done = 0;
    const auto write = [&](const std::string& name, const std::string& text) {
        SaveFileSafely((folder / name).string(), text);
        result.Files.push_back(name);
        ++done;
        if (progress)
            progress(done, total);
    };
    if (progress)
        progress(0, total);
    write("index.html", IndexPage(site, request.Version));
    for (const TSitePage& page : site.Pages) {
        write(page.Stem + ".html", OwnerPage(site, page, request.Version));
        write(page.Stem + ".ics", OwnerFeed(site, page, zone, request.StampUtc, request.Version));
        result.Events += static_cast<int>(page.Lessons.size());
    }
    result.Pages = static_cast<int>(site.Pages.size());
    return result;
}
