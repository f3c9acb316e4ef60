#pragma once

#include <QMap>
#include <QString>
#include <QVariant>

#include <optional>

/// The values of a workspace by group and key. Copies are cheap.
using WorkspaceContent = QMap<QString, QVariantMap>;

/// The INI format of workspaces and their exports; see docs/file-formats.md.
namespace WorkspaceFile {

/// Whether the path names a file, and one no larger than a workspace can be.
bool fits(const QString& path);

/// Nothing for a file that does not fit. A damaged value reads as invalid.
std::optional<WorkspaceContent> read(const QString& path);

/// Replaces the file in one step, or fails and leaves it as it was: also when the content would make a file larger
/// than the reader takes. Safe on any thread.
bool write(const QString& path, const WorkspaceContent& content);

QString createDate(const WorkspaceContent& content);

QString deviceName(const WorkspaceContent& content);
WorkspaceContent withDeviceName(WorkspaceContent content, const QString& deviceName);

/// With the header naming this user and this moment.
WorkspaceContent stamped(WorkspaceContent content);

/// Nothing but the three keys of the header.
WorkspaceContent headerOf(const WorkspaceContent& content);

/// With the digest that marks an export; nothing when the content is too large for a workspace.
std::optional<WorkspaceContent> withDigest(WorkspaceContent content);
WorkspaceContent withoutDigest(WorkspaceContent content);

/// Whether content that was read from a file is still as it was exported.
bool matchesDigest(const WorkspaceContent& content);

} // namespace WorkspaceFile
