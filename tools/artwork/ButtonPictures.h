#pragma once

class Gallery;

/// Paints every picture of every PictureSet.
void addButtonPictures(Gallery& gallery);
