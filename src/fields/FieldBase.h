#pragma once

#include "Theme.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

class ButtonBoxS1M1;
class QScrollArea;
class QScrollBar;
class StripBase;

/// A band of a page in which strips scroll. It hides a strip that asks for it and offers it again in a "+" box;
/// strips are known by their channel names. It knows nothing of workspaces: that is FieldLayer's part.
///
/// A subclass places the strips in resizeEvent(). A field that is not visible is laid out when it is next shown.
class FieldBase : public QWidget {
    Q_OBJECT

public:
    ~FieldBase() override;

    /// Shows and enables the strips of these names and no others, without any of them sending.
    FieldBase& setVisibleList(const QStringList& channelNames);

    FieldBase& setFont(const QFont& font);
    FieldBase& setFieldColor(const QColor& color) { return rearrange(mFieldColor, color); }

    /// The rounded background behind the strips.
    FieldBase& setWidgetAreaColor(const QColor& color) { return rearrange(mWidgetAreaColor, color); }
    FieldBase& setWidgetAreaVisible(bool visible) { return rearrange(mWidgetAreaVisible, visible); }

    /// The "+" box.
    FieldBase& setAdditionVisible(bool visible);
    FieldBase& setAdditionButtonWeight(int width, int height);

signals:
    void attributeChanged(const QString& objectName, const QString& attribute, const QString& value);

protected:
    FieldBase(Qt::Orientation scrolling, QWidget* parent);

    /// Replaces the strips, which become the field's children and stay hidden until setVisibleList().
    void takeStrips(const QList<StripBase*>& strips);

    /// Appends a strip of the field's own. It is shown from the start, and its triples go unheard.
    void addOwnStrip(StripBase* strip);

    QStringList channelNames() const;
    QList<StripBase*> visibleStrips() const;

    /// What the user has done to the field, such as (channel name, "Visible", "0"). A bare field emits it; a layer
    /// keeps it to itself.
    virtual void report(const QString& objectName, const QString& attribute, const QString& value);

    QScrollArea* scrollArea() const { return mScrollArea; }
    QScrollBar* scrollBar() const { return mScrollBar; }
    QWidget* widgetArea() const { return mWidgetArea; }
    ButtonBoxS1M1* additionBox() const { return mWidgetAddition; }

    const QFont& fieldFont() const { return mFont; }
    const QColor& widgetAreaColor() const { return mWidgetAreaColor; }
    bool isWidgetAreaVisible() const { return mWidgetAreaVisible; }
    bool isAdditionVisible() const { return mAdditionVisible; }

    /// Takes the declarations that size the bar's groove. The handle shows only while there is something to scroll.
    void styleScrollBar(const QString& groove, double radius);

    /// How much a strip's minimum size grows to fill the room across the field. It never shrinks.
    static float growth(int room, int minimum);

    void relayout();

    template <typename Value>
    FieldBase& rearrange(Value& property, const Value& value) {
        if (property != value) {
            property = value;
            relayout();
        }
        return *this;
    }

    void paintEvent(QPaintEvent* event) override;
    virtual void drawWidgetArea(QPainter& /*painter*/) const {}

private:
    struct Item {
        QPointer<StripBase> strip; ///< A window's strips go before its fields do.
        bool visible = false;
    };

    void in_mWidgetListAll_attributeChanged(const QString& objectName, const QString& attribute);
    void in_mWidgetAddition_attributeChanged(const QString& channelName);
    void setStripVisible(const QString& channelName, bool visible);
    void drawBG(QPainter& painter) const;
    void restyleScrollBar();

    QScrollArea* mScrollArea;
    QScrollBar* mScrollBar;
    QWidget* mWidgetArea;
    ButtonBoxS1M1* mWidgetAddition;
    QList<Item> mItems;

    QFont mFont;
    QColor mFieldColor = Theme::band;
    QColor mWidgetAreaColor{128, 128, 128};
    bool mWidgetAreaVisible = true;
    bool mAdditionVisible = true;
    QString mGrooveStyle;
    double mScrollBarRadius = 0;
};

/// Lets a kind of field hold one kind of strip.
template <typename HeldStrip, typename Base>
class FieldOf : public Base {
public:
    using Strip = HeldStrip;

    virtual FieldOf& modifyWidgetList(const QList<Strip*>& strips) {
        this->takeStrips(QList<StripBase*>(strips.begin(), strips.end()));
        return *this;
    }

protected:
    using Base::Base;
};
