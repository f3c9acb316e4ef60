#pragma once

// Every file that the program writes of its own goes through OwnFile::write, which replaces a link and never writes
// through it. QSaveFile follows a link and replaces whatever it leads to, so no code of the tree may name it.
#pragma GCC poison QSaveFile
