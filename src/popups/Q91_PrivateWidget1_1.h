#pragma once

#include "InputBase.h"

class NameBand;
class TitledPanel;
class VolumeMeterS1M8;

/// The tile at the left of the ducking pop-ups: the inputs' name over a meter with IN 1 left and IN 2 right.
class Q91_PrivateWidget1_1 : public InputBase {
    Q_OBJECT
public:
    explicit Q91_PrivateWidget1_1(QWidget* parent = nullptr, const QString& name = {});

    using InputBase::setChannelName;

    /// Shows a name: cut to what fits the tile at its narrowest when `announce` is set, else as it is.
    void setChannelName(const QString& name, bool announce);

    Q91_PrivateWidget1_1& setVolumeMeterLeft(int level);
    Q91_PrivateWidget1_1& setVolumeMeterRight(int level);

    // The tile only shows: it has no SOLO, no MUTE and nothing to send.
    void setSoloState(bool) override {}
    void setSoloStateLeft(bool) override {}
    void setSoloStateRight(bool) override {}
    void setMuteState(bool) override {}
    void setMuteStateLeft(bool) override {}
    void setMuteStateRight(bool) override {}
    void setSoloClicked(bool) override {}
    void setSoloClickedLeft(bool) override {}
    void setSoloClickedRight(bool) override {}
    void setMuteClicked(bool) override {}
    void setMuteClickedLeft(bool) override {}
    void setMuteClickedRight(bool) override {}
    bool getSoloState() const override { return false; }
    bool getSoloStateLeft() const override { return false; }
    bool getSoloStateRight() const override { return false; }
    bool getMuteState() const override { return false; }
    bool getMuteStateLeft() const override { return false; }
    bool getMuteStateRight() const override { return false; }
    int storedSolos(const QString&) const override { return 0; }
    void updateAttribute() override {}

protected:
    void applyFont(const QFont& font) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    TitledPanel* mFrame;
    NameBand* mName;
    VolumeMeterS1M8* mMeter;
};
