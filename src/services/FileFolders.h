#pragma once

#include <QString>

/// Where the file dialogs start. Given no folder, a dialog opens in the current one, which is the program's own
/// folder: read-only once installed, and no place for a user's files. Nor do the dialogs keep a state of their own
/// anywhere: Qt's file dialog would write one into the user's settings folder.
namespace FileFolders {

/// Files that the user looks for in the same places.
enum class Kind { ResponseCurve, FilterParameters, Firmware, Workspace };

/// The folder of the file of this kind that the user chose last in this run, or else the documents folder, or the
/// home folder where there is no documents folder.
QString startFor(Kind kind);

/// Notes the folder of a file that the user chose. An empty path, from a cancelled dialog, changes nothing.
void remember(Kind kind, const QString& path);

} // namespace FileFolders
