#pragma once

#include <QString>

class ButtonBlock;
class StripBase;

/// A button such as EQ or DUCKING switches its effect with a click, and opens the effect's window with a double or a
/// right click. This is the word that a strip announces for a state or click kind that the button reported; it is
/// empty when there is nothing to announce.
QString popupButtonWord(const QString& report);

/// Has the strip announce these words for every such button of the block. They are neither stored nor remembered.
void announcePopupButtons(StripBase& strip, const ButtonBlock& block);
