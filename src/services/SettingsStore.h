#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

/// The application's settings store: one file, `<organisation>/<application>.conf` in the user's settings folder, in
/// the dialect of Qt's settings class (IniText), so that Qt reads it as its own and reads every file that Qt wrote.
///
/// The store is read at the start and kept in memory. A change is written a moment later, together with every change
/// that follows it meanwhile: under the store's lock, the file is read again, this run's changes are set in it, and
/// the whole is written by the one writer (OwnFile::write). So another run's changes to other keys, and an edit made
/// by hand, stay unless this run changes the same key, however close together two runs write, and a value set to
/// what it already is writes nothing. A store that refuses a write, or whose lock cannot be had, keeps the changes
/// for the next one, and is told of once until it takes one again.
///
/// Keys are paths as in Qt's settings: "Language", "Q91/PageID". For the GUI thread only.
namespace SettingsStore {

/// The program's own store holds well under a kilobyte, and one larger than this is damaged: it reads as empty, since
/// reading it would cost the start more than a second. No store of that size is written either.
inline constexpr qint64 largestStore = 256 * 1024;

QString path();

/// Reads the store anew, as a start does, once what this run changed has been written. When `writable` is false, the
/// store cannot be used as it is, and this run keeps its changes for itself.
void open(bool writable = true);

QVariant value(const QString& key);
bool contains(const QString& key);
/// Sorted.
QStringList allKeys();

void setValue(const QString& key, const QVariant& value);
/// With the keys below it.
void remove(const QString& key);
void clear();

/// Writes at once what is waiting to be written. Returns whether the store holds every change of this run.
bool sync();

/// Called when the store begins to refuse changes, once until it takes one again.
void setFailureHandler(std::function<void()> handler);

/// Called after each write that the store takes.
void setTakenHandler(std::function<void()> handler);

} // namespace SettingsStore
