#pragma once

#include "FaderStrip.h"
#include "PushButtonGroupS1M4.h"
#include "SourceForm.h"
#include "ToolButtonS1M1.h"

/// A fader strip with a menu that chooses what the channel carries: the mechanism of the output and loopback strips.
template <typename Base>
class SourceStrip : public FaderStrip<Base> {
public:
    /// The source of a new workspace.
    SourceStrip& setAudioSourceDefault(const QString& source) {
        mAudioSourceDefault = source;
        return *this;
    }

    /// Appends a group to the menu.
    SourceStrip& addAudioSource(const QString& group, const QList<QString>& sources) {
        mSourceButton->addMenu(group);
        for (const QString& source : sources)
            mSourceButton->addAction(group, source);
        return *this;
    }

    SourceStrip& setAudioSourceColor(const QColor& color) {
        mSourceButton->setColor(color);
        return *this;
    }

    /// The source that the device was last told; empty while it has been told none since the last load.
    QString getAudioSource() const { return this->lastSent().text(sourceKey); }

    /// The source whose levels the meters show: the one that the device was last told in this run, which it keeps
    /// over a load that tells it none. Before that, it plays its own, most likely the one that it starts from, which
    /// is the strip's default; the meters show that source's levels rather than none.
    QString meteredSource() const { return mToldSource.isEmpty() ? mAudioSourceDefault : mToldSource; }

protected:
    using StoredKeys = typename FaderStrip<Base>::StoredKeys;

    /// What the meters do when the user chooses a source.
    enum class OnNewSource { MetersRunOn, MetersFall };

    SourceStrip(QWidget* parent, const QString& name, const SourceForm& form, FaderScale scale, OnNewSource onNewSource)
        : FaderStrip<Base>(parent, name, form.look()), mForm(form) {
        this->template addControls<PushButtonGroupS1M4>(scale);
        this->makeRowTall(form.meterWidths);

        mSourceButton = this->template addTextControl<ToolButtonS1M1>("widgetToolButton");
        // The interface reports no source, and a menu that knows none shows so.
        this->keepChoice(*mSourceButton, {sourceKey}, [this] { mSourceButton->showNoAction(); });
        QObject::connect(mSourceButton, &ToolButtonS1M1::actionChanged, this,
                         [this, onNewSource](const QString& source) {
                             this->change(sourceKey, source);
                             if (onNewSource == OnNewSource::MetersFall)
                                 slipMeters();
                         });
    }

    const SourceForm& form() const { return mForm; }
    StoredKeys sourceKeys() const { return {{sourceKey, mAudioSourceDefault}}; }

    /// Lets the bars fall away from the level of a source that may no longer be the strip's.
    void slipMeters() {
        for (const Stereo::Channel channel : Stereo::channels)
            this->meters().slip(channel);
    }

    StoredKeys storedKeys() const override { return sourceKeys() + FaderStrip<Base>::storedKeys(); }

    void restoreControls() override {
        if (const std::optional<QString> source = storedSource())
            mSourceButton->setActionTriggered(*source);
        else
            mSourceButton->showNoAction();
        slipMeters();
        FaderStrip<Base>::restoreControls();
    }

    void sendValues() override {
        // Where the workspace holds no source, the device keeps its own until the user picks one.
        if (const std::optional<QString> source = storedSource(); source && this->isWidgetEnable()) {
            this->announceIfChanged(sourceKey, *source);
            mToldSource = *source;
        }
        FaderStrip<Base>::sendValues();
    }

    void layOutControls(const StripGrid& grid) override {
        mSourceButton->setGeometry(mForm.sourceRect(grid));
        this->placeRow(mForm.faderRow(grid));
        mForm.placeMute(grid, this->mainLane().buttons);
    }

private:
    static inline const QString sourceKey = QStringLiteral("AudioSource");

    /// A source that the menu offers is read in any case, as every choice is, and spelt as the menu has it. One that
    /// this page's menu lacks is still the workspace's, and the device's table refuses a word that names none. None
    /// where the workspace holds no text.
    std::optional<QString> storedSource() const {
        const Stored<QString> offered = this->storedChoice(sourceKey, mSourceButton->actionTexts());
        return offered.isRead() ? offered.read() : this->storedText(sourceKey).read();
    }

    const SourceForm& mForm;
    ToolButtonS1M1* mSourceButton = nullptr;
    QString mAudioSourceDefault;
    QString mToldSource;
};
