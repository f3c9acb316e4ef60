#pragma once

#include "CompressorTool.h"
#include "DynamicsScales.h"
#include "PopupWindow.h"
#include "StoredControl.h"

#include <array>
#include <optional>

class DialS1M5;
class DynamicsDisplay;

/// The window of one dynamics processor: six dials and an automatic make-up gain, beside its meters and its curve.
///
/// Every setter of a parameter takes it as its dial does, stores it, and announces it when asked to. A make-up gain
/// that the window works out itself is news to the device, and is announced unasked.
class DynamicsWindow : public PopupWindow {
    Q_OBJECT

public:
    void setStateSwitch(bool on, bool announced);
    void setCompressGainAuto(bool automatic, bool announced);
    void setCompressThreshold(double threshold, bool announced) { setSlope(Threshold, threshold, announced); }
    /// The device's infinite ratio, 1000000, shows as the dial's top entry, and any ratio beyond it as infinite.
    void setCompressRatio(double ratio, bool announced);
    void setCompressAttack(double attack, bool announced) { setPlain(Attack, attack, announced); }
    void setCompressRelease(double release, bool announced) { setPlain(Release, release, announced); }
    void setCompressMix(double mix, bool announced) { setPlain(Mix, mix, announced); }
    /// An announced gain is the user's choice, and ends the automatic one.
    void setCompressGain(double gain, bool announced);

    // Levels in tenths of a dB. They are neither stored nor announced, whatever the flag.
    void setVolumeMeterInput(int level, bool = false);
    void setCompressMeter(int reduction, bool = false);
    void setVolumeMeterInputPeek(int level, bool = false);
    void setVolumeMeterOutputPeek(int level, bool = false);
    void setVolumeMeterOutput(int level, bool = false);

    /// Shows the present curve and output level, and emits updateChart().
    void updateData();

    void loadSettings() override;

    static QList<float> generateIntSequence(int min, int max, int mid, int count) {
        return DynamicsScales::curvedIntegers(min, max, mid, count);
    }
    static QList<float> getRatioArray() { return DynamicsScales::ratios(); }

signals:
    /// The curve, for those who draw a small copy of it.
    void updateChart(const QList<QPointF>& curveGreen, const QList<QPointF>& curveRed, const QList<QPointF>& curveGray,
                     const QPointF& handle, const QString& visibleHandle, const QString& hiddenHandle);

protected:
    struct Kind {
        QString handlePrefix;
        QString background;
        Bilingual title;
    };

    DynamicsWindow(const Kind& kind, const QString& name, QWidget* parent);

    DefaultValues defaults() const override;
    void layOutContent(const QRect& area) override;

private:
    enum Parameter { Threshold, Attack, Gain, Ratio, Release, Mix, ParameterCount };

    void addDial(Parameter parameter);
    void setUpDials();
    void keepValues();
    void addAutoButton();

    void turnDial(Parameter parameter, double value);
    void setSlope(Parameter parameter, double value, bool announced);
    void setPlain(Parameter parameter, double value, bool announced);

    /// What the parameter's dial takes of a value, wherever it comes from, so that the dial, the curve, the workspace
    /// and the device agree: whole numbers apart from the ratio, within the dial's range, and the dial's present value
    /// for what is no number. A ratio at the dial's top is the infinite one.
    double held(Parameter parameter, const QVariant& value) const;
    double ratioAt(double position) const;
    /// Hands a value to its dial and to the curve.
    void apply(Parameter parameter, double value);
    void applyGainAuto(bool automatic);
    void store(Parameter parameter, double value, bool announced);
    void storeFlag(const QString& key, bool on, bool announced);
    void takeRoundedGain(bool announced);
    bool holdsGain() const;
    bool knowsSlope(std::optional<Parameter> turned = {}) const;
    bool knowsAutomaticGain(std::optional<Parameter> turned = {}) const;
    void endGainAuto();

    CompressorTool mTool{-48, 0, -48, 0};
    DynamicsDisplay* mDisplay;
    std::array<DialS1M5*, ParameterCount> mDials{};
    std::array<std::optional<StoredControl>, ParameterCount> mValues;
    /// The interface reports the switch, but the slope comes before it: until then, no gain is worked out from it.
    std::optional<StoredControl> mAutoValue;
    std::array<QLabel*, ParameterCount> mLabels{};
    QPushButton* mAuto = nullptr;
};
