#pragma once

#include "SettingsList.h"

struct AudioSettingBoxes;

/// The Audio page, whose choices go straight to the active audio device. Only the sample rate is shown: buffer size
/// and safe mode belong to a driver, and the interfaces need none.
class WidgetAudio1 : public SettingsList {
    Q_OBJECT
public:
    explicit WidgetAudio1(QWidget* parent = nullptr, const QString& name = {});

    /// Refill a list, without repeats, and select the current value, or none where it is not offered.
    void modifySampleRateList(const QList<unsigned>& rates, unsigned current);
    void modifyBufferSizeList(const QList<unsigned>& sizes, unsigned current);
    void setSafeMode(bool on);

    /// 0 while no value is selected, as in an empty list.
    int getSampleRate() const;
    int getBufferSize() const;
    bool getSafeMode() const;

private:
    AudioSettingBoxes audioSettingBoxes();
    void refill(QComboBox* choice, const QList<unsigned>& values, unsigned current, const QString& unit);

    QComboBox* mSampleRate = nullptr;
    QComboBox* mBufferSize = nullptr;
    QPushButton* mSafeMode = nullptr;
};
