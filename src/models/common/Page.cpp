/*
 * Builds pages from nested grids without margins and from splitters, and remembers those that keep
 * the common gap. The building functions only record them, and setGap() later applies one value to
 * all at once. Sizes derive from the base size and the stored scale.
 */
#include "Page.h"

#include <QFrame>
#include <QGridLayout>
#include <QMainWindow>
#include <QSplitter>
#include <QStatusBar>

namespace {

// Stretches are proportions. Head and body add up to 20 + 625 = 645, the base height, so at scale
// 1 with no gap they equal pixels.
constexpr int headStretch = 20;
constexpr int bodyStretch = 625;
constexpr int fieldsStretch = 85;
constexpr int menuStretch = 15;

QGridLayout* bareGrid(QWidget* owner) {
    auto* grid = new QGridLayout(owner);
    grid->setContentsMargins({});
    grid->setSpacing(0);
    return grid;
}

/// Its handle is a plain gap like all the others, and shows itself by the pointer's shape.
class QuietSplitter : public QSplitter {
    class Handle : public QSplitterHandle {
        using QSplitterHandle::QSplitterHandle;
        void paintEvent(QPaintEvent*) override {}
    };

    // QSplitter calls this for each widget it takes in, which makes the quiet handle apply without
    // further set-up.
    QSplitterHandle* createHandle() override { return new Handle(orientation(), this); }
};

} // namespace

int Page::scaled(int length) {
    // Fractions are cut off, not rounded: 645 at a scale of 1.25 is 806.25 and gives 806.
    return static_cast<int>(AppSettingsSubject::scaleFactor() * length);
}

void Page::sizeAtScale(QMainWindow& window) {
    const QSize size(scaled(baseSize.width()), scaled(baseSize.height()));
    window.statusBar()->show();
    window.setFixedHeight(size.height());
    // Lifts a width limit that an earlier page may have left, so that the user can widen the
    // window again.
    window.setMaximumWidth(QWIDGETSIZE_MAX);
    window.setMinimumWidth(size.width());
    window.resize(size);
}

Page::Page(const QString& name) {
    setObjectName("Page" + name);
}

void Page::setGap(int gap) {
    if (gap == mGap)
        return;
    mGap = gap;
    for (const SpacedGrid& spaced : std::as_const(mGrids)) {
        // The top never gets a margin. With a gap of 8 and only the bottom edge named, the margins
        // are 0, 0, 0 and 8.
        const auto margin = [&](Qt::Edge edge) { return spaced.edges.testFlag(edge) ? gap : 0; };
        spaced.grid->setSpacing(gap);
        spaced.grid->setContentsMargins(margin(Qt::LeftEdge), 0, margin(Qt::RightEdge), margin(Qt::BottomEdge));
    }
    for (QSplitter* splitter : std::as_const(mSplitters))
        splitter->setHandleWidth(gap);
}

QGridLayout* Page::addFrame(const QString& name) {
    auto* frame = new QFrame(this);
    frame->setObjectName(objectName() + name);
    return bareGrid(frame);
}

// Applies nothing yet: a grid added after setGap() keeps its spacing of 0 until the gap next
// changes, so the body is to be built first.
void Page::followGap(QGridLayout* grid, Qt::Edges edges) {
    mGrids.append({grid, edges});
}

QWidget* Page::column(const QString& name, QWidget* upper, QWidget* lower, Qt::Edges edges) {
    QGridLayout* grid = addFrame(name);
    grid->addWidget(upper, 0, 0);
    grid->addWidget(lower, 1, 0);
    grid->setRowStretch(0, 1);
    grid->setRowStretch(1, 1);
    followGap(grid, edges);
    // The frame owns its grid as a layout, so the grid's parent widget is the frame itself.
    return grid->parentWidget();
}

QWidget* Page::besideMenu(const QString& name, QWidget* fields, QWidget* menu) {
    QGridLayout* grid = addFrame(name);
    grid->addWidget(fields, 0, 0);
    grid->setColumnStretch(0, fieldsStretch);
    // Without a menu the second column stays empty and the fields take the full width.
    if (menu) {
        grid->addWidget(menu, 0, 1);
        grid->setColumnStretch(1, menuStretch);
    }
    followGap(grid, {});
    return grid->parentWidget();
}

QSplitter* Page::splitter(const QString& name, QWidget* left, QWidget* right) {
    auto* splitter = new QuietSplitter;
    splitter->setParent(this);
    splitter->setObjectName(objectName() + name);
    splitter->addWidget(left);
    splitter->addWidget(right);
    mSplitters.append(splitter);
    return splitter;
}

void Page::setContent(QWidget* head, QWidget* body) {
    QGridLayout* grid = bareGrid(this);
    grid->addWidget(head, 0, 0);
    grid->addWidget(body, 1, 0);
    grid->setRowStretch(0, headStretch);
    grid->setRowStretch(1, bodyStretch);
    followGap(grid, Qt::BottomEdge);
}
