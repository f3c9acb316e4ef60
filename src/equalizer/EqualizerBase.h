#pragma once

#include "PopupWindow.h"

/// An equaliser window as a main window sees it. Only the switch can be told to announce; the rest is silent.
class EqualizerBase : public PopupWindow {
    Q_OBJECT
public:
    virtual void setStateSwitch(bool on, bool announce) = 0;

    // Which curves the chart shows.
    virtual void setStateTarget(bool shown) = 0;
    virtual void setStateSource(bool shown) = 0;
    virtual void setStateEachFilter(bool shown) = 0;
    virtual void setStateCombined(bool shown) = 0;
    virtual void setStateFiltered(bool shown) = 0;
    /// 0 for the raw curves, anything else for the compensated ones.
    virtual void setFilteredType(int type) = 0;
    virtual void setTargetFile(const QString& path) = 0;
    virtual void setSourceFile(const QString& path) = 0;

    // In dB.
    virtual void setGainInputLeft(float gain) = 0;
    virtual void setGainInputRight(float gain) = 0;
    virtual void setGainOutputLeft(float gain) = 0;
    virtual void setGainOutputRight(float gain) = 0;

    // In tenths of a dB; 1 marks a clip.
    virtual void setVolumeMeterInputLeft(int level) = 0;
    virtual void setVolumeMeterInputRight(int level) = 0;
    virtual void setVolumeMeterOutputLeft(int level) = 0;
    virtual void setVolumeMeterOutputRight(int level) = 0;

protected:
    using PopupWindow::PopupWindow;
};
