#pragma once

#include "EqWidgetItemData.h"
#include "EqualizerBase.h"

class EqualizerPanelS1M1;
class EqualizerSide;
class RoundedPanel;

/// What the equaliser windows share: the panel between an input and an output side, the switch, and the bands and
/// view states in the workspace. A subclass fills the sides with its meters and sliders and looks after their gains.
class EqualizerWindow : public EqualizerBase {
    Q_OBJECT
public:
    EqualizerWindow& setName(const QString& name) override;
    EqualizerWindow& setFont(const QFont& font) override;
    void setLanguage(const QString& language) override;

    virtual void setEqualizerBands(int count);
    /// A value that the device reports: the band counts from 1, the key is "Type", "Gain", "Freq", "Q" or "Switch".
    void setEqualizerData(const QString& band, const QString& key, const QString& value);

    void setStateSwitch(bool on, bool announce) override;
    void setStateTarget(bool shown) override;
    void setStateSource(bool shown) override;
    void setStateEachFilter(bool shown) override;
    void setStateCombined(bool shown) override;
    void setStateFiltered(bool shown) override;
    void setFilteredType(int type) override;
    void setTargetFile(const QString& path) override;
    void setSourceFile(const QString& path) override;

    // One slider serves both channels.
    void setGainInputRight(float gain) override { setGainInputLeft(gain); }
    void setGainOutputRight(float gain) override { setGainOutputLeft(gain); }

    void saveEqWidgetItemData(const EqWidgetItemData& band);
    void saveEqWidgetItemDatas(const QList<EqWidgetItemData>& bands);
    /// A band whose key is damaged keeps its values, and so does a field that is no number or type. Returns, band by
    /// band, the mask of the fields kept so.
    QList<quint8> readEqWidgetItemDatas();

    void loadSettings() override;

protected:
    EqualizerWindow(const QString& background, const QString& name, QWidget* parent);

    /// What a new group holds beyond view states, switch and bands.
    virtual DefaultValues ownDefaults() const = 0;
    /// Shows what the subclass keeps in the workspace, silently.
    virtual void restoreOwn() = 0;
    /// Ends a load, after the bands and the switch have been announced.
    virtual void announceGains() = 0;
    /// Sees each triple of the panel before it is passed on.
    virtual void panelChanged(const QString& attribute, const QString& value);

    EqualizerPanelS1M1& panel() const { return *mPanel; }
    EqualizerSide& inputSide() const { return *mInputSide; }
    EqualizerSide& outputSide() const { return *mOutputSide; }

private:
    DefaultValues defaults() const final;
    void layOutContent(const QRect& area) final;
    void connectPanel();

    EqualizerSide* mInputSide;
    RoundedPanel* mPanelGround;
    EqualizerPanelS1M1* mPanel;
    EqualizerSide* mOutputSide;
};
