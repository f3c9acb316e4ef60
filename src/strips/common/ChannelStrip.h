#pragma once

#include "StripBase.h"
#include "StripFace.h"

#include <concepts>

/// A strip with a StripFace, and the sequence by which it loads and sends. Base says which field can hold it.
///
/// A family of strips adds its controls and fills in the steps at the end of this class.
template <std::derived_from<StripBase> Base>
class ChannelStrip : public Base {
public:
    ChannelStrip& setFont(const QFont& font) override {
        // A name is measured in this font as soon as it is loaded, which may be long before the first layout.
        mFace.nameBand()->setFont(font);
        Base::setFont(font);
        return *this;
    }

    ChannelStrip& setChannelNameEditable(bool editable) {
        mFace.nameBand()->setEnabled(editable);
        return *this;
    }

    ChannelStrip& setOverlay(bool shown) {
        mFace.setOverlay(shown);
        return *this;
    }

    void updateAttribute() override {
        if (this->isWidgetReady())
            sendValues();
    }

    /// Shows the open workspace's values and sends every one of them.
    void loadSettings() override {
        forgetSent();
        this->setWidgetReady(false);
        if (this->initialiseStrip(storedKeys()))
            announceFirstUse();
        mFace.nameBand()->setText(this->storedText(u"ChannelName"));
        restoreControls();
        if (this->isWidgetEmitAction())
            this->echoGroup(echoedKeys());
        this->setWidgetReady(true);
        updateAttribute();
    }

protected:
    using StoredKeys = typename Base::StoredKeys;

    ChannelStrip(QWidget* parent, const QString& name, const StripFace::Look& look)
        : Base(parent, name), mFace(*this, look) {
        QObject::connect(mFace.nameBand(), &NameBand::nameEdited, this,
                         [this](const QString& edited) { this->save(u"ChannelName", edited); });
    }

    NameBand* nameBand() const { return mFace.nameBand(); }

    /// Creates a control on the strip's frame.
    template <typename Control>
    Control* addControl(const char* objectName) {
        auto* control = new Control(mFace.frame());
        control->setObjectName(objectName);
        return control;
    }

    void resizeEvent(QResizeEvent*) override {
        const StripGrid grid(this->size());
        mFace.layOut(grid, this->stripFont());
        layOutControls(grid);
    }

    /// What makes a load send its values, whatever the device was told before.
    virtual void forgetSent() { this->lastSent().forgetAll(); }

    /// What a load announces after it has given a new group its values.
    virtual void announceFirstUse() {}

    /// The keys that a load echoes, in order.
    virtual StoredKeys echoedKeys() const { return storedKeys(); }

    /// The strip's keys besides the marker and "ChannelName".
    virtual StoredKeys storedKeys() const = 0;

    /// Sets the controls from the stored values, silently.
    virtual void restoreControls() = 0;

    /// Announces each attribute that has changed, in the order in which the device is to get them.
    virtual void sendValues() = 0;

    virtual void layOutControls(const StripGrid& grid) = 0;

private:
    StripFace mFace;
};
