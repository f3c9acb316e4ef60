#pragma once

#include "StoredStrip.h"
#include "StripFace.h"

#include <functional>
#include <utility>

/// An upright strip with a StripFace, on which its family places the controls.
template <typename Base>
class ChannelStrip : public StoredStrip<Base> {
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

protected:
    ChannelStrip(QWidget* parent, const QString& name, const StripFace::Look& look)
        : StoredStrip<Base>(parent, name), mFace(*this, look) {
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

    /// Creates a control that follows the strip's font.
    template <typename Control>
    Control* addTextControl(const char* objectName) {
        auto* control = addControl<Control>(objectName);
        mFontSetters.append([control](const QFont& font) { control->setFont(font); });
        return control;
    }

    void showName(const QString& name) final { mFace.nameBand()->setText(name); }

    void applyFont(const QFont& font) override {
        for (const auto& setFont : std::as_const(mFontSetters))
            setFont(font);
    }

    void resizeEvent(QResizeEvent*) override {
        const StripGrid grid(this->size());
        mFace.layOut(grid, this->stripFont());
        layOutControls(grid);
    }

    virtual void layOutControls(const StripGrid& grid) = 0;

private:
    StripFace mFace;
    QList<std::function<void(const QFont&)>> mFontSetters;
};
