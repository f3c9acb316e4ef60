#pragma once

#include "EffectSection.h"

class VolumeMeterS1M7;

/// The meter of the effects, over the button that mutes their return.
class EffectReturnSection : public EffectSection {
    Q_OBJECT

public:
    explicit EffectReturnSection(QWidget* parent);

    VolumeMeterS1M7& meter() const { return *mMeter; }

    void setMuted(bool muted);
    void showMutePicture(bool muted);

signals:
    void muteClicked(bool muted);

protected:
    void layOutControls() override;

private:
    QLabel* mIn;
    QLabel* mOut;
    VolumeMeterS1M7* mMeter;
    PictureButtons* mMutePicture;
    QPushButton* mMute;
};
