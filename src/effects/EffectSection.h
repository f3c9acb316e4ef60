#pragma once

#include "Captions.h"
#include "RoundedPanel.h"

class DialS1M1;
class NameBand;
class PictureButtons;
class QLabel;
class QPushButton;
class StripBase;
struct PictureSet;

/// One column of effect controls, which either fills a strip or stands beside others in an effect panel.
class EffectSection : public RoundedPanel {
    Q_OBJECT

public:
    /// The two differ in a few colours, and the panel shows more values.
    enum class Host { Strip, Panel };

    /// The font from which the fitted ones are derived.
    void setBaseFont(const QFont& font);

    /// Follows a change of the setting "Language", and ignores any other.
    void followSetting(const QString& attribute, const QString& value);

    /// Only for a section that has a title; lasts until the language changes.
    void setTitle(const QString& title);

    /// The size of the picture of a single button, in a section of this height.
    static QSize singleButtonSize(int height);

protected:
    EffectSection(const QColor& background, const QColor& textColour, QWidget* parent);

    template <typename Control>
    Control* add(const QString& objectName) {
        auto* control = new Control(this);
        control->setObjectName(objectName);
        return control;
    }

    void addTitle(StripBase& strip, const char* objectName, const Bilingual& text);
    QLabel* addLabel(const QString& objectName, const Bilingual& text, Qt::Alignment alignment = Qt::AlignCenter);
    /// A label whose text is a value.
    QLabel* addValueLabel(const QString& objectName);
    /// A disc without text or arc, standing at its default.
    DialS1M1* addSmallDial(const char* objectName, float minimum, float maximum, float initial);
    PictureButtons* addPictureButtons(const char* objectName, const PictureSet& set);
    /// Makes a picture's last button checkable, names it and returns it.
    static QPushButton* makeSwitch(PictureButtons* picture, const char* objectName);

    /// Sets a geometry in fractions of the section's size.
    void place(QWidget* child, double x, double y, double width, double height) const;
    /// Centres a child of this size, with its top at a fraction of the height.
    void placeCentred(QWidget* child, double y, QSize size) const;
    /// Centres a square child whose top and side are fractions of the height.
    void placeSquare(QWidget* child, double y, double side) const;
    void placeAtFoot(PictureButtons* singleButton) const;

    /// The point size of a heading in a band of this height.
    int headingSize(int height) const;
    /// Gives every label the one small font of the captions, and returns its point size.
    int fitCaptions(const QString& longest) const;

    const QFont& baseFont() const { return mFont; }

    virtual void layOutControls() = 0;
    void resizeEvent(QResizeEvent* event) override;

    static constexpr double titleHeight = 0.08;
    static constexpr double captionHeight = 0.04;
    static constexpr double largeDialSide = 0.19;
    static constexpr double smallDialSide = 0.1;

    Captions mCaptions;

private:
    void layOutTitle();

    QColor mTextColour;
    QFont mFont;
    NameBand* mTitle = nullptr;
    QList<QLabel*> mLabels;
};
