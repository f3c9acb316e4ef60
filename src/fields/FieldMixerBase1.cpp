/*
 * Shows one label per mix beside the title and turns mouse events on those labels into hover and
 * selection. The labels carry only text; the field paints the shape behind the hovered and the
 * selected one from their geometry. A mouse release runs through eventFilter, pick and select and
 * ends in a report, while setMixer goes straight to select and stays silent. Hover and selection
 * are kept as indices into mTabs, which hold because tabs are only appended.
 */
#include "FieldMixerBase1.h"

#include "FontFitting.h"
#include "PlainLabel.h"
#include "Styling.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>

FieldMixerBase1::FieldMixerBase1(QWidget* parent) : FieldOf(parent) {
    // A press on a tab thus enters a value that is being typed, while its own mix is still the current one.
    setFocusPolicy(Qt::ClickFocus);
}

FieldMixerBase1& FieldMixerBase1::modifyMixerList(const QList<MixerInfo>& mixers) {
    for (const MixerInfo& info : mixers) {
        auto* label = new QLabel(info.text, this);
        label->setObjectName(info.name);
        label->setAlignment(Qt::AlignCenter);
        setTextColor(label, info.normalColor);
        label->installEventFilter(this);
        // A child added to a parent that is already visible stays hidden until it is shown.
        label->show();
        mTabs.append({label, info});
    }
    relayout();
    return *this;
}

FieldMixerBase1& FieldMixerBase1::setMixer(const QString& name) {
    for (qsizetype tab = 0; tab < mTabs.size(); ++tab) {
        if (mTabs[tab].info.name == name)
            select(tab);
    }
    return *this;
}

QStringList FieldMixerBase1::getSupportedMixerText() const {
    QStringList texts;
    for (const Tab& tab : mTabs)
        texts.append(tab.info.text);
    return texts;
}

QColor FieldMixerBase1::getSelectedColorByMixerText(const QString& text) const {
    for (const Tab& tab : mTabs) {
        if (tab.info.text == text)
            return tab.info.selectedColor;
    }
    return {};
}

RowField::Head FieldMixerBase1::layOutHead() {
    Head head = TitledField::layOutHead();
    const int tabHeight = head.height - head.height / 4;
    const QFont font = fontForHeight(fieldFont(), tabHeight);
    for (const Tab& tab : std::as_const(mTabs)) {
        Styling::setFont(tab.label, font);
        // With head.right at 100, a head 40 high and a text 50 wide, the tab starts at 120 and is
        // 70 wide, so the next one starts at 190 + 20 = 210.
        const int left = head.right + head.height / 2;
        const int tabWidth = int(1.4 * tab.label->fontMetrics().horizontalAdvance(tab.info.text));
        tab.label->setGeometry(left, int(0.2 * head.height), tabWidth, tabHeight);
        head.right = left + tabWidth;
        // Each tab overwrites this, so the last one decides and keeps half its own width free at
        // its right.
        head.minimumFieldWidth = int(left + 1.5 * tabWidth);
    }
    return head;
}

void FieldMixerBase1::drawWidgetArea(QPainter& painter) const {
    TitledField::drawWidgetArea(painter);
    for (const qsizetype tab : {mHovered, mSelected}) {
        if (tab != noTab)
            drawTab(painter, mTabs[tab].label->geometry());
    }
}

bool FieldMixerBase1::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    for (qsizetype tab = 0; tab < mTabs.size(); ++tab) {
        if (mTabs[tab].label != watched)
            continue;
        if (type == QEvent::Enter || type == QEvent::Leave)
            setHovered(tab, type == QEvent::Enter);
        else if (type == QEvent::MouseButtonRelease)
            pick(tab);
    }
    return TitledField::eventFilter(watched, event);
}

void FieldMixerBase1::setHovered(qsizetype tab, bool hovered) {
    mHovered = hovered ? tab : noTab;
    // The selected tab keeps its colour, so a mouse that leaves it cannot turn it back to normal.
    if (tab != mSelected)
        setTextColor(mTabs[tab].label, hovered ? mTabs[tab].info.hoverColor : mTabs[tab].info.normalColor);
    update();
}

void FieldMixerBase1::pick(qsizetype tab) {
    if (tab == mSelected)
        return;
    select(tab);
    report({}, QStringLiteral("Mixer"), mTabs[tab].info.name);
}

void FieldMixerBase1::select(qsizetype tab) {
    // The old tab is reset first. In the reverse order, selecting the current tab again, as
    // setMixer may do, would leave it in its normal colour.
    if (mSelected != noTab)
        setTextColor(mTabs[mSelected].label, mTabs[mSelected].info.normalColor);
    mSelected = tab;
    setTextColor(mTabs[tab].label, mTabs[tab].info.selectedColor);
    update();
}

void FieldMixerBase1::drawTab(QPainter& painter, QRect tab) const {
    if (isWidgetAreaVisible()) {
        // It reaches down into the background behind the strips, and becomes one with it.
        painter.setPen(Qt::NoPen);
        painter.setBrush(widgetAreaColor());
        // The rectangle is a copy, so the label keeps its own height: a tab 30 high is painted 45
        // high.
        tab.setHeight(int(tab.height() * 1.5));
    } else {
        painter.setPen(QPen(widgetAreaColor(), tab.height() * 0.08));
        painter.setBrush(Qt::NoBrush);
        tab.setHeight(int(tab.height() * 1.1));
    }
    const int radius = tab.width() / 10;
    painter.drawRoundedRect(tab, radius, radius);
}
