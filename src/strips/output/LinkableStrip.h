#pragma once

#include "LinkButton.h"
#include "PushButtonGroupS1M8.h"
#include "SourceStrip.h"
#include "VolumeMeterS1M3.h"

#include <algorithm>

/// A source strip whose sides can be set apart. Unlinked, it shows a fader and a MUTE for each side of one meter.
///
/// The linked and the unlinked controls keep their own values; the link only chooses whose gains the device gets.
/// The three mutes go out in either state.
template <typename Base>
class LinkableStrip : public SourceStrip<Base> {
protected:
    using StoredKeys = typename SourceStrip<Base>::StoredKeys;

    LinkableStrip(QWidget* parent, const QString& name, FaderScale scale)
        : SourceStrip<Base>(parent, name, SourceForm::linkable, scale, SourceStrip<Base>::OnNewSource::MetersFall),
          mLinkButton(this->template addControl<LinkButton>("pushButtonLink")) {
        this->setJointMeter(this->template addTextControl<VolumeMeterS1M3>("widgetUnlinkMeter"));
        this->makeTall(this->meters().joint, {9, 6, 12, 9, 28});
        addSide(QStringLiteral("Left"), "widgetUnlinkVSliderLeft", "widgetPushButtonGroup2", scale);
        addSide(QStringLiteral("Right"), "widgetUnlinkVSliderRight", "widgetPushButtonGroup3", scale);

        // Which controls belong on the strip is not known before the first load.
        showControls(false, false);
        QObject::connect(mLinkButton, &LinkButton::clicked, this, [this] {
            setLinked(!mLinked);
            this->change(linkKey, mLinked);
        });
    }

    /// The hidden meter is fed too, so that it is current when the link changes.
    void showLevel(Stereo::Channel side, int level) override {
        const int floored = std::max(level, 10 * GainLane::silence);
        const int gain = laneInUse(side).meterGain();
        this->meters().showOnSide(side, floored, gain);
        this->meters().showOnJoint(side, floored, gain);
    }

    StoredKeys storedKeys() const override {
        return this->sourceKeys() + StoredKeys{{linkKey, true}} + this->gainKeys() + this->muteKeys();
    }

    /// A load sends the mute of a side only if it differs from the one before.
    void forgetSent() override {
        const LastSent before = this->lastSent();
        SourceStrip<Base>::forgetSent();
        for (const Stereo::Channel side : Stereo::channels)
            this->lastSent().record(sideLane(side).muteKey(), before.text(sideLane(side).muteKey()));
    }

    void restoreControls() override {
        setLinked(this->storedFlag(linkKey).orKept(mLinked));
        SourceStrip<Base>::restoreControls();
    }

    /// A link that is no flag leaves unknown whose gains the device has, and a load sends none of them.
    void sendGain() override {
        const bool linkUnread = this->isUnreadFlag(linkKey);
        for (const Stereo::Channel side : Stereo::channels) {
            const QString gain = this->gainText(laneInUse(side));
            const QString key = sideLane(side).gainKey();
            if (linkUnread ? this->recordUnlessUnread(key, gain, true) : this->recordGain(key, gain, laneInUse(side)))
                this->announce(sideLane(side).gainKey(), gain);
        }
    }

    /// The gain of both sides carries the gain and the mute of both, and that of a side those of the side.
    QStringList gainCarriers(const GainLane& lane) const override {
        if (!lane.side.isEmpty())
            return {lane.gainKey()};
        return {sideLane(Stereo::LeftChannel).gainKey(), sideLane(Stereo::RightChannel).gainKey()};
    }

    void layOutControls(const StripGrid& grid) override {
        SourceStrip<Base>::layOutControls(grid);
        layOutLinkButton(grid);
        layOutSides(grid);
    }

private:
    static inline const QString linkKey = QStringLiteral("Link");

    const GainLane& sideLane(Stereo::Channel side) const { return this->lanes()[1 + side]; }
    const GainLane& laneInUse(Stereo::Channel side) const { return mLinked ? this->mainLane() : sideLane(side); }

    void addSide(const QString& side, const char* faderName, const char* muteName, FaderScale scale) {
        EditableSlider* fader = this->addFader(faderName, scale);
        this->makeTall(fader);
        this->addLane({fader, this->template addTextControl<PushButtonGroupS1M8>(muteName), side});
    }

    void setLinked(bool linked) {
        mLinked = linked;
        mLinkButton->setLinked(linked);
        showControls(linked, !linked);
    }

    void showControls(bool ofBoth, bool ofEachSide) {
        this->mainLane().setVisible(ofBoth);
        this->meters().joint->setVisible(ofEachSide);
        for (const Stereo::Channel side : Stereo::channels) {
            this->meters().sides[side]->setVisible(ofBoth);
            sideLane(side).setVisible(ofEachSide);
        }
    }

    void layOutLinkButton(const StripGrid& grid) {
        const int unit = SourceForm::buttonUnit(grid);
        const int middle = grid.width / 2;
        const QRect source = this->form().sourceRect(grid);
        StripGrid::place(mLinkButton, middle - 1.2 * unit, source.y() + source.height(), 2.4 * unit, 1.4 * unit);
        mLinkButton->fitFont(this->stripFont());
    }

    void layOutSides(const StripGrid& grid) {
        const FaderRow row = this->form().faderRow(grid);
        const int meterWidth = int(42 * grid.u);
        const int meterLeft = (grid.width - meterWidth) / 2;
        this->meters().joint->setGeometry(meterLeft, row.top, meterWidth, row.height);
        row.placeFader(sideLane(Stereo::LeftChannel).control, meterLeft - row.faderWidth);
        row.placeFader(sideLane(Stereo::RightChannel).control, meterLeft + meterWidth);

        const double margin = 10.5 * grid.u;
        const float muteTop = this->form().muteTop * grid.v;
        const float muteWidth = float(grid.width) - 60 * grid.u;
        StripGrid::placeInProportion(sideLane(Stereo::LeftChannel).buttons, margin, muteTop, muteWidth);
        StripGrid::placeInProportion(sideLane(Stereo::RightChannel).buttons, margin + int(muteWidth), muteTop,
                                     muteWidth);
    }

    LinkButton* mLinkButton;
    bool mLinked = false;
};
