#pragma once

#include "MixerStrip.h"

class LinearDial;
class LinkButton;

/// A mixer strip with a pan for each channel, and two views: linked, one fader moves both channels; unlinked, each
/// has its own. Every mix has its own view, and each view its own values, which are never copied to the other.
class StereoMixerStrip : public MixerStrip {
    Q_OBJECT

public:
    /// The view that every mix of a new workspace starts with.
    StereoMixerStrip& setLinkDefaultState(bool linked);

protected:
    StereoMixerStrip(QWidget* parent, const QString& name);

    /// Completes the strip with a member's own dials and buttons. Neither view shows until a mix does.
    void assemble(const MixTerms::PerChannel<LinearDial*>& dials, const std::array<ButtonBlock*, sides.size()>& blocks);

    LinearDial* dial(Channel channel) const { return mDials[channel]; }
    LinkButton* linkButton() const { return mLink; }

private:
    StoredKeys keysOf(const QString& mix) const override;
    MixState storedState(const QString& mix) const override;
    MixState shownState() const override;
    void showState(const MixState& state) override;
    MixTerms::Terms termsOf(const MixState& state) const override;
    bool holdsUnreadTerms(const QString& mix, const MixState& state, Channel channel) const override;
    /// The pans of the view shown, which every term of the strip carries.
    void takeShownTerms() override;

    void takeLevel(Channel channel, int level) override;

    MixTerms::PerChannel<float> storedPans(const QString& mix, bool linked) const;
    /// The pan of a channel in the linked or the unlinked view, in every mix.
    const StoredControl& panValue(bool linked, Channel channel) const;
    QWidgetList controlsOfView(bool linked) const;
    /// Shows the view with the pans stored for it in the current mix.
    void showView(bool linked);
    void on_pushButtonLink_clicked();

    LinkButton* mLink;
    MixTerms::PerChannel<LinearDial*> mDials{};
    /// By channel, then by whether the view is linked.
    MixTerms::PerChannel<std::array<const StoredControl*, 2>> mPanValues{};
    MixTerms::SourceLevels mLevels;
    bool mLinkDefault = true;
};
