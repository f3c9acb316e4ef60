#pragma once

#include <QString>

class QFile;

/// The rule for a file that the program opens while a user or another process may have put anything at its path: only
/// a regular file is opened. A FIFO would block the open, or the first read, until somebody writes to it, a device
/// need never end, and a socket or a folder holds nothing to read.
namespace PlainFile {

/// Opens the file at the path for reading when it is a regular file or a link to one. What it is, is told by the open
/// descriptor itself, so that nothing can be swapped in between the check and the open, and the open never waits. On
/// failure, `why` says why in a few words, for the log.
bool open(QFile& file, const QString& path, QString* why = nullptr);

/// What is done with a folder in the place of a file.
enum class Folder {
    TakesThePlace, ///< It stays where it is, and the place stays taken.
    Harmless,      ///< It stays where it is, and counts as clear: the file is only read, and Qt opens no folder as one.
    SetAside,      ///< An empty one is removed; one that holds anything is moved aside whole, to the path with ".1"
                   ///< added, or the next free number.
};

/// What is done with a link in the place of a file.
enum class Link {
    Removed,     ///< Any link is removed, never what it leads to: the file is one that Qt makes there itself.
    KeptToAFile, ///< A link to a regular file is followed, as the user may keep the file elsewhere, and so is one that
                 ///< leads nowhere, which opens nothing; one to anything else is removed. One whose end cannot be
                 ///< looked at (a folder on the way that this user may not enter, too many links) may lead to a
                 ///< file: it stays, and the place stays taken.
};

/// What is done with a regular file in the place.
enum class File {
    Kept,     ///< It is what the place is for.
    SetAside, ///< The place is for something else, such as a socket. An empty one is removed; one that holds anything
              ///< is moved aside whole, as a folder is.
};

struct Rule {
    Folder folder;
    Link link;
    /// Names the place in the log, after the function that clears it: "SingleInstanceManager::check //the guard".
    const char* place;
    File file = File::Kept;
};

/// Whether the place is free or holds what the rule keeps, so that clearing it would change nothing.
bool isClear(const QString& path, const Rule& rule);

/// Clears what the rule does not keep from the path before Qt opens it, without following it: a FIFO, a socket, a
/// device or a link is removed, a folder or a regular file is treated by the rule. What cannot be looked at is left as
/// it is. Logs what it did. True when the place is now free or holds what the rule keeps.
bool clearPlace(const QString& path, const Rule& rule);

/// QLockFile removes a lock that a process left as it died under a second lock, the first's name with ".rmlock" added,
/// and that one, when it was left the same way, under a third, and so on. Clears each of them by the rule, as far as
/// the chain goes. True when every one is free or a regular file.
bool clearRemovalLocks(const QString& lock, const Rule& rule);

} // namespace PlainFile
