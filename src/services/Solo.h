#pragma once

#include "StripBase.h"

#include <array>

/// A strip that takes part in its field's solo: while any strip is soloed the others are muted, and afterwards each
/// gets back the mute that the user gave it. A strip has a SOLO and a MUTE for both channels and for each alone.
class Solo : public StripBase {
    Q_OBJECT

public:
    using StripBase::StripBase;

    /// How many solos are on in the strip's field, which owns the count and sets this. Null counts as none.
    const int* mSoloCount = nullptr;

    // The State setters change a button silently, the Clicked setters with its signal.
    virtual void setSoloState(bool state) = 0;
    virtual void setSoloStateLeft(bool state) = 0;
    virtual void setSoloStateRight(bool state) = 0;
    virtual void setMuteState(bool state) = 0;
    virtual void setMuteStateLeft(bool state) = 0;
    virtual void setMuteStateRight(bool state) = 0;
    virtual void setSoloClicked(bool state) = 0;
    virtual void setSoloClickedLeft(bool state) = 0;
    virtual void setSoloClickedRight(bool state) = 0;
    virtual void setMuteClicked(bool state) = 0;
    virtual void setMuteClickedLeft(bool state) = 0;
    virtual void setMuteClickedRight(bool state) = 0;
    virtual bool getSoloState() const = 0;
    virtual bool getSoloStateLeft() const = 0;
    virtual bool getSoloStateRight() const = 0;
    virtual bool getMuteState() const = 0;
    virtual bool getMuteStateLeft() const = 0;
    virtual bool getMuteStateRight() const = 0;

    /// After a SOLO has changed: tells the field and brings the MUTE beside it into line. Always true.
    bool doSolo() { return soloChanged(Linked); }
    bool doSoloLeft() { return soloChanged(Left); }
    bool doSoloRight() { return soloChanged(Right); }

    /// After a MUTE has changed. False when a solo caused the change, which is then not to be stored.
    bool doMute() { return muteChanged(Linked); }
    bool doMuteLeft() { return muteChanged(Left); }
    bool doMuteRight() { return muteChanged(Right); }

    /// The field's first solo has begun, or its last has ended.
    void doGlobalSoloChanged(int count);

    /// Shows stored states, silently.
    void loadSoloMuteState(bool link, bool solo, bool soloLeft, bool soloRight, bool mute, bool muteLeft,
                           bool muteRight);

    /// Hands the field's count over from the SOLO buttons that go to those that come.
    void setLinkState(bool link);
    bool getLinkState() const { return mLinked; }

    bool isAnySoloed() const { return mSoloCount && *mSoloCount != 0; }

    /// The mute that the user gave a side, 0 both, 1 left or 2 right: what its MUTE shows, or while the field has a
    /// solo, what it will show once that ends.
    bool givenMute(int side) const;

signals:
    void soloStateChanged(const QString& objectName, bool state);

private:
    enum Side { Linked, Left, Right };

    bool soloChanged(Side side);
    bool muteChanged(Side side);
    void alignMute(Side side);

    bool mLinked = false;
    std::array<bool, 3> mRememberedMutes{};
};
