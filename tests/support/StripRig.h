#pragma once

#include "ButtonBlock.h"
#include "Gestures.h"
#include "GlobalFont.h"
#include "LevelMeter.h"
#include "StripBase.h"
#include "TestWorkspace.h"
#include "Triples.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include <algorithm>
#include <memory>

/// One enabled strip in a fresh workspace, with a record of what it sends and the user's ways to work it.
/// Controls go by their object names.
class StripRig {
public:
    /// Takes the strip over. It is not loaded yet.
    explicit StripRig(StripBase* strip) : mStrip(strip), mTriples(*strip), mWorkspace({strip}) {
        strip->setWidgetEnable(true).setFont(GlobalFont::font());
    }

    StripBase& strip() const { return *mStrip; }
    TestWorkspace& workspace() { return mWorkspace; }

    /// What was sent since the last call of either, as "GAIN=26" and "MUTE=0" or as "GAIN=26 MUTE=0".
    QStringList changes() { return mTriples.takeChanges(); }
    QString sent() { return changes().join(' '); }

    /// Loads the workspace, and returns what the strip sent.
    QString load() {
        mWorkspace.load();
        return sent();
    }

    /// The same, after putting these values into a group that counts as used.
    QString load(QVariantMap values) {
        values.insert(mStrip->objectName(), true);
        mWorkspace.plant(mStrip->objectName(), values);
        return load();
    }

    QString stored(const QString& key) const { return mWorkspace.text(mStrip->objectName(), key); }
    QString group() const { return mWorkspace.entries(mStrip->objectName()).join(' '); }

    template <typename Control = QWidget>
    Control* child(const QString& name) const {
        return mStrip->findChild<Control*>(name);
    }

    /// The button of that name in a block, or in the first block that has one.
    QPushButton* button(const QString& name, const QString& block = {}) const {
        for (const ButtonBlock* candidate : mStrip->findChildren<ButtonBlock*>(block)) {
            if (candidate->button(name))
                return candidate->button(name);
        }
        return nullptr;
    }

    bool isOn(const QString& name) const {
        const QList<ButtonBlock*> blocks = mStrip->findChildren<ButtonBlock*>();
        return std::any_of(blocks.begin(), blocks.end(),
                           [&name](const ButtonBlock* block) { return block->isOn(name); });
    }

    QString click(const QString& name, const QString& block = {}) {
        show();
        QTest::mouseClick(button(name, block), Qt::LeftButton);
        return sent();
    }

    QString clickLink() {
        show();
        QTest::mouseClick(child("pushButtonLink"), Qt::LeftButton);
        return sent();
    }

    /// Types a gain into a fader.
    QString enter(const QString& gain, const QString& fader = "widgetLinkedVSlider") {
        Gestures::enter(child(fader)->findChild<QLineEdit*>(), gain);
        return sent();
    }

    /// Turns the wheel over the strip's gain dial, or else over its first fader.
    QString turn(int notches) {
        QWidget* dial = child("widgetDial");
        Gestures::notches(dial ? dial : mStrip->findChild<QSlider*>(), notches);
        return sent();
    }

    /// The level in dB that a bar of a meter shows or falls towards.
    int level(const QString& meter, int bar = 0) const { return child<LevelMeter>(meter)->bar(bar).target(); }

    /// The rectangles of children at a size of the strip, as "21,37,13,155 3,191,48,28".
    QString places(QSize size, const QStringList& children) {
        mStrip->hide();
        mStrip->resize(size);
        show();
        QStringList texts;
        for (const QString& name : children) {
            const QRect place = child(name)->geometry();
            texts.append(QString::asprintf("%d,%d,%d,%d", place.x(), place.y(), place.width(), place.height()));
        }
        return texts.join(' ');
    }

    void show() { mStrip->show(); }
    void deleteStrip() { mStrip.reset(); }

private:
    std::unique_ptr<StripBase> mStrip;
    Triples mTriples;
    TestWorkspace mWorkspace;
};
