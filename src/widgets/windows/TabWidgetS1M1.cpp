/*
 * Keeps a button group and a page stack in step: a tab's id in the group is the index of its page
 * in the stack, and a tab that becomes checked brings that page up. Geometry is not left to a Qt
 * layout; layOutTabs() works it out from the size of the central widget, and runs again on show,
 * on resize, for a new tab and for a new font. Titles follow the language that the observed
 * settings report.
 */
#include "TabWidgetS1M1.h"

#include "GlobalFont.h"
#include "Styling.h"
#include "Theme.h"

#include <QButtonGroup>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>

#include <algorithm>

namespace {

/// The body at scale 1, which leaves 442 by 244 for a page.
constexpr QSize bodySize{442, 304};

constexpr qreal barShare = 0.12;
constexpr qreal barMarginShare = 0.05;
constexpr qreal textShare = 0.56;

/// Pages and their scroll areas let the window's body show through.
constexpr char pagesStyle[] = "QScrollArea, QScrollArea > QWidget, QScrollArea > QWidget > QWidget"
                              " { background: transparent; border: none }";

/// A title on a hairline, which turns into a green bar under the chosen tab.
class Tab : public QPushButton {
public:
    Tab(const QString& title, QWidget* parent) : QPushButton(title, parent) {
        setCheckable(true);
        setFocusPolicy(Qt::TabFocus);
        setAttribute(Qt::WA_Hover);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(0, height() - 1, width(), 1, Theme::buttonOff);
        painter.setPen(isChecked() || underMouse() ? Theme::textOn : Theme::textOff);
        painter.drawText(rect().adjusted(0, 0, 0, -height() / 8), Qt::AlignCenter, text());
        if (!isChecked())
            return;

        const qreal thickness = std::max(2, height() / 14);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Theme::accent);
        painter.drawRoundedRect(QRectF(0.12 * width(), height() - thickness, 0.76 * width(), thickness), thickness / 2,
                                thickness / 2);
    }
};

} // namespace

TabWidgetS1M1::TabWidgetS1M1(QWidget* parent, const QString& name)
    : FramelessWindow(parent), AppSettingsObserver(name), mTabs(new QButtonGroup(this)), mFont(GlobalFont::font()) {
    setCentralWidget(new QWidget);
    mPages = new QStackedWidget(centralWidget());
    mPages->setStyleSheet(pagesStyle);
    // Choosing another tab toggles two buttons. The one let go reports false and must not pick a
    // page.
    connect(mTabs, &QButtonGroup::idToggled, this, [this](int index, bool chosen) {
        if (chosen)
            mPages->setCurrentIndex(index);
    });
    setScaleFactor(1);
}

TabWidgetS1M1& TabWidgetS1M1::setName(const QString& name) {
    setObjectName(name);
    setObserverName(name);
    return *this;
}

TabWidgetS1M1& TabWidgetS1M1::setFont(const QFont& font) {
    mFont = font;
    layOutTabs();
    return *this;
}

void TabWidgetS1M1::setScaleFactor(double factor) {
    setMinimumSize(scaledWithShadow(bodySize, factor));
    resize(minimumSize());
}

void TabWidgetS1M1::addTab(QWidget* page, const QString& title) {
    auto* tab = new Tab(title, centralWidget());
    const int index = mPages->addWidget(page);
    mTabs->addButton(tab, index);
    // Comes after the stack and the group know the tab, so that the toggle of the first one finds
    // page 0.
    tab->setChecked(index == 0);
    // A child added to a window that is already on screen stays hidden until it is shown.
    tab->show();
    layOutTabs();
}

void TabWidgetS1M1::AppSettingsChanged(const QString&, const QString& attribute, const QString& value) {
    if (attribute != u"Language")
        return;
    // A language without registered titles yields an empty list, and the tabs keep the titles they
    // have.
    for (const auto& [index, title] : mTitles.value(value)) {
        if (QAbstractButton* tab = mTabs->button(index))
            tab->setText(title);
    }
}

void TabWidgetS1M1::resizeEvent(QResizeEvent* event) {
    FramelessWindow::resizeEvent(event);
    layOutTabs();
}

void TabWidgetS1M1::showEvent(QShowEvent* event) {
    FramelessWindow::showEvent(event);
    layOutTabs();
}

void TabWidgetS1M1::layOutTabs() {
    // showEvent() makes up for what is skipped here while the window is hidden.
    if (!isVisible())
        return;
    const QRect area = centralWidget()->rect();
    const int barHeight = qRound(barShare * area.height());
    const int margin = qRound(barMarginShare * area.width());
    const int textSize = GlobalFont::getSuitablePixelSize(mFont, qRound(textShare * barHeight));

    const QList<QAbstractButton*> tabs = mTabs->buttons();
    // Widths are differences of edges, so rounding leaves no gaps: in an area 442 wide the margin
    // is 22, and three tabs end at 154, 287 and 420, which makes them 132, 133 and 133 wide.
    const auto edge = [&](qsizetype index) { return margin + (area.width() - 2 * margin) * index / tabs.size(); };
    for (qsizetype index = 0; index < tabs.size(); ++index) {
        tabs[index]->setGeometry(edge(index), 0, edge(index + 1) - edge(index), barHeight);
        Styling::setFont(tabs[index], Styling::withPixelSize(mFont, textSize));
    }
    mPages->setGeometry(area.adjusted(0, barHeight, 0, 0));
}
