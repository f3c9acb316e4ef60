#pragma once

#include "AppSettingsObserver.h"
#include "AudioSettingChoice.h"
#include "HeadBar.h"

#include <concepts>

/// A head bar that follows the language and acts on what the user does in it: it sets the sample rate and the buffer
/// size. Its signal carries only what is left for the window to do.
template <std::derived_from<HeadBar> Bar>
class ActingHead : public Bar, public AppSettingsObserver {
public:
    ActingHead& setName(const QString& name) {
        this->setObjectName(name);
        setObserverName(name);
        return *this;
    }

    void AppSettingsChanged(const QString&, const QString& key, const QString& value) override {
        if (key == u"Language")
            this->setLanguage(value);
    }

    /// Acts on a triple of the bar. Afterwards the head may be gone, if it showed a dialog.
    virtual void in_widgetBase_attributeChanged(const QString& name, const QString& key, const QString& value) {
        if (name == u"SampleRate" && key == u"ItemChanged")
            chooseAudioSetting(audioSettingBoxes(), AudioSetting::SampleRate, value);
        else if (name == u"BufferSize" && key == u"ItemChanged")
            chooseAudioSetting(audioSettingBoxes(), AudioSetting::BufferSize, value);
        else if (name == u"SystemSettings" && key == u"Clicked")
            emit this->attributeChanged(name, key, value);
    }

protected:
    ActingHead(QWidget* parent, const QString& name) : Bar(parent), AppSettingsObserver(name) {}

    void report(const QString& name, const QString& key, const QString& value) final {
        in_widgetBase_attributeChanged(name, key, value);
    }

private:
    AudioSettingBoxes audioSettingBoxes() {
        return {this, this->barFont(), this->language(),
                [this](AudioSetting setting, const QList<unsigned>& offered, unsigned inForce) {
                    if (setting == AudioSetting::SampleRate)
                        this->modifySampleRateList(offered, inForce);
                    else
                        this->modifyBufferSizeList(offered, inForce);
                }};
    }
};
