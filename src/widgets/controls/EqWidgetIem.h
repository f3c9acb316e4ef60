#pragma once

#include "EqWidgetItemData.h"

#include <QFrame>
#include <QList>

#include <utility>

class ComboBoxS1M3;
class DialS1M5;
class QCheckBox;
class QLabel;

/// One column of the band editor: the band's number, filter type, gain, frequency, Q and switch.
class EqWidgetIem : public QFrame {
    Q_OBJECT
public:
    explicit EqWidgetIem(int index, QWidget* parent = nullptr);

    void setFont(const QFont& font);
    /// Places the controls in the size that the column has now, which already holds the factor.
    void setSizeFactor(double factor);
    void setLanguage(const QString& language);
    /// The number that is shown and reported; the record keeps its own.
    void setIndex(int index);

    /// Silently sets "Type", "Gain", "Freq", "Q" or "Switch". A number is held to the range of its dial, so that
    /// the band is what the column shows; a type other than 0 to 4 or empty, and a text that is no finite number,
    /// leave the field as it was.
    void setData(const QString& key, const QString& value);
    /// Silently sets the whole band, held as above.
    void setData(const EqWidgetItemData& data);
    EqWidgetItemData getData() const { return mData; }

    /// Lowpass and highpass filters have no gain.
    void updateGainEnabled();

    /// The bit of the field that setData(key, value) leaves as it was, for a text that it cannot read; else 0.
    static quint8 fieldLeftBy(const QString& key, const QString& value);

    /// Key and value of each field of a band that the mask names, in the form that setData() reads.
    static QList<std::pair<QString, QString>> attributesOf(const EqWidgetItemData& band, quint8 mask);

signals:
    /// After every action of the user, even one that changed nothing.
    void dataChanged(int index, const EqWidgetItemData& data);

private:
    DialS1M5* addDial(const char* name, float EqWidgetItemData::*field, EqWidgetItemData::Field bit);
    void setControlFonts(const QFont& typeFont, const QFont& dialFont);
    void showType(const QString& type);
    void hold(DialS1M5& dial, float& field, float value);
    void chooseType(int position);
    void reportChange();

    template <typename Value>
    void record(Value& field, const Value& value, EqWidgetItemData::Field bit) {
        if (field != value) {
            field = value;
            mData.changedMask |= bit;
        }
    }

    int mIndex;
    EqWidgetItemData mData;
    QFont mFont;
    QLabel* mHeader;
    ComboBoxS1M3* mType;
    DialS1M5* mGain;
    DialS1M5* mFrequency;
    DialS1M5* mQ;
    QCheckBox* mSwitch;
};
