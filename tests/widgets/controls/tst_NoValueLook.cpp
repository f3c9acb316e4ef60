#include "DialS1M1.h"
#include "DialS1M2.h"
#include "DialS1M3.h"
#include "DialS1M4.h"
#include "DialS1M5.h"
#include "DialS1M6.h"
#include "GlobalFont.h"
#include "HSliderS1M1.h"
#include "HSliderS2M1.h"
#include "NoValueMark.h"
#include "TestMain.h"
#include "VSliderS1M1.h"
#include "VSliderS1M2.h"

#include <QImage>
#include <QLineEdit>

#include <functional>
#include <memory>

namespace {

/// One kind of control as the pages set it up, at a size of theirs.
struct Kind {
    std::function<std::unique_ptr<ValueControl>()> make;
    QSize size;
};

template <typename Control>
std::unique_ptr<ValueControl> made(const std::function<void(Control&)>& setUp = {}) {
    auto control = std::make_unique<Control>();
    control->setFont(GlobalFont::font());
    if (setUp)
        setUp(*control);
    return control;
}

Kind kindNamed(const QString& name) {
    if (name == u"disc dial")
        return {[] { return made<DialS1M1>(); }, {72, 72}};
    if (name == u"gain disc dial")
        return {[] { return made<DialS1M2>(); }, {72, 72}};
    if (name == u"pan dial without a text")
        return {[] {
                    return made<DialS1M3>([](DialS1M3& dial) {
                        dial.setRange(0, 200).setDoublePercent(true).showText(false).setDefault(100);
                    });
                },
                {44, 44}};
    if (name == u"gain ring dial")
        return {[] { return made<DialS1M4>([](DialS1M4& dial) { dial.setRange(12, 0, -10, -30); }); }, {72, 72}};
    if (name == u"picture dial")
        return {[] { return made<DialS1M5>([](DialS1M5& dial) { dial.setRange(-36, 0).setUnit("dB"); }); }, {96, 96}};
    if (name == u"gain picture dial")
        return {[] { return made<DialS1M6>([](DialS1M6& dial) { dial.setRange(12, -10, -52, -90); }); }, {96, 96}};
    if (name == u"whole dB slider")
        return {[] { return made<VSliderS1M1>([](VSliderS1M1& slider) { slider.setRange(-90, 12); }); }, {36, 220}};
    if (name == u"lying whole dB slider")
        return {[] { return made<HSliderS2M1>(); }, {300, 20}};
    if (name == u"fader")
        return {[] { return made<VSliderS1M2>([](VSliderS1M2& fader) { fader.setRange(9, -10, -52, -90); }); },
                {36, 220}};
    return {[] { return made<HSliderS1M1>(); }, {64, 28}};
}

QImage rendered(ValueControl& control, QSize size) {
    control.resize(size);
    control.show();
    if (!QTest::qWaitForWindowExposed(&control))
        return {};
    // An editor with the focus shows its selection in colours of its own.
    if (auto* editor = control.findChild<QLineEdit*>())
        editor->clearFocus();
    return control.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

/// Whether any pixel is lighter than the grey of a control that knows no value: a value's colour, or its text's.
bool hasLighterThanTheGrey(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (std::max({pixel.red(), pixel.green(), pixel.blue()}) > NoValueMark::colour.red())
                return true;
        }
    }
    return false;
}

/// The longest row of pixels in exactly the grey: the dash.
int longestRunOfTheGrey(const QImage& image) {
    int longest = 0;
    for (int y = 0; y < image.height(); ++y) {
        int run = 0;
        for (int x = 0; x < image.width(); ++x) {
            run = image.pixelColor(x, y) == NoValueMark::colour ? run + 1 : 0;
            longest = std::max(longest, run);
        }
    }
    return longest;
}

} // namespace

class NoValueLookTest : public QObject {
    Q_OBJECT

private slots:
    void everyControlShowsNoValueAlike_data() {
        QTest::addColumn<QString>("kind");
        for (const char* kind :
             {"disc dial", "gain disc dial", "pan dial without a text", "gain ring dial", "picture dial",
              "gain picture dial", "whole dB slider", "lying whole dB slider", "fader", "pan slider"})
            QTest::newRow(kind) << kind;
    }

    /// Without a value a control draws nothing lighter than the grey, and shows its dash in it. With any value,
    /// its default too, it marks where it stands in a lighter colour.
    void everyControlShowsNoValueAlike() {
        QFETCH(QString, kind);
        const Kind made = kindNamed(kind);
        const std::unique_ptr<ValueControl> control = made.make();
        for (const float value : {control->minimum(), control->defaultValue(), control->maximum()}) {
            control->setValue(value);
            QVERIFY2(hasLighterThanTheGrey(rendered(*control, made.size)), qPrintable(QString::number(value)));
        }

        control->setUnknown();
        const QImage unknown = rendered(*control, made.size);
        QVERIFY(!unknown.isNull());
        QVERIFY(!hasLighterThanTheGrey(unknown));
        QVERIFY2(longestRunOfTheGrey(unknown) >= 4, qPrintable(QString::number(longestRunOfTheGrey(unknown))));
    }
};

QCC_TEST_MAIN(NoValueLookTest)
#include "tst_NoValueLook.moc"
