#pragma once

class Gallery;
class QString;

/// Adds every hand-written drawing below a folder. The file name says what becomes of it:
///
/// - "name.svg" is embedded as it is,
/// - "name.png.svg" is rendered to "name.png" at the drawing's own width and height,
/// - "name.ico.svg" is rendered to "name.ico" in the usual icon sizes.
void addDrawings(Gallery& gallery, const QString& folder);
