/*
 * Holds strips in a scrolling area, shows and hides them by channel name, and paints the band
 * behind them. The strips are kept in mItems, which takeStrips() and addOwnStrip() fill and
 * visibleStrips() reads back. A strip's "Hide" and a name from the "+" box both end in
 * setStripVisible(), which updates the item, asks for a layout and reports the change.
 * setVisibleList() reports nothing, so restoring a stored state is not mistaken for a choice of
 * the user's.
 */
#include "FieldBase.h"

#include "ButtonBoxS1M1.h"
#include "LayoutPass.h"
#include "StripBase.h"
#include "Styling.h"

#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

// The initialisers rely on the order in which the members are declared: the bar is taken from the
// scroll area, and the "+" box needs mWidgetArea as its parent.
FieldBase::FieldBase(Qt::Orientation scrolling, QWidget* parent)
    : QWidget(parent), mScrollArea(new QScrollArea(this)),
      mScrollBar(scrolling == Qt::Horizontal ? mScrollArea->horizontalScrollBar() : mScrollArea->verticalScrollBar()),
      mWidgetArea(new QWidget), mWidgetAddition(new ButtonBoxS1M1(mWidgetArea)) {
    // Qt no longer clears the widget before painting, so paintEvent() must cover the whole
    // rectangle, which drawBG() does.
    setAttribute(Qt::WA_OpaquePaintEvent);

    // The bar along the scrolling direction is permanently on and the other off, so the room
    // across the field stays the same when the strips begin to overflow.
    const auto policy = [scrolling](Qt::Orientation bar) {
        return bar == scrolling ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
    };
    mScrollArea->setHorizontalScrollBarPolicy(policy(Qt::Horizontal));
    mScrollArea->setVerticalScrollBarPolicy(policy(Qt::Vertical));
    mScrollArea->setFrameShape(QFrame::NoFrame);
    mScrollArea->setWidgetResizable(true);
    // mWidgetArea was created without a parent. The scroll area owns it from here on.
    mScrollArea->setWidget(mWidgetArea);
    mScrollBar->setContextMenuPolicy(Qt::NoContextMenu);

    // The field shows through without a style sheet, which every control of every strip would inherit.
    mScrollArea->viewport()->setAutoFillBackground(false);
    mWidgetArea->setAutoFillBackground(false);

    connect(mScrollBar, &QScrollBar::valueChanged, this, qOverload<>(&QWidget::update));
    connect(mScrollBar, &QScrollBar::rangeChanged, this, &FieldBase::restyleScrollBar);
    connect(mWidgetAddition, &ButtonBoxS1M1::attributeChanged, this, &FieldBase::in_mWidgetAddition_attributeChanged);
}

FieldBase::~FieldBase() {
    // The children outlive this part of the field.
    mScrollBar->disconnect(this);
    for (const QObject* child : mWidgetArea->children())
        child->disconnect(this);
}

FieldBase& FieldBase::setVisibleList(const QStringList& channelNames) {
    // A strip deleted elsewhere leaves a null pointer behind. Dropping those items first lets the
    // loop below use each strip unchecked.
    mItems.removeIf([](const Item& item) { return item.strip.isNull(); });
    QStringList hidden;
    for (Item& item : mItems) {
        item.visible = channelNames.contains(item.strip->getChannelName());
        item.strip->setWidgetEnable(item.visible);
        if (!item.visible) {
            item.strip->hide();
            hidden.append(item.strip->getChannelName());
        }
    }
    mWidgetAddition->setVisibleList(hidden);

    // Placed first, a strip lays itself out only once.
    relayout();
    for (StripBase* strip : visibleStrips())
        strip->show();
    return *this;
}

FieldBase& FieldBase::setFont(const QFont& font) {
    mWidgetAddition->setFont(font);
    return rearrange(mFont, font);
}

FieldBase& FieldBase::setAdditionVisible(bool visible) {
    mWidgetAddition->setVisible(visible);
    return rearrange(mAdditionVisible, visible);
}

FieldBase& FieldBase::setAdditionButtonWeight(int width, int height) {
    mWidgetAddition->setButtonWeight(width, height);
    return *this;
}

void FieldBase::takeStrips(const QList<StripBase*>& strips) {
    mItems.clear();
    for (StripBase* strip : strips) {
        strip->setParent(mWidgetArea);
        strip->hide();
        // A strip that is handed over a second time keeps a single connection, so its "Hide" is
        // not handled twice.
        connect(strip, &StripBase::attributeChanged, this, &FieldBase::in_mWidgetListAll_attributeChanged,
                Qt::UniqueConnection);
        mItems.append({strip});
    }
    mWidgetAddition->modifyButtonList(channelNames());
}

void FieldBase::addOwnStrip(StripBase* strip) {
    strip->setParent(mWidgetArea);
    strip->show();
    // Marked visible but not connected, so a "Hide" from this strip does not reach
    // setStripVisible(). A later setVisibleList() still hides it unless its name is listed.
    mItems.append({strip, true});
}

QStringList FieldBase::channelNames() const {
    QStringList names;
    for (const Item& item : mItems) {
        if (item.strip)
            names.append(item.strip->getChannelName());
    }
    return names;
}

QList<StripBase*> FieldBase::visibleStrips() const {
    QList<StripBase*> strips;
    for (const Item& item : mItems) {
        if (item.strip && item.visible)
            strips.append(item.strip);
    }
    return strips;
}

void FieldBase::report(const QString& objectName, const QString& attribute, const QString& value) {
    emit attributeChanged(objectName, attribute, value);
}

void FieldBase::styleScrollBar(const QString& groove, double radius) {
    mGrooveStyle = groove;
    mScrollBarRadius = radius;
    restyleScrollBar();
}

// A room of 300 for a minimum of 200 gives 1.5, and a room of 150 gives 1. A minimum of 0 also
// gives 1, which avoids dividing by zero.
float FieldBase::growth(int room, int minimum) {
    return minimum > 0 ? float(std::max(room, minimum)) / float(minimum) : 1;
}

void FieldBase::relayout() {
    requestLayoutPass(this);
}

void FieldBase::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The background goes first because it fills the whole field and would cover the widget area.
    drawBG(painter);
    painter.setRenderHint(QPainter::Antialiasing);
    drawWidgetArea(painter);
}

void FieldBase::in_mWidgetListAll_attributeChanged(const QString& objectName, const QString& attribute) {
    if (attribute == u"Resize")
        relayout();
    else if (attribute == u"Hide")
        setStripVisible(objectName, false);
}

void FieldBase::in_mWidgetAddition_attributeChanged(const QString& channelName) {
    setStripVisible(channelName, true);
}

// Does nothing for an unknown name, and takes the first strip where two share one. The report must
// come last: FieldLayer's report() may store the names from visibleStrips(), which reads the flag
// set here.
void FieldBase::setStripVisible(const QString& channelName, bool visible) {
    const auto item = std::find_if(mItems.begin(), mItems.end(), [&channelName](const Item& candidate) {
        return candidate.strip && candidate.strip->getChannelName() == channelName;
    });
    if (item == mItems.end())
        return;

    item->visible = visible;
    item->strip->setVisible(visible);
    item->strip->setWidgetEnableWithUpdate(visible);
    if (!visible)
        mWidgetAddition->setButtonVisible(channelName);
    relayout();
    report(channelName, QStringLiteral("Visible"), flagText(visible));
}

void FieldBase::drawBG(QPainter& painter) const {
    painter.fillRect(rect(), mFieldColor);
}

// Runs again whenever the range changes, because the handle's look depends on whether there is
// anything to scroll: a maximum of 0 makes it transparent.
void FieldBase::restyleScrollBar() {
    const bool horizontal = mScrollBar->orientation() == Qt::Horizontal;
    QString sheet = "QScrollBar { background: rgb(22, 22, 22); border-radius: %1px; " + mGrooveStyle + " }" +
                    "QScrollBar::sub-line, QScrollBar::add-line { width: 0px; height: 0px; }"
                    "QScrollBar::add-page, QScrollBar::sub-page { background: none; }";
    if (mScrollBar->maximum() > 0) {
        sheet += "QScrollBar::handle { background: rgb(161, 161, 161); border-radius: %1px; " +
                 QString(horizontal ? "min-width" : "min-height") + ": 20px; }" +
                 "QScrollBar::handle:hover, QScrollBar::handle:pressed { background: rgb(224, 224, 224); }";
    } else {
        sheet += "QScrollBar::handle { background: transparent; }";
    }
    // Fills every %1 with the radius. The groove declarations are already part of the text, so a
    // %1 in them would be replaced too.
    Styling::setStyleSheet(mScrollBar, sheet.arg(mScrollBarRadius));
}
