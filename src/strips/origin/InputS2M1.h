#pragma once

#include "CompactStrip.h"

class QButtonGroup;
class VolumeMeterS2M1;

/// The compact microphone strip, with phantom power and a row of three sources under its meter.
class InputS2M1 : public CompactStrip {
    Q_OBJECT

public:
    explicit InputS2M1(QWidget* parent = nullptr, const QString& name = {});

    /// Shows the source "Mic1", "Mic35" or "MicHP". Another word lights none and leaves the choice as it was.
    InputS2M1& setMicType(const QString& word);
    InputS2M1& setHideMic();

    /// Stores and sends the state, as a click does.
    InputS2M1& set48V(bool on);

    /// In tenths of a dB.
    InputS2M1& setVolumeMeter(int level);

protected:
    StoredKeys storedKeys() const override;
    void restoreControls() override;
    void sendValues() override;
    void layOutControls(const StripGrid& grid) override;

private:
    /// The words of the sources, which are their buttons' object names.
    QStringList sourceWords() const;
    CaptionButton* mPhantomPower;
    VolumeMeterS2M1* mMeter;
    QButtonGroup* mSourceGroup;
    QList<CaptionButton*> mSources;
};
