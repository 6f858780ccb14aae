#pragma once
// Whole-file reading and writing for the schedule file, the one place of the
// model that talks to the operating system directly. Every failure raises
// ERasError with a Russian message naming the file and the reason.

#include <cstddef>
#include <string>
#include <string_view>

// Replaces the file at path by data, so that the file is either the old one
// or the complete new one, whatever happens meanwhile: data goes to a fresh,
// uniquely named temporary file in the same folder (created exclusively, never
// through a link), is flushed to the disk and only then renamed over the
// target. A target that is a symbolic link is written through to the file it
// points to, the link stays; an existing target keeps its permission bits; a
// target that exists and is not a regular file (a folder, a device, a FIFO) is
// refused.
//
// With keepBackup the file being replaced is kept as BackupPathOf(target), one
// generation: the old file gets its second name (a hard link, or a synced copy
// where the file system has no links) only after the new data is on the disk,
// and takes the backup's place only after the new file has taken its own, so
// that the old file or its backup is there at every moment. A save that fails
// leaves the old file and the old backup as they were. Something under the
// backup's name that is neither a file nor a link (a folder, a FIFO) would
// leave the old contents without a backup: such a save is refused before
// anything is written. A backup that still cannot be renamed into place (a
// name too long) leaves the old backup and does not fail the save, which is
// complete by then.
//
// Every file the programs write goes through here: the schedule, the PDF
// files and the workbooks (whose bytes are made first, in memory or in a
// TPrivateFolder); the settings file is written by the toolkit's own atomic
// save in the same way.
void SaveFileSafely(const std::string& path, std::string_view data, bool keepBackup = false);

// A fresh folder that only this user can enter, in the system's folder for
// temporary files, removed with everything in it when the object goes: where
// a library that writes its output by name (and follows links) can write it
// before it is put in its place by SaveFileSafely. ERasError when it cannot
// be made.
class TPrivateFolder {
public:
    TPrivateFolder();
    ~TPrivateFolder();
    TPrivateFolder(const TPrivateFolder&) = delete;
    TPrivateFolder& operator=(const TPrivateFolder&) = delete;

    const std::string& Path() const { return Folder; }
    // A name in the folder.
    std::string File(const std::string& name) const;

private:
    std::string Folder;
};

// The backup's name beside a file: the file's name with ".bak" added.
std::string BackupPathOf(const std::string& path);

// The contents of the regular file at path. Anything else (a folder, a
// device, a FIFO) is refused without waiting for it, and so is a file larger
// than maxBytes, before it is read.
std::string ReadRegularFile(const std::string& path, size_t maxBytes);

// The reason for a system error number in Russian.
std::string SystemErrorText(int err);
