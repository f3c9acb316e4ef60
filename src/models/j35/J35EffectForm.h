#pragma once

#include "Language.h"

class DialS1M1;
class DialS1M3;
class DialS1M5;
class QFont;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QWidget;
class VolumeMeterS1M3;

/// The controls of the J35's effect panel: their ranges, texts, places and looks. The panel owns them, and says what
/// they do.
struct J35EffectForm {
    /// A slider over its level text.
    struct Level {
        QSlider* slider = nullptr;
        QLabel* text = nullptr;
    };

    /// What one input feeds into the effect.
    struct Send {
        QLabel* caption = nullptr;
        DialS1M3* pan = nullptr;
        QLabel* panText = nullptr;
        Level level;
    };

    /// The head that delay and reverb have in common: a title, and the dial between the dry and the wet signal.
    struct Section {
        QWidget* area = nullptr;
        QLineEdit* title = nullptr;
        QLabel* dry = nullptr;
        DialS1M5* mix = nullptr;
        QLabel* wet = nullptr;
    };

    struct Delay : Section {
        QPushButton* unit = nullptr;
        DialS1M1* time = nullptr;
        QLineEdit* timeText = nullptr;
        QPushButton* tap = nullptr;
        QLabel* feedbackCaption = nullptr;
        DialS1M1* feedback = nullptr;
        QPushButton* pingPong = nullptr;
        QPushButton* channel = nullptr;
        QPushButton* bypass = nullptr;
    };

    struct Reverb : Section {
        QLabel* roomCaption = nullptr;
        DialS1M1* room = nullptr;
        QLabel* decayCaption = nullptr;
        DialS1M1* decay = nullptr;
        QLabel* widthCaption = nullptr;
        DialS1M1* width = nullptr;
        QPushButton* studio = nullptr;
        QPushButton* live = nullptr;
        QPushButton* hall = nullptr;
        QPushButton* bypass = nullptr;
    };

    struct Return {
        QLabel* inCaption = nullptr;
        QLabel* outCaption = nullptr;
        VolumeMeterS1M3* meter = nullptr;
        QPushButton* mute = nullptr;
        Level level;
    };

    explicit J35EffectForm(QWidget* owner);

    void setLanguage(Language language) const;

    /// Colours the channel button by its side; without ping-pong it is dark.
    void styleChannelButton(bool enabled) const;

    /// Places every control for the panel's present size.
    void layOut() const;

    /// Fits fonts, corners and slider handles to the places.
    void updateStyle(const QFont& font) const;

    QWidget* panel;
    QHBoxLayout* columns;
    QWidget* sendColumn = nullptr;
    QWidget* effectColumn = nullptr;
    QWidget* returnColumn = nullptr;
    Send send1;
    Send send2;
    Delay delay;
    Reverb reverb;
    Return fxReturn;
    QPushButton* expand = nullptr; ///< lies on the border between delay and reverb
};
