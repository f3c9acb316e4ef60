#include "InputBench.h"

#include "GlobalFont.h"
#include "InputS1M1.h"
#include "InputS1M2.h"
#include "InputS1M3.h"
#include "InputS1M4.h"
#include "InputS1M5.h"
#include "InputS1M6.h"
#include "InputS1M7.h"
#include "InputS1M8.h"

#include <QPushButton>
#include <QTest>

namespace {

template <typename Strip>
InputStrip* make() {
    return new Strip;
}

constexpr InputStrip* (*makers[])() = {make<InputS1M1>, make<InputS1M2>, make<InputS1M3>, make<InputS1M4>,
                                       make<InputS1M5>, make<InputS1M6>, make<InputS1M7>, make<InputS1M8>};

} // namespace

InputBench::InputBench(int member) : strip(makers[member - 1]()), mTriples(*strip) {
    strip->setName(group).setChannelName("IN 1").setWidgetEnable(true).setFont(GlobalFont::font());
    strip->setGainAffectMute(true).mSoloCount = &mSolos;
    if (qobject_cast<LineStrip*>(strip.get()))
        line().setGainRange(9, -10, -52, -90).setGainDefault(-6);
    else
        microphone().setGainRange(0, 88).setGainDefault(26);
    workspace.add(strip.get());

    QObject::connect(strip.get(), &StripBase::attributeChanged, &mTriples,
                     [this](const QString&, const QString& attribute, const QString& value) {
                         if (attribute == u"Solo")
                             countSolo(value == u"1");
                     });
    strip->show();
}

QStringList InputBench::load() {
    workspace.load();
    return sent();
}

void InputBench::click(const QString& button, Qt::MouseButton with) const {
    QTest::mouseClick(blockWith(button).button(button), with);
}

bool InputBench::isOn(const QString& button) const {
    return blockWith(button).isOn(button);
}

void InputBench::countSolo(bool on) {
    mSolos += on ? 1 : -1;
    if (mSolos == int(on))
        strip->handleFieldSoloStateChanged(mSolos);
}

ButtonBlock& InputBench::blockWith(const QString& button) const {
    for (ButtonBlock* block : strip->findChildren<ButtonBlock*>()) {
        if (block->button(button))
            return *block;
    }
    qFatal("The strip has no button %s", qPrintable(button));
}
