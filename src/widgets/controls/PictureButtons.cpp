#include "PictureButtons.h"

#include "Repaint.h"
#include "ScaledPicture.h"

#include <QPainter>
#include <QPushButton>
#include <QStyle>

namespace {

/// A picture fills its button as long as that distorts the caption by no more than this.
constexpr double maximumDistortion = 1.08;

/// A button that shows its own part of the block's picture.
class PictureButton : public QPushButton {
public:
    PictureButton(int index, PictureButtons* block) : QPushButton(block), mBlock(*block), mIndex(index) {}

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        const QString path = mBlock.picture(mIndex);
        if (path.isEmpty())
            return;
        const QRect part = mBlock.pictureSet().pictureRect(mIndex);
        const QSize shown = (part.size().scaled(size(), Qt::KeepAspectRatio) * maximumDistortion).boundedTo(size());
        QPainter(this).drawPixmap(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, shown, rect()).topLeft(),
                                  scaledPicture(path, shown, devicePixelRatioF(), part));
    }

    /// The style would take off the bevel and margins of a button that it does not paint.
    bool hitButton(const QPoint& position) const override { return rect().contains(position); }

private:
    const PictureButtons& mBlock;
    int mIndex;
};

} // namespace

PictureButtons::PictureButtons(const PictureSet& set, QWidget* parent) : QWidget(parent), mSet(set) {
    for (const QString& name : set.buttons) {
        auto* button = new PictureButton(int(mButtons.size()), this);
        button->setObjectName("PushButton" + name);
        button->setAccessibleName(name);
        connect(button, &QPushButton::clicked, this, [this, name] { emit clicked(name); });
        mButtons.append(button);
    }
}

void PictureButtons::showLit(unsigned mask) {
    showMask(mask);
}

void PictureButtons::showOnly(const QString& name) {
    const qsizetype index = mSet.buttons.indexOf(name);
    showMask(index < 0 ? 0U : 1U << index);
}

void PictureButtons::showNothing() {
    showMask(std::nullopt);
}

QString PictureButtons::picture(int button) const {
    return mLitMask ? mSet.picture(button, *mLitMask) : QString();
}

void PictureButtons::resizeEvent(QResizeEvent* /*event*/) {
    for (int index = 0; index < mButtons.size(); ++index)
        mButtons[index]->setGeometry(mSet.buttonRect(index, size()));
}

void PictureButtons::showMask(std::optional<unsigned> mask) {
    storeAndRepaint(*this, mLitMask, mask);
}
