#pragma once

#include "TabWidgetS1M1.h"
#include "WidgetAbout1.h"
#include "WidgetAudio1.h"
#include "WidgetSytem1.h"

/// The settings window with its four tabs, showing the stored settings in the stored language and scale.
class SettingsWindow : public TabWidgetS1M1 {
    Q_OBJECT
public:
    /// The second tab is the model's own.
    SettingsWindow(const QString& model, QWidget* deviceTab, QWidget* parent);

    WidgetAudio1& audioPage() { return mAudio; }
    WidgetAbout1& aboutPage() { return mAbout; }

private:
    void showSystemSettings();

    WidgetSytem1 mSystem;
    WidgetAudio1 mAudio;
    WidgetAbout1 mAbout;
};
