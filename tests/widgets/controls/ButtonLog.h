#pragma once

#include "ButtonBlock.h"

#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>
#include <utility>

/// Records what a block of buttons reports, as "MUTE=1" and "EQ LeftButtonSingle".
class ButtonLog : public QObject {
public:
    explicit ButtonLog(const ButtonBlock& block) {
        connect(&block, &ButtonBlock::stateChanged, this,
                [this](const QString& button, const QString& state) { mEntries.append(button + '=' + state); });
        connect(&block, &ButtonBlock::mouseClickEvent, this,
                [this](const QString& button, const QString& kind) { mEntries.append(button + ' ' + kind); });
    }

    bool isEmpty() const { return mEntries.isEmpty(); }
    QString take() { return std::exchange(mEntries, {}).join(", "); }

private:
    QStringList mEntries;
};

/// Lets a row of a data table name a class.
using BlockMaker = std::function<std::unique_ptr<ButtonBlock>()>;

template <typename Block>
QTestData& newBlockRow() {
    return QTest::newRow(Block::staticMetaObject.className()) << BlockMaker([] { return std::make_unique<Block>(); });
}

inline void click(const ButtonBlock& block, const QString& name, Qt::MouseButton mouseButton = Qt::LeftButton) {
    QTest::mouseClick(block.button(name), mouseButton);
}

/// The colour that the user sees in a box, above its caption.
inline QColor fillOf(ButtonBlock& block, const QString& name) {
    const QImage view = block.grab().toImage();
    const QPushButton* button = block.button(name);
    return view.pixelColor(button->mapTo(&block, QPoint(button->width() / 2, button->height() / 12)));
}
