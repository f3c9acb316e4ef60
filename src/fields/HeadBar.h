#pragma once

#include "Language.h"
#include "Theme.h"

#include <QWidget>

class BatteryS1M1;
class ComboBoxS1M2;
class QLabel;
class QPushButton;

/// The strip across the top of a page: the logo at the left and, from the right edge inwards, the settings button,
/// the battery and the sample rate. It reports what the user does and acts on none of it.
class HeadBar : public QWidget {
    Q_OBJECT

public:
    virtual HeadBar& setFont(const QFont& font);
    HeadBar& setFieldColor(const QColor& color);

    virtual HeadBar& setLanguage(const QString& language);

    HeadBar& setBatteryValue(int percent);
    HeadBar& setBatteryCharging(bool charging);

    // Neither reports anything. A current value that is not offered shows as none.
    HeadBar& modifySampleRateList(const QList<unsigned>& rates, unsigned current);
    HeadBar& modifyBufferSizeList(const QList<unsigned>& sizes, unsigned current);

    QFont barFont() const { return mFont; }
    QString language() const { return mLanguage; }

    /// Anything but "Chinese" counts as English.
    static QString inLanguage(const Bilingual& text, const QString& language);

signals:
    void attributeChanged(const QString& name, const QString& key, const QString& value);

protected:
    enum class Shows { Everything, AllButBattery, LogoOnly };

    /// Places controls from right to left. Heights are in hundredths of the bar's, gaps in tenths of it.
    class Row {
    public:
        explicit Row(QSize bar)
            : mHundredth(float(bar.height() / 100.0)), mTenth(bar.height() / 10), mLeft(bar.width()) {}

        int pixels(int hundredths) const { return int(float(hundredths) * mHundredth); }

        /// The height of the selectors and their captions.
        int lineHeight() const { return pixels(68); }

        void place(QWidget* control, int gap, int top, QSize size);
        void placeSelector(QWidget* selector, int gap, int widthInHeights);
        void placeCaption(QLabel* caption, const QFont& font);

    private:
        float mHundredth;
        int mTenth;
        int mLeft;
    };

    HeadBar(Shows shows, QWidget* parent);

    /// Where every action of the user goes. A head that acts on them takes them here, before they leave the bar.
    virtual void report(const QString& name, const QString& key, const QString& value);
    void reportClick(const QString& name) { report(name, "Clicked", "1"); }

    virtual void layOut(Row& row, const QFont& captionFont);

    QLabel* addCaption(const char* objectName, const QString& text);
    QPushButton* addButton(const char* objectName, const QString& picture);

    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void drawBG(QPainter* painter);

private:
    ComboBoxS1M2* addSelector(const QString& name);

    Shows mShows;
    QFont mFont;
    QString mLanguage = languageName(Language::Chinese);
    QColor mFieldColor = Theme::band;
    QLabel* mLogo;
    QLabel* mSampleRateCaption;
    QLabel* mBufferSizeCaption;
    ComboBoxS1M2* mSampleRate;
    ComboBoxS1M2* mBufferSize;
    BatteryS1M1* mBattery;
    QPushButton* mSettings;
};
