#pragma once

#include <QString>

/// The rule for the files that the program keeps in its folders: a workspace and the files beside it.
///
/// A symbolic link there may lead to anybody's file, or to another of ours. So one is read only when it leads to a
/// file of its own folder, and never written through: a write replaces the link itself, and what it leads to stays as
/// it was.
namespace OwnFile {

/// Whether the path is no link, or a link to a file of the same folder.
bool isOwn(const QString& path);

/// Gives the path, in one step, the content of another file, which may lie anywhere. A link in the place of the path
/// is removed first. A file there stays as it was unless the whole content has been written.
bool replaceWithCopy(const QString& path, const QString& original);

/// Removes a link in the place of the path that is not one of its own, so that it is neither read nor written.
/// Returns whether nothing of the kind is left.
bool dropForeignLink(const QString& path);

} // namespace OwnFile
