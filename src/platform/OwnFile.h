#pragma once

#include <QString>

#include <functional>

class QIODevice;

/// The rule for every file that the program writes of its own: the settings store, a workspace and the files beside
/// it, the log-in entry, an exported curve or filter, and the simulation's files. Nothing in the program writes a file
/// in any other way.
///
/// A symbolic link there may lead to anybody's file, or to another of ours. So one is read only when it leads to a
/// file of its own folder, and never written through: a write replaces the link itself, and what it leads to stays as
/// it was. Nothing is ever created by looking first and opening afterwards, since a link may be put in place between
/// the two.
namespace OwnFile {

/// Whether the path is no link, or a link to a file of the same folder.
bool isOwn(const QString& path);

/// Gives the path, in one step, what `fill` writes. Whatever stands there, a link too, is replaced only once the whole
/// content has been written; a file that its owner keeps from being written stays as it is. Safe on any thread.
///
/// The content goes first into a scratch file beside the path, ".<name>.scratch-" and 13 letters or digits, which has
/// the mode of the file that it replaces from its creation on (a new file takes the umask's). Scratch files of the same
/// path that a killed save left are removed first: only regular files of this user's that no save holds.
bool write(const QString& path, const std::function<bool(QIODevice&)>& fill);

/// Gives the path, in one step, the content of another file, which may lie anywhere.
bool replaceWithCopy(const QString& path, const QString& original);

/// Creates an empty file when nothing at all, not even a link, has the name. Returns whether it did.
bool createEmpty(const QString& path);

/// Removes a link in the place of the path that is not one of its own, so that it is neither read nor written.
/// Returns whether nothing of the kind is left.
bool dropForeignLink(const QString& path);

} // namespace OwnFile
